/*
 * Plays one pop-up at a time on its object. Show sets the texts and the label's offset, then hands
 * over to Place, which positions the object and starts the tween sequence. On completion the
 * object is hidden, put back to its starting look and passed to the end action given to Init.
 */
#include "home/effects/exp_effect.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

using namespace std::chrono_literals;

void ExpEffect::Init(std::function<void()> end) {
  _isInit = true;
  // The first end action stays: a pooled pop-up is wired once.
  if (!_end) _end = std::move(end);
}

void ExpEffect::Place(float x, float y) {
  transform().SetPosition({x, y, transform().position().z});
  _canvasGroup->SetAlpha(1);
  eng::Transform& move = _transMoveParent->transform();
  move.SetAnchoredPosition({move.anchoredPosition().x, 0});
  // A finished tween cannot be replayed, so each show plays a fresh copy of the same sequence.
  _seq.Kill();
  // The fade runs from 0.15 s to 0.5 s and the rise from 0.1 s to 0.6 s, so the pop-up is
  // invisible before it stops moving.
  _seq = eng::Sequence(this)
             .Insert(0.1s, move.AnchorPosY(20, 0.5s).Ease(eng::Ease::Linear))
             .Insert(0.15s, _canvasGroup->FadeTo(0, 0.35s).Ease(eng::Ease::Linear))
             .OnComplete([this] {
               // Hidden before its look is restored, so the jump back is not seen. The end action
               // comes last because it may give the object away.
               object().SetActive(false);
               _canvasGroup->SetAlpha(1);
               eng::Transform& m = _transMoveParent->transform();
               m.SetAnchoredPosition({m.anchoredPosition().x, 0});
               if (_end) _end();
             });
}

void ExpEffect::Show(float x, float y, int expCount) {
  // The label moves only when the diamond's state changes: x is 0 without it and 55 with it.
  if (_objDia->activeSelf()) {
    _objDia->SetActive(false);
    eng::Transform& t = _rtExp->transform();
    t.SetAnchoredPosition({0, t.anchoredPosition().y});
  }
  _txtExpCount->SetText(std::to_string(expCount));
  Place(x, y);
}

void ExpEffect::Show(float x, float y, int expCount, int diaCount) {
  if (!_objDia->activeSelf()) {
    _objDia->SetActive(true);
    eng::Transform& t = _rtExp->transform();
    t.SetAnchoredPosition({55, t.anchoredPosition().y});
  }
  _txtExpCount->SetText(std::to_string(expCount));
  _txtDiaCount->SetText(std::to_string(diaCount));
  Place(x, y);
}

void ExpEffect::StopTween() {
  if (_seq.Playing()) _seq.Complete();
}
