/*
 * Shows a short message that fades in, holds for two seconds, fades out and destroys its own
 * object, so callers keep no handle.
 */
#include "framework/app_services/share_toast.h"

#include "engine/anim/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

void ShareToast::Show(bool withPicture) {
  // The flag must be set before Start, which picks the wording from it.
  if (auto* toast = eng::Templates::Instantiate<ShareToast>(kTemplate))
    toast->withPicture_ = withPicture;
}

void ShareToast::Start() {
  _txtMessage->SetText(withPicture_ ? "テキストをコピーして、画像を保存しました"
                                    : "テキストをコピーしました");
  _group->SetAlpha(0);
  eng::Sequence(this)
      .Append(_group->FadeTo(1, eng::Seconds(0.2f)))
      .Wait(eng::Seconds(2.0f))
      .Append(_group->FadeTo(0, eng::Seconds(0.3f)))
      .Then([this] { eng::Destroy(&object()); });
}
