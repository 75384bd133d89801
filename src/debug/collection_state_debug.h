// The album's debug area: one button per tab that steps through the looks a cell can have and
// forces that look onto every cell of its tab, so that locked, new and opened cells can be seen
// without playing the story. Nothing forced is stored. Placed in the album screen's debug area;
// removed as it wakes outside a debug build.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "features/collection/collection_types.h"
#include "framework/ui/base_button.h"

class Collection;

// The state of the mini-character or still button.
class CollectionStateDebug : public eng::Component {
  ENG_COMPONENT(CollectionStateDebug, eng::Component)
  ENG_NO_FIELDS

 public:
  // None with `forceNone`, else the next of None, Lock, New, Unlock; relabels and returns it.
  CollectionState ChangeState(bool forceNone);
  void ApplyText();
  CollectionState State() const { return _collectionState; }

 private:
  CollectionState _collectionState = CollectionState::None;
};

// The state of the special button: None, Lock, Unlock.
class CollectionSpecialStateDebug : public eng::Component {
  ENG_COMPONENT(CollectionSpecialStateDebug, eng::Component)
  ENG_NO_FIELDS

 public:
  CollectionSpecialState ChangeState(bool forceNone);
  void ApplyText();
  CollectionSpecialState State() const { return _collectionSpecialState; }

 private:
  CollectionSpecialState _collectionSpecialState = CollectionSpecialState::None;
};

class CollectionDebugs : public eng::Component {
  ENG_COMPONENT(CollectionDebugs, eng::Component)

 public:
  static constexpr const char* PrefabPath = "Prefabs/Debugs/CollectionDebugs";
  void Awake() override;
  // Every show of the album brings back the stored looks, so the labels go back too.
  void OnEnable() override;

 private:
  void Force(CollectionActiveTab tab);

  eng::Ref<BaseButton> _btnDebugMiniChara, _btnDebugStill, _btnDebugSpecial;
  ENG_FIELDS(_btnDebugMiniChara, _btnDebugStill, _btnDebugSpecial)
  bool _alive = false;
};
