/*
 * Shows the user id, save file sizes and point and item counts, and offers a button per point and
 * item that adds a test gift. Start fills both lists through the button creator and builds the
 * text once, so a tap does not update the counts on show. Taps hand their gifts to GiftManager,
 * and the dialog's close button saves the player file.
 */
#include "debug/zarn_user_data_dialog.h"

#include <filesystem>
#include <system_error>

#include "backend/client/zarn_manager.h"
#include "backend/gifts/gift_manager.h"
#include "debug/debug_only.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "storage/clock/date_time_server.h"
#include "storage/save/save_manager.h"

namespace {

std::string SaveFileLines() {
  auto& save = SaveManager::Instance();
  std::string text = "\nプレイデータjson\n";
  for (auto& [file, name] : eng::EnumEntries<SaveKey::SaveFileName>()) {
    const std::filesystem::path path = save.GetJsonFileNameFullPath(file);
    std::error_code ec;
    // The error code keeps a file that does not exist yet from throwing; its line then says なし.
    const auto size = std::filesystem::file_size(path, ec);
    text += path.filename().string();
    // Whole kilobytes, rounded down: 5000 bytes show as 4KB and anything under 1024 as 0KB.
    text += ec ? std::string(" : なし\n") : " : " + std::to_string(size / 1024) + "KB\n";
  }
  return text;
}

}  // namespace

ZarnUserDataDialog* ZarnUserDataDialogCreator::CreateDialog(eng::Object* parent) {
  auto* dialog =
      eng::Templates::Instantiate<ZarnUserDataDialog>(ZarnUserDataDialog::PrefabPath, parent);
  if (dialog) dialog->object().SetActive(true);
  return dialog;
}

ZarnUserDataAddButton* ZarnUserDataAddButtonCreator::CreatButton(int enumPoint, int enumItem,
                                                                 eng::Object* parent) {
  auto* button =
      eng::Templates::Instantiate<ZarnUserDataAddButton>(ZarnUserDataAddButton::PrefabPath, parent);
  // The name and the tap action are set here, so a button instantiated without this creator still
  // needs its own SetView call.
  if (button) button->SetView(enumPoint, enumItem);
  return button;
}

void ZarnUserDataDialog::Awake() {
  DebugOnly(*this);
}

std::string ZarnUserDataDialog::BuildInfo() {
  auto& zarn = ZarnManager::Instance();
  const std::string user = "ユーザーID: " + zarn.GetUserKey() + "\n";
  std::string points = "\nサーバーポイント\n";
  for (auto& [point, name] : eng::EnumEntries<Zarn::Point>()) {
    // None is a placeholder without a count; the lists of buttons in Start leave it out too.
    if (point == Zarn::Point::None) continue;
    points += zarn.GetPoint(point).Name + " : " +
              std::to_string(zarn.GetPointCount(static_cast<int>(point))) + "\n";
  }
  std::string items = "\nゲーム内アイテム\n";
  for (auto& [item, name] : eng::EnumEntries<Zarn::Item>()) {
    if (item == Zarn::Item::None) continue;
    items += zarn.GetItem(item).Name + " : " + std::to_string(zarn.GetItemCount(item)) + "\n";
  }
  return user + SaveFileLines() + points + items;
}

void ZarnUserDataDialog::Start() {
  _btnClose->OnClick(this, [this] {
    // The test gifts added meanwhile live in the player file until it is written.
    SaveManager::Instance().Save(SaveKey::SaveFileName::player);
    eng::Destroy(&object());
  });
  for (auto& [point, name] : eng::EnumEntries<Zarn::Point>())
    if (point != Zarn::Point::None)
      ZarnUserDataAddButtonCreator::CreatButton(static_cast<int>(point), -1, _pointAdds.get());
  for (auto& [item, name] : eng::EnumEntries<Zarn::Item>())
    if (item != Zarn::Item::None)
      ZarnUserDataAddButtonCreator::CreatButton(-1, static_cast<int>(item), _itemAdds.get());
  _txtUserInfo->SetText(BuildInfo());
}

// Exactly one argument should be a real id and the other -1. The point is tested first, so it wins
// if both are given.
void ZarnUserDataAddButton::SetView(int enumPoint, int enumItem) {
  _point = enumPoint;
  _item = enumItem;
  auto& zarn = ZarnManager::Instance();
  _txtName->SetText(_point != -1 ? zarn.GetPoint(static_cast<Zarn::Point>(_point)).Name
                                 : zarn.GetItem(static_cast<Zarn::Item>(_item)).Name);
  // Clearing first keeps a repeated SetView from stacking listeners, which would add several gifts
  // per tap.
  _btn->onClick().RemoveAllListeners();
  _btn->OnClick(this, [this] { AddTestGift(); });
}

// Adds 2 of a point or 3 of an item. The same time string starts the key and dates the gift; with
// parts 42 and 777 the key is that time followed by "42_777".
void ZarnUserDataAddButton::AddTestGift() {
  const std::string now = DateTimeServer::GetNowTimeStr();
  // Two taps within one second must still give two gifts, so the key carries two random parts.
  const std::string key = now + std::to_string(eng::Random::Range(1, 99999)) + "_" +
                          std::to_string(eng::Random::Range(1, 99999));
  const int reason = static_cast<int>(ZarnManager::PointGiveReason::GIFT);
  auto& gifts = GiftManager::Instance();
  if (_point != -1)
    gifts.AddLocalGiftPoint(static_cast<Zarn::Point>(_point), 2, key, reason, "テスト用", now);
  else
    gifts.AddLocalGiftItem(static_cast<Zarn::Item>(_item), 3, key, reason, "テスト用", now);
}
