// The developer's view of what this device holds: the backend user key, the local item counts and
// the sizes of the save files, with a button per item that drops a test gift into the gift box.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class ZarnUserDataDialog : public eng::Component {
  ENG_COMPONENT(ZarnUserDataDialog, eng::Component)

 public:
  static constexpr const char* PrefabPath = "Prefabs/Debugs/ZarnUserDataDialog";
  void Awake() override;
  void Start() override;
  // The panel's text: the user line, the save files, the server points and the local items.
  static std::string BuildInfo();

 private:
  eng::Ref<eng::ui::Text> _txtUserInfo;
  eng::Ref<eng::ui::Button> _btnClose;
  eng::Ref<eng::Object> _pointAdds;
  eng::Ref<eng::Object> _itemAdds;
  ENG_FIELDS(_txtUserInfo, _btnClose, _pointAdds, _itemAdds)
};

class ZarnUserDataAddButton : public eng::Component {
  ENG_COMPONENT(ZarnUserDataAddButton, eng::Component)

 public:
  static constexpr const char* PrefabPath = "Prefabs/Debugs/ZarnUserDataAddButton";
  // A server point kind, or -1 with a local item.
  void SetView(int enumPoint, int enumItem);
  // Adds one test gift of the button's item (three) or point kind (two).
  void AddTestGift();

 private:
  eng::Ref<eng::ui::Button> _btn;
  eng::Ref<eng::ui::Text> _txtName;
  ENG_FIELDS(_btn, _txtName)
  int _point = -1, _item = -1;
};

class ZarnUserDataDialogCreator {
 public:
  static ZarnUserDataDialog* CreateDialog(eng::Object* parent);
};

class ZarnUserDataAddButtonCreator {
 public:
  static ZarnUserDataAddButton* CreatButton(int enumPoint, int enumItem, eng::Object* parent);
};
