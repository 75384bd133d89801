// The gift box: every gift that waits for the player, server and local gifts in one list, newest
// first, each row with its own receive button, and a button that receives them all. Hosted by the
// present-box screen or opened on its own.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/messaging/message_center.h"

class GiftDialog : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(GiftDialog, eng::Component)
  ENG_NOTIFICATIONS(GiftDialog, GiftReceived, GiftReceivedDialogUpdate)

 public:
  static constexpr const char* PrefabPath = "Prefabs/GiftDialog/GiftDialog";
  void Init();
  void CreateList();
  void ResetList();
  // The panel slides up into place; closing fades the dialog out.
  void ShowAnimation();
  void HideAnimation();
  void GiftReceived(const Notification&);
  void GiftReceivedDialogUpdate(const Notification&);
  eng::Object& RectTrans() { return object(); }
  // Inside the present box: no dimming and no close of its own, as the screen has one.
  void ShowAsScreenPart();
  void Start() override;

 private:
  void ReceiveAll();
  void ReceiveAllContinue();

  eng::Ref<eng::ui::Button> _btnAllReceive;
  eng::Ref<eng::ui::Button> _btnClose;
  eng::Ref<eng::ui::ScrollRect> _scrollRect;
  eng::Ref<eng::Object> _content;
  eng::Ref<eng::ui::Text> _txtEmpty;
  ENG_FIELDS(_btnAllReceive, _btnClose, _scrollRect, _content, _txtEmpty)
};

class GiftDialogCreator {
 public:
  static GiftDialog* CreateDialog(eng::Object* parent);
};
