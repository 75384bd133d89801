/*
 * Runs the door to the tank room and the buttons around it. Start binds the presses and picks the
 * locked or live state of the door, and in the live state each tick of the tank timer redraws the
 * label. The introduction enters through the hook set in Awake and goes on by callbacks: story,
 * help dialog, then FinishYorinRoomTutorial, which puts the door back and shows the finger. Those
 * callbacks may run after the room is gone, so they hold a Ref and test it.
 */
#include "home/room/home_room.h"

#include <chrono>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/dialog/dialog_pager.h"
#include "home/effects/particle_diamond.h"
#include "home/exp/exp_manager.h"
#include "home/home_hooks.h"
#include "home/player/player_manager.h"
#include "home/room/room_hooks.h"
#include "home/screen/home.h"
#include "home/screen/home_extensions.h"
#include "home/tank/exp_tank.h"
#include "home/tank/tank_rules.h"

using namespace std::chrono_literals;

namespace {
void SetActive(eng::Component* c, bool on) {
  if (c) c->object().SetActive(on);
}
}  // namespace

void HomeRoom::Awake() {
  HomeExtensions::Get().startYorinRoomTutorial = [self = eng::Ref<HomeRoom>(this)](bool restart) {
    if (self) self->StartYorinRoomTutorial(restart);
  };
}

void HomeRoom::Start() {
  UpdateYorinButton();
  _btnYorinRoom->OnClick([this] { PressYorinRoom(); }, 100);
  _btnHelp->OnClick([this] { PressHelp(); }, 100);
  _btnDailyQuest->OnClick([this] { CreateDailyQuestDailog(); }, 100);
  if (auto* badge = _btnDailyQuest->object().Find("Badge")) {
    if (auto* waiting = RoomHooks::IsUnReceiveDailyQuest())
      waiting->Subscribe(this, [badge = eng::Ref<eng::Object>(badge)](const bool& on) {
        if (badge) badge->SetActive(on);
      });
    else
      badge->SetActive(false);
  }
}

void HomeRoom::UpdateYorinButton() {
  // This runs at Start and again after the introduction. Ending the old subscription first means
  // the locked case leaves no timer redrawing the label.
  _timerSubscription.End();
  if (ExpManager::IsUnlockExpTank()) {
    SetActive(_lock.get(), false);
    // The timer's text is ignored; a tick only serves as the signal to read the tank's values
    // afresh.
    _timerSubscription = ExpManager::ExpTankTimerProperty().Subscribe(
        this, [this](const std::string&) { UpdateExpLabel(-1); });
  } else {
    SetActive(_lock.get(), true);
    UpdateExpLabel(0);
  }
}

// -1 asks for the live amount, which also needs the introduction to be finished. Anything else,
// such as the 0 of a locked door, gives the label for a tank not yet ready.
void HomeRoom::UpdateExpLabel(int reset) {
  const bool ready = reset == -1 && PlayerManager::IsExpTankTutorialFinish();
  const RoomLabel label =
      ready ? RoomExpLabel(true, ExpManager::GetCurrentTankLimit(), ExpManager::CanGetTankExp())
            : RoomExpLabel(false, 0, 0);
  SetActive(_badgeYorinRoom.get(), label.badge);
  if (_textExp) _textExp->SetText(label.text);
}

void HomeRoom::PressYorinRoom() {
  if (!ExpManager::IsUnlockExpTank()) {
    DialogManager::Instance().CreateDialog(Dialog::Name::LockYorinRoom);
    return;
  }
  // During the introduction the door sits above the dialogs only to be pointed at.
  eng::Object* canvas = eng::SceneManager::FindWithTag("DialogCanvas");
  if (_btnYorinRoom->object().parent() == canvas) return;
  ExpTank::ShowDialog();
}

void HomeRoom::PressHelp() {
  if (auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::HomeHelps))
    DialogPager::Create(5, d, false);
}

// Going up hides the lock and badge and writes a zero amount, but coming back restores only the
// parent. UpdateYorinButton has to follow to set the lock, badge and text again.
void HomeRoom::YorinRoomButtonChangeLayer(bool isDialogCanvas) {
  if (isDialogCanvas) {
    _btnYorinRoom->object().SetParent(eng::SceneManager::FindWithTag("DialogCanvas"), true);
    SetActive(_lock.get(), false);
    SetActive(_badgeYorinRoom.get(), false);
    if (_textExp) _textExp->SetText("EXP：0");
  } else {
    _btnYorinRoom->object().SetParent(_transButtons.get(), true);
  }
}

void HomeRoom::ShowYorinRoomFinger() {
  if (!_yorinRoomFinger) return;
  eng::Object& finger = _yorinRoomFinger->object();
  finger.SetActive(true);
  const float y = finger.transform().localPosition().y;
  // Five hops downwards in three seconds, then the finger is gone for this run.
  eng::Tween(this, finger.transform().MoveLocalY(y - 20, 0.3s))
      .Ease(eng::Ease::Linear)
      .Loops(10, eng::LoopType::Yoyo)
      .OnComplete([f = eng::Ref<eng::Object>(&finger)] {
        if (f) eng::Destroy(f.get());
      });
}

void HomeRoom::StartYorinRoomTutorial(bool isRestart) {
  eng::LogWarning("StartYorinRoomTutorial:ストーリー再生");
  StoryPlayRequest r;
  r.branch = StoryBranch::TutorialExpTank;
  r.fadeTime = 2.5f;
  r.fadeWaitTime = 1;
  r.fadeEndTime = 0.5f;
  r.onStoryFinished = [self = eng::Ref<HomeRoom>(this), isRestart] {
    if (!self) return;
    eng::LogWarning("StartYorinRoomTutorial:ストーリー再生終了");
    ExpTank::ShowHelpDialog([self, isRestart] {
      if (self) self->FinishYorinRoomTutorial(isRestart);
    });
  };
  // Copied before the request is moved away. When PlayStory returns false the copy is run
  // directly, so the introduction still reaches its help dialog and its end.
  auto finished = r.onStoryFinished;
  if (!HomeHooks::PlayStory(std::move(r))) finished();
}

// The order matters: the finished flag and the tank reset come before UpdateYorinButton, because
// the label it draws depends on both.
void HomeRoom::FinishYorinRoomTutorial(bool isRestart) {
  YorinRoomButtonChangeLayer(false);
  PlayerManager::ExpTankTutorialFinish(true);
  ExpManager::ResetExpTank();
  UpdateYorinButton();
  // After a restart the gauge is subscribed now; otherwise the heart and gauge are only refreshed.
  if (auto* home = object().GetComponent<Home>()) {
    if (isRestart)
      home->ExpPropertySubscribe();
    else {
      home->UpdateBranchHeart();
      home->UpdateExpGauge();
    }
  }
  ShowYorinRoomFinger();
}

void HomeRoom::CreateDailyQuestDailog() {
  if (_dailyQuestOpen) return;
  // The result becomes the open flag, so when no dialog could be opened the button stays usable.
  _dailyQuestOpen = RoomHooks::ShowDailyQuests([self = eng::Ref<HomeRoom>(this)](bool expTaken) {
    if (self) self->_dailyQuestOpen = false;
    // Outside the test of `self` on purpose of the payout: EXP that was taken is published even if
    // the room has gone.
    if (expTaken)
      ParticleDiamond::Create([] { PublishStoredExp(); }, ParticleDiamond::Type::GetExp);
  });
}
