/*
 * Connects the title flow to the engine and the framework in one call: its component types go into
 * the registry passed in, and the gift-received behaviour goes into the framework's table under
 * its dialog id.
 */
#include "backend/title_flow_components.h"

#include "backend/gifts/box/gift_dialog.h"
#include "backend/gifts/box/gift_list_parts.h"
#include "backend/gifts/box/gift_received.h"
#include "backend/gifts/box/gift_received_item_parts.h"
#include "backend/gifts/box/present_box.h"
#include "backend/housead/house_ad.h"
#include "backend/notice/notice_web_view.h"
#include "backend/notice/zarn_notice_dialog.h"
#include "backend/scenes/download/zarn_download_scene.h"
#include "backend/scenes/title/zarn_title_scene.h"
#include "backend/transfer/inheritance_dialog.h"
#include "engine/scene/registry.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_name.h"
#include "framework/framework_hooks.h"

// A new component of this flow needs its own Add line here. The behaviour is assigned by index
// instead, so whichever assignment for that dialog id runs last is the one that stays.
void RegisterTitleFlowComponents(eng::ComponentRegistry& registry) {
  registry.Add<ZarnDownloadScene>();
  registry.Add<ZarnTitleScene>();
  registry.Add<InheritanceDialog>();
  registry.Add<GiftDialog>();
  registry.Add<GiftListParts>();
  registry.Add<LocalGiftListParts>();
  registry.Add<GiftReceivedItemParts>();
  registry.Add<PresentBox>();
  registry.Add<HouseAd>();
  registry.Add<HouseAdWallBlock>();
  registry.Add<NoticeWebView>();
  registry.Add<ZarnNoticeDialog>();
  // Dialog 7 shows what was received; its behaviour is found by id while it is built.
  FrameworkHooks::Get().dialogBehaviours[static_cast<int>(Dialog::Name::GiftReceived)] =
      GiftReceived::Behaviour();
}
