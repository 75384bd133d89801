#include "framework/routines/scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "framework/common/framework_hooks.h"

void Scroller::Start() {
  if (_isAutoStart) Init();
}

void Scroller::Init() {
  if (_btnPrev) {
    _btnPrev->OnClick(this, [this] { Prev(); });
    BindHeld(_btnPrev.get(), false);
  }
  if (_btnNext) {
    _btnNext->OnClick(this, [this] { Next(); });
    BindHeld(_btnNext.get(), true);
  }
  _canvasWidth = transform().rect().width;
  _contents.clear();
  for (eng::Object* child : _container->children())
    if (auto* c = child->GetComponent<ScrollContent>()) _contents.emplace_back(c);
  _contentWidth = 0;
  if (!_contents.empty()) _contentWidth = _contents.front()->transform().rect().width;
  if (auto* row = _container->GetComponent<eng::ui::HorizontalLayoutGroup>())
    _contentWidth += row->spacing();
}

void Scroller::BindHeld(eng::ui::Button* button, bool next) {
  int slot = next ? 1 : 0;
  // The first tick comes one interval after the press; releasing stops the repeats.
  button->onPress().AddListener(this, [this, slot, next] {
    _holdTimers[slot].Kill();
    _holdTimers[slot] = eng::Sequence(this)
                            .Wait(eng::Seconds(_longPushInterval))
                            .Then([this, next] { next ? Next() : Prev(); })
                            .Loops(-1);
  });
  button->onRelease().AddListener(this, [this, slot] { _holdTimers[slot].Kill(); });
}

void Scroller::Next() {
  if (_isDrag || _isAnimation) return;
  if (_page + 1 < PageCount()) ChangePage(_page + 1, _moveDuration);
}

void Scroller::Prev() {
  if (_isDrag || _isAnimation) return;
  if (_page > 0) ChangePage(_page - 1, _moveDuration);
}

void Scroller::ChangePage(int page, float duration) {
  if (_contents.empty()) return;
  if (page >= PageCount() || page < 0) page = 0;
  _page = page;
  float x = _contents[_page] ? _contents[_page]->OffSetCenter() : 0;
  eng::Transform& c = _container->transform();
  if (duration != 0) {
    _isAnimation = true;
    _moveTween.Kill();
    _moveTween = eng::Tween(this, c.MoveLocalX(x, eng::Seconds(duration))).OnComplete([this] {
      if (_isSE && FrameworkHooks::Get().playSEOneShot)
        FrameworkHooks::Get().playSEOneShot(MoveSound);
      UpdateButtons();
      _isAnimation = false;
      ScaleChange();
      if (_actionMovedAction) _actionMovedAction();
    });
    return;
  }
  auto p = c.localPosition();
  c.SetLocalPosition({x, p.y, p.z});
  UpdateButtons();
  ScaleChange();
  if (_actionMovedAction) _actionMovedAction();
}

void Scroller::Use(bool value) {
  _enabledUse = value;
  SetEnabled(value);
  SetButtonInteractable(_btnPrev.get(), value);
  SetButtonInteractable(_btnNext.get(), value);
}

void Scroller::ShowArrow(bool value) {
  _enabledUse = value;
  SetEnabled(value);
  if (_btnPrev) _btnPrev->object().SetActive(value);
  if (_btnNext) _btnNext->object().SetActive(value);
}

float Scroller::GetScaleValue(float value) const {
  if (scaleCurve.empty()) return 1;
  if (value <= scaleCurve.front().x) return scaleCurve.front().y;
  for (size_t i = 1; i < scaleCurve.size(); ++i) {
    const eng::Vec2 a = scaleCurve[i - 1], b = scaleCurve[i];
    if (value <= b.x) {
      float t = b.x > a.x ? (value - a.x) / (b.x - a.x) : 1;
      return a.y + (b.y - a.y) * t;
    }
  }
  return scaleCurve.back().y;
}

void Scroller::SetButtonInteractable(eng::ui::Button* button, bool flg) {
  if (!button) return;
  button->SetInteractable(flg);
  if (eng::Object* img = button->object().Find("Image"))
    if (auto* image = img->GetComponent<eng::ui::Image>())
      image->SetColor(flg ? button->normalColor() : button->disabledColor());
}

void Scroller::UpdateButtons() {
  SetButtonInteractable(_btnPrev.get(), _page != 0);
  SetButtonInteractable(_btnNext.get(), _page != PageCount() - 1);
}

void Scroller::ScaleChange() {
  if (_contentWidth == 0) return;
  float x = _container->transform().localPosition().x;
  for (auto& page : _contents)
    if (page) page->SetScale(GetScaleValue((x - page->OffSetCenter()) / _contentWidth));
}

void Scroller::Update() {
  if (_enabledUse && (_isDrag || _isAnimation)) ScaleChange();
}

void Scroller::OnBeginDrag(eng::ui::PointerEvent& e) {
  if (!_enabledUse || _isAnimation) return;
  _isDrag = true;
  _tapPositionStartX = _container->transform().localPosition().x;
  _tapPositionDiffX = e.position.x - _container->transform().position().x;
}

void Scroller::OnDrag(eng::ui::PointerEvent& e) {
  if (!_enabledUse || !_isDrag || _isAnimation) return;
  eng::Transform& c = _container->transform();
  auto p = c.position();
  c.SetPosition({e.position.x - _tapPositionDiffX, p.y, p.z});
}

void Scroller::OnEndDrag(eng::ui::PointerEvent&) {
  if (_isAnimation || !_isDrag) return;
  _isDrag = false;
  float now = _container->transform().localPosition().x;
  float d = std::fabs(now - _tapPositionStartX);
  int page = _page;
  float duration = 0.125f;
  if (_canvasWidth > 0 && d > _canvasWidth * 0.25f) {
    duration = std::min(_moveDuration, (1 - d / _canvasWidth) * _moveDuration);
    if (now > _tapPositionStartX) {
      if (_page > 0) --page;
    } else if (_page < PageCount() - 1) {
      ++page;
    }
  }
  ChangePage(page, duration);
}
