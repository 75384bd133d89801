// Builds every generic dialog from its definition: the template that the definition names, its
// title, texts, images, buttons and tabs in definition order, the behaviour of the few dialogs that
// carry one, and the opening and closing slides. Callers open a dialog by id, bind their actions
// with AddAction and close it with CustomDialogManager::HideDialog.
//
//   auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::GoToTitle);
//   d->AddAction([] { CommonManager::TitleBack(); }, {}, {}, {});
//
// The class plays two parts: the process-wide instance holds the merged definitions, the
// defaults and the hand-over board; every dialog template carries one as the dialog's own part.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/dialog/dialog_base.h"
#include "framework/dialog/dialog_name.h"
#include "framework/dialog/dialogs_json.h"
#include "framework/ui/base_button.h"

class CustomDialogManager;

class DialogManager : public DialogBase {
  ENG_COMPONENT(DialogManager, DialogBase)

 public:
  using Action = std::function<void()>;
  static constexpr const char* PrefabDirectory = "Prefabs/Dialog/";
  static constexpr float lineSpace = 1.4f;

  // The process-wide instance, created on first use with the definitions and defaults loaded.
  static DialogManager& Instance();

  // Builds dialog `dialogID` under `parent` (the dialog canvas when null), starts its opening and
  // returns it; null when the id has no definition.
  CustomDialogManager* CreateDialog(Dialog::Name dialogID, eng::Object* parent = nullptr);
  // The same under the error-dialog canvas when `isErrorDialog`.
  CustomDialogManager* CreateDialog(Dialog::Name dialogID, bool isErrorDialog);
  // Binds the caller's actions (each may be empty) with a span of 100 ms to every button whose
  // name holds "CenterInDialog", "LeftInDialog" or "RightInDialog"; the close action runs after
  // the close button's own closing.
  void AddAction(const Action& actionCenter, const Action& actionLeft, const Action& actionRight,
                 const Action& actionClose);

  // Closes the dialog: slides it out in 0.2 s, then runs `finishAction` and destroys it. With
  // `isFinishActionShowDialog` the backdrop stays dark for the next dialog. Runs once.
  void endAnimation(Action finishAction, bool isFinishActionShowDialog);
  void startAnimation();
  // Fades out and destroys a dialog that is a template of its own; once per dialog.
  static void RunEndAnimation(eng::Object* dialogObject, Action finishAction);
  void ShowTabView(int tabNo);

  // Merges every definition file into the process-wide table; a later file's key replaces an
  // earlier one whole.
  void LoadDialogInfos();
  void DebugDialogJsonLoad(DialogsJson dialogsJson);

  // Building steps; each returns true.
  bool SetDialog(int dialogID, const eng::JsonValue& dialogInfo,
                 const eng::JsonValue& defaultDialogInfo, Action actClose);
  bool SetTitle(const eng::JsonValue& titleInfo, const eng::JsonValue& defaultDialogInfo);
  bool SetTexts(const eng::JsonValue& arrayTexts, eng::Object* targetObject,
                const eng::JsonValue& defaultDialogInfo);
  bool SetImages(const eng::JsonValue& arrayImages, eng::Object* targetObject, bool isFirstSibling);
  bool SetButtons(const eng::JsonValue& arrayButtons, eng::Object* targetObject,
                  const eng::JsonValue& defaultDialogInfo);
  void SetTab(const eng::JsonValue& tabInfos, const eng::JsonValue& defaultDialogInfo,
              int firstViewTab);
  void OnTab(int tabNo, eng::Color color, eng::Color colorSelected);
  void SetTabColor(eng::ui::Button* targetButton, eng::Color color, eng::Color colorSelected);

  Dialog::Name DialogName() const { return _dialogName; }
  // The merged definitions and the defaults (meaningful on the process-wide instance).
  const eng::JsonValue& DialogInfos() const { return _dialogInfos; }
  const eng::JsonValue& DialogSettings() const { return _dialogSettings; }
  // The hand-over board: keyed by the name of the dialog whose behaviour reads the entry.
  std::map<std::string, eng::JsonValue>& HashParams() { return _hashParams; }

  eng::ui::Text* TxtTitle() const { return _txtTitle.get(); }
  eng::Object* ImgDialogBase() const { return _imgDialogBase.get(); }
  eng::Object* Texts() const { return _texts.get(); }
  eng::Object* Images() const { return _images.get(); }
  eng::Object* Buttons() const { return _buttons.get(); }
  BaseButton* BtnClose() const { return _btnClose.get(); }
  eng::Object* Tabs() const { return _tabs.get(); }
  eng::Object* TabButtons() const { return _tabButtons.get(); }
  eng::Object* TransDialog() const { return _rtDialog.get(); }

  // The template's parts; openers address texts, images and buttons by their position.
  eng::Ref<eng::ui::Text> _txtTitle;
  eng::Ref<eng::Object> _imgDialogBase;
  eng::Ref<eng::Object> _texts;
  eng::Ref<eng::Object> _images;
  eng::Ref<eng::Object> _buttons;
  eng::Ref<BaseButton> _btnClose;

 private:
  void CloseStep();

  Dialog::Name _dialogName = Dialog::Name::DebugModeSwitch;
  eng::OptRef<eng::ui::Image> _imgBg;
  eng::OptRef<eng::Object> _tabs;
  eng::OptRef<eng::Object> _tabButtons;
  eng::Ref<eng::Object> _prefabTextTitle;
  eng::Ref<eng::Object> _prefabText;
  eng::OptRef<eng::Object> _prefabTextGacha;
  eng::Ref<eng::Object> _prefabImage;
  eng::Ref<eng::Object> _prefabButton;
  eng::OptRef<eng::ui::Text> _txtDebugDialogID;
  eng::OptRef<eng::ui::Button> _btnDebugNextDialog;
  eng::OptRef<eng::ui::Button> _btnDebugPrevDialog;
  eng::OptRef<eng::Object> _rtDialog;
  ENG_FIELDS(_txtTitle, _imgDialogBase, _texts, _images, _buttons, _btnClose, _imgBg, _tabs,
             _tabButtons, _prefabTextTitle, _prefabText, _prefabTextGacha, _prefabImage,
             _prefabButton, _txtDebugDialogID, _btnDebugNextDialog, _btnDebugPrevDialog, _rtDialog)

  eng::JsonValue _dialogInfos = eng::JsonValue::Object();
  eng::JsonValue _dialogSettings = eng::JsonValue::Object();
  std::map<std::string, eng::JsonValue> _hashParams;
  eng::TweenHandle _tweener;
  eng::Color _colorTabDefault{}, _colorTabSelected{};
};
