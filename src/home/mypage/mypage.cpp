/*
 * Wires the My page buttons to dialogs, screen changes and services, and keeps the name, badges
 * and reset button current. Awake does the wiring and subscribes to the name and the badge flags,
 * so those follow changes by themselves, while the reset button depends on an item count that is
 * read again at Show. FollowBadge ties a flag to a button's badge, and AddMenuButtonEventTrigger
 * gives a menu row its held-down look.
 */
#include "home/mypage/mypage.h"

#include <chrono>

#include "backend/client/zarn_manager.h"
#include "backend/gifts/gift_manager.h"
#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "framework/app_services/common_manager.h"
#include "framework/app_services/option_dialog.h"
#include "framework/common/colors.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/screens/screen_manager.h"
#include "home/player/player_manager.h"
#include "home/room/room_hooks.h"
#include "services/analytics/analyze_send_manager.h"

using namespace std::chrono_literals;

void Mypage::Awake() {
  _txtUserID->SetText("ID:" + ZarnManager::Instance().GetUserKey());
  _btnNameEdit->OnClick([] { CommonManager::ShowNameChangeDialog({}, true); }, 100);
  PlayerManager::Instance().NameProperty().Subscribe(
      this, [this](const std::string& name) { UpdateNameText(name); });

  _btnNotice->OnClick([] { ChangeScreen(ScreenState::MyPageNotice); }, 100);
  _btnBelonging->OnClick([] { PlayerManager::ShowBelongingDialog(); }, 100);
  _btnPresent->OnClick([] { ChangeScreen(ScreenState::PresentBox); }, 100);
  _btnSetting->OnClick(
      [] {
        eng::LogInfo("設定ダイアログ");
        if (auto* d = OptionDialog::Show()) d->SetOnComplete([] {});
      },
      100);
  _btnQuest->OnClick([] { ChangeScreen(ScreenState::Quest); }, 100);
  _btnCredit->OnClick([] { ShowCredit(); }, 100);
  _btnContact->OnClick([] { CommonManager::ShowContactDialog(); }, 100);
  _btnTitleBack->OnClick([] { CommonManager::ShowGoToTitleDialog(); }, 100);
  _btnTwitter->OnClick(
      [] {
        // Without platform services no page opens, but the tap is still reported to analytics.
        if (auto* s = eng::Engine::Current().platform().services)
          s->OpenUrl(CommonManager::GetOfficialAccountUrl());
        AnalyzeSendManager::SendGoToOfficialTwitter();
      },
      100);
  _btnVekkApp->OnClick(
      [] {
        ChangeScreen(ScreenState::HouseAd);
        AnalyzeSendManager::SendHouseAdButtonTap();
      },
      100);
  _btnDataReset->OnClick([] { RoomHooks::ShowDataResetItemUseDialog(); }, 100);

  // Only these menu rows get the held-down look; name edit, official account, house ad and data
  // reset are left out.
  for (BaseButton* b : {_btnNotice.get(), _btnBelonging.get(), _btnPresent.get(), _btnSetting.get(),
                        _btnQuest.get(), _btnCredit.get(), _btnContact.get(), _btnTitleBack.get()})
    AddMenuButtonEventTrigger(b);
  FollowBadge(_btnNotice.get(), &ZarnManager::Instance().IsUnreadProperty());
  FollowBadge(_btnPresent.get(), &GiftManager::Instance().IsUnReceiveGiftProperty());
  // This flag is handed over as a pointer and may be null, in which case FollowBadge hides the
  // badge.
  FollowBadge(_btnQuest.get(), RoomHooks::IsUnReceiveQuest());
}

void Mypage::Initialize() {
  ScreenBase::Initialize();
}

void Mypage::Show() {
  ScreenBase::Show();
  UpdateNameText(PlayerManager::Instance().Name());
  UpdateDataResetItemButton();
}

void Mypage::Hide() {
  ScreenBase::Hide();
}

void Mypage::UpdateNameText(const std::string& name) {
  _txtName->SetText(name);
}

// Nothing here watches the item count, so code that changes it while the page is open has to call
// this again.
void Mypage::UpdateDataResetItemButton() {
  _btnDataReset->object().SetActive(ZarnManager::Instance().GetItemCount(Zarn::Item::DataReset) >
                                    0);
}

void Mypage::ShowCredit() {
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::Credit);
  if (!d || !d->Texts()) return;
  // The definition's text is what shows if the credits list cannot be made.
  eng::Object* texts = d->Texts();
  if (!eng::Templates::Instantiate(kCreditTemplate, texts)) return;
  // The list was added beside the plain text, so child 0 is the text to remove. With a single
  // child there is no text to replace, and removing it would take away the list itself.
  if (texts->childCount() > 1) eng::Destroy(texts->child(0));
}

void Mypage::ChangeScreen(ScreenState screen) {
  ScreenManager::Instance().Change(screen, ScreenTransition::Fade, {}, 0.1f, false);
}

// A button without a "Badge" child is skipped, and a null flag turns the badge off with no
// subscription.
void Mypage::FollowBadge(BaseButton* button, eng::ObservableValue<bool>* flag) {
  eng::Object* badge = button->object().Find("Badge");
  if (!badge) return;
  if (!flag) return badge->SetActive(false);
  // The badge is held by a reference that is tested at each change, since the flag belongs to a
  // manager and can change after the badge has gone.
  flag->Subscribe(this, [badge = eng::Ref<eng::Object>(badge)](const bool& on) {
    if (badge) badge->SetActive(on);
  });
}

// The row lights up while it is held: its own image fades in and its icon turns white.
void Mypage::AddMenuButtonEventTrigger(BaseButton* button) {
  eng::ui::Button* ui = button->button();
  if (!ui) return;
  auto* image = button->object().GetComponent<eng::ui::Image>();
  eng::Object* iconObject = button->object().Find("Image");
  auto* icon = iconObject ? iconObject->GetComponent<eng::ui::Image>() : nullptr;
  // Drops whatever listeners the button had for press and release, so calling this twice does not
  // run the fades twice. Other listeners for these events must be added afterwards.
  ui->onPress().RemoveAllListeners();
  ui->onRelease().RemoveAllListeners();
  ui->onPress().AddListener(this, [this, image, icon] {
    if (image) eng::Tween(this, image->FadeTo(1, 0.2s));
    if (icon) eng::Tween(this, icon->ColorTo({1, 1, 1, 1}, 0.2s));
  });
  // Undoes the press over the same 0.2 seconds: the row's image goes transparent and the icon
  // returns to the menu colour. A row lacking either one animates just the other.
  ui->onRelease().AddListener(this, [this, image, icon] {
    if (image) eng::Tween(this, image->FadeTo(0, 0.2s));
    if (icon) eng::Tween(this, icon->ColorTo(Colors::MypageMenu, 0.2s));
  });
}
