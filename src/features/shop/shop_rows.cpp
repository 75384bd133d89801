/*
 * Creates the two kinds of shop row and leads their taps to an exchange or a reward video. Create
 * loads the template named in the table and calls Init, which fills the labels and binds the
 * buttons; ApplyButton then shows what is held. Exchanges from both rows pass through
 * OpenExchange, which asks about maintenance before it opens the confirmation. The megaphone row
 * can also pay out directly after a video, without that dialog.
 */
#include "features/shop/shop_rows.h"

#include "backend/client/zarn_manager.h"
#include "backend/dialogs/connecting.h"
#include "engine/core/format.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "features/shop/shop_exchange_confirm.h"
#include "features/shop/shop_rules.h"
#include "framework/app_services/common_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/routines/string_extension.h"
#include "framework/routines/utility.h"
#include "home/player/player_manager.h"
#include "services/analytics/adjust_const.h"
#include "services/analytics/analyze_send_manager.h"
#include "services/video_ads/video_ad_manager.h"

namespace {

constexpr const char* kRowDirectory = "Prefabs/Shop/";

// Formatted in two steps: the number gets its separators first, 1234 becoming 1,234, and then goes
// into the shop's text.
std::string HaveCount(int count) {
  return eng::Format(ShopConstant::ShopConsumableHaveCountText, eng::Format("{0:#,0}", count));
}

template <class Row>
Row* CreateRow(const eng::JsonValue& info, eng::Object* parent) {
  auto* row =
      eng::Templates::Instantiate<Row>(kRowDirectory + info["PrefabName"].ToString(), parent);
  // A template that cannot be created gives null, and the list goes on without that row.
  if (row) row->Init(info);
  return row;
}

}  // namespace

void shop_rows::ShowItemReceived(Zarn::Item item, int count) {
  CustomDialogManager* got = PlayerManager::ShowItemGetDialog(item, count);
  if (got) got->AddAction([got] { got->HideDialog(); }, {}, {}, {});
}

void shop_rows::OpenExchange(eng::Trackable* owner, Zarn::Item item, int pricePerUnit) {
  if (CommonManager::ShowDateChangeDialog()) return;
  // Both callbacks below remove the overlay; the second has no owner, so it does not depend on the
  // row still being there.
  Connecting::Show();
  // In maintenance the backend's dialog must be tappable, so the overlay goes first.
  ZarnManager::Instance().IsMaintenanceServer(
      ZarnDelegate(owner,
                   [item, pricePerUnit] {
                     Connecting::Remove();
                     // Item and price must be on the board before the dialog is created, since the
                     // dialog takes them from there when it is set up.
                     ShopExchangeConfirm::HandOver(item, pricePerUnit);
                     DialogManager::Instance().CreateDialog(Dialog::Name::ShopExchangeConfirm);
                   }),
      ZarnDelegate::Unowned([] { Connecting::Remove(); }));
}

ShopFeverMegaphone* ShopFeverMegaphone::Create(const eng::JsonValue& info, eng::Object* parent) {
  return CreateRow<ShopFeverMegaphone>(info, parent);
}

void ShopFeverMegaphone::Awake() {
  MessageCenter::Instance().AddObserver(this, ShopExchangeConfirm::kBuyCompleteNotice);
}

void ShopFeverMegaphone::Init(const eng::JsonValue& info) {
  _info = info;
  _txtTitle->SetText(info["Title"].ToString());
  _txtDescription->SetText(
      eng::Format(info["Description"].ToString(), ShopConstant::ItemEfficacyFeverMegaphone));
  // A name that matches no item falls back to the megaphone. The exchange button below uses the
  // megaphone and its fixed price whatever the table says.
  _targetItem =
      eng::EnumFromName<Zarn::Item>(info["Enum"].ToString()).value_or(Zarn::Item::FeverMegaphone);
  _txtNeedDia->SetText(eng::Format("×{0}", ShopConstant::FeverMegaphoneExchangeDiaRequiredCount));
  _btnChange->OnClick(
      [this] {
        shop_rows::OpenExchange(this, Zarn::Item::FeverMegaphone,
                                ShopConstant::FeverMegaphoneExchangeDiaRequiredCount);
      },
      100);
  _btnMovie->OnClick([this] { OnMovie(); }, 100);
  ApplyButton();
}

void ShopFeverMegaphone::ApplyButton() {
  // Awake registers for the notice before Init has set _info; until then there is nothing to show.
  if (_info.IsNull()) return;
  _currentCount = ZarnManager::Instance().GetItemCount(_targetItem);
  _txtCount->SetText(HaveCount(_currentCount));
  _btnMovie->button()->SetInteractable(PlayerManager::CanGetFeverMegaphoneWithMovieReward());
}

void ShopFeverMegaphone::OnMovie() {
  VideoAdManager& ads = VideoAdManager::Instance();
  if (!ads.isReadyPlayMovie()) return CommonManager::CreateMovieNotReady({});
  // The row may be gone when the video ends; the reward is the player's all the same.
  eng::Ref<ShopFeverMegaphone> self(this);
  // The two empty callbacks mean that the other outcomes pay nothing and leave the row as it is.
  ads.playMovie(
      "rewarded",
      [self] {
        // One free megaphone a day, however the video was started.
        if (!PlayerManager::CanGetFeverMegaphoneWithMovieReward()) return;
        AnalyzeSendManager::SendAdvertisement(AdjustConst::Ad_Movie_Play, "Ad_Movie_Play");
        AnalyzeSendManager::SendAdvertisement(AdjustConst::Ad_Movie_Fever, "Ad_Movie_Fever");
        const int n = ShopConstant::ItemGrantValueFeverMegaphoneShopMovieReward;
        CommonManager::AddItemCount(Zarn::Item::FeverMegaphone, n, true);
        // Saved before ApplyButton asks whether a video reward is still possible, so the button is
        // switched off at once.
        PlayerManager::SaveLatestMovieRewardFeverMegaphoneDate();
        if (self) self->ApplyButton();
        PlayerManager::AddDailyMovieRewardGetCount();
        shop_rows::ShowItemReceived(Zarn::Item::FeverMegaphone, n);
      },
      [] {}, [] {});
}

ShopExchange* ShopExchange::Create(const eng::JsonValue& info, eng::Object* parent) {
  return CreateRow<ShopExchange>(info, parent);
}

void ShopExchange::Awake() {
  MessageCenter::Instance().AddObserver(this, ShopExchangeConfirm::kBuyCompleteNotice);
}

void ShopExchange::Init(const eng::JsonValue& info) {
  _info = info;
  _txtTitle->SetText(info["Title"].ToString());
  Utility::SetImage(*_imgProduct, info["FileName"].ToString(), "Item", true);
  _targetItem = eng::EnumFromName<Zarn::Item>(info["Enum"].ToString()).value_or(Zarn::Item::None);
  // The table holds the colour without its leading #.
  _imgBody->SetColor(StringExtension::ToColor("#" + info["Colors"]["Body"].ToString()));
  const int price = static_cast<int>(info["ExchangeNeedDia"].ToInt());
  _txtNeedDia->SetText(eng::Format("×{0}", price));
  // Without a HelpDialog the button is hidden; with a name that matches no dialog it stays visible
  // and a tap does nothing.
  if (!info.Has("HelpDialog")) {
    _btnHelp->object().SetActive(false);
  } else {
    const auto help = eng::EnumFromName<Dialog::Name>(info["HelpDialog"].ToString());
    _btnHelp->OnClick(
        [help] {
          if (help) DialogManager::Instance().CreateDialog(*help);
        },
        100);
  }
  _btnChange->OnClick([this, price] { shop_rows::OpenExchange(this, _targetItem, price); }, 100);
  ApplyButton();
}

void ShopExchange::ApplyButton() {
  if (_info.IsNull()) return;
  _currentCount = ZarnManager::Instance().GetItemCount(_targetItem);
  // Rebuilt from the table's text and not from the label, so a refresh does not append the held
  // count a second time.
  _txtDescription->SetText(_info["Description"].ToString() + HaveCount(_currentCount));
}
