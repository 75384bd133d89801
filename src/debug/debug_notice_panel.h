// The notice page for the developer: marks the notices read and shows the page in a panel with a
// close button, over the dialog canvas.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

class DebugNoticePanel : public eng::Component {
  ENG_COMPONENT(DebugNoticePanel, eng::Component)

 public:
  static constexpr const char* PrefabPath = "Prefabs/Debugs/DebugNoticePanel";
  static DebugNoticePanel* Create(eng::Object* parent);
  void Start() override;

 private:
  eng::Ref<eng::ui::Button> _btnClose;
  eng::Ref<eng::Object> _area;
  ENG_FIELDS(_btnClose, _area)
};
