// Animates the eye part of one story character: when the eye part changes it shows the closing
// frames of the old eye, lets the graphic redraw its parts at that moment, shows the frames that
// open the new eye and then blinks at random intervals. Every frame is an atlas sprite shown for
// 0.08 s. Stills are never animated.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/routine.h"
#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "story/characters/brelon_eye_setting.h"

class EventCharacterEye : public eng::Component {
  ENG_COMPONENT(EventCharacterEye, eng::Component)
  ENG_NO_FIELDS
 public:
  static constexpr float kFrameTime = 0.08f;
  static constexpr float kDebugFrameTime = 1.5f;

  // Starts showing the eye part `strEyeName`. The redraw, when given, runs exactly once: when the
  // old eye's closing frames have been shown, or at once when there are none. isDrawStart (a
  // character drawn anew) skips the transition.
  void SetEyeAnimation(const std::string& strEyeName, int characterId, std::function<void()> redraw,
                       bool isDrawStart);
  void StopEyeAnimation();
  // Shows one frame; the renderer's sprite mask takes the same shape.
  static void SetSprite(eng::SpriteRenderer* renderer, const eng::SpritePtr& sprite);

  eng::SpriteRenderer* EyeRenderer() const { return _eyeRenderer.get(); }
  void SetEyeRenderer(eng::SpriteRenderer* r) { _eyeRenderer = r; }
  void SetSpriteAtlas(eng::AtlasPtr atlas) { _spriteAtlas = std::move(atlas); }
  void SetOnShadow(bool on) { _isOnShadow = on; }
  bool IsOnShadow() const { return _isOnShadow; }
  const std::string& BeforeEyeName() const { return _strBeforeEyeName; }
  void SetBeforeEyeName(std::string s) { _strBeforeEyeName = std::move(s); }
  const std::string& NowEyeName() const { return _strNowEyeName; }
  void SetNowEyeName(std::string s) { _strNowEyeName = std::move(s); }
  void SetDebugEyeAnimation(bool on) { _isDebugEyeAnimation = on; }
  const BrelonEyeSetting& Setting() const { return _eyeSetting; }

 private:
  eng::Routine EyeAnimationRoutine(std::string name, bool isDrawStart);
  eng::Routine SetEyeLoopRoutine(std::string name);
  // The atlas sprite of a frame ("eye05") for the eye part `eyeName`, or null.
  eng::SpritePtr FrameSprite(const std::string& eyeName, const std::string& frame) const;
  eng::SpritePtr OwnSprite(const std::string& eyeName) const;
  // Runs the pending redraw once, if one is set.
  void RunRedraw();
  bool ShowsEyeFrame() const;

  eng::Ref<eng::SpriteRenderer> _eyeRenderer;
  eng::AtlasPtr _spriteAtlas;
  std::function<void()> _actionGraphChange;
  BrelonEyeSetting _eyeSetting;
  bool _isOnShadow = false;
  int _characterId = -1;
  float _animTime = kFrameTime;
  std::string _strBeforeEyeName, _strNowEyeName;
  bool _isDebugEyeAnimation = false;
  // Counts stops, so that a transition superseded inside its own redraw ends there.
  int generation_ = 0;
};
