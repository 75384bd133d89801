// The backend error dialog: maintenance with the server's remarks, service ended, or a
// connection error with its code, each offering the way back to the title. It is the generic
// dialog ZarnError on the canvas above everything, given the behaviour ZarnErrorDialog.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "framework/ui/base_button.h"

class ZarnErrorDialog : public eng::Component {
  ENG_COMPONENT(ZarnErrorDialog, eng::Component)
  ENG_NO_FIELDS

 public:
  void AddAction();
  void SetView();
  void Awake() override;

  eng::Ref<eng::ui::Text> _txtTitle;
  eng::Ref<eng::ui::Text> _txtMessage;
  eng::Ref<eng::ui::Text> _textDebug;
  eng::Ref<BaseButton> _btnYes;
  eng::Ref<BaseButton> _btnClose;
  int state = 0;
  int requestStatus = 0;
};

class ZarnErrorDialogCreator {
 public:
  // At most one dialog per game state: a second call for an open state does nothing.
  static void CreateDialog(int state);
  // A connection-error dialog showing `requestStatus`; one more per call.
  static eng::Object* CreateRequestErrorDialog(int requestStatus);

 private:
  static ZarnErrorDialog* Build(int state, int requestStatus);
};
