// The item dialogs that several screens open through the player record.
#include "backend/client/zarn_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/app_services/common_manager.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/routines/utility.h"
#include "framework/screens/screen_manager.h"
#include "home/player/player_manager.h"
#include "home/screen/dialog_children.h"
#include "services/notifications/mobile_notification_manager.h"
#include "storage/clock/date_time_server.h"
#include "storage/save/save_manager.h"

using namespace dialog_children;

namespace {
// The held amount as the dialogs print it, with a comma at the thousands: 1234 becomes "×1,234"
// and 0 becomes "×0".
std::string Count(Zarn::Item item) {
  return "×" + eng::Format("{0:#,0}", ZarnManager::Instance().GetItemCount(item));
}
}  // namespace

// Returns null when the dialog could not be created, so a caller that adds to the dialog must test
// the result.
CustomDialogManager* PlayerManager::ShowItemGetDialog(const std::string& name,
                                                      const std::string& fileName, int addValue,
                                                      int afterCount) {
  auto* d =
      DialogManager::Instance().CreateDialog(Dialog::Name::ShopTransactionCompleteChangedAmount);
  if (!d) return nullptr;
  if (auto* img = Image(d, 0)) Utility::SetImage(*img, fileName, "Item", true);
  FormatOwn(Text(d, 0), name + eng::Format("×{0}", addValue));
  // `afterCount` already contains `addValue`, and the earlier amount is worked back from it: a
  // gain of 3 that ends at 10 shows 7 and 10.
  FormatOwn(Text(d, 1), afterCount - addValue, afterCount);
  // None of the screens that show it has more to do when it closes: its OK simply closes it.
  d->AddAction([d] { d->HideDialog(); }, {}, {}, {});
  return d;
}

// Credit the item before calling this. The count read here is taken as the amount after the gain,
// so calling it first would show both numbers too low by `addValue`.
CustomDialogManager* PlayerManager::ShowItemGetDialog(Zarn::Item item, int addValue) {
  auto& z = ZarnManager::Instance();
  const auto data = z.GetItem(item);
  return ShowItemGetDialog(data.Name, data.FileName, addValue, z.GetItemCount(item));
}

void PlayerManager::ShowBelongingDialog() {
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::Belongings);
  if (!d) return;
  if (auto* t = Text(d, 2)) t->SetText(Count(Zarn::Item::Dia));
  // Fills the number into the text's own template, while the counts beside it replace their whole
  // text.
  FormatOwn(Text(d, 4), 150);
  if (auto* t = Text(d, 5)) t->SetText(Count(Zarn::Item::ExpCola));
  FormatOwn(Text(d, 7), 10);
  if (auto* t = Text(d, 8)) t->SetText(Count(Zarn::Item::FeverMegaphone));
  if (auto* b = Button(d, 0))
    if (auto* label = b->Find("Wrapper/Text"))
      if (auto* text = label->GetComponent<eng::ui::Text>()) text->SetFontSize(44);
  // The change to the shop is handed to HideDialog as its callback, not made beside it.
  d->AddAction([d] { d->HideDialog([] { ScreenManager::Instance().Change(ScreenState::Shop); }); },
               {}, {}, {});
}

namespace {
// Everything on this device goes; the stored transfer keys too, so the title starts a new player.
void ResetPlayData() {
  auto& save = SaveManager::Instance();
  // A failed clear stops here, so the keys, the posted notifications and the time zone stay as
  // they were and the title is not reopened.
  if (!save.ClearAll()) {
    eng::LogWarning("データを消せませんでした");
    return;
  }
  save.SetInt(SaveKey::SaveFileName::player, "test", 1);
  save.SaveAll(false);
  ZarnManager::Instance().ResetPasswordKey();
  ZarnManager::Instance().ResetUserKey();
  // Notifications left behind earlier belong to the erased game and would otherwise still fire.
  MobileNotificationManager::CancelAll();
  DateTimeServer::Instance().ClearMyTimeZone();
  CommonManager::TitleBack();
}

// The second question of the reset: the second action only closes, the third erases once it has
// handed over to HideDialog. In this file ResetPlayData is reached from nowhere else.
void ShowDataResetItemUseConfirmDialog() {
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::DataResetItemUseConfirm);
  if (!d) return;
  d->AddAction(
      {}, [d] { d->HideDialog(); }, [d] { d->HideDialog([] { ResetPlayData(); }); }, {});
}
}  // namespace

// For any user state other than the broken one this returns without a dialog. Agreeing here erases
// nothing yet; it only leads on to the confirmation.
void PlayerManager::ShowDataResetItemUseDialog() {
  if (ZarnManager::Instance()._clientUserState !=
      static_cast<int>(Zarn::ClientUserState::USER_DATA_BROKEN))
    return;
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::DataResetItemUse);
  if (!d) return;
  d->AddAction(
      {}, [d] { d->HideDialog(); },
      [d] { d->HideDialog([] { ShowDataResetItemUseConfirmDialog(); }); }, {});
}
