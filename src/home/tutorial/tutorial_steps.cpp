// The tutorial's numbered steps and the two ways control passes between the talk and the player.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "home/balloons/balloon_manager.h"
#include "home/minichara/mini_character_manager.h"
#include "home/tutorial/home_tutorial.h"

using namespace std::chrono_literals;

// Shows or hides both speakers together. Steps that let the player act hide them, and TakeBack
// brings them back.
void HomeTutorial::SetCharactersShown(bool shown) {
  _characte1Parent->SetActive(shown);
  _characte2Parent->SetActive(shown);
}

// The finger is moved before it is made visible, so it does not flash at its previous spot.
void HomeTutorial::ShowFinger(eng::Vec2 anchored) {
  _trasFinger->transform().SetAnchoredPosition(anchored);
  _imgFinger->SetAlpha(1);
}

eng::Vec2 HomeTutorial::FingerMarker() const {
  // The marker sits over the call-out button wherever the screen's height puts it; the finger
  // lives in the tutorial's full-screen layer, whose centre is the screen's.
  auto& events = eng::Engine::Current().events();
  const auto rect = events.ScreenRect(*_rectTrasFingerPosition);
  // Without a screen rectangle the finger keeps its present position, so ShowFinger merely reveals
  // it there.
  if (!rect) return _trasFinger->transform().anchoredPosition();
  // The marker's centre is what gets converted: a rectangle at (100, 200) sized 80 by 40 gives the
  // screen point (140, 220).
  return eng::Renderer::Current().ScreenToWorld(
      eng::Vec2{rect->x + rect->width / 2, rect->y + rect->height / 2});
}

// Steps 2 and 6 share this. It leaves the background's raycast target on, so the caller must
// switch it off; both do so in a delayed call at 0.75 s, later than the 0.5 s fade.
void HomeTutorial::HandOver() {
  eng::Tween(this, _imgBackground->FadeTo(0, 0.5s)).OnComplete([this] {
    _cgStoryScreen->SetBlocksRaycasts(false);
  });
  SetCharactersShown(false);
  _casvasGroupWindows->SetBlocksRaycasts(false);
  LowerWindow();
}

void HomeTutorial::LowerWindow() {
  // The balloons land anywhere on their layer, and one under the text window would be a
  // balloon the player cannot see. The footer is hidden while the player taps, so the window
  // steps down below the layer and comes back when the talk does.
  if (!_balloonManager || _windowRest) return;
  auto& events = eng::Engine::Current().events();
  eng::Transform& window = _casvasGroupWindows->transform();
  const auto layer = events.ScreenRect(_balloonManager->object());
  const auto box = events.ScreenRect(window.object());
  if (!layer || !box) return;
  // Screen y grows downwards here, so this is the layer's bottom edge minus the window's top edge.
  // A layer at y 100 with height 900 ends at 1000; a window starting at 940 overlaps it by 60.
  // Zero or less means the window is already clear.
  const float overlap = layer->y + layer->height - box->y;
  if (overlap <= 0) return;
  auto& renderer = eng::Renderer::Current();
  // The overlap is in screen units but the window moves in world units, so two points that far
  // apart are converted and subtracted. World y grows upwards, which makes the upper point minus
  // the lower one positive.
  const float units =
      renderer.ScreenToWorld({0, box->y}).y - renderer.ScreenToWorld({0, box->y + overlap}).y;
  // The saved position also marks the window as lowered. A second call then returns early instead
  // of recording the lowered place as the one to come back to.
  _windowRest = window.anchoredPosition();
  // A move still running would go on driving the same position as the new one.
  _windowMove.Kill();
  _windowMove = eng::Tween(this, window.AnchorPos({_windowRest->x, _windowRest->y - units}, 0.3s));
}

void HomeTutorial::RaiseWindow() {
  // Nothing to undo if the window was not lowered, as in step 4, which leaves it in place.
  if (!_windowRest) return;
  _windowMove.Kill();
  _windowMove = eng::Tween(this, _casvasGroupWindows->transform().AnchorPos(*_windowRest, 0.3s));
  // Cleared after the target has been read above; the empty value lets LowerWindow work again.
  _windowRest.reset();
}

void HomeTutorial::TakeBack(float dimDelay) {
  // A tap can arrive before the 0.75 s delay is over. The pending call would then show the finger
  // and stop the background catching taps in the middle of the talk.
  _fingerDelay.Kill();
  RaiseWindow();
  _imgFinger->SetAlpha(0);
  _imgBackground->SetRaycastTarget(true);
  // The story screen starts blocking when the fade ends, not when it begins: a dimDelay of 1.0
  // means 1.5 s from now, and 0 means 0.5 s.
  eng::Tween(this, _imgBackground->FadeTo(kDimAlpha, 0.5s))
      .Delay(std::chrono::duration<float>(dimDelay))
      .OnComplete([this] { _cgStoryScreen->SetBlocksRaycasts(true); });
  SetCharactersShown(true);
  _casvasGroupWindows->SetBlocksRaycasts(true);
  OnClickProgressButton();
}

// Enters a step and runs its effects. A number outside 0 to 10 is ignored and leaves the current
// step as it was.
void HomeTutorial::Next(int progress) {
  if (progress < 0 || progress > 10) return;
  // Stored before the step runs, because the balloon callbacks decide by this value whether an
  // action counts.
  _progress = progress;
  eng::LogInfo("チュートリアル : " + std::to_string(progress));
  switch (progress) {
    case 0: {
      // The cast gives null for any other kind of manager. No animation is created then, which is
      // why step 2 tests for one before destroying it.
      auto* mini = dynamic_cast<MiniCharacterManager*>(_characterManager.get());
      eng::Object* on = mini && mini->Character() ? &mini->Character()->object() : nullptr;
      if (on) _balloonAnimation = eng::Templates::Instantiate(kBalloonAnimation, on);
      break;
    }
    case 1: {
      _casvasGroupWindows->SetAlpha(0);
      _casvasGroupWindows->SetBlocksRaycasts(true);
      eng::Tween(this, _casvasGroupWindows->FadeTo(1, 0.5s));
      eng::Tween(this, _imgBackground->FadeTo(kDimAlpha, 0.5s));
      eng::Transform& a = _characte1Parent->transform();
      eng::Transform& b = _characte2Parent->transform();
      // The resting places are read before the parents are shifted, since they are the targets of
      // the slide. A parent resting at x -200 starts at -700 and returns in 0.5 s.
      const eng::Vec2 pa = a.anchoredPosition(), pb = b.anchoredPosition();
      a.SetAnchoredPosition({pa.x - 500, pa.y});
      b.SetAnchoredPosition({pb.x + 500, pb.y});
      eng::Tween(this, a.AnchorPos(pa, 0.5s));
      eng::Tween(this, b.AnchorPos(pb, 0.5s));
      break;
    }
    case 2:
      if (_balloonAnimation) eng::Destroy(_balloonAnimation.get());
      HandOver();
      if (_balloonManager) _balloonManager->AddTutorialBalloon(BalloonType::Serif);
      // Kept in _fingerDelay so that TakeBack can cancel it. This step reveals the finger where it
      // already stands.
      _fingerDelay = eng::DelayedCall(this, 0.75s, [this] {
                       _imgBackground->SetRaycastTarget(false);
                       _imgFinger->SetAlpha(1);
                     }).RealTime();
      break;
    case 4:
      eng::Tween(this, _imgBackground->FadeTo(0, 0.5s)).OnComplete([this] {
        _cgStoryScreen->SetBlocksRaycasts(false);
      });
      SetCharactersShown(false);
      _casvasGroupWindows->SetBlocksRaycasts(false);
      if (_btnCallOut) _btnCallOut->SetInteractable(true);
      if (_cgFooter) {
        _cgFooter->SetAlpha(1);
        _cgFooter->SetBlocksRaycasts(true);
      }
      _fingerDelay = eng::DelayedCall(this, 0.75s, [this] {
                       _imgBackground->SetRaycastTarget(false);
                       // The marker is measured when the delay ends, not when the step starts.
                       ShowFinger(FingerMarker());
                     }).RealTime();
      break;
    case 5:
      // Undoes what step 4 opened: the call-out button and the footer.
      if (_btnCallOut) _btnCallOut->SetInteractable(false);
      if (_cgFooter) {
        _cgFooter->SetAlpha(0);
        _cgFooter->SetBlocksRaycasts(false);
      }
      TakeBack(1.0f);
      break;
    case 6:
      HandOver();
      _fingerDelay = eng::DelayedCall(this, 0.75s, [this] {
                       _imgBackground->SetRaycastTarget(false);
                       ShowFinger({-210, 380});
                     }).RealTime();
      break;
    case 8:
      if (_balloonManager) _balloonManager->AddBalloons(BalloonType::Serif, 10);
      eng::Tween(this, _imgBackground->FadeTo(0, 0.5s)).OnComplete([this] {
        // No finger is shown in this step, so the background lets go as soon as the fade ends.
        _imgBackground->SetRaycastTarget(false);
        _cgStoryScreen->SetBlocksRaycasts(false);
      });
      SetCharactersShown(false);
      _casvasGroupWindows->SetBlocksRaycasts(false);
      LowerWindow();
      break;
    case 3:
    case 7:
      TakeBack(0);
      break;
    case 9:
      TakeBack(0.5f);
      break;
    case 10:
      // Input is blocked at once, before the black has become visible.
      _cgBlack->SetBlocksRaycasts(true);
      eng::Tween(this, _cgBlack->FadeTo(1, 1.5s)).OnComplete([this] { ReportFinished(); });
      // The object outlives the 1.5 s fade, whose completion calls ReportFinished on it.
      eng::DelayedCall(this, 3s, [this] { eng::Destroy(&object()); }).RealTime();
      break;
    default:
      break;
  }
}

// Only steps 2, 6 and 8 wait for taps. Next changes the step at once, so a further tap in step 3
// or 7 does nothing. Step 8 also needs IsLostBalloon to hold before it moves on.
void HomeTutorial::BalloonTapAction() {
  if (_progress == 2)
    Next(3);
  else if (_progress == 6)
    Next(7);
  else if (_progress == 8 && _balloonManager && _balloonManager->IsLostBalloon())
    Next(9);
}

// Balloons created in other steps, including those the tutorial adds itself in 2 and 8, do not
// advance it.
void HomeTutorial::BalloonCreateAction() {
  if (_progress == 4) Next(5);
}
