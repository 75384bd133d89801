/*
 * Shows the notice web view over a laid-out area and returns to My page from the close button.
 */
#include "home/mypage/mypage_notice.h"

#include "framework/routines/rect_transform_extension.h"
#include "framework/screens/screen_manager.h"
#include "home/room/room_hooks.h"

void MypageNotice::Awake() {
  RectTransformExtension::Bottom(_rectTransform->transform(), kBottomOffset);
  _btnClose->OnClick(
      [] {
        // The web view is taken down before the fade to My page begins.
        RoomHooks::HideNoticeWebView();
        ScreenManager::Instance().Change(ScreenState::MyPage, ScreenTransition::Fade, {}, 0.1f,
                                         false);
      },
      100);
}

void MypageNotice::Initialize() {
  ScreenBase::Initialize();
}

void MypageNotice::Show() {
  ScreenBase::Show();
  // Notices count as read on opening, not on closing.
  RoomHooks::SetLastTimeReadNotice();
  RoomHooks::ShowNoticeWebView(_rectTransform.get());
}

void MypageNotice::Hide() {
  ScreenBase::Hide();
}
