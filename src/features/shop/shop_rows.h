// The shop's rows: the fever megaphone (an exchange and one free megaphone a day for a rewarded
// video) and the plain exchange rows that the shop table adds. Both open the exchange
// confirmation after the day-change and maintenance checks, and refresh their counts after every
// exchange.
#pragma once

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/app_services/zarn_item.h"
#include "framework/messaging/message_center.h"
#include "framework/ui/base_button.h"

namespace shop_rows {
// Checks the day and the backend, then opens dialog 67 with this exchange in hand.
void OpenExchange(eng::Trackable* owner, Zarn::Item item, int pricePerUnit);
// The item-received dialog for what the shop has just credited; its OK closes it.
void ShowItemReceived(Zarn::Item item, int count);
}  // namespace shop_rows

class ShopFeverMegaphone : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(ShopFeverMegaphone, eng::Component)
  ENG_NOTIFICATIONS(ShopFeverMegaphone, OnShopBuyComplete)

 public:
  static ShopFeverMegaphone* Create(const eng::JsonValue& info, eng::Object* parent);
  void Init(const eng::JsonValue& info);
  void ApplyButton();
  void OnShopBuyComplete(const Notification&) { ApplyButton(); }
  void Awake() override;
  void OnEnable() override { ApplyButton(); }

 private:
  void OnMovie();

  eng::Ref<eng::ui::Text> _txtTitle;
  eng::OptRef<eng::ui::Image> _imgProduct;
  eng::Ref<eng::ui::Text> _txtDescription, _txtCount;
  eng::Ref<BaseButton> _btnChange;
  eng::Ref<eng::ui::Text> _txtNeedDia;
  eng::Ref<BaseButton> _btnMovie;
  ENG_FIELDS(_txtTitle, _imgProduct, _txtDescription, _txtCount, _btnChange, _txtNeedDia, _btnMovie)

  Zarn::Item _targetItem = Zarn::Item::FeverMegaphone;
  int _currentCount = 0;
  eng::JsonValue _info;
};

class ShopExchange : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(ShopExchange, eng::Component)
  ENG_NOTIFICATIONS(ShopExchange, OnShopBuyComplete)

 public:
  static ShopExchange* Create(const eng::JsonValue& info, eng::Object* parent);
  void Init(const eng::JsonValue& info);
  void ApplyButton();
  void OnShopBuyComplete(const Notification&) { ApplyButton(); }
  void Awake() override;
  void OnEnable() override { ApplyButton(); }

 private:
  eng::OptRef<eng::ui::Image> _imgHead;
  eng::Ref<eng::ui::Image> _imgBody;
  eng::Ref<eng::ui::Text> _txtTitle;
  eng::Ref<BaseButton> _btnHelp;
  eng::Ref<eng::ui::Image> _imgProduct;
  eng::Ref<eng::ui::Text> _txtDescription;
  eng::Ref<BaseButton> _btnChange;
  eng::Ref<eng::ui::Text> _txtNeedDia;
  ENG_FIELDS(_imgHead, _imgBody, _txtTitle, _btnHelp, _imgProduct, _txtDescription, _btnChange,
             _txtNeedDia)

  Zarn::Item _targetItem = Zarn::Item::None;
  int _currentCount = 0;
  eng::JsonValue _info;
};
