/*
 * Creates the dialog under a given or tagged parent, then on start marks the notices read, shows
 * the page and wires the close button.
 */
#include "backend/notice/zarn_notice_dialog.h"

#include "backend/notice/notice_web_view.h"
#include "backend/notice/zarn_notice.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "storage/audio/audio_manager.h"

void ZarnNoticeDialog::Start() {
  AudioManager::Instance().PlaySEOneShot("Sounds/se_ui_button1");
  ZarnNotice::SetLastTimeReadNotice();
  eng::Object* area = eng::SceneManager::FindWithTag(WebviewTag);
  ZarnNotice::ShowNoticeWebView(area ? area : &object());
  _btnClose->OnClick(this, [this] { Close(); });
}

void ZarnNoticeDialog::Close() {
  // Hidden before the destroy, because Start hosts the page in this very object when no tagged
  // area is found.
  ZarnNotice::HideNoticeWebView();
  eng::Destroy(&object());
}

ZarnNoticeDialog* ZarnNoticeDialogCreator::CreateDialog(eng::Object* parent) {
  if (!parent) parent = eng::SceneManager::FindWithTag("DialogCanvas");
  if (!parent) return nullptr;
  return eng::Templates::Instantiate<ZarnNoticeDialog>(ZarnNoticeDialog::PrefabPath, parent);
}
