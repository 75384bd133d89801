// What a story cell shows and plays behind the text window: the background with its overlays,
// colour filter and cross-fade, the tree shadow, the sound entries and music, the tint, the
// still, and the screen fade. The story player owns it and calls it for every ordinary cell.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "story/characters/event_character_eye.h"
#include "story/characters/event_character_graphic.h"
#include "story/stage/story_preloader.h"

class StoryStage {
 public:
  struct Parts {
    eng::SpriteRenderer* bg = nullptr;
    eng::SpriteRenderer* filter = nullptr;
    eng::SpriteRenderer* subFilter = nullptr;
    eng::SpriteRenderer* effectWall = nullptr;
    eng::Object* bgHolder = nullptr;  // overlays and the cross-fade layer go under it
    std::vector<EventCharacterGraphic*> characters;
    EventCharacterGraphic* still = nullptr;
    RendererType rendererType = RendererType::Sprite2D;
  };
  // `owner` owns the tweens; `busy` is the player's busy flag.
  StoryStage(eng::Component* owner, Parts parts, bool* busy)
      : _owner(owner), _parts(std::move(parts)), _busy(busy) {}

  void SetTables(const eng::JsonValue& bgs) { _nodeBgs = bgs; }
  // Background ids: the first is the background, further ones overlays. `fade` is the
  // cross-fade time (0 at once).
  void SetBackgrounds(const eng::JsonValue& bgIds, float fade);
  void TreeShadow(const eng::JsonValue& event, float duration);
  // Plays the sounds due at once and returns those that wait for the typed text.
  std::vector<eng::JsonValue> CheckSE(const eng::JsonValue& se, bool skipping);
  static void PlaySe(const eng::JsonValue& entry);
  void PlayBgm(const eng::JsonValue& cell);
  // Sorts the entries by position, in place, as the slots take them.
  void SetCharacters(eng::JsonValue& characters, bool hasEvent);
  bool IsCharacterEffecting() const;
  // A colour tween of a sprite renderer, for the stage's fades.
  static eng::TweenSpec ColorTo(eng::SpriteRenderer* r, eng::Color to, eng::Seconds d);
  void SetFadeEffect(int effectId, float duration);
  // Lays the pictures of a coming cell in, so no tap waits for one to decode; one is made ready
  // a frame by PreloadStep.
  void Preload(const eng::JsonValue& cell);
  void Preload(const eng::SpritePtr& sprite) { _preloader.Want(sprite); }
  bool PreloadStep() { return _preloader.Step(); }
  const StoryPreloader& preloader() const { return _preloader; }
  const std::string& bgName() const { return _strNowBgName; }

  static std::string TrimExtension(std::string name);
  static std::string FilterOf(const std::string& bgName);

 private:
  void SetBackGroundSprite(const std::string& path, float fade);
  void AddFilter(const std::string& name);
  void RemoveOverlays();
  std::string FileNameOf(const eng::JsonValue& id) const;

  eng::Component* _owner;
  Parts _parts;
  bool* _busy;
  eng::JsonValue _nodeBgs;
  std::string _strNowBgName;
  int _iBgmId = -1;
  StoryPreloader _preloader;
};
