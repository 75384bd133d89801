// The album's grid cells: a blank frame while locked, the picture once unlocked, with a New mark
// until it is opened. A mini character opens its profile, a still opens full size.
#pragma once

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "features/collection/collection_types.h"
#include "framework/ui/base_button.h"

class CollectionGridLayout : public eng::Component {
  ENG_COMPONENT(CollectionGridLayout, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/Collection/CollectionGridLayout";
  static CollectionGridLayout* Create(const eng::JsonValue& info, CollectionType type,
                                      eng::Object* parent);
  void SetState(CollectionState state) { _collectionState = state; }
  CollectionState GetCollectionState() const { return _collectionState; }
  // The look of the current state.
  void Apply();
  BaseButton* Btn() const { return _btn.get(); }
  eng::ui::Image* ImgUnlock() const { return _imgUnlock.get(); }
  eng::Object* ObjNew() const { return _objNew.get(); }

 private:
  eng::Ref<BaseButton> _btn;
  eng::Ref<eng::ui::Image> _imgFrame, _imgUnlock;
  eng::Ref<eng::Object> _objNew;
  ENG_FIELDS(_btn, _imgFrame, _imgUnlock, _objNew)
  CollectionState _collectionState = CollectionState::Lock;
};

class CollectionMiniCharaGrid : public eng::Component {
  ENG_COMPONENT(CollectionMiniCharaGrid, eng::Component)
  ENG_NO_FIELDS

 public:
  void Init(const eng::JsonValue& info);
  // The stored state (`None`) or the one given, then the look.
  void Apply(CollectionState debugCollectionState);
  CollectionGridLayout& Layout() const;

 private:
  void OnTap();
  eng::JsonValue _info;
  MiniChara _targetMiniChara = MiniChara::Lv1;
};

class CollectionStillGrid : public eng::Component {
  ENG_COMPONENT(CollectionStillGrid, eng::Component)
  ENG_NO_FIELDS

 public:
  void Init(const eng::JsonValue& info);
  // The stored state (`None`) or the one given, then the look.
  void Apply(CollectionState debugCollectionState);
  CollectionGridLayout& Layout() const;

 private:
  void OnTap();
  eng::JsonValue _info;
  Still _targetStill = Still::None;
};
