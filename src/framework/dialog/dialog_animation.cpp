// The opening and closing slides of generic dialogs, and the fade-out of dialogs that are
// templates of their own.
#include <memory>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/dialog/dialog_manager.h"

namespace {
constexpr eng::Color kClear{1, 1, 1, 0};
constexpr eng::Color kDim{63 / 255.f, 63 / 255.f, 63 / 255.f, 63 / 255.f};

float LocalY(eng::Object& o) {
  return o.transform().localPosition().y;
}
}  // namespace

void DialogManager::startAnimation() {
  if (!_imgBg) return;
  eng::Object* canvas = eng::SceneManager::FindWithTag("DialogCanvas");
  if (!canvas || canvas->childCount() <= 1) _imgBg->SetColor(kClear);
  _tweener = eng::Tween(this, _imgBg->ColorTo(kDim, eng::Seconds(0.15f)));
  if (_rtDialog) {
    eng::Transform& panel = _rtDialog->transform();
    panel.SetLocalPosition({0, -300, 0});
    eng::Tween(this, panel.MoveLocalY(100, eng::Seconds(0.15f))).Ease(eng::Ease::OutSine);
  }
}

void DialogManager::endAnimation(Action finishAction, bool isFinishActionShowDialog) {
  if (!DialogBase::BeginClose(object())) return;
  if (_imgBg && !isFinishActionShowDialog)
    _tweener = eng::Tween(this, _imgBg->ColorTo(kClear, eng::Seconds(0.2f)));
  if (_btnClose && _btnClose->object().activeInHierarchy()) {
    eng::Transform& close = _btnClose->transform();
    eng::Tween(this, close.MoveLocalY(LocalY(_btnClose->object()) - 1500, eng::Seconds(0.2f)));
  }
  eng::Object* self = &object();
  auto finish = [finishAction = std::move(finishAction), self] {
    if (finishAction) finishAction();
    eng::Destroy(self);
  };
  if (!_rtDialog) {
    // A template without a moving panel still closes after the same time.
    _tweener = eng::DelayedCall(this, eng::Seconds(0.2f), finish);
    return;
  }
  _tweener = eng::Tween(this, _rtDialog->transform().MoveLocalY(-1500, eng::Seconds(0.2f)))
                 .OnComplete(finish);
}

void DialogManager::RunEndAnimation(eng::Object* dialogObject, Action finishAction) {
  if (!dialogObject) return;
  bool hadGroup = dialogObject->GetComponent<eng::ui::CanvasGroup>() != nullptr;
  if (!DialogBase::BeginClose(*dialogObject)) return;
  if (auto* image = dialogObject->GetComponent<eng::ui::Image>())
    eng::Tween(dialogObject, image->ColorTo(kClear, eng::Seconds(0.25f)));
  // BeginClose gave the dialog a canvas group if it had none; a group of its own fades later.
  auto* group = dialogObject->GetComponent<eng::ui::CanvasGroup>();
  auto fade = eng::Tween(dialogObject, group->FadeTo(0, eng::Seconds(0.25f)));
  if (hadGroup) fade.Delay(eng::Seconds(0.1f));
  fade.OnComplete([dialogObject, finishAction = std::move(finishAction)] {
    if (finishAction) finishAction();
    eng::Destroy(dialogObject);
  });
}
