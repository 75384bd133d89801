/*
 * Loads the dialog definitions into shared tables and turns a dialog id into a built, opening
 * dialog. The first Instance call fills the tables on the singleton; CreateDialog reads them,
 * instantiates the template, has SetDialog fill it in and starts the opening slide. Each dialog
 * made is a DialogManager of its own, with its own controls and id. AddAction is for callers to
 * wire the buttons once the dialog has been built.
 */
#include "framework/dialog/dialog_manager.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/singleton.h"
#include "engine/scene/templates.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/framework_hooks.h"
#include "framework/messaging/message_center.h"

namespace {
// A missing file gives nullopt quietly, while one that does not parse is logged first.
std::optional<eng::JsonValue> LoadJson(const std::string& path) {
  auto text = eng::Assets::Current().LoadText(path);
  if (!text) return std::nullopt;
  std::string error;
  auto parsed = eng::JsonValue::Parse(*text, &error);
  if (!parsed) eng::LogError(path + ": " + error);
  return parsed;
}

eng::Object* DialogCanvas() {
  eng::ui::Canvas* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  return canvas ? &canvas->object() : nullptr;
}
}  // namespace

DialogManager& DialogManager::Instance() {
  struct Created {
    bool loaded = false;
  };
  DialogManager& instance = eng::Singleton<DialogManager>::Instance(true);
  auto& created = eng::Engine::Current().Global<Created>();
  if (!created.loaded) {
    // Set before loading, so the files are read once per engine even if one is missing or broken.
    created.loaded = true;
    instance.LoadDialogInfos();
    if (auto settings = LoadJson("infos/DialogSettings"); settings && settings->IsObject())
      instance._dialogSettings = *settings;
  }
  return instance;
}

void DialogManager::LoadDialogInfos() {
  for (auto& [member, name] : eng::EnumEntries<DialogsJson>()) DebugDialogJsonLoad(member);
}

// The files are merged into one table, so dialog keys must be unique across them. A file that is
// missing or not an object adds nothing.
void DialogManager::DebugDialogJsonLoad(DialogsJson dialogsJson) {
  auto file = LoadJson("infos/" + std::string(eng::EnumName(dialogsJson)));
  if (!file || !file->IsObject()) return;
  for (auto& [key, value] : file->Members()) _dialogInfos.Set(key, value);
}

CustomDialogManager* DialogManager::CreateDialog(Dialog::Name dialogID, eng::Object* parent) {
  DialogManager& tables = Instance();
  std::string key(eng::EnumName(dialogID));
  // An id without a name or a definition gives nullptr without a complaint, so callers have to
  // check the result.
  if (key.empty() || !tables._dialogInfos.Has(key)) return nullptr;
  const eng::JsonValue& info = tables._dialogInfos[key];
  if (!parent) parent = DialogCanvas();
  std::string prefab = info["BasePrefab"].ToString();
  eng::Object* made = eng::Templates::Instantiate(PrefabDirectory + prefab, parent);
  auto* dialog = made ? made->GetComponent<CustomDialogManager>() : nullptr;
  if (!dialog) {
    // Callers use the dialog at once, so a missing template must still fail loudly here.
    eng::Complain("dialog " + key + ": template " + prefab + " has no CustomDialogManager");
    if (made) eng::Destroy(made);
    return nullptr;
  }
  // Must be set before SetDialog, which shows the name in the debug label and attaches behaviours
  // that compare notifications with it.
  dialog->_dialogName = dialogID;
  dialog->SetDialog(static_cast<int>(dialogID), info, tables._dialogSettings[prefab], {});
  dialog->startAnimation();
  return dialog;
}

CustomDialogManager* DialogManager::CreateDialog(Dialog::Name dialogID, bool isErrorDialog) {
  eng::Object* parent = nullptr;
  // If no object has this tag the parent stays null, and the other overload falls back to
  // DialogCanvas.
  if (isErrorDialog) parent = eng::SceneManager::FindWithTag("ErrorDialogCanvas");
  return CreateDialog(dialogID, parent);
}

bool DialogManager::SetDialog(int dialogID, const eng::JsonValue& dialogInfo,
                              const eng::JsonValue& defaultDialogInfo, Action actClose) {
  std::string memberName(eng::EnumName(_dialogName));
  if (_txtDebugDialogID)
    _txtDebugDialogID->SetText("No. " + std::to_string(dialogID) + ":" + memberName);
  SetTitle(dialogInfo["Title"], defaultDialogInfo);
  SetTexts(dialogInfo["Texts"], _texts.get(), defaultDialogInfo);
  SetImages(dialogInfo["Images"], _images.get(), false);
  SetButtons(dialogInfo["Buttons"], _buttons.get(), defaultDialogInfo);
  // Tab 1 is the page shown at the start.
  if (dialogInfo.Has("Tabs") && _tabs && _tabButtons)
    SetTab(dialogInfo["Tabs"], defaultDialogInfo, 1);
  _btnClose->object().SetActive(dialogInfo["EnableBottomCenterCloseButton"].ToBool());
  // Observers hear of the close first, then `actClose` runs, then the slide starts. If one of them
  // has already closed the dialog, endAnimation refuses the second close.
  _btnClose->OnClick(
      [this, actClose = std::move(actClose)] {
        if (IsClosing()) return;
        CloseStep();
        if (actClose) actClose();
        endAnimation({}, false);
      },
      100);
  // Comes after the standard parts are filled in, so a behaviour finds the texts, images and
  // buttons in place when it attaches.
  if (auto* custom = dynamic_cast<CustomDialogManager*>(this))
    custom->SetCustomDialog(dialogID, dialogInfo, defaultDialogInfo);

  const bool debug = CommonManager::IsDebugBuild();
  if (_txtDebugDialogID) _txtDebugDialogID->object().SetActive(debug);
  auto bindNavigation = [this, debug](eng::ui::Button* button, int target) {
    if (!button) return;
    // Ids can have gaps: dialog 7 offers 8 and 6, and a button whose neighbour has no name or no
    // definition is hidden.
    auto name = Common::ConvertEnumToName<Dialog::Name>(target);
    bool shown = debug && name && Instance()._dialogInfos.Has(*name);
    button->object().SetActive(shown);
    if (!shown) return;
    // The neighbour opens over this dialog rather than in its place: this one may be a step of
    // a chain (the new player's name, say) that nothing else would open again. Its close button
    // is the way back, as the neighbour's own buttons may do nothing without their opener.
    button->OnClick(this, [this, target] {
      if (IsClosing()) return;
      auto* next = Instance().CreateDialog(static_cast<Dialog::Name>(target), object().parent());
      if (next && next->BtnClose()) next->BtnClose()->object().SetActive(true);
    });
  };
  bindNavigation(_btnDebugNextDialog.get(), dialogID + 1);
  bindNavigation(_btnDebugPrevDialog.get(), dialogID - 1);
  return true;
}

// Only tells the observers, passing the id that GetParseNotificationDialogID reads; it does not
// close anything.
void DialogManager::CloseStep() {
  eng::JsonValue data = eng::JsonValue::Object();
  data.Set("dialogID", static_cast<int>(_dialogName));
  MessageCenter::Instance().PostNotification(this, "dialogActionCommonClose", data);
}

// Buttons are matched by the slot name SetButtons gave them, and only direct children of
// `_buttons` are searched, so those on tab pages are not reached. An empty action leaves its
// button as it was, and an action has to close the dialog itself if it should.
void DialogManager::AddAction(const Action& actionCenter, const Action& actionLeft,
                              const Action& actionRight, const Action& actionClose) {
  // Checks at click time, so an action does not run once closing has begun. It calls `a`
  // unconditionally otherwise, which is why empty actions are filtered out before wrapping.
  auto guarded = [this](Action a) -> Action {
    return [this, a = std::move(a)] {
      if (!IsClosing()) a();
    };
  };
  for (eng::Object* child : _buttons->children()) {
    auto* button = child->GetComponent<BaseButton>();
    if (!button) continue;
    const std::string& name = child->name();
    if (name.find("CenterInDialog") != std::string::npos) {
      if (actionCenter) button->OnClick(guarded(actionCenter), 100);
    } else if (name.find("LeftInDialog") != std::string::npos) {
      if (actionLeft) button->OnClick(guarded(actionLeft), 100);
    } else if (name.find("RightInDialog") != std::string::npos) {
      if (actionRight) button->OnClick(guarded(actionRight), 100);
    }
  }
  // Runs right after the close step of the same click, which has already begun the closing.
  if (actionClose) _btnClose->OnClick(actionClose, 100);
}
