/*
 * Drives one balloon from its pop to its burst: Init wires the tap, SetInfo dresses it, Show pops
 * it in, and Tap bursts it and reports its place through the end action. The image's raycast
 * target is the gate for presses: Show and Tap close it, and the end of the pop opens it. The pop
 * and burst (_seq) and the waiting loop (_pulse) animate the same scale, so the pulse starts after
 * the pop and is stopped before the burst.
 */
#include "home/balloons/balloon.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

using namespace std::chrono_literals;

void Balloon::Init(TapAction tapAction, EndAction endAction) {
  _isInit = true;
  transform().SetLocalScale({0, 0, 1});
  // Clearing first means a repeated Init replaces the handler instead of adding a second one.
  _btnBalloonTap->onClick().RemoveAllListeners();
  _btnBalloonTap->OnClick(
      this, [this, tapAction = std::move(tapAction), endAction = std::move(endAction)] {
        // A second press during the burst would count the balloon twice.
        if (!_imgBalloon->raycastTarget()) return;
        const eng::Vec3 p = transform().position();
        // The tap is reported at once, the end action not until the burst is over.
        if (tapAction) tapAction(_type, {p.x, p.y});
        Tap(endAction);
      });
}

void Balloon::ApplyKind(BalloonType type, const std::vector<int>& rectOffset) {
  // A reused balloon of the same kind keeps its size and padding, so a different rectOffset has no
  // effect then. _kindSet lets the first call through even when the kind equals the initial _type.
  if (_kindSet && type == _type) return;
  _kindSet = true;
  _type = type;
  _imgBalloon->SetType(type == BalloonType::Serif ? eng::ui::ImageType::Sliced
                                                  : eng::ui::ImageType::Simple);
  transform().SetSizeDelta(type == BalloonType::Serif ? _sizeSerif : _sizeCallOut);
  if (rectOffset.size() != 4) return;
  const int l = rectOffset[0], r = rectOffset[1], t = rectOffset[2], b = rectOffset[3];
  if (_layoutGroup) return _layoutGroup->SetPadding(l, r, t, b);
  // Without a layout group the padding insets the text within the balloon.
  eng::Transform& txt = _txtBalloon->transform();
  // Padding of 20, 10, 5, 15 (left, right, top, bottom) gives a size delta of (-30, -20) and a
  // shift of (5, 5), away from the larger insets.
  txt.SetSizeDelta({static_cast<float>(-(l + r)), static_cast<float>(-(t + b))});
  txt.SetAnchoredPosition({(l - r) / 2.0f, (b - t) / 2.0f});
}

void Balloon::SetInfo(BalloonType type, int positionID, float posi_x, float posi_y,
                      const std::vector<int>& rectOffset, eng::SpritePtr sprite,
                      const std::string& txt) {
  _positionID = positionID;
  transform().SetAnchoredPosition({posi_x, posi_y});
  SetInfo(type, rectOffset, std::move(sprite), txt);
}

void Balloon::SetInfo(BalloonType type, const std::vector<int>& rectOffset, eng::SpritePtr sprite,
                      const std::string& txt) {
  ApplyKind(type, rectOffset);
  // A null sprite keeps the picture the balloon already has.
  if (sprite) _imgBalloon->SetSprite(std::move(sprite));
  SetText(txt);
}

void Balloon::SetText(const std::string& txt) {
  _txtBalloon->SetText(txt);
}

const std::string& Balloon::Text() const {
  return _txtBalloon->text();
}

void Balloon::SetLayer(int layer) {
  // All the backs of a layer, then all its texts: two draw calls a layer however many balloons.
  // They start just above the shown screen (5) and stay under the tutorial's dim (10).
  if (auto* c = GetComponent<eng::ui::Canvas>()) c->SetSortingOrder(kFirstOrder + 2 * layer);
  if (auto* c = _txtBalloon->GetComponent<eng::ui::Canvas>())
    c->SetSortingOrder(kFirstOrder + 1 + 2 * layer);
}

void Balloon::Show() {
  _imgBalloon->SetRaycastTarget(false);
  _cgBalloon->SetAlpha(0);
  transform().SetLocalScale({0, 0, 1});
  _seq.Kill();
  _seq = eng::Sequence(this)
             .Append(transform().ScaleTo(1.0f, 0.25s))
             .Join(_cgBalloon->FadeTo(1, 0.25s))
             .Ease(eng::Ease::OutBack)
             .OnComplete([this] {
               _imgBalloon->SetRaycastTarget(true);
               StartScaleTween();
             });
}

void Balloon::StartScaleTween() {
  if (_pulse.Alive()) return;
  // The loop is endless, so it stops when it is killed; OnKill then restores full size, from which
  // the burst starts.
  _pulse = eng::Tween(this, transform().ScaleTo(0.9f, 1s))
               .Loops(-1, eng::LoopType::Yoyo)
               .Ease(eng::Ease::Linear)
               .OnKill([this] {
                 transform().SetLocalScale({1, 1, 1});
               });
}

void Balloon::StopScaleTween() {
  if (_pulse.Alive()) _pulse.Kill(true);
  _pulse = {};
}

void Balloon::Tap(const EndAction& endAction) {
  // The pulse goes first: its OnKill writes the scale and would disturb a burst already under way.
  StopScaleTween();
  _imgBalloon->SetRaycastTarget(false);
  _seq.Kill();
  _seq = eng::Sequence(this)
             .Append(transform().ScaleTo(1.1f, 0.25s))
             .Join(_cgBalloon->FadeTo(0, 0.25s))
             .Ease(eng::Ease::OutBack)
             .OnComplete([this, endAction] {
               transform().SetLocalScale({0, 0, 1});
               object().SetActive(false);
               // The end action comes last, because the manager's returns the balloon to the pool
               // or destroys it.
               if (endAction) endAction(_positionID);
             });
}

void Balloon::OnDestroy() {
  StopScaleTween();
}
