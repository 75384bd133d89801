/*
 * Edits a working copy of the game time and switches between the debug and server clocks.
 * SetDialog loads the current time and binds the buttons; each step changes the copy and redraws
 * it. Ok stores the copy when the debug clock is on, and otherwise requests the server's time. The
 * switch takes effect at once, without waiting for Ok. Two dialog notifications come back here and
 * are filtered by dialog id.
 */
#include "debug/debug_date_change.h"

#include <string>

#include "debug/debug_only.h"
#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/ui/ui_manager.h"
#include "storage/clock/date_time_server.h"
#include "storage/save/save_key.h"

namespace {

eng::Engine& Game() {
  return eng::Engine::Current();
}

// Only sets the value; dialogActionRightInDialog does the flush. Without preferences nothing is
// stored.
void StoreDebugTime(const DateTime& t) {
  if (auto* prefs = Game().platform().preferences)
    prefs->Set(SaveKey::GetSaveKey(SaveKey::PlayerPrefs::debugDateChangeDateTime),
               DateTimeServer::GetDateTimeToStr(t));
}

// The header shows the game date; in the main scene it must follow the clock at once.
void RefreshHeader() {
  if (Game().scenes().active().name() == "MainScene")
    UIManager::Instance().Apply(UI::State::Header);
}

eng::Object* Part(eng::ui::Button& button, const char* name) {
  return button.object().Find(name);
}

}  // namespace

DebugDateChange* DebugDateChange::CreateParts(CustomDialogManager* dialogManager,
                                              eng::Object* parent) {
  auto* parts = eng::Templates::Instantiate<DebugDateChange>(PrefabPath, parent);
  if (!parts) return nullptr;
  // Set after instantiation, so until this line IsMine answers false to every notification.
  parts->dialogManager = dialogManager;
  return parts;
}

void DebugDateChange::Awake() {
  if (!DebugOnly(*this)) return;
  for (const char* name : {"dialogActionRightInDialog", "dialogActionCommonClose"})
    MessageCenter::Instance().AddObserver(this, name);
}

void DebugDateChange::SetDialog() {
  _tmpDt = DateTimeServer::GetNowTime();
  SetButton(*_btnSwitch, DateTimeServer::IsDebugDateChange());
  SetCurrentState();
  // Each button moves one unit by one: the hour-minus button calls Step(0, -1, 0).
  auto bind = [this](eng::ui::Button& b, int d, int h, int m) {
    b.OnClick(this, [this, d, h, m] { Step(d, h, m); });
  };
  bind(*_btnDaySubtraction, -1, 0, 0);
  bind(*_btnDayAddtion, 1, 0, 0);
  bind(*_btnHourSubtraction, 0, -1, 0);
  bind(*_btnHourAddtion, 0, 1, 0);
  bind(*_btnMinuteSubtraction, 0, 0, -1);
  bind(*_btnMinuteAddtion, 0, 0, 1);
  _btnSwitch->OnClick(this, [this] {
    RunSetButton(*_btnSwitch, !DateTimeServer::IsDebugDateChange());
    _btnOk->SetInteractable(true);
  });
  _btnOk->OnClick(this, [this] { Ok(); });
  ApplyDateTime();
}

// Sets the switch without animation, for when the dialog opens. The knob sits at x = 29.5 when on
// and -29.5 when off.
void DebugDateChange::SetButton(eng::ui::Button& button, bool flg) {
  if (auto* on = Part(button, "imgOn"))
    if (auto* image = on->GetComponent<eng::ui::Image>()) image->SetAlpha(flg ? 1.f : 0.f);
  if (auto* knob = Part(button, "imgButton")) {
    auto p = knob->transform().localPosition();
    p.x = flg ? kKnobX : -kKnobX;
    knob->transform().SetLocalPosition(p);
  }
}

void DebugDateChange::SetCurrentState() {
  _txtState->SetText(DateTimeServer::IsDebugDateChange() ? "デバッグ時間" : "サーバー時間");
}

void DebugDateChange::ApplyDateTime() {
  _txtYear->SetText(_tmpDt.Format("yyyy年"));
  _txtMonth->SetText(_tmpDt.Format("MM月"));
  _txtDay->SetText(_tmpDt.Format("dd日"));
  _txtHour->SetText(_tmpDt.Format("HH時"));
  _txtMinute->SetText(_tmpDt.Format("mm分"));
  // Any redraw of the time makes OK pressable again.
  _btnOk->SetInteractable(true);
}

void DebugDateChange::Step(int days, int hours, int minutes) {
  _tmpDt = DateTimeServer::GetAddTime(_tmpDt, days, hours, minutes, 0);
  ApplyDateTime();
}

void DebugDateChange::RunSetButton(eng::ui::Button& button, bool flg) {
  // Locked while the knob slides, for 0.25 seconds, so that a second press can't start an opposing
  // slide. The tween's completion unlocks it; without a knob there is no slide to wait for and it
  // is unlocked at once.
  button.SetInteractable(false);
  // Set before SetCurrentState below, which reads the flag back for its text.
  DateTimeServer::SetDebugDateChange(flg);
  if (flg) StoreDebugTime(_tmpDt);
  const eng::Seconds time(_speed);
  if (auto* on = Part(button, "imgOn"))
    if (auto* image = on->GetComponent<eng::ui::Image>())
      eng::Tween(this, image->FadeTo(flg ? 1.f : 0.f, time));
  // Held as a Ref and tested in the completion, since the button may be gone by then.
  eng::Ref<eng::ui::Button> target(&button);
  if (auto* knob = Part(button, "imgButton"))
    eng::Tween(this, knob->transform().MoveLocalX(flg ? kKnobX : -kKnobX, time))
        .OnComplete([target] {
          if (target) target->SetInteractable(true);
        });
  else
    button.SetInteractable(true);
  SetCurrentState();
}

void DebugDateChange::Ok() {
  ApplyDateTime();
  if (DateTimeServer::IsDebugDateChange())
    StoreDebugTime(_tmpDt);
  else
    DateTimeServer::RequestServerTime({});
  RefreshHeader();
  // Must follow ApplyDateTime, which enables the button. The next step or switch press enables it
  // again.
  _btnOk->SetInteractable(false);
}

// Compares the id carried by the notification with this dialog's own, so that another dialog's
// buttons are ignored.
bool DebugDateChange::IsMine(const Notification& note) const {
  return dialogManager &&
         dialogManager->IsClickDialog(CustomDialogManager::GetParseNotificationDialogID(note));
}

void DebugDateChange::dialogActionRightInDialog(const Notification& note) {
  if (!IsMine(note)) return;
  RefreshHeader();
  if (auto* prefs = Game().platform().preferences) prefs->Flush();
}

void DebugDateChange::dialogActionCommonClose(const Notification& note) {
  if (IsMine(note)) eng::LogInfo("DebugDateChange.commonclose");
}
