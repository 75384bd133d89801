// The two item buttons of the home screen: the EXP cola (150 EXP at once) and the fever
// megaphone. Both open a dialog built the same way; only the item, the amount and the use differ.
#pragma once

#include <functional>

#include "framework/app_services/zarn_item.h"
#include "framework/dialog/dialog_name.h"

class Home;

inline constexpr int ItemEfficacyExpCola = 150;
inline constexpr int kItemEfficacyFeverMegaphone = 10;

class HomeItems {
 public:
  explicit HomeItems(Home& home) : h(home) {}

  void PressCola();
  void PressFever();

 private:
  void Open(Dialog::Name dialog, int amount, Zarn::Item item, std::function<void()> use);

  Home& h;
};
