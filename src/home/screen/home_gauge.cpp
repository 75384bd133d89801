/*
 * Turns EXP changes into gauge movement and, when the gauge calls for it, into the next story
 * episode. A published change reaches UpdateExpGauge, which asks PlanGauge for the target and
 * moves there at once or over half a second. Settle then saves the result, and the callback
 * carries EXP over and either starts the episode or lets the screen's stored continuation run.
 * From the moment an episode is queued in Settle until it has finished, _storyPending holds
 * further gauge updates back. Branch changes take a separate path through ConfirmStoryBranch,
 * which updates the mini character and may open the level-up dialog.
 */
#include "home/screen/home_gauge.h"

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/colors.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/routines/utility.h"
#include "framework/screens/screen_fade.h"
#include "home/exp/exp_manager.h"
#include "home/home_hooks.h"
#include "home/player/player_manager.h"
#include "home/screen/dialog_children.h"
#include "home/screen/home.h"
#include "home/screen/home_extensions.h"
#include "home/taps/home_taps.h"
#include "services/analytics/adjust_const.h"
#include "services/analytics/analyze_send_manager.h"
#include "services/video_ads/video_ad_manager.h"
#include "storage/assets/json_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"
#include "story/progress/story_manager.h"

using namespace std::chrono_literals;

namespace {
// Used for the dialog text, the award and the receipt dialog alike, so the promised and the given
// amounts stay equal.
constexpr int LevelUpGetDiaCount = 5;
eng::Object* DialogCanvas() {
  auto* c = Common::GetActiveSceneCanvas("DialogCanvas");
  return c ? &c->object() : nullptr;
}
}  // namespace

void HomeGauge::ExpPropertySubscribe() {
  // One subscription for the screen's life; a later call only redraws from the published EXP.
  if (_expSubscribed) {
    UpdateBranchHeart();
    UpdateExpGauge();
    return;
  }
  _expSubscribed = true;
  ExpManager::ExpProperty().Subscribe(&h, [this](const int&) {
    UpdateBranchHeart();
    UpdateExpGauge();
  });
}

void HomeGauge::UpdateExpGauge() {
  // While an episode is waiting or playing, an update would reset _playStoryBranch below and lose
  // the episode. EXP that arrives meanwhile stays in ExpManager and is drawn by the update made
  // after the story.
  if (_storyPending) return;
  // A newer update takes over from a fill still on its way, from where that fill stands.
  if (_fillTween.Alive()) _fillTween.Kill(false);
  h._playStoryBranch = StoryBranch::None;
  const StoryLevel level = StoryManager::NowStoryLevelProperty().Value();
  const int exp = ExpManager::GetExp();
  const float fill = h._expGauge->fillAmount();
  eng::LogWarning(eng::Format("UpdateExpGauge:{0}/{1} StoryLevel:{2}", exp, LevelExpMax(level),
                              eng::EnumName(level)));
  const GaugePlan plan = PlanGauge(fill, exp, level);
  // With the story cleared there is no next target: stored EXP is emptied, the gauge stays full
  // and the label reads MAX. Nothing is settled or queued on this path, so taps are enabled here.
  if (plan.clear) {
    ExpManager::ResetExp(false);
    h._expGauge->SetFillAmount(1);
    h._expCount->SetText("MAX");
    ScreenFade::TapEnabled();
    return;
  }
  // Kept on the screen because the debug panel reads it to work out how much EXP is missing.
  h._tmpDenominator = plan.denominator;
  if (plan.queue) {
    h._playStoryBranch = StoryManager::GetNextStoryBranch();
    // Taps stay blocked while the gauge fills, so nothing else is started before the episode. They
    // return in StartStory's delayed call, or in the callback if no next branch was found.
    ScreenFade::TapDisabled();
  }
  if (plan.instant) return Settle(plan, exp, level);
  const float max = static_cast<float>(LevelExpMax(level));
  // The label is derived from the moving fill so that both advance together: with a level maximum
  // of 200, a fill of 0.25 gives 50 as the count. The plan, exp and level are captured by value,
  // as the tween outlives this call.
  _fillTween = eng::Tween(&h, eng::To(
                                  h._expGauge.get(), [this] { return h._expGauge->fillAmount(); },
                                  [this, max, plan](float v) {
                                    h._expGauge->SetFillAmount(v);
                                    h._expCount->SetText(ExpCountText(max * v, plan.denominator));
                                  },
                                  plan.fill, 0.5s)
                                  .Ease(eng::Ease::Linear))
                   .OnComplete([this, plan, exp, level] { Settle(plan, exp, level); });
}

void HomeGauge::Settle(const GaugePlan& plan, int exp, StoryLevel level) {
  // The handle is dropped first because the fill is over; the exact planned label and fill then
  // replace whatever the last animation step wrote.
  _fillTween = {};
  h._expCount->SetText(ExpCountText(plan.numerator, plan.denominator));
  h._expGauge->SetFillAmount(plan.fill);
  if (h._playStoryBranch != StoryBranch::None) {
    // The episode is recorded as interrupted, then made the current one, before the mark that
    // opens it is saved: a game killed between any two of these saves offers the episode again
    // and never skips it.
    _storyPending = true;
    StoryManager::SaveInterruptionStoryBranch(h._playStoryBranch);
    StoryManager::UpdateStoryBranch(h._playStoryBranch);
  }
  StoryManager::SaveExpGaugeAmount(plan.fill);
  UpdateExpGaugeCallback(plan.levelUp, exp, level);
}

void HomeGauge::UpdateExpGaugeCallback(bool isLevelUp, int exp, StoryLevel level) {
  if (isLevelUp) {
    // EXP may have been added while the gauge was filling, so the larger of the stored amount and
    // the amount planned with is carried. If the fill began at 120 and 15 more were stored since,
    // CarryExp works from 135 and those 15 are not lost.
    const int carry = CarryExp(ExpManager::GetExp() > exp ? ExpManager::GetExp() : exp, level);
    // Emptying the store first makes the following add leave exactly the carried amount. Both
    // calls pass false, so the gauge is not asked to redraw in the middle of a level-up.
    ExpManager::ResetExp(false);
    ExpManager::AddExp(carry, false);
    eng::LogWarning(eng::Format("UpdateExpGaugeCallback.AddExp:{0}", ExpManager::GetExp()));
  }
  if (h._playStoryBranch == StoryBranch::None) {
    // No episode follows, so the stored continuation may run now, except on a branch that opens a
    // level, where the level-up dialog releases it.
    h.StartInterruptionComplete(true);
    ScreenFade::TapEnabled();
    return;
  }
  StartStory();
}

void HomeGauge::StartStory() {
  const StoryBranch branch = h._playStoryBranch;
  if (branch == StoryBranch::None) return;
  _storyPending = true;
  // The gauge recorded its episode already; the end of the tutorial comes here directly.
  StoryManager::SaveInterruptionStoryBranch(branch);
  // Coming from the gauge, the branch is already current and must not be set again; coming from
  // the tutorial, it is set here.
  if (StoryManager::GetNowStoryBranch() != branch) StoryManager::UpdateStoryBranch(branch);
  SendStoryProgressEvent(branch);
  // Balloons, the mini character and a High & Low offer are all halted before the delay, so none
  // of them acts behind the story. OnGaugeStoryFinished starts the first two again.
  if (auto* b = h.Balloons()) b->PauseAdd();
  if (auto* m = h.MiniChara()) m->StopAction();
  h._taps->WithdrawHighLow(false);
  const bool first = branch == StoryBranch::Lv02_0;
  const bool tankTutorial = IsPlayYorinRoomTutorial(branch);
  // Branch and flags are captured now, so the delayed call plays the episode chosen here whatever
  // the screen's fields hold by then.
  eng::DelayedCall(&h, 0.2s, [this, branch, first, tankTutorial] {
    StoryPlayRequest r;
    r.branch = branch;
    r.fadeTime = first ? 2.0f : 2.5f;
    r.fadeWaitTime = first ? 0.5f : 1.0f;
    r.fadeEndTime = 0.5f;
    r.onStoryBeforeFadeFinish = [tankTutorial] {
      if (tankTutorial) HomeExtensions::StartYorinRoomTutorial(false);
    };
    r.onStoryFinished = [this, tankTutorial] { OnGaugeStoryFinished(tankTutorial); };
    ScreenFade::TapEnabled();
    // If the story is refused, its finish callback cannot be relied on, so the same ending runs by
    // hand; otherwise _storyPending would stay set and the gauge would stop updating.
    if (!HomeHooks::PlayStory(std::move(r))) OnGaugeStoryFinished(tankTutorial);
  }).RealTime();
}

void HomeGauge::OnGaugeStoryFinished(bool tankTutorial) {
  eng::LogWarning("StartStory:ストーリー再生終了");
  // Must come before UpdateExpGauge, which returns at once while this is set. The full gauge is
  // likewise emptied first, so the carried EXP fills up from zero.
  _storyPending = false;
  h._playStoryBranch = StoryBranch::None;
  ResetFullGauge();
  // When the tank introduction follows the episode, it has been started already, so the redraw and
  // the stored continuation are left out here.
  if (!tankTutorial) {
    UpdateStoryTitle();
    UpdateExpGauge();
    UpdateBranchHeart();
    h.StartInterruptionComplete(true);
  }
  if (auto* b = h.Balloons()) {
    b->AddMaxBalloons(BalloonType::Serif);
    b->RestartAdd();
  }
  if (auto* m = h.MiniChara()) m->StartLoopAction();
}

void HomeGauge::ResetFullGauge() {
  // Only a full gauge is emptied, and the saved amount with it so that the next start does not
  // show it full; a partial fill such as 0.4 stays.
  if (h._expGauge->fillAmount() >= 1) {
    h._expGauge->SetFillAmount(0);
    StoryManager::SaveExpGaugeAmount(0);
  }
}

void HomeGauge::RestartStory() {
  const StoryBranch branch = StoryManager::GetInterruptionStoryBranch();
  // This branch stands for the introduction alone, so there is no episode to play and the
  // introduction is started as a replay.
  if (branch == StoryBranch::TutorialExpTank) {
    HomeExtensions::StartYorinRoomTutorial(true);
    return;
  }
  // Killed after the episode was recorded but before it became the current one: it is now.
  if (branch >= StoryBranch::Lv02_0 && branch <= StoryBranch::Lv07Bb_60 &&
      StoryManager::GetNowStoryBranch() < branch)
    StoryManager::UpdateStoryBranch(branch);
  const std::string name(eng::EnumName(branch));
  StoryPlayRequest r;
  r.branch = branch;
  r.onStoryBeforeFadeFinish = [branch, name] {
    eng::LogWarning("RestartStory onStoryBeforeFadeFinish:" + name);
    if (IsPlayYorinRoomTutorial(branch)) HomeExtensions::StartYorinRoomTutorial(true);
  };
  r.onStoryFinished = [this, branch, name] {
    eng::LogWarning("RestartStory onStoryFinished:" + name);
    ResetFullGauge();
    // Subscribes if the screen had not done so yet, and otherwise redraws from the current EXP.
    // The introduction takes over instead when this episode leads into it.
    if (!IsPlayYorinRoomTutorial(branch)) ExpPropertySubscribe();
  };
  // Copied before the request is moved away, so the ending can still run when PlayStory refuses.
  auto finished = r.onStoryFinished;
  if (!HomeHooks::PlayStory(std::move(r))) finished();
}

bool HomeGauge::IsPlayYorinRoomTutorial(StoryBranch branch) {
  // True only for the branch Lv02_60, and only until the tank tutorial is finished; replaying that
  // episode later brings no second introduction.
  return !PlayerManager::IsExpTankTutorialFinish() && branch == StoryBranch::Lv02_60;
}

void HomeGauge::SendStoryProgressEvent(StoryBranch branch) {
  const int level = StoryManager::GetStoryBranchToStoryLevel(branch);
  const int percent = StoryManager::GetStoryBranchToStoryLevelPercent(branch);
  // The event name is built from the branch name, as in Progress_Lv02_0. A branch without a
  // matching entry is logged and sends nothing, so a new branch needs its entry under exactly that
  // name.
  const std::string name = "Progress_" + std::string(eng::EnumName(branch));
  if (AdjustConst::Find(name)) {
    eng::LogWarning(name);
    AnalyzeSendManager::SendProgressStory(AdjustConst::Token(name), level, percent);
  } else {
    eng::LogWarning("フィールドが存在しません:" + name);
  }
}

void HomeGauge::ChangeStoryLevel(StoryLevel level) {
  // The marks on the gauge are its child objects; they are hidden during Lv1 and shown on every
  // other level.
  for (eng::Object* mark : h._expGauge->object().children())
    mark->SetActive(level != StoryLevel::Lv1);
}

void HomeGauge::UpdateStoryTitle() {
  h._storyTitle->SetText(StoryManager::GetCurrentTitle());
}

void HomeGauge::UpdateBranchHeart() {
  constexpr StoryBranch kChoicePoints[] = {StoryBranch::Lv03_0, StoryBranch::Lv04_0,
                                           StoryBranch::Lv05_0};
  // Branches are compared by number, so the enum must keep story order. With the story at Lv04_0
  // the first two hearts take their colour from the recorded choices and the third stays
  // HeartNone.
  const int now = static_cast<int>(StoryManager::GetNowStoryBranch());
  for (int i = 0; i < 3 && i < h._heartGroup->childCount(); ++i) {
    auto* heart = h._heartGroup->child(i)->GetComponent<eng::ui::Image>();
    if (!heart) continue;
    eng::Color c = Colors::HeartNone;
    if (now >= static_cast<int>(kChoicePoints[i])) {
      // 1 and 0 are the two recorded answers; any other value leaves the heart uncoloured.
      const int choice = StoryManager::GetChoiceHistory(kChoicePoints[i]);
      if (choice == 1) c = Colors::HeartNelko;
      if (choice == 0) c = Colors::HeartYorin;
    }
    heart->SetColor(c);
  }
}

void HomeGauge::ConfirmStoryBranch(bool isFirst, StoryBranch branch) {
  eng::LogError(eng::Format("ConfirmStoryBranch {0} : isFirst - {1}", eng::EnumName(branch),
                            isFirst ? "True" : "False"));
  const MiniCharaStage stage = MiniCharaStageOf(branch);
  if (stage.unknown) eng::LogError("minicharacte : ？");
  if (!stage.log.empty()) eng::LogInfo(stage.log);
  // isFirst marks the state restored on start, which must not celebrate a level again. Later
  // changes open the dialog only on a branch that begins a level.
  if (!isFirst && IsLevelOpeningBranch(branch)) ConfirmLevelUPDialog(stage.type);
  // A special episode has no look of its own: the figure and the balloons stay those of the
  // story's own place, where there is a drawing and a line for them.
  MiniCharaType type = stage.type;
  if (type == MiniCharaType::None) type = MiniCharaStageOf(StoryManager::GetNowStoryBranch()).type;
  if (type != MiniCharaType::None) h.UpdateMiniCharaType(type);
}

// Announces the new level and offers a video reward if a movie is ready. Each way of closing ends
// in StartInterruptionComplete(false), which releases the continuation held back while a level was
// opening.
void HomeGauge::ConfirmLevelUPDialog(MiniCharaType type) {
  using namespace dialog_children;
  eng::DelayedCall(&h, 0.5s,
                   [] { AudioManager::Instance().PlaySEOneShot(SoundKeys::SE_UI_LEVEL_UP); });
  const eng::JsonValue* table = JsonManager::Instance().Load("LevelUp", false);
  // Without the table an empty record is used, so a missing file does not lead to a null
  // dereference here.
  const eng::JsonValue record = table ? (*table)[eng::EnumName(type)] : eng::JsonValue();
  const bool video = VideoAdManager::Instance().isReadyPlayMovie();
  auto* d = DialogManager::Instance().CreateDialog(
      video ? Dialog::Name::Lvup : Dialog::Name::LvupNoVideoAd, DialogCanvas());
  if (!d) return;
  if (auto* img = Image(d, 0))
    Utility::SetImage(*img, record["MiniChara"].ToString(), "Collection", false);
  if (auto* name = Text(d, 0)) name->SetText(record["Name"].ToString());
  if (!video) {
    d->AddAction({}, {}, {}, [this] { h.StartInterruptionComplete(false); });
    return;
  }
  FormatOwn(Text(d, 1), LevelUpGetDiaCount);
  DressVideoButton(d);
  // Both choices hide the dialog first and go on from the hide callback, so the movie or the next
  // notice does not start on top of it.
  d->AddAction(
      {}, [this, d] { d->HideDialog([this] { h.StartInterruptionComplete(false); }); },
      [this, d] {
        d->HideDialog([this] {
          // The reward and the advertisement events sit in a callback of the movie, so pressing
          // the button alone gives nothing. The screen's continuation is called after playMovie
          // returns and does not depend on that callback.
          VideoAdManager::Instance().playMovie(
              "",
              [] {
                AnalyzeSendManager::SendAdvertisement(AdjustConst::Token("Ad_Movie_Play"),
                                                      "Ad_Movie_Play");
                AnalyzeSendManager::SendAdvertisement(AdjustConst::Token("Ad_Movie_LvUpDialog"),
                                                      "Ad_Movie_LvUpDialog");
                CommonManager::AddItemCount(Zarn::Item::Dia, LevelUpGetDiaCount, true);
                PlayerManager::ShowItemGetDialog(Zarn::Item::Dia, LevelUpGetDiaCount);
              },
              {}, {});
          h.StartInterruptionComplete(false);
        });
      },
      {});
}
