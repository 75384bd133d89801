/*
 * Lets the player choose how many units to exchange and carries the exchange out. HandOver leaves
 * item and price on the board before the dialog is created; Behaviour then attaches this
 * component, and SetDialog takes them, finds the controls and binds the actions. Plus and minus go
 * through Change to SetButton, which keeps the count, the cost and the button states in step. OnOk
 * takes the diamonds, gives the item, posts the notice and hides the dialog.
 */
#include "features/shop/shop_exchange_confirm.h"

#include "backend/client/zarn_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "features/shop/shop_rows.h"
#include "features/shop/shop_rules.h"
#include "framework/app_services/common_manager.h"
#include "framework/routines/utility.h"
#include "home/player/player_manager.h"

namespace {

// Gives null for a missing parent, child or component, so SetDialog can set up whatever the dialog
// has.
template <class T>
T* ChildComponent(eng::Object* parent, int index) {
  if (!parent || index >= parent->childCount()) return nullptr;
  return parent->child(index)->GetComponent<T>();
}

void SetInteractable(BaseButton* b, bool on) {
  if (b && b->button()) b->button()->SetInteractable(on);
}

std::string Times(int n) {
  return "×" + std::to_string(n);
}

}  // namespace

DialogBehaviour ShopExchangeConfirm::Behaviour() {
  return {[](CustomDialogManager& dialog) {
            dialog.object().AddComponent<ShopExchangeConfirm>()->SetDialog();
          },
          false};
}

void ShopExchangeConfirm::HandOver(Zarn::Item item, int pricePerUnit) {
  eng::JsonValue entry = eng::JsonValue::Object();
  entry.Set("item", static_cast<int>(item));
  entry.Set("price", pricePerUnit);
  DialogManager::Instance().HashParams()[kBoardKey] = entry;
}

void ShopExchangeConfirm::SetDialog() {
  _dialogManager = DialogPart();
  if (!_dialogManager) return;
  // The exchange in hand belongs to this dialog alone.
  auto& board = DialogManager::Instance().HashParams();
  if (auto it = board.find(kBoardKey); it != board.end()) {
    _item = static_cast<Zarn::Item>(it->second["item"].ToInt());
    _price = static_cast<int>(it->second["price"].ToInt());
    // Erased once read, so a later dialog opened without HandOver finds no item instead of reusing
    // this one.
    board.erase(it);
  }
  _currentDia = ZarnManager::Instance().GetItemCount(Zarn::Item::Dia);

  eng::Object* buttons = _dialogManager->Buttons();
  _btnOk = ChildComponent<BaseButton>(buttons, 0);
  _btnPlus = ChildComponent<BaseButton>(buttons, 1);
  _btnMinus = ChildComponent<BaseButton>(buttons, 2);
  _txtChangeCount = ChildComponent<eng::ui::Text>(_dialogManager->Texts(), 1);
  if (_btnOk)
    if (eng::Object* label = _btnOk->object().Find("Wrapper/Text"))
      _txtRequiredCount = label->GetComponent<eng::ui::Text>();
  if (_txtRequiredCount) _txtRequiredCount->SetText(Times(_price));

  if (_item) {
    const ZarnManager::ItemData data = ZarnManager::Instance().GetItem(*_item);
    if (auto* image = ChildComponent<eng::ui::Image>(_dialogManager->Images(), 0))
      Utility::SetImage(*image, data.FileName, "Item", true);
    // The label's own text is the pattern and is overwritten by the result, so this works once per
    // dialog.
    if (auto* text = ChildComponent<eng::ui::Text>(_dialogManager->Texts(), 0))
      text->SetText(eng::Format(text->text(), data.Name));
  }
  for (BaseButton* b : {_btnPlus.get(), _btnMinus.get()})
    if (b)
      if (auto* layout = b->object().GetComponentInChildren<eng::ui::HorizontalLayoutGroup>(true))
        layout->SetSpacing(0);

  _changeCount = _item ? shop_rules::FirstCount(_currentDia, _price) : 0;
  if (_changeCount > 0) {
    SetButton();
  } else {
    for (BaseButton* b : {_btnOk.get(), _btnPlus.get(), _btnMinus.get()}) SetInteractable(b, false);
  }
  _dialogManager->AddAction([this] { OnOk(); }, [this] { Change(-1); }, [this] { Change(+1); }, {});
}

void ShopExchangeConfirm::SetButton() {
  if (_txtChangeCount) _txtChangeCount->SetText(std::to_string(_changeCount));
  _requiredDiaCount = _changeCount * _price;
  if (_txtRequiredCount) _txtRequiredCount->SetText(Times(_requiredDiaCount));
  const auto on = shop_rules::Buttons(_changeCount, _currentDia, _price);
  SetInteractable(_btnPlus.get(), on.plus);
  SetInteractable(_btnMinus.get(), on.minus);
}

void ShopExchangeConfirm::Change(int by) {
  if (!_item || _changeCount <= 0) return;
  const int next = _changeCount + by;
  // The limit is the diamonds held on opening: at 30 each with 100 held, 3 units cost 90, while a
  // step to 4 would cost 120 and is refused.
  if (next < 1 || next > shop_rules::kMaxExchange || next * _price > _currentDia) return;
  _changeCount = next;
  SetButton();
}

void ShopExchangeConfirm::OnOk() {
  if (_exchanged || !_item || _changeCount <= 0 || _currentDia < _requiredDiaCount) return;
  ZarnManager& zarn = ZarnManager::Instance();
  // Compared with the count afterwards to see what was really taken: from 100 held, a cost of 90
  // must leave 10.
  const int before = zarn.GetItemCount(Zarn::Item::Dia);
  CommonManager::MinusItemCount(Zarn::Item::Dia, _requiredDiaCount, true);
  // The ledger takes nothing when fewer are held than asked; then nothing is given.
  if (before - zarn.GetItemCount(Zarn::Item::Dia) != _requiredDiaCount) {
    eng::LogWarning("exchange refused: the diamonds were not taken");
    return;
  }
  // Set only once the diamonds are taken, so a refused attempt can be repeated, while a second tap
  // after a success does nothing.
  _exchanged = true;
  const Zarn::Item item = *_item;
  const int count = _changeCount;
  CommonManager::AddItemCount(item, count, true);
  // Posted after both counts have changed, so a receiver that reads them sees the new values.
  MessageCenter::Instance().PostNotification(this, kBuyCompleteNotice);
  // The callback captures item and count by value, so it does not depend on this dialog, which is
  // going away.
  HideDialog([item, count] { shop_rows::ShowItemReceived(item, count); }, true);
}
