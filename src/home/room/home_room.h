// The home screen's room corner: ヨリン's door with the EXP waiting in the tank, the lock before
// the tank opens and the badge once it is full, the tank's introduction after the episode that
// opens it, the pointing finger after it, and the help and daily-quest buttons. It sits on the
// home screen's object beside Home and binds the same buttons by name.
#pragma once

#include <string>

#include "engine/core/observable.h"

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/base_button.h"

class HomeRoom : public eng::Component {
  ENG_COMPONENT(HomeRoom, eng::Component)

 public:
  void Awake() override;
  void Start() override;

  void UpdateYorinButton();
  void UpdateExpLabel(int reset);
  void YorinRoomButtonChangeLayer(bool isDialogCanvas);
  void ShowYorinRoomFinger();
  void StartYorinRoomTutorial(bool isRestart);
  void CreateDailyQuestDailog();
  void PressYorinRoom();
  void PressHelp();

 private:
  void FinishYorinRoomTutorial(bool isRestart);

  eng::Ref<BaseButton> _btnYorinRoom;
  eng::OptRef<eng::ui::Image> _lock;
  eng::OptRef<eng::ui::Image> _badgeYorinRoom;
  eng::OptRef<eng::ui::Text> _textExp;
  eng::OptRef<eng::ui::Image> _yorinRoomFinger;
  eng::Ref<eng::Object> _transButtons;
  eng::Ref<BaseButton> _btnDailyQuest;
  eng::Ref<BaseButton> _btnHelp;
  ENG_FIELDS(_btnYorinRoom, _lock, _badgeYorinRoom, _textExp, _yorinRoomFinger, _transButtons,
             _btnDailyQuest, _btnHelp)

  eng::ObservableValue<std::string>::Subscription _timerSubscription;
  bool _dailyQuestOpen = false;
};
