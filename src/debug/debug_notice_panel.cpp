/*
 * Marks the notices read, then shows the web view over the panel's area.
 */
#include "debug/debug_notice_panel.h"

#include "backend/notice/notice_web_view.h"
#include "backend/notice/zarn_notice.h"
#include "engine/scene/templates.h"

DebugNoticePanel* DebugNoticePanel::Create(eng::Object* parent) {
  return eng::Templates::Instantiate<DebugNoticePanel>(PrefabPath, parent);
}

void DebugNoticePanel::Start() {
  ZarnNotice::SetLastTimeReadNotice();
  ZarnNotice::ShowNoticeWebView(_area.get());
  _btnClose->OnClick(this, [this] {
    // The web view is hidden separately, before the panel's object is destroyed.
    ZarnNotice::HideNoticeWebView();
    eng::Destroy(&object());
  });
}
