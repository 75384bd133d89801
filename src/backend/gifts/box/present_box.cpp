/*
 * Creates a gift dialog each time the screen is shown and destroys it when the screen is hidden,
 * so no dialog is carried over to the next visit.
 */
#include "backend/gifts/box/present_box.h"

#include "backend/gifts/box/gift_dialog.h"
#include "framework/routines/rect_transform_extension.h"
#include "framework/screens/screen_manager.h"
#include "storage/save/save_manager.h"

void PresentBox::Initialize() {
  ScreenBase::Initialize();
  _btnClose->OnClick([] { ScreenManager::Instance().Change(ScreenState::MyPage); }, 100);
}

void PresentBox::Show() {
  ScreenBase::Show();
  GiftDialog* dialog = GiftDialogCreator::CreateDialog(&object());
  _giftDialog = dialog;
  if (dialog) {
    // The footer keeps the bottom 170 units; the dialog takes the rest.
    RectTransformExtension::Bottom(dialog->object().transform(), 170);
    RectTransformExtension::Top(dialog->object().transform(), 0);
    dialog->ShowAsScreenPart();
  }
  // The dialog has just been added as a child, so the close button is moved behind it in the order
  // to stay on top.
  _btnClose->object().SetAsLastSibling();
}

void PresentBox::Hide() {
  ScreenBase::Hide();
  SaveManager::Instance().Save(SaveKey::SaveFileName::player);
  // Empty when Show could not create the dialog.
  if (_giftDialog) eng::Destroy(&_giftDialog->object());
}
