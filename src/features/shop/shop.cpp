/*
 * Builds the shop's rows from the table and keeps the diamond count in the header current. Awake
 * creates the list, Initialize picks the item tab if none is set, and Show applies it. A finished
 * exchange arrives as a notice, which refreshes the count and removes the connecting overlay. The
 * active tab is held by the engine and not by the screen, so a new screen finds the last one.
 */
#include "features/shop/shop.h"

#include "backend/client/zarn_manager.h"
#include "backend/dialogs/connecting.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/scene/object.h"
#include "features/shop/shop_exchange_confirm.h"
#include "features/shop/shop_rows.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/colors.h"
#include "framework/routines/rect_transform_extension.h"
#include "framework/routines/utility.h"
#include "storage/assets/json_manager.h"

using namespace std::chrono_literals;

namespace {
struct ShopTabSlot {
  ShopActiveTab tab = ShopActiveTab::Null;
};
}  // namespace

ShopActiveTab& Shop::ActiveTab() {
  return eng::Engine::Current().Global<ShopTabSlot>().tab;
}

void Shop::Awake() {
  ScreenBase::Awake();
  MessageCenter::Instance().AddObserver(this, ShopExchangeConfirm::kBuyCompleteNotice);
  _btnTabItem->OnClick(
      [this] {
        // A tap while the tab marker is still sliding is ignored.
        if (!_tweener.Alive()) ShowTab(ShopActiveTab::Item);
      },
      100);
  CreateShopList();
}

// Old rows go first, so a second call does not double the list; without a table it stays empty.
void Shop::CreateShopList() {
  Utility::ChildAllDestroy(*_contentItem);
  const eng::JsonValue* table = JsonManager::Instance().Load("Shop");
  if (!table) return;
  for (const eng::JsonValue& row : (*table)["ItemTab"].Elements()) {
    // A row with some other OriginalClass is skipped, even when it has a price in diamonds.
    if (row["OriginalClass"].ToString() == "ShopFeverMegaphone")
      ShopFeverMegaphone::Create(row, &*_contentItem);
    else if (!row.Has("OriginalClass") && row.Has("ExchangeNeedDia"))
      ShopExchange::Create(row, &*_contentItem);
  }
}

void Shop::Initialize() {
  ScreenBase::Initialize();
  if (ActiveTab() == ShopActiveTab::Null) ActiveTab() = ShopActiveTab::Item;
}

void Shop::Show() {
  ScreenBase::Show();
  // Applied directly, because ShowTab returns early when the tab is already the active one.
  ApplyTab();
  CommonManager::ShowShopAttention({});
  auto& t = _scrollItem->transform();
  RectTransformExtension::Bottom(t, 200);
  RectTransformExtension::Top(t, -295);
}

void Shop::Hide() {
  ScreenBase::Hide();
  _scrollItem->SetNormalizedPosition({0, 1});
}

void Shop::ShowTab(ShopActiveTab shopActive) {
  if (shopActive == ActiveTab()) return;
  ActiveTab() = shopActive;
  ApplyTab();
}

void Shop::ApplyTab() {
  if (ActiveTab() == ShopActiveTab::Item) {
    _tweener = eng::Tween(this, _imgMenuActive->transform().MoveLocalX(
                                    _btnTabItem->transform().localPosition().x, 0.3s));
    if (eng::Object* label = _btnTabItem->object().Find("Text"))
      if (auto* text = label->GetComponent<eng::ui::Text>()) text->SetColor(Colors::DialogHeader);
    _scrollItem->object().SetActive(true);
  }
  ApplyDiaCount();
}

void Shop::ApplyDiaCount() {
  _txtDiaCount->SetText(
      eng::Format("{0:#,0}", ZarnManager::Instance().GetItemCount(Zarn::Item::Dia)));
}

void Shop::OnShopBuyComplete(const Notification&) {
  ApplyDiaCount();
  Connecting::Remove();
}
