// The full-size view of a still, opened from its album cell over the dialog canvas; its close
// button removes it.
#pragma once

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "framework/ui/base_button.h"

class CollectionStill : public eng::Component {
  ENG_COMPONENT(CollectionStill, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/Collection/CollectionStill";
  static CollectionStill* CreateDialog(const eng::JsonValue& info);
  void Init(const eng::JsonValue& info);

 private:
  eng::Ref<eng::ui::Image> _imgStill;
  eng::Ref<BaseButton> _btnClose;
  eng::OptRef<eng::Object> _transImgBase;
  ENG_FIELDS(_imgStill, _btnClose, _transImgBase)
  eng::JsonValue _info;
};
