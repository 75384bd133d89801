/*
 * Opens the use dialog of an item and carries out the use once it is confirmed. Both buttons go
 * through Open, which picks one of three looks for the dialog; the callback they pass in takes the
 * item away and starts its effect, so opening the dialog costs nothing.
 */
#include "home/items/home_items.h"

#include "backend/client/zarn_manager.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "home/exp/exp_manager.h"
#include "home/fever/home_fever.h"
#include "home/home_hooks.h"
#include "home/screen/dialog_children.h"
#include "home/screen/home.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"
#include "story/progress/story_manager.h"

void HomeItems::PressCola() {
  Open(Dialog::Name::UseItemExpCola, ItemEfficacyExpCola, Zarn::Item::ExpCola, [] {
    AudioManager::Instance().PlaySEOneShot(SoundKeys::SE_UI_USE_COLA);
    CommonManager::MinusItemCount(Zarn::Item::ExpCola, 1, true);
    ExpManager::AddExp(ItemEfficacyExpCola, true);
  });
}

void HomeItems::PressFever() {
  // The dialog shows this amount while the fever runs for kFeverSeconds; they are separate
  // constants and must be changed together.
  Open(Dialog::Name::UseItemFeverMegaphone, kItemEfficacyFeverMegaphone, Zarn::Item::FeverMegaphone,
       [this] {
         CommonManager::MinusItemCount(Zarn::Item::FeverMegaphone, 1, true);
         h._fever->FeverStart(true, kFeverSeconds, 0);
       });
}

void HomeItems::Open(Dialog::Name dialog, int amount, Zarn::Item item, std::function<void()> use) {
  using namespace dialog_children;
  const int count = ZarnManager::Instance().GetItemCount(item);
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  auto* d = DialogManager::Instance().CreateDialog(dialog, canvas ? &canvas->object() : nullptr);
  if (!d) return;
  FormatOwn(Text(d, 0), amount);
  // Tested before the count, so once the story is cleared even an owned item cannot be used: both
  // buttons go and only text 4 explains why.
  if (StoryManager::NowStoryLevelProperty().Value() == StoryLevel::Clear) {
    SetImageActive(d, 1, false);
    for (int i : {1, 2, 3}) SetTextActive(d, i, false);
    SetTextActive(d, 4, true);
    SetActive(Button(d, 0), false);
    SetActive(Button(d, 1), false);
    return;
  }
  // With none owned, text 3 stays and the remaining button leads to the shop.
  if (count <= 0) {
    SetImageActive(d, 1, false);
    for (int i : {1, 2, 4}) SetTextActive(d, i, false);
    SetActive(Button(d, 0), false);
    d->AddAction([d] { d->HideDialog([] { HomeHooks::ShowShopItems(); }); }, {}, {}, {});
    return;
  }
  SetTextActive(d, 3, false);
  SetTextActive(d, 4, false);
  // Shows the count before and after the use: 1200 owned gives "1,200" and "1,199". The count is
  // at least 1 here, so the second never falls below zero.
  FormatOwn(Text(d, 1), eng::Format("{0:#,0}", count), eng::Format("{0:#,0}", count - 1));
  SetActive(Button(d, 1), false);
  d->AddAction([d, use = std::move(use)] { d->HideDialog(use); }, {}, {}, {});
}
