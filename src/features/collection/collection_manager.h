// The album's data: the collection table, the unlock state of every mini character and still in
// the collection save file, the unlocks that follow the story, the read flags of the special
// contents and the counts that two quests watch. All state lives in the save file; the manager
// holds only the table and the observable that tells the screen a special content was opened.
#pragma once

#include "engine/core/json.h"
#include "engine/core/observable.h"
#include "engine/scene/component.h"
#include "features/collection/collection_types.h"
#include "story/progress/story_branch.h"

class CollectionManager : public eng::Component {
  ENG_COMPONENT(CollectionManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr const char* kTabBadgeNotice = "UpdateCollectionTabBadge";

  // The current scene's manager, created with the table on first access.
  static CollectionManager& Instance();
  void Initialized();

  const eng::JsonValue& ArrayMiniCharaInfos() const { return _arrayMiniCharaInfos; }
  const eng::JsonValue& ArrayStillInfos() const { return _arrayStillInfos; }
  const eng::JsonValue& ArraySpecialInfos() const { return _arraySpecialInfos; }

  static CollectionState GetMiniCharaState(MiniChara mini);
  static void SaveMiniCharaState(MiniChara mini, CollectionState state);
  static CollectionState GetStillState(Still still);
  static void SaveStillState(Still still, CollectionState state);
  static bool IsAlready(CollectionSpecialContent content);
  static void SaveIsAlready(CollectionSpecialContent content, bool already);

  // The mini character of the current story branch becomes New when it was locked.
  static void UnlockMiniChara();
  // The still of the branch just read becomes New when it was locked (the first ending brings
  // the end roll with it), and the tab badges are told.
  static void UnlockStill(StoryBranch readStoryBranch);

  static int GetMiniCharaCompleteCount();
  // The special stills do not count.
  static int GetStillCompleteCount();
  static bool IsThereMiniCharaNewState();
  static bool IsThereStillNewState();

  // Flipped whenever a special content is opened, only to notify its observers.
  static eng::ObservableValue<bool>& SpecialStoryBadgeProperty();

 private:
  eng::JsonValue _arrayMiniCharaInfos = eng::JsonValue::Array();
  eng::JsonValue _arrayStillInfos = eng::JsonValue::Array();
  eng::JsonValue _arraySpecialInfos = eng::JsonValue::Array();
  eng::ObservableValue<bool> _specialStoryBadge{false};
};
