// The eye overlay laid over the story scene to show the viewer's own eyes closing ("Default") or
// opening ("Open"). It plays one of the two clips of its clip player and reports the clip's
// length, by which the story effect times itself.
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/render/clip_player.h"
#include "engine/scene/component.h"

class Eyes : public eng::Component {
  ENG_COMPONENT(Eyes, eng::Component)
 public:
  static constexpr const char* PrefabPath = "Prefabs/Story/Eyes";

  // Plays the closing clip at speed 1/speed; returns the clip's length in seconds at speed 1.
  float Close(float speed);
  // Plays the opening clip at speed 1/speed; returns the clip's length in seconds at speed 1.
  float Open(float speed);
  float Play(std::string_view stateName, float speed);
  // Whether the clip started last is still running.
  bool IsPlaying() const;

  void Awake() override;

 private:
  eng::Ref<eng::ClipPlayer> _animator;
  ENG_FIELDS(_animator)
};
