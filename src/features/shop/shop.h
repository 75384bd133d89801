// The shop screen: what diamonds buy, row by row from the shop table, with the diamonds held in
// its header. It refreshes after every exchange.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/messaging/message_center.h"
#include "framework/screens/screen_base.h"
#include "framework/ui/base_button.h"

enum class ShopActiveTab { Null = -1, Item = 0 };

class Shop : public ScreenBase, public NotificationReceiver {
  ENG_COMPONENT(Shop, ScreenBase)
  ENG_NOTIFICATIONS(Shop, OnShopBuyComplete)

 public:
  void Awake() override;
  void Initialize() override;
  void Show() override;
  void Hide() override;

  void ShowTab(ShopActiveTab shopActive);
  void CreateShopList();
  void ApplyTab();
  void ApplyDiaCount();
  void OnShopBuyComplete(const Notification&);
  // Outlives the screen: Null until the shop is first shown.
  static ShopActiveTab& ActiveTab();

 private:
  eng::Ref<eng::ui::Text> _txtDiaCount;
  eng::Ref<BaseButton> _btnTabItem;
  eng::Ref<eng::ui::Image> _imgMenuActive;
  eng::Ref<eng::ui::ScrollRect> _scrollItem;
  eng::Ref<eng::Object> _contentItem;
  ENG_FIELDS(_txtDiaCount, _btnTabItem, _imgMenuActive, _scrollItem, _contentItem)
  eng::TweenHandle _tweener;
};
