// The developer's list of every generic dialog: one button per definition, numbered from 1 and
// named after its dialog id, that opens that dialog on its own, without its usual opener.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

class ZarnDialogListDialog : public eng::Component {
  ENG_COMPONENT(ZarnDialogListDialog, eng::Component)

 public:
  static constexpr const char* PrefabPath = "Prefabs/Debugs/ZarnDialogListDialog";
  void Awake() override;
  void Start() override;

 private:
  eng::Ref<eng::ui::Button> _btnClose;
  eng::Ref<eng::Object> _dialogs;
  eng::Ref<eng::Object> _prefabListButton;
  ENG_FIELDS(_btnClose, _dialogs, _prefabListButton)
};

class ZarnDialogListDialogCreator {
 public:
  static ZarnDialogListDialog* CreateDialog(eng::Object* parent);
};
