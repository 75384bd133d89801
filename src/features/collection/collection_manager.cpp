/*
 * Keeps the album's progress in one save file, under keys built from a save member and an
 * enumerator's name. The static getters and setters go straight to that file, while the instance
 * holds the table loaded on first access and the badge observable. Story unlocks move an entry
 * from Lock to New, and opening it in the album moves it on to Unlock. Counts and New checks read
 * the states afresh at each call, so there is no cache to update.
 */
#include "features/collection/collection_manager.h"

#include "engine/scene/singleton.h"
#include "features/collection/collection_rules.h"
#include "framework/messaging/message_center.h"
#include "storage/assets/json_manager.h"
#include "storage/save/save_key.h"
#include "storage/save/save_manager.h"
#include "story/progress/story_manager.h"

namespace {

constexpr auto kFile = SaveKey::SaveFileName::collection;

// The key uses the enumerator's name, not its number: reordering an enum keeps old saves readable,
// renaming a member loses its stored state.
template <class E>
std::string Key(SaveKey::Collection member, E value) {
  return SaveKey::GetSaveKey(member, {eng::EnumName(value)});
}

// A state is stored by its member's name; anything else reads as Lock.
CollectionState ReadState(const std::string& key) {
  // A key that was never written reads as Lock, so a fresh save starts with a locked album.
  return collection_rules::ParseState(SaveManager::Instance().GetString(kFile, key, "Lock"));
}

void WriteState(const std::string& key, CollectionState state) {
  SaveManager& save = SaveManager::Instance();
  save.SetString(kFile, key, std::string(eng::EnumName(state)));
  // Written out at each change, so an unlock does not wait for a later save.
  save.Save(kFile);
}

bool IsOpenedOrNew(CollectionState s) {
  return s == CollectionState::New || s == CollectionState::Unlock;
}

}  // namespace

CollectionManager& CollectionManager::Instance() {
  // Has to be asked before Instance, which creates the manager; afterwards the answer would be
  // true in both cases and the table would not load.
  const bool fresh = !eng::Singleton<CollectionManager>::Exists();
  CollectionManager& m = eng::Singleton<CollectionManager>::Instance(false);
  if (fresh) m.Initialized();
  return m;
}

void CollectionManager::Initialized() {
  const eng::JsonValue* table = JsonManager::Instance().Load("Collection");
  // Without the table the three members stay empty arrays, so the getters still return something
  // that can be walked.
  if (!table) return;
  _arrayMiniCharaInfos = (*table)["MiniChara"];
  _arrayStillInfos = (*table)["Still"];
  _arraySpecialInfos = (*table)["Special"];
}

CollectionState CollectionManager::GetMiniCharaState(MiniChara mini) {
  return ReadState(Key(SaveKey::Collection::MiniCharaState, mini));
}

void CollectionManager::SaveMiniCharaState(MiniChara mini, CollectionState state) {
  WriteState(Key(SaveKey::Collection::MiniCharaState, mini), state);
}

CollectionState CollectionManager::GetStillState(Still still) {
  return ReadState(Key(SaveKey::Collection::StillState, still));
}

void CollectionManager::SaveStillState(Still still, CollectionState state) {
  WriteState(Key(SaveKey::Collection::StillState, still), state);
}

bool CollectionManager::IsAlready(CollectionSpecialContent content) {
  return SaveManager::Instance().GetBool(kFile, Key(SaveKey::Collection::IsAlready, content),
                                         false);
}

void CollectionManager::SaveIsAlready(CollectionSpecialContent content, bool already) {
  SaveManager& save = SaveManager::Instance();
  save.SetBool(kFile, Key(SaveKey::Collection::IsAlready, content), already);
  save.Save(kFile);
}

void CollectionManager::UnlockMiniChara() {
  const MiniChara mini = collection_rules::MiniCharaForBranch(StoryManager::GetNowStoryBranch());
  // Only Lock turns into New, so an entry the player has already opened does not get its mark
  // back.
  if (GetMiniCharaState(mini) == CollectionState::Lock)
    SaveMiniCharaState(mini, CollectionState::New);
}

void CollectionManager::UnlockStill(StoryBranch readStoryBranch) {
  const auto still =
      collection_rules::StillForRead(readStoryBranch, StoryManager::GetNowStoryBranch());
  // No still for this branch, or one unlocked before, ends here without a write or a notice.
  if (!still || GetStillState(*still) != CollectionState::Lock) return;
  SaveStillState(*still, CollectionState::New);
  // Reached only when End1 itself leaves Lock, so reading the ending again does not set EndRoll
  // back to New.
  if (*still == Still::End1) SaveStillState(Still::EndRoll, CollectionState::New);
  MessageCenter::Instance().PostNotification(nullptr, kTabBadgeNotice);
}

int CollectionManager::GetMiniCharaCompleteCount() {
  int n = 0;
  for (auto& [mini, name] : eng::EnumEntries<MiniChara>())
    n += IsOpenedOrNew(GetMiniCharaState(mini));
  return n;
}

int CollectionManager::GetStillCompleteCount() {
  int n = 0;
  for (auto& [still, name] : eng::EnumEntries<Still>()) {
    // None is no picture, and the two special stills stay out of the total, though
    // IsThereStillNewState does look at them.
    if (still == Still::None || still == Still::NelkoSpecial || still == Still::YorinSpecial)
      continue;
    n += IsOpenedOrNew(GetStillState(still));
  }
  return n;
}

bool CollectionManager::IsThereMiniCharaNewState() {
  for (auto& [mini, name] : eng::EnumEntries<MiniChara>())
    if (GetMiniCharaState(mini) == CollectionState::New) return true;
  return false;
}

bool CollectionManager::IsThereStillNewState() {
  for (auto& [still, name] : eng::EnumEntries<Still>())
    if (still != Still::None && GetStillState(still) == CollectionState::New) return true;
  return false;
}

// The value lives in the instance, so the first call may create the manager and load its table.
eng::ObservableValue<bool>& CollectionManager::SpecialStoryBadgeProperty() {
  return Instance()._specialStoryBadge;
}
