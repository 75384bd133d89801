/*
 * Chooses how the home screen begins from the saved story branch, and carries the tutorial from
 * its making to its end. A new game goes through the name dialog, the prologue and the first
 * episode before the tutorial's scenario, while a save at Lv01 starts the scenario at once. When
 * the tutorial reports its end, OnTutorialFinished saves the new position, unlocks the screen and
 * starts the next episode. EndTutorial then clears _tutorialUnderway, which StartTutorial had set,
 * and gives the balloons back to normal play.
 */
#include "home/screen/home_start.h"

#include "framework/app_services/common_manager.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/dialog/dialog_pager.h"
#include "framework/routines/utility.h"
#include "framework/ui/ui_manager.h"
#include "home/exp/exp_manager.h"
#include "home/footer/footer.h"
#include "home/home_hooks.h"
#include "home/player/player_manager.h"
#include "home/screen/home.h"
#include "home/screen/home_gauge.h"
#include "services/analytics/analyze_send_manager.h"
#include "story/progress/story_manager.h"

using namespace std::chrono_literals;

namespace {
void SetGroup(eng::ui::CanvasGroup* g, bool taps, float alpha) {
  if (!g) return;
  g->SetBlocksRaycasts(taps);
  g->SetAlpha(alpha);
}

}  // namespace

// Prologue and Lv01 build the tutorial afresh. A save just past it, with the finish flag still
// unset, gets the Lv02 figure and perhaps the interruption dialog, but neither balloons nor an EXP
// subscription. Other saves go on to normal play.
void HomeStart::StartBySavedBranch() {
  const StoryBranch branch = StoryManager::GetNowStoryBranch();
  if (branch == StoryBranch::Prologue) return NewGame();
  if (branch == StoryBranch::Lv01) {
    ExpManager::ResetExp(false);
    if (auto* t = StartTutorial()) t->StartScenario();
    h.ExpPropertySubscribe();
    return;
  }
  const bool tutorialLeft = !PlayerManager::IsTutorialFinish() &&
                            (branch == StoryBranch::Lv02_0 || branch == StoryBranch::tutorial);
  // Killed as the finished tutorial handed over to its episode: that episode is still owed.
  if (tutorialLeft && branch == StoryBranch::tutorial &&
      StoryManager::GetInterruptionStoryBranch() == StoryBranch::None)
    StoryManager::SaveInterruptionStoryBranch(StoryBranch::Lv02_0);
  // Read after the save above, so an episode just marked as owed already counts as interrupted in
  // this same start.
  const bool interrupted = StoryManager::GetInterruptionStoryBranch() != StoryBranch::None;
  if (tutorialLeft) {
    h.UpdateMiniCharaType(MiniCharaType::Lv02);
    if (interrupted) ShowInterruptionDialog();
    return;
  }
  if (auto* b = h.Balloons()) b->StartUpdate();
  if (!interrupted) h.ExpPropertySubscribe();
}

void HomeStart::ShowInterruptionDialog() {
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::InterruptionStory,
                                                   canvas ? &canvas->object() : nullptr);
  // The fourth action is the closing one, so leaving the dialog is what takes the episode up
  // again.
  if (d) d->AddAction({}, {}, {}, [this] { h.RestartStory(); });
}

// The tutorial is built first, which locks the screen behind the name dialog, but its scenario
// waits for the end of the Lv01 episode.
void HomeStart::NewGame() {
  _tutorial = StartTutorial();
  h.ExpPropertySubscribe();
  CommonManager::ShowNameChangeDialog(
      [this] {
        HomeHooks::UnlockMiniChara();
        HomeHooks::PlayPrologue([this] {
          StoryManager::SaveUnlockStory(StoryBranch::Prologue, true);
          StoryPlayRequest r;
          r.branch = StoryBranch::Lv01;
          r.fadeTime = 2;
          r.fadeWaitTime = 0.5f;
          r.fadeEndTime = 0.5f;
          r.onStoryFinished = [this] {
            StoryManager::SaveNowStoryBranch(StoryBranch::Lv01);
            if (_tutorial) _tutorial->StartScenario();
          };
          // Copied before the request is moved away. If the episode cannot be played, the copy is
          // called directly, so the branch is still saved and the scenario still starts.
          auto finished = r.onStoryFinished;
          if (!HomeHooks::PlayStory(std::move(r))) finished();
        });
      },
      false);
}

// Returns null when no factory has been filled in; callers check for that before starting the
// scenario.
HomeTutorialBase* HomeStart::StartTutorial() {
  _tutorialUnderway = true;
  AnalyzeSendManager::SendTutorialStart();
  SetGroup(Footer::GroupOnScreen(), false, 0);
  h._btnTap->button()->SetInteractable(false);
  SetGroup(h._cgFooter.get(), false, 0);
  h._cgHeader->SetBlocksRaycasts(false);
  h._btnHelp->object().SetActive(false);
  h._objItemButtonGroup->SetActive(false);
  h._btnDailyQuest->object().SetActive(false);
  Utility::SetImage(*h._imgBg, "Sprites/Home/bg_home_2", false);
  auto& factory = HomeTutorialFactory::Get();
  _tutorial =
      factory.create ? factory.create(&h.object(), [this] { OnTutorialFinished(); }) : nullptr;
  return _tutorial;
}

// The position is saved before the episode starts. If the app ends in between, the next start
// finds the tutorial branch and marks Lv02_0 as owed. The on-screen Footer group stays hidden
// until EndTutorial.
void HomeStart::OnTutorialFinished() {
  StoryManager::SaveUnlockStory(StoryBranch::tutorial, true);
  StoryManager::SaveNowStoryBranch(StoryBranch::tutorial);
  Utility::SetImage(*h._imgBg, "Sprites/Home/bg_home_1", false);
  h._btnTap->button()->SetInteractable(true);
  SetGroup(h._cgFooter.get(), true, 1);
  h._cgHeader->SetBlocksRaycasts(true);
  h._btnHelp->object().SetActive(true);
  h._objItemButtonGroup->SetActive(true);
  h._btnDailyQuest->object().SetActive(true);
  if (auto* e = h.ExpEffects()) e->ClearEffectPool();
  if (auto* b = h.Balloons()) b->ClearBalloonPool();
  h._playStoryBranch = StoryBranch::Lv02_0;
  h.StartStory();
}

void HomeStart::EndTutorial() {
  _tutorialUnderway = false;
  AnalyzeSendManager::SendTutorialComplete();
  if (auto* b = h.Balloons()) {
    // Taps go to the home screen's own handler from here on, so it is set before new balloons are
    // added.
    b->SetTapAction([this](eng::Vec2 p, int exp) { h.TapAction(p, exp); });
    b->StartUpdate();
    b->StartAdd();
  }
  if (auto* m = h.MiniChara()) m->StartLoopAction();
  SetGroup(Footer::GroupOnScreen(), true, 1);
  PlayerManager::TutorialFinish(true);
  if (CommonManager::IsBrowsedDialog(Dialog::Name::HomeHelps, std::nullopt)) return;
  // Marked as seen before the delay, so quitting within the 1.3 seconds does not bring the help up
  // again from here.
  CommonManager::SaveDialogBrowsed(Dialog::Name::HomeHelps, std::nullopt, true);
  eng::DelayedCall(&h, 1.3s, [] {
    auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::HomeHelps);
    if (!d) return;
    DialogPager::Create(5, d, true);
    d->AddAction({}, {}, {}, [] {
      if (PlayerManager::CanShowLoginRoulette()) HomeHooks::ShowLoginRoulette({});
    });
  }).RealTime();
}
