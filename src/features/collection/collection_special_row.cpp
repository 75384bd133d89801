/*
 * Fills one row from its data entry and opens what the row stands for. The entry is kept, and its
 * SpecialItemName is turned into an enum value each time it is needed. Reading a row saves the
 * fact, hides its New badge and then flips a shared property, which makes the album screen
 * recount.
 */
#include "features/collection/collection_special_row.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "features/collection/collection_manager.h"
#include "features/collection/creation_memo.h"
#include "framework/common/common.h"
#include "framework/routines/string_extension.h"
#include "framework/routines/utility.h"
#include "story/player/story_screen.h"

namespace {

// Empty when the name is not a member of the enum. Apply then leaves the state as it was, and
// OnRead does nothing.
std::optional<CollectionSpecialContent> ContentOf(const eng::JsonValue& info) {
  return eng::EnumFromName<CollectionSpecialContent>(info["SpecialItemName"].ToString());
}

void PlaySpecialStory(StoryBranch branch) {
  StoryScreen* story = StoryScreen::CreateStoryScreen();
  if (!story) return;
  // Without a dialog canvas the story keeps the parent it was created with.
  if (eng::ui::Canvas* canvas = Common::GetActiveSceneCanvas("DialogCanvas"))
    story->object().SetParent(&canvas->object());
  story->Init(branch, true, false, {}, {}, 2.5f, 1, 0.5f);
}

}  // namespace

CollectionSpecialRow* CollectionSpecialRow::Create(const eng::JsonValue& info,
                                                   eng::Object* parent) {
  auto* row = eng::Templates::Instantiate<CollectionSpecialRow>(kTemplate, parent);
  if (row) row->Init(info);
  return row;
}

void CollectionSpecialRow::Init(const eng::JsonValue& info) {
  _info = info;
  _txtLockDescription->SetText(info["LockDescription"].ToString());
  _txtTitle->SetText(info["Title"].ToString());
  _txtDescription->SetText(info["UnlockDescription"].ToString());
  Utility::SetImage(*_imgItem, info["Thumbnail"].ToString(), "Item", true);
  // The position is optional; without it the picture stays where the template puts it.
  if (info.Has("ThumbnailPosition"))
    _imgItem->transform().SetLocalPosition(
        {info["ThumbnailPosition"]["X"].ToFloat(), info["ThumbnailPosition"]["Y"].ToFloat(), 0});
  // The data holds the colour without its leading sign, so "FFAA00" is passed on as "#FFAA00".
  _imgUnlockBase->SetColor(StringExtension::ToColor("#" + info["Colors"]["Body"].ToString()));
  // The memo's lock text is centred: x goes to 0 while y is kept.
  if (ContentOf(info) == CollectionSpecialContent::ProductionMemo) {
    auto& t = _txtLockDescription->transform();
    t.SetLocalPosition({0, t.localPosition().y, 0});
    _txtLockDescription->SetAlignment(eng::TextAnchor::MiddleCenter);
  }
  _btnRead->OnClick([this] { OnRead(); }, 100);
  // Comes last because Apply reads _info.
  Apply(CollectionSpecialState::None);
}

void CollectionSpecialRow::Apply(CollectionSpecialState debugCollectionSpecialState) {
  bool read = false;
  if (debugCollectionSpecialState == CollectionSpecialState::None) {
    if (auto content = ContentOf(_info)) {
      _state = CollectionSpecialState::Unlock;
      read = CollectionManager::IsAlready(*content);
    }
  } else {
    // A forced Unlock leaves `read` false, so the New badge shows whatever has been saved.
    _state = debugCollectionSpecialState;
  }
  if (_state == CollectionSpecialState::Unlock) {
    _lock->SetActive(false);
    _unlock->SetActive(true);
    _newBadge->SetActive(!read);
  } else if (_state == CollectionSpecialState::Lock) {
    _lock->SetActive(true);
    _unlock->SetActive(false);
    _newBadge->SetActive(false);
  }
}

void CollectionSpecialRow::OnRead() {
  const auto content = ContentOf(_info);
  if (!content) return;
  switch (*content) {
    case CollectionSpecialContent::NelkoSpecialStory:
      eng::LogInfo("ネルコ特スト読む");
      PlaySpecialStory(StoryBranch::Special01);
      break;
    case CollectionSpecialContent::YorinSpecialStory:
      eng::LogInfo("ヨリン特スト読む");
      PlaySpecialStory(StoryBranch::Special02);
      break;
    case CollectionSpecialContent::ProductionMemo:
      CreationMemo::CreateDialog(_info["CreationMemos"]);
      break;
  }
  // Saved once the content has been opened, so an entry with an unknown name never gets here.
  CollectionManager::SaveIsAlready(*content, true);
  _newBadge->SetActive(false);
  auto& badge = CollectionManager::SpecialStoryBadgeProperty();
  // Flipping makes sure the value differs from the last one, so each read counts as a change. The
  // row's badge must already be off, because the recount looks at it.
  badge.SetValue(!badge.Value());
}
