// The behaviour of the exchange confirmation (dialog 67): the units to exchange with plus and
// minus, the diamonds they cost, and the exchange itself on OK. The row that opens the dialog
// leaves the item and one unit's price on the dialogs' hand-over board; a dialog opened without
// them stays disabled.
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/app_services/zarn_item.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/framework_hooks.h"
#include "framework/ui/base_button.h"

class ShopExchangeConfirm : public CustomDialogManager {
  ENG_COMPONENT(ShopExchangeConfirm, CustomDialogManager)
  ENG_NO_FIELDS

 public:
  static constexpr const char* kBoardKey = "ShopExchangeConfirm";
  static constexpr const char* kBuyCompleteNotice = "OnShopBuyComplete";
  // What the app puts in the dialog behaviours under 67.
  static DialogBehaviour Behaviour();
  // Leaves the exchange in hand for the next dialog 67.
  static void HandOver(Zarn::Item item, int pricePerUnit);

  void SetDialog();
  void SetButton();
  int ChangeCount() const { return _changeCount; }

 private:
  void OnOk();
  void Change(int by);

  eng::OptRef<DialogManager> _dialogManager;
  eng::OptRef<BaseButton> _btnOk, _btnPlus, _btnMinus;
  eng::OptRef<eng::ui::Text> _txtChangeCount, _txtRequiredCount;
  int _changeCount = 0;
  int _currentDia = 0;
  int _requiredDiaCount = 0;
  std::optional<Zarn::Item> _item;
  int _price = 0;
  bool _exchanged = false;
};
