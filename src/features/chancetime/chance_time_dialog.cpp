/*
 * Offers EXP for a rewarded video and pays it out after the movie's callback. Accepting the offer
 * starts the movie, and its callback opens a second dialog whose gauge moves on by one. The pay
 * action of that dialog adds the EXP, and the new watch count is stored only when the particle
 * callback runs. Amount and kind are fixed when the offer opens and travel through the lambdas, so
 * the struct holds no state of its own.
 */
#include "features/chancetime/chance_time_dialog.h"

#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "features/chancetime/chance_time_gauge.h"
#include "features/common/blink.h"
#include "features/common/get_exp_particle.h"
#include "framework/app_services/common_manager.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "home/exp/exp_manager.h"
#include "home/player/player_manager.h"
#include "home/room/room_hooks.h"
#include "home/screen/dialog_children.h"
#include "services/analytics/adjust_const.h"
#include "services/analytics/analyze_send_manager.h"
#include "services/video_ads/video_ad_manager.h"

namespace {

// Gives null when the template yields no gauge, so both callers test the result before use.
ChanceTimeGauge* AddGauge(CustomDialogManager* d, float y) {
  auto* base = d->ImgDialogBase();
  auto* gauge = eng::Templates::Instantiate<ChanceTimeGauge>(ChanceTimeGauge::kTemplate, base);
  if (gauge) gauge->object().transform().SetAnchoredPosition({0, y});
  return gauge;
}

}  // namespace

void ChanceTimeDialog::ShowConfirmDialog() {
  AnalyzeSendManager::SendShowChanceTimeDialog();
  // A draw of 29 is still super chance time, 30 is already the normal one.
  ShowOffer(eng::Random::Range(0, 100) < kSuperChancePercent);
}

void ChanceTimeDialog::ShowOffer(bool super) {
  const int exp = super ? SuperChanceTimeExp : ChanceTimeExp;
  auto* d = DialogManager::Instance().CreateDialog(super ? Dialog::Name::SuperChanceTime
                                                         : Dialog::Name::ChanceTime);
  if (!d) return;
  if (auto* base = d->ImgDialogBase()) eng::Templates::Instantiate(Blink::kTemplate, base);
  // The offer shows the stored count, without the video now on offer.
  if (auto* gauge = AddGauge(d, -310))
    gauge->SetGaugeCount(PlayerManager::GetChanceTimeWatchCount());
  dialog_children::FormatOwn(dialog_children::Text(d, 0), exp);
  dialog_children::DressVideoButton(d);
  // The first answer counts; a second tap while the dialog slides out starts nothing.
  auto answered = std::make_shared<bool>(false);
  d->AddAction(
      {},
      [d, answered] {
        if (std::exchange(*answered, true)) return;
        d->HideDialog();
      },
      [d, answered, exp, super] {
        // Both answers share one bool through the shared_ptr, so refusing also blocks a later
        // accept, and the other way round.
        if (std::exchange(*answered, true)) return;
        d->HideDialog();
        VideoAdManager::Instance().playMovie(
            "", [exp, super] { OnMovieFinished(exp, super); }, {}, [] {});
      },
      {});
}

void ChanceTimeDialog::OnMovieFinished(int exp, bool super) {
  AnalyzeSendManager::SendAdvertisement(AdjustConst::Ad_Movie_Play, "Ad_Movie_Play");
  if (super)
    AnalyzeSendManager::SendAdvertisement(AdjustConst::Ad_Movie_SuperChanceTime,
                                          "Ad_Movie_SuperChanceTime");
  else
    AnalyzeSendManager::SendAdvertisement(AdjustConst::Ad_Movie_ChanceTime, "Ad_Movie_ChanceTime");
  // Only computed here; the save still holds the old number until the particles finish.
  const int count = PlayerManager::GetChanceTimeWatchCount() + 1;
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::GetExp);
  if (!d) return;
  if (auto* gauge = AddGauge(d, -190)) {
    // The old count must be set first because the animation starts from it: with 2 stored, the bar
    // begins at 2/5 and runs to 3/5.
    gauge->SetGaugeCount(count - 1);
    gauge->UpdateGaugeCount(count);
  }
  dialog_children::FormatOwn(dialog_children::Text(d, 0), exp);
  if (auto* close = d->BtnClose()) {
    if (auto* b = close->button()) {
      // The close button stays dead for half a second. The delayed call holds a Ref and tests it,
      // since the button may be gone by then.
      b->SetInteractable(false);
      eng::DelayedCall(close, eng::Seconds(0.5f), [b = eng::Ref<eng::ui::Button>(b)] {
        if (b) b->SetInteractable(true);
      });
    }
  }
  // The same pay action goes into two slots of AddAction, and both copies share this flag, so the
  // reward is paid once.
  auto paid = std::make_shared<bool>(false);
  auto pay = [d, exp, count, paid] {
    if (std::exchange(*paid, true)) return;
    d->HideDialog();
    ExpManager::AddExp(exp, false);
    PlayerManager::AddDailyMovieRewardGetCount();
    get_exp_particle::Play([count] {
      PublishStoredExp();
      // Counts 1 to 4 are stored as they are. With 4 stored, count is 5, so the save goes back to
      // 0 and three diamonds are added.
      if (count < ChanceTimeGauge::ChanceTimeGaugeMaxCount) {
        PlayerManager::SaveChanceTimeWatchCount(count);
      } else {
        PlayerManager::SaveChanceTimeWatchCount(0);
        CommonManager::AddItemCount(Zarn::Item::Dia,
                                    ChanceTimeGauge::ChanceTimeGaugeMaxGetItemCount, true);
      }
    });
  };
  d->AddAction(pay, {}, {}, pay);
}
