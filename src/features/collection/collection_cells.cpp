/*
 * Builds the album's cells and keeps their look in step with the save file. Create puts a mini
 * character or still component beside the shared layout, and its Init reads the table row and
 * hooks up the tap. The state comes from CollectionManager, is set on the layout and then drawn by
 * the layout's Apply. Tapping a New cell stores Unlock, redraws the cell and tells the tab badges.
 */
#include "features/collection/collection_cells.h"

#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "features/collection/collection_manager.h"
#include "features/collection/collection_profile.h"
#include "features/collection/collection_still.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/messaging/message_center.h"
#include "framework/routines/utility.h"

CollectionGridLayout* CollectionGridLayout::Create(const eng::JsonValue& info, CollectionType type,
                                                   eng::Object* parent) {
  eng::Object* o = eng::Templates::Instantiate(kTemplate, parent);
  if (!o) return nullptr;
  auto* cell = o->GetComponent<CollectionGridLayout>();
  // The type decides which component handles taps and state; the layout itself knows nothing of
  // the save.
  if (type == CollectionType::Still)
    o->AddComponent<CollectionStillGrid>()->Init(info);
  else
    o->AddComponent<CollectionMiniCharaGrid>()->Init(info);
  if (cell)
    Utility::SetImage(*cell->ImgUnlock(), info["Thumbnail"].ToString(), "Collection", false);
  return cell;
}

void CollectionGridLayout::Apply() {
  eng::ui::Image* button = _btn->object().GetComponent<eng::ui::Image>();
  switch (_collectionState) {
    case CollectionState::Unlock:
    case CollectionState::New:
      // Only the alpha goes to 0, so the button's object stays active and can still be tapped
      // while the picture shows.
      if (button) button->SetColor({1, 1, 1, 0});
      _imgFrame->SetAlpha(1);
      _imgUnlock->object().SetActive(true);
      _objNew->SetActive(_collectionState == CollectionState::New);
      break;
    case CollectionState::Lock:
      if (button) button->SetColor({1, 1, 1, 1});
      _imgFrame->SetAlpha(0);
      _imgUnlock->object().SetActive(false);
      break;
    // None is no look of its own: the cell stays as it was last drawn.
    case CollectionState::None:
      break;
  }
}

// Looked up on the same object at each call, so this component has to sit beside a
// CollectionGridLayout.
CollectionGridLayout& CollectionMiniCharaGrid::Layout() const {
  return *object().GetComponent<CollectionGridLayout>();
}

CollectionGridLayout& CollectionStillGrid::Layout() const {
  return *object().GetComponent<CollectionGridLayout>();
}

void CollectionMiniCharaGrid::Init(const eng::JsonValue& info) {
  // The row is copied because a tap needs it for the dialog long after Init has returned.
  _info = info;
  // A name that matches no MiniChara falls back to Lv1, so the cell then shows the state of Lv1.
  _targetMiniChara =
      eng::EnumFromName<MiniChara>(info["MiniChara"].ToString()).value_or(MiniChara::Lv1);
  Layout().Btn()->OnClick([this] { OnTap(); }, 100);
  Apply(CollectionState::None);
}

void CollectionMiniCharaGrid::Apply(CollectionState debugCollectionState) {
  // A state other than None is only shown, not saved: passing New marks the cell New while the
  // save may still say Lock.
  Layout().SetState(debugCollectionState != CollectionState::None
                        ? debugCollectionState
                        : CollectionManager::GetMiniCharaState(_targetMiniChara));
  Layout().Apply();
}

void CollectionMiniCharaGrid::OnTap() {
  const CollectionState shown = Layout().GetCollectionState();
  // Goes by the state on screen, so a locked cell ignores the tap.
  if (shown != CollectionState::New && shown != CollectionState::Unlock) return;
  CollectionProfile::CreateDialog(_info);
  if (shown != CollectionState::New) return;
  // Saving must precede Apply, which reads the state back from the save; the notice goes last so
  // that listeners find Unlock there.
  CollectionManager::SaveMiniCharaState(_targetMiniChara, CollectionState::Unlock);
  Apply(CollectionState::None);
  MessageCenter::Instance().PostNotification(this, CollectionManager::kTabBadgeNotice);
}

void CollectionStillGrid::Init(const eng::JsonValue& info) {
  _info = info;
  // An unknown name becomes Still::None, whose state is then looked up like that of the others.
  _targetStill = eng::EnumFromName<Still>(info["Still"].ToString()).value_or(Still::None);
  Layout().Btn()->OnClick([this] { OnTap(); }, 100);
  Apply(CollectionState::None);
}

void CollectionStillGrid::Apply(CollectionState debugCollectionState) {
  Layout().SetState(debugCollectionState != CollectionState::None
                        ? debugCollectionState
                        : CollectionManager::GetStillState(_targetStill));
  Layout().Apply();
}

void CollectionStillGrid::OnTap() {
  const CollectionState shown = Layout().GetCollectionState();
  if (shown != CollectionState::New && shown != CollectionState::Unlock) return;
  CollectionStill::CreateDialog(_info);
  // An already opened still skips the write and the notice, as nothing changes for the badges.
  if (shown != CollectionState::New) return;
  CollectionManager::SaveStillState(_targetStill, CollectionState::Unlock);
  Apply(CollectionState::None);
  MessageCenter::Instance().PostNotification(this, CollectionManager::kTabBadgeNotice);
}
