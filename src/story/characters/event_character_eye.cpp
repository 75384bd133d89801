/*
 * Runs an eye change as a chain of routines. SetEyeAnimation stores the frame table and the redraw
 * callback, EyeAnimationRoutine shows the transition and runs the redraw in its middle, and
 * SetEyeLoopRoutine then blinks until the table has no blink or the shadow flag is set. The
 * renderer, the atlas and the before eye's name come from the setters and have to be in place
 * before SetEyeAnimation is called. generation_ lets a transition notice that its own redraw has
 * replaced it.
 */
#include "story/characters/event_character_eye.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/object.h"

namespace {
bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
}  // namespace

void EventCharacterEye::SetEyeAnimation(const std::string& strEyeName, int characterId,
                                        std::function<void()> redraw, bool isDrawStart) {
  _characterId = characterId;
  _eyeSetting = BrelonEyeSetting(strEyeName, _strBeforeEyeName, characterId);
  _actionGraphChange = std::move(redraw);
  _animTime = _isDebugEyeAnimation ? kDebugFrameTime : kFrameTime;
  // The eye stays the same, so no change is played. A given redraw runs at once; without one, an
  // eye already on screen only gets its blink loop restarted, and any other picture goes through
  // the opening frames.
  if (_strBeforeEyeName == strEyeName) {
    if (_actionGraphChange) {
      StopEyeAnimation();
      RunRedraw();
      return;
    }
    if (ShowsEyeFrame()) {
      StopEyeAnimation();
      eng::StartRoutine(this, SetEyeLoopRoutine(strEyeName));
      return;
    }
    eng::StartRoutine(this, EyeAnimationRoutine(strEyeName, false));
    return;
  }
  StopEyeAnimation();
  eng::StartRoutine(this, EyeAnimationRoutine(strEyeName, isDrawStart));
}

void EventCharacterEye::StopEyeAnimation() {
  eng::LogInfo("強制終了:" + std::to_string(_characterId));
  // Stopping alone may come from inside a redraw that EyeAnimationRoutine is running. That routine
  // still holds control then, and the changed count tells it to end.
  ++generation_;
  eng::StopAllRoutines(this);
}

void EventCharacterEye::SetSprite(eng::SpriteRenderer* renderer, const eng::SpritePtr& sprite) {
  if (!renderer || !sprite) return;
  renderer->SetSprite(sprite);
  auto* mask = renderer->GetComponent<eng::SpriteMask>();
  // A renderer without a mask gets one on its first frame. A null sprite has returned above, so
  // the last picture and its mask stay.
  if (!mask) mask = renderer->object().AddComponent<eng::SpriteMask>();
  mask->SetSprite(sprite);
}

eng::SpritePtr EventCharacterEye::FrameSprite(const std::string& eyeName,
                                              const std::string& frame) const {
  if (!_spriteAtlas) return nullptr;
  return _spriteAtlas->GetSprite(BrelonEyeSetting::FrameSpriteName(eyeName, frame));
}

eng::SpritePtr EventCharacterEye::OwnSprite(const std::string& eyeName) const {
  return _spriteAtlas ? _spriteAtlas->GetSprite(eyeName) : nullptr;
}

void EventCharacterEye::RunRedraw() {
  if (!_actionGraphChange) return;
  // Emptied before the call, because the redraw may call SetEyeAnimation and store a new callback;
  // clearing it afterwards would lose that one.
  auto redraw = std::move(_actionGraphChange);
  _actionGraphChange = nullptr;
  redraw();
}

bool EventCharacterEye::ShowsEyeFrame() const {
  eng::SpriteRenderer* r = _eyeRenderer.get();
  return r && r->sprite() && Contains(r->sprite()->name, "eye");
}

eng::Routine EventCharacterEye::EyeAnimationRoutine(std::string name, bool isDrawStart) {
  const int generation = generation_;
  if (_characterId >= 5) {
    // A still shows no frames, but its parts must be redrawn all the same, so the waiting callback
    // runs before the routine ends.
    RunRedraw();
    co_return;
  }
  if (!_eyeRenderer) {
    eng::LogInfo("強制終了:目のオブジェクトが空です");
    RunRedraw();
    co_return;
  }
  if (isDrawStart) {
    SetSprite(_eyeRenderer.get(), OwnSprite(name));
    eng::StartRoutine(this, SetEyeLoopRoutine(name));
    co_return;
  }
  // An unchanged eye that never blinks needs just its own picture, so no loop is started.
  if (_strNowEyeName == _strBeforeEyeName && _eyeSetting.NormalAnimations().empty()) {
    SetSprite(_eyeRenderer.get(), OwnSprite(name));
    eng::LogInfo("強制終了:まばたき無しパターン");
    RunRedraw();
    co_return;
  }
  if (_actionGraphChange) {
    for (const std::string& frame : _eyeSetting.GetLastEyes(name)) {
      eng::SpritePtr sprite = FrameSprite(name, frame);
      if (!_eyeRenderer || !sprite) {
        // A missing frame cuts the closing short but must not hold back the new parts, so the
        // redraw runs right away.
        RunRedraw();
        co_return;
      }
      SetSprite(_eyeRenderer.get(), sprite);
      co_await eng::Wait(eng::Seconds(_animTime));
    }
    RunRedraw();
    // The redraw hands the new eye part over, which starts a fresh transition for it.
    if (generation != generation_) co_return;
  }
  // Copied: a redraw may replace the setting while the frames are shown.
  const std::vector<std::string> first = _eyeSetting.FirstAnimations();
  for (const std::string& frame : first) {
    eng::SpritePtr sprite = FrameSprite(name, frame);
    if (!_eyeRenderer || !sprite) co_return;
    SetSprite(_eyeRenderer.get(), sprite);
    co_await eng::Wait(eng::Seconds(_animTime));
  }
  eng::StartRoutine(this, SetEyeLoopRoutine(name));
}

eng::Routine EventCharacterEye::SetEyeLoopRoutine(std::string name) {
  // The eye rests for 2 to 5 seconds before its first blink; the later pauses last 3 to 5.
  co_await eng::Wait(eng::Seconds(eng::Random::Range(2.f, 5.f)));
  while (!_eyeSetting.NormalAnimations().empty() && !_isOnShadow) {
    // Read again for each blink, so a table replaced during the pause takes effect with the next
    // blink and not in the middle of one.
    const std::vector<std::string> blink = _eyeSetting.NormalAnimations();
    for (const std::string& frame : blink) {
      eng::SpritePtr sprite = FrameSprite(name, frame);
      if (!_eyeRenderer || !sprite) {
        eng::LogInfo("失敗画像:sprite " + frame + " " +
                     BrelonEyeSetting::FrameSpriteName(name, frame) + " " +
                     (_spriteAtlas ? _spriteAtlas->name() : std::string("(no atlas)")));
        co_return;
      }
      SetSprite(_eyeRenderer.get(), sprite);
      co_await eng::Wait(eng::Seconds(_animTime));
    }
    co_await eng::Wait(eng::Seconds(eng::Random::Range(3.f, 5.f)));
  }
  while (!_eyeRenderer) co_await eng::NextFrame();
  // Blinking is over, so the eye part's own picture replaces the last blink frame.
  SetSprite(_eyeRenderer.get(), OwnSprite(name));
  eng::LogInfo("中止:１枚だけ " + name);
}
