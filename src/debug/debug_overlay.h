// The debug tools' presence in a development build: one persistent watcher that places the button
// column (and, in the main scene, the episode launcher and the video button) once a title or main
// scene has loaded, and hangs the story player's panel, the story tab's controls and the album's
// state buttons onto those screens when they appear. It is only created in a development build
// (--debug), so a release build holds nothing of the debug tools.
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

class DebugOverlay : public eng::Component {
  ENG_COMPONENT(DebugOverlay, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr std::string_view kToolsName = "DebugTools";
  static constexpr std::string_view kStoryPanelName = "StoryScreenDebug";
  static constexpr std::string_view kStoryTabName = "StoryListDebug";
  static constexpr std::string_view kAlbumName = "CollectionDebugs";

  // Creates the watcher when the build is a debug build; true when it did.
  static bool Install();
  void Update() override;

 private:
  void PlaceTools();
  void DecorateStoryPlayer();
  void DecorateScreens();

  eng::Ref<eng::Object> _tools;
};
