// The short note that tells the player what a share did on this platform: the text is on the
// clipboard and the picture was kept as a file.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

class ShareToast : public eng::Component {
  ENG_COMPONENT(ShareToast, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/Common/ShareToast";
  static void Show(bool withPicture);
  void Start() override;

 private:
  eng::Ref<eng::ui::CanvasGroup> _group;
  eng::Ref<eng::ui::Text> _txtMessage;
  ENG_FIELDS(_group, _txtMessage)
  bool withPicture_ = false;
};
