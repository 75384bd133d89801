// The notice dialog: a panel whose "Webview" area shows the backend's notice page. Opening it
// plays the open sound and marks the notices read; its close button takes the page away too.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

class ZarnNoticeDialog : public eng::Component {
  ENG_COMPONENT(ZarnNoticeDialog, eng::Component)

 public:
  static constexpr const char* PrefabPath = "Prefabs/ZarnNoticeDialog";
  static constexpr const char* WebviewTag = "Webview";
  void Start() override;

 private:
  void Close();

  eng::Ref<eng::ui::Button> _btnClose;
  ENG_FIELDS(_btnClose)
};

namespace ZarnNoticeDialogCreator {
// Under `parent`, or under the dialog canvas when it is null.
ZarnNoticeDialog* CreateDialog(eng::Object* parent);
}  // namespace ZarnNoticeDialogCreator
