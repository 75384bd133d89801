// The small dialogs that several screens open alike, and the way back to the title.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/app_services/common_manager.h"
#include "framework/app_services/name_input_field.h"
#include "framework/common/colors.h"
#include "framework/common/constant.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_big_inner_scroll_view.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/framework_hooks.h"
#include "framework/routines/utility.h"
#include "framework/screens/screen_fade.h"
#include "framework/screens/screen_manager.h"
#include "framework/ui/base_button.h"
#include "storage/audio/audio_manager.h"
#include "storage/clock/date_time_server.h"

namespace {

CustomDialogManager* Open(Dialog::Name id) {
  return DialogManager::Instance().CreateDialog(id);
}

// Gives null for a missing parent or an index past the last child. SetShown accepts that null, so
// the two can be chained over parts that a dialog may not have.
eng::Object* Child(eng::Object* parent, int index) {
  return parent && index < parent->childCount() ? parent->child(index) : nullptr;
}

void SetShown(eng::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

// Takes one of three ways to the title: a plain reload when the title scene is already active, an
// asynchronous load when no fade is found, or a fade whose callback tears down the screens and
// then loads.
void CommonManager::TitleBack() {
  AudioManager::Instance().StopBgm(0.3f);
  const std::string title = FrameworkHooks::Get().titleSceneName;
  if (eng::SceneManager::Active().name() == title) {
    eng::SceneManager::LoadScene(title);
    return;
  }
  eng::Object* fadeObject = eng::SceneManager::FindWithTag(ScreenFade::kTag);
  auto* fade = fadeObject ? fadeObject->GetComponent<ScreenFade>() : nullptr;
  if (!fade) {
    eng::SceneManager::LoadSceneAsync(title);
    return;
  }
  // The callback holds its own copy of the title name, because it may run after this function has
  // returned. The teardown sits inside it so that the old screens stay until the fade calls back.
  fade->PlayFade(
      [title] {
        auto& screens = ScreenManager::Instance();
        // The canvas is fetched through the screen manager, so it has to be destroyed before the
        // manager itself goes on the next line.
        if (eng::Object* root = screens.RootCanvas()) eng::Destroy(root);
        eng::Destroy(&screens);
        eng::SceneManager::LoadSceneAsync(title);
      },
      0.2f, 1.0f, {});
}

// Returns true when the day has changed, which tells the caller to stop what it was about to do.
// The result stays true even if the dialog could not be created.
bool CommonManager::ShowDateChangeDialog() {
  if (!DateTimeServer::IsDayChange()) return false;
  if (auto* d = Open(Dialog::Name::DateChange)) d->AddAction([] { TitleBack(); }, {}, {}, {});
  return true;
}

void CommonManager::ShowGoToTitleDialog() {
  if (auto* d = Open(Dialog::Name::GoToTitle)) d->AddAction([] { TitleBack(); }, {}, {}, {});
}

// Runs in two stages: the confirmation's second action just closes it, while the third closes it
// and hands over the lambda that opens the privacy text. Only the action on that second dialog
// reaches OpenMailer.
void CommonManager::ShowContactDialog() {
  auto* d = Open(Dialog::Name::ContactConfirm);
  if (!d) return;
  eng::Ref<CustomDialogManager> confirm(d);
  auto privacy = [] {
    auto* p = Open(Dialog::Name::ContactPrivacyText);
    if (!p) return;
    auto* view = eng::Templates::Instantiate<DialogBigInnerScrollView>(
        "Prefabs/Dialog/DialogBigInnerScrollView", p->ImgDialogBase());
    auto& info = FrameworkHooks::Get().gameInfo;
    // Without a gameInfo hook the view gets an empty text, and the dialog still opens with its
    // action attached.
    if (view) view->SetText(info ? info("privacy_policy") : std::string());
    eng::Ref<CustomDialogManager> self(p);
    p->AddAction(
        [self] {
          if (self) self->HideDialog();
          OpenMailer();
        },
        {}, {}, {});
  };
  d->AddAction(
      {},
      [confirm] {
        if (confirm) confirm->HideDialog();
      },
      [confirm, privacy] {
        // The privacy lambda goes to HideDialog as its callback instead of being called here,
        // which leaves the moment of opening the next dialog to the one being closed.
        if (confirm) confirm->HideDialog(privacy, true);
      },
      {});
}

// Keeps the button usable only while the field holds text. The label is optional: without a
// Wrapper/Text child only the button's state changes.
void CommonManager::OnValueChanged(eng::ui::InputField& inputField, eng::ui::Button& button) {
  eng::ui::Text* label = nullptr;
  if (eng::Object* o = button.object().Find("Wrapper/Text"))
    label = o->GetComponent<eng::ui::Text>();
  if (!inputField.text().empty()) {
    // The label is recoloured only on the change from disabled to enabled, so further typing
    // doesn't set the same colour again.
    if (!button.interactable()) {
      button.SetInteractable(true);
      if (label) label->SetColor(Colors::DialogBody);
    }
  } else {
    button.SetInteractable(false);
    if (label) label->SetColor({1, 1, 1, 0.6f});
  }
}

// Joins a name field to the dialog: each edit passes through OnValueChanged to switch the OK
// button, and pressing OK validates the name before anything is saved or closed.
void CommonManager::ShowNameChangeDialog(Action onCloseAction, bool enableCloseButton) {
  auto* d = Open(Dialog::Name::NameChange);
  if (!d) return;
  if (BaseButton* close = d->BtnClose()) SetShown(&close->object(), enableCloseButton);
  eng::Object* okObject = Child(d->Buttons(), 0);
  auto* ok = okObject ? okObject->GetComponentInChildren<eng::ui::Button>(true) : nullptr;
  auto* field =
      eng::Templates::Instantiate<NameInputField>(NameInputField::kTemplate, d->ImgDialogBase());
  if (!field) return;
  field->transform().SetLocalPosition({0, -30, 0});
  // The callbacks outlive this call, so they hold Refs and test them before use rather than
  // keeping the raw pointers.
  eng::Ref<NameInputField> fieldRef(field);
  eng::Ref<eng::ui::Button> okRef(ok);
  if (ok)
    field->InputField()->onValueChanged().AddListener(field, [fieldRef, okRef](const std::string&) {
      if (fieldRef && okRef) OnValueChanged(*fieldRef->InputField(), *okRef);
    });
  eng::Ref<CustomDialogManager> self(d);
  d->AddAction(
      [self, fieldRef, onCloseAction = std::move(onCloseAction)] {
        if (!self || !fieldRef) return;
        // On success the name is saved first, then the dialog is hidden, and onCloseAction runs
        // last, so it can already rely on the new name. Any other result keeps the dialog open and
        // flashes the first text in red.
        if (fieldRef->IsValidate() == Constant::NameValidateSuccess) {
          fieldRef->SaveName();
          self->HideDialog();
          if (onCloseAction) onCloseAction();
          return;
        }
        if (eng::Object* hint = Child(self->Texts(), 0))
          if (auto* text = hint->GetComponent<eng::ui::Text>())
            Utility::TextFlash(*text, {1, 0, 0, 1}, 2);
      },
      {}, {}, {});
}

void CommonManager::CreateMovieNotReady(Action closeCallback) {
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::MovieNotReady, true);
  if (!d) return;
  for (int i = 0; i < 2; ++i)
    if (eng::Object* b = Child(d->Buttons(), i))
      if (auto* bb = b->GetComponent<BaseButton>()) bb->SetType(ButtonType::Normal);
  // The page number is shared by the two paging callbacks, so both must hold the same int;
  // separate copies would drift apart after the first turn.
  auto page = std::make_shared<int>(0);
  MovieNotReadyUpdatePage(*d, 0);
  eng::Ref<CustomDialogManager> self(d);
  d->AddAction(
      {},
      [self, page] {
        if (self) MovieNotReadyUpdatePage(*self, --*page);
      },
      [self, page] {
        if (self) MovieNotReadyUpdatePage(*self, ++*page);
      },
      [closeCallback = std::move(closeCallback)] {
        if (closeCallback) closeCallback();
      });
}

// Redraws the dialog for page 0 or 1 and ignores any other number. Button 0 appears on page 1 and
// button 1 on page 0, so each page offers only the way to the other.
void CommonManager::MovieNotReadyUpdatePage(CustomDialogManager& dialog, int page) {
  if (page != 0 && page != 1) return;
  SetShown(Child(dialog.Buttons(), 0), page == 1);
  SetShown(Child(dialog.Buttons(), 1), page == 0);
  SetShown(Child(dialog.Texts(), 0), page == 0);
  SetShown(Child(dialog.Texts(), 1), page == 1);
  SetShown(Child(dialog.Images(), 0), page == 0);
  eng::Object* images = dialog.Images();
  // Child 0 of the images is the picture for page 0, so the page dots start at child 1. On page 1,
  // for example, child 2 gets point_dialog_2 and child 1 gets point_dialog_1.
  for (int i = 0; images && i + 1 < images->childCount(); ++i)
    if (auto* dot = images->child(i + 1)->GetComponent<eng::ui::Image>())
      Utility::SetImage(*dot, i == page ? "point_dialog_2" : "point_dialog_1", "Dialog", false);
}

// Shows the notice until it has been confirmed once. When the flag is already set, the function
// returns without running actionClose.
void CommonManager::ShowShopAttention(Action actionClose) {
  if (IsBrowsedDialog(Dialog::Name::ShopAttention, std::nullopt)) return;
  auto* d = Open(Dialog::Name::ShopAttention);
  if (!d) return;
  eng::Ref<CustomDialogManager> self(d);
  d->AddAction(
      [self, actionClose = std::move(actionClose)] {
        // The flag is stored when the button is pressed, not when the dialog opens, so a notice
        // that was never confirmed appears again next time.
        SaveDialogBrowsed(Dialog::Name::ShopAttention, std::nullopt, true);
        if (self) self->HideDialog(actionClose);
      },
      {}, {}, {});
}

void CommonManager::ShowOfficialTwitterDialog() {
  auto* d = Open(Dialog::Name::OfficialTwitter);
  if (!d) return;
  eng::Ref<CustomDialogManager> self(d);
  d->AddAction(
      [self] {
        if (self) self->HideDialog();
        if (auto* s = eng::Engine::Current().platform().services)
          s->OpenUrl(GetOfficialAccountUrl());
        if (auto& send = FrameworkHooks::Get().sendGoToOfficialTwitter) send();
      },
      {}, {}, {});
}
