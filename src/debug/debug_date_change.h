// The debug clock dialog: switches the game clock between the server's time and a debug clock that
// the developer sets by day, hour and minute. Its parts are a template of their own, placed on the
// base of the generic dialog 4 while that dialog is built.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/messaging/message_center.h"
#include "storage/clock/date_time.h"

class CustomDialogManager;

class DebugDateChange : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(DebugDateChange, eng::Component)
  ENG_NOTIFICATIONS(DebugDateChange, dialogActionRightInDialog, dialogActionCommonClose)

 public:
  static constexpr const char* PrefabPath = "Prefabs/Debugs/DebugDateChange";
  static constexpr float kKnobX = 29.5f;

  // Places the parts under `parent` and prepares them for `dialogManager`.
  static DebugDateChange* CreateParts(CustomDialogManager* dialogManager, eng::Object* parent);
  void Awake() override;
  void SetDialog();
  void SetButton(eng::ui::Button& button, bool flg);
  void SetCurrentState();
  void ApplyDateTime();
  void RunSetButton(eng::ui::Button& button, bool flg);
  const DateTime& EditedTime() const { return _tmpDt; }

  void dialogActionRightInDialog(const Notification& note);
  void dialogActionCommonClose(const Notification& note);

 private:
  void Step(int days, int hours, int minutes);
  void Ok();
  bool IsMine(const Notification& note) const;

  eng::Ref<eng::ui::Text> _txtState;
  eng::Ref<eng::ui::Button> _btnSwitch;
  eng::Ref<eng::ui::Button> _btnDaySubtraction, _btnDayAddtion;
  eng::Ref<eng::ui::Button> _btnHourSubtraction, _btnHourAddtion;
  eng::Ref<eng::ui::Button> _btnMinuteSubtraction, _btnMinuteAddtion;
  eng::Ref<eng::ui::Button> _btnOk;
  eng::Ref<eng::ui::Text> _txtYear, _txtMonth, _txtDay, _txtHour, _txtMinute;
  ENG_FIELDS(_txtState, _btnSwitch, _btnDaySubtraction, _btnDayAddtion, _btnHourSubtraction,
             _btnHourAddtion, _btnMinuteSubtraction, _btnMinuteAddtion, _btnOk, _txtYear, _txtMonth,
             _txtDay, _txtHour, _txtMinute)

  DateTime _tmpDt;
  eng::Ref<CustomDialogManager> dialogManager;
  float _speed = 0.25f;
};
