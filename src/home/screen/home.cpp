/*
 * Wires the home screen's buttons, properties and balloons to the parts that do the work, and runs
 * the chain of notices shown on entry. Initialize draws the saved state and subscribes to its
 * changes; Show then offers the login roulette, interrupted play and the story reset, in that
 * order. A step that has to wait leaves its continuation in _actionInterruptionComplete, and
 * StartInterruptionComplete later runs it. The gauge makes that call when it settles without an
 * episode, when an episode ends or when the level-up dialog is done.
 */
#include "home/screen/home.h"

#include "backend/client/zarn_manager.h"
#include "engine/core/format.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/common.h"
#include "framework/common/constant.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/screens/screen_fade.h"
#include "home/exp/exp_manager.h"
#include "home/fever/home_fever.h"
#include "home/home_hooks.h"
#include "home/items/home_items.h"
#include "home/player/player_manager.h"
#include "home/screen/dialog_children.h"
#include "home/screen/home_debug_panel.h"
#include "home/screen/home_gauge.h"
#include "home/screen/home_start.h"
#include "home/taps/home_taps.h"
#include "story/progress/story_manager.h"

bool Home::_isShowStoryResetDialog = false;

// The parts receive Home while it is still being constructed, so their constructors should do no
// more than keep the reference; work that needs the screen's fields belongs in Initialize.
Home::Home()
    : _start(std::make_unique<HomeStart>(*this)),
      _taps(std::make_unique<HomeTaps>(*this)),
      _gauge(std::make_unique<HomeGauge>(*this)),
      _fever(std::make_unique<HomeFever>(*this)),
      _items(std::make_unique<HomeItems>(*this)),
      _debug(std::make_unique<HomeDebugPanel>(*this)) {}

// Defined here because the header only forward declares the parts, and unique_ptr needs their
// complete types to delete them.
Home::~Home() = default;

void Home::Initialize() {
  ScreenBase::Initialize();
  _isShowStoryResetDialog = false;
  _debug->InitDebugButoons();
  if (auto* m = MiniChara()) m->Initialize();
  if (auto* e = ExpEffects()) e->Initialized();
  if (auto* b = Balloons()) {
    b->Initialize([this](eng::Vec2 p, int exp) { TapAction(p, exp); }, [this] { FeverFinish(); },
                  _txtFeverTime.get());
    // At the balloon limit the tap button is dimmed and locked. Dropping below the limit unlocks
    // it only once the tutorial is finished; until then this handler leaves the button as it is.
    b->IsMaxBalloonProperty().Subscribe(this, [this](const bool& max) {
      if (max) {
        _cgTap->SetAlpha(0.5f);
        _btnTap->button()->SetInteractable(false);
      } else if (PlayerManager::IsTutorialFinish()) {
        _cgTap->SetAlpha(1);
        _btnTap->button()->SetInteractable(true);
      }
    });
  }
  if (_yorinRoomFinger) _yorinRoomFinger->object().SetActive(false);
  _btnTap->OnClick([this] { _taps->PressTapButton(); }, 0);
  _btnCola->OnClick([this] { _items->PressCola(); }, 100);
  _btnFever->OnClick([this] { _items->PressFever(); }, 100);
  _btnHighLow->OnClick([this] { _taps->PressHighLow(); }, 100);
  _btnHighLow->object().SetActive(false);
  _iconExp2->object().SetActive(true);
  _iconBalloonUp->object().SetActive(true);
  // With a count property the label follows each change; without one it is written once here, and
  // later changes need a call to UpdateDiaCount.
  if (auto* dia = CommonManager::ItemCountProperty(Zarn::Item::Dia))
    dia->Subscribe(this, [this](const int&) { UpdateDiaCount(); });
  else
    UpdateDiaCount();
  UpdateTapButton();
  _gauge->UpdateStoryTitle();
  _gauge->UpdateBranchHeart();
  _expGauge->SetFillAmount(StoryManager::GetExpGaugeAmount());
  StoryManager::NowStoryLevelProperty().Subscribe(
      this, [this](const StoryLevel& level) { _gauge->ChangeStoryLevel(level); });
  _gauge->ConfirmStoryBranch(true, StoryManager::GetHomeStoryBranch());
  // The call above has already applied the current branch as the first one, so the first value
  // delivered to this subscription is dropped. Treating it as a change could open a level-up
  // dialog for a level reached earlier. The flag sits in a shared_ptr so that it lives as long as
  // the callback.
  auto first = std::make_shared<bool>(true);
  StoryManager::GetHomeStoryBranchProperty().Subscribe(this, [this, first](const StoryBranch& b) {
    if (*first) {
      *first = false;
      return;
    }
    _gauge->ConfirmStoryBranch(false, b);
  });
  _start->StartBySavedBranch();
}

void Home::Show() {
  ScreenBase::Show();
  if (auto* m = MiniChara()) m->StartLoopAction();
  // The daily chain waits for the tutorial: a story that it offered would refuse the tutorial's
  // own episodes, and the tutorial would wait behind its black cover for good.
  if (!PlayerManager::IsTutorialFinish() || _start->TutorialUnderway()) return BalloonStartAdd();
  // Last link of the chain. It runs directly when ShowAction2Interruption returns false, and
  // otherwise waits in _actionInterruptionComplete. With a roulette, the check for interrupted
  // play moves into the roulette's callback, so the two are not started together.
  auto next = [this] { ShowAction3AppNotice(); };
  if (PlayerManager::CanShowLoginRoulette()) {
    HomeHooks::ShowLoginRoulette([this, next] {
      if (!ShowAction2Interruption(next)) next();
    });
    return;
  }
  if (!ShowAction2Interruption(next)) next();
}

void Home::Hide() {
  if (auto* b = Balloons()) b->StopAdd();
  if (auto* m = MiniChara()) m->StopAction();
  _taps->WithdrawHighLow(false);
  ScreenBase::Hide();
}

// Returns true when interrupted play was found and actionClose has been stored for later; the
// caller must then not run it as well. False means that nothing was stored and the caller goes on
// by itself. More than one case can apply in a single call, and they share the one stored action.
bool Home::ShowAction2Interruption(const Action& actionClose) {
  _actionInterruptionComplete = {};
  bool resumed = false;
  if (PlayerManager::GetFeverFlag()) {
    _actionInterruptionComplete = actionClose;
    resumed = true;
  }
  BalloonStartAdd();
  if (PlayerManager::GetHighLowMovieInterruptionExp() >= 0) {
    // The action passed here is empty because the continuation is stored in the member on the next
    // line; passing it as well would run it twice.
    CheckHighLowMovieInterruptionExp({});
    _actionInterruptionComplete = actionClose;
    resumed = true;
  }
  if (!IsNotHaveInterruptionStory()) {
    _actionInterruptionComplete = actionClose;
    auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
    if (auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::InterruptionStory,
                                                         canvas ? &canvas->object() : nullptr))
      d->AddAction({}, {}, {}, [this] { RestartStory(); });
    resumed = true;
  }
  return resumed;
}

void Home::ShowAction3AppNotice() {
  ShowHomeStoryResetDialog();
}

// Runs the stored continuation unless a story is on screen, nothing is stored, or excludingLevelUp
// is set while the current branch opens a level. In that last case the action stays stored until
// the level-up dialog calls again with false.
void Home::StartInterruptionComplete(bool excludingLevelUp) {
  if (HomeHooks::IsStoryShown()) return;
  if (excludingLevelUp && IsLevelOpeningBranch(StoryManager::GetHomeStoryBranchProperty().Value()))
    return;
  if (!_actionInterruptionComplete) return;
  // The action is moved out and the member emptied before the call, so it runs once only and may
  // itself store a new continuation without having it wiped afterwards.
  Action a = std::move(_actionInterruptionComplete);
  _actionInterruptionComplete = {};
  a();
}

bool Home::IsNotHaveInterruptionStory() const {
  return StoryManager::GetInterruptionStoryBranch() == StoryBranch::None;
}

HomeTutorialBase* Home::StartTutorial() {
  return _start->StartTutorial();
}
void Home::EndTutorial() {
  _start->EndTutorial();
}

void Home::CheckHighLowMovieInterruptionExp(Action actionClose) {
  using namespace dialog_children;
  // A negative value means that no bonus is pending; zero still counts as pending and opens the
  // dialog.
  const int bonus = PlayerManager::GetHighLowMovieInterruptionExp();
  if (bonus < 0) return;
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::GetHighLowExp,
                                                   canvas ? &canvas->object() : nullptr);
  if (!d) return;
  SetImageActive(d, 2, false);
  SetTextActive(d, 2, false);
  if (auto* t = d->TxtTitle()) t->SetText(Constant::HighLow_MovieResult_Title);
  if (auto* t = Text(d, 0)) t->SetText(eng::Format("+{0}", bonus));
  if (auto* t = Text(d, 1)) t->SetText(eng::Format(Constant::HighLow_MovieResult_Failed, bonus));
  // Taps are simply enabled again when the story is cleared or the published EXP already includes
  // the bonus. With 30 stored and a bonus of 20, a published 50 adds nothing, while a published 30
  // leads to AddExp(20, true).
  d->AddAction({}, {}, {}, [bonus, actionClose = std::move(actionClose)] {
    if (StoryManager::NowStoryLevelProperty().Value() == StoryLevel::Clear ||
        ExpManager::ExpProperty().Value() == ExpManager::GetExp() + bonus)
      ScreenFade::TapEnabled();
    else
      ExpManager::AddExp(bonus, true);
    // Cleared only when the dialog closes and after the EXP step, so a bonus whose dialog was
    // never closed is still pending next time.
    PlayerManager::SaveHighLowMovieInterruptionExp(-1);
    if (actionClose) actionClose();
  });
}

void Home::UpdateMiniCharaType(MiniCharaType type) {
  if (auto* b = Balloons()) b->UpdateBalloon(type);
  if (auto* m = MiniChara()) m->UpdateCharacter(type);
}

void Home::UpdateDiaCount() {
  _diaCount->SetText(eng::Format("{0}", ZarnManager::Instance().GetItemCount(Zarn::Item::Dia)));
}

eng::Vec2 Home::HeaderPosition() const {
  const auto p = _cgHeader->object().transform().localPosition();
  return {p.x, p.y};
}

void Home::ShowStoryResetDialog(bool forceShow) {
  // The flag limits the dialog to one showing until Initialize resets it; forceShow lifts that
  // limit for this call.
  if (forceShow) _isShowStoryResetDialog = false;
  if (_isShowStoryResetDialog) return;
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::StoryResetDialog,
                                                   canvas ? &canvas->object() : nullptr);
  if (d)
    d->AddAction(
        [d] {
          d->HideDialog();
          StoryManager::StoryRetry();
        },
        {}, {}, {});
  _isShowStoryResetDialog = true;
}

void Home::ShowHomeStoryResetDialog() {
  if (_isShowStoryResetDialog) return;
  if (StoryManager::NowStoryLevelProperty().Value() != StoryLevel::Clear) return;
  // Stops at the first ending still locked. With End1 and End2 unlocked and End3 locked, the
  // dialog opens at End3; with all four unlocked there is nothing left to replay for and it stays
  // closed.
  for (StoryBranch e : {StoryBranch::End1, StoryBranch::End2, StoryBranch::End3, StoryBranch::End4})
    if (!StoryManager::IsUnlockStory(e)) return ShowStoryResetDialog(false);
}

void Home::TapAction(eng::Vec2 position, int exp) {
  _taps->TapAction(position, exp);
}
void Home::UpdateTapButton() {
  _taps->UpdateTapButton();
}
void Home::FeverFinish() {
  _fever->FeverFinish();
}
void Home::BalloonStartAdd() {
  _fever->BalloonStartAdd();
}
void Home::ExpPropertySubscribe() {
  _gauge->ExpPropertySubscribe();
}
void Home::UpdateExpGauge() {
  _gauge->UpdateExpGauge();
}
void Home::UpdateBranchHeart() {
  _gauge->UpdateBranchHeart();
}
void Home::StartStory() {
  _gauge->StartStory();
}
void Home::RestartStory() {
  _gauge->RestartStory();
}
