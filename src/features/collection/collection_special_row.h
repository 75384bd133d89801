// A row of the album's special tab: the two special stories and the creation memo. Every row is
// open to the player and carries a New badge until it has been read once.
#pragma once

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/collection/collection_types.h"
#include "framework/ui/base_button.h"

class CollectionSpecialRow : public eng::Component {
  ENG_COMPONENT(CollectionSpecialRow, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/Collection/CollectionSpecialRow";
  static CollectionSpecialRow* Create(const eng::JsonValue& info, eng::Object* parent);
  void Init(const eng::JsonValue& info);
  // The row's own state (`None`) or the one given.
  void Apply(CollectionSpecialState debugCollectionSpecialState);
  eng::Object* NewBadge() const { return _newBadge.get(); }

 private:
  void OnRead();

  eng::Ref<eng::Object> _lock;
  eng::Ref<eng::ui::Text> _txtLockDescription;
  eng::Ref<eng::Object> _unlock;
  eng::Ref<eng::ui::Image> _imgUnlockBase;
  eng::Ref<eng::ui::Text> _txtTitle;
  eng::OptRef<eng::ui::Image> _imgHeader;
  eng::Ref<eng::ui::Image> _imgItem;
  eng::Ref<eng::ui::Text> _txtDescription;
  eng::Ref<eng::Object> _newBadge;
  eng::Ref<BaseButton> _btnRead;
  ENG_FIELDS(_lock, _txtLockDescription, _unlock, _imgUnlockBase, _txtTitle, _imgHeader, _imgItem,
             _txtDescription, _newBadge, _btnRead)

  eng::JsonValue _info;
  CollectionSpecialState _state = CollectionSpecialState::Lock;
};
