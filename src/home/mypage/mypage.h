// My page: the player's id and name with the name change, and the menu that leads to the notices,
// belongings, presents, settings, quests, credits, contact, the title, the official account, the
// maker's other apps and the data-reset item, with the badges of what is waiting.
#pragma once

#include <string>

#include "engine/core/observable.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/screens/screen_base.h"
#include "framework/ui/base_button.h"

class Mypage : public ScreenBase {
  ENG_COMPONENT(Mypage, ScreenBase)

 public:
  static constexpr const char* kCreditTemplate = "Prefabs/MyPage/Credit";

  void Awake() override;
  void Initialize() override;
  void Show() override;
  void Hide() override;

  void UpdateNameText(const std::string& name);
  void UpdateDataResetItemButton();

 private:
  void AddMenuButtonEventTrigger(BaseButton* button);
  void FollowBadge(BaseButton* button, eng::ObservableValue<bool>* flag);
  static void ChangeScreen(ScreenState screen);
  // The credit dialog, with the credits list in place of its plain text.
  static void ShowCredit();

  eng::Ref<eng::ui::Text> _txtUserID, _txtName;
  eng::Ref<BaseButton> _btnNameEdit, _btnNotice, _btnBelonging, _btnPresent, _btnSetting, _btnQuest,
      _btnCredit, _btnContact, _btnTitleBack, _btnTwitter, _btnVekkApp, _btnDataReset;
  ENG_FIELDS(_txtUserID, _txtName, _btnNameEdit, _btnNotice, _btnBelonging, _btnPresent,
             _btnSetting, _btnQuest, _btnCredit, _btnContact, _btnTitleBack, _btnTwitter,
             _btnVekkApp, _btnDataReset)
};
