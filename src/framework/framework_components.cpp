#include "framework/framework_components.h"

#include "engine/scene/registry.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_big_inner_scroll_view.h"
#include "framework/dialog/dialog_pager.h"
#include "framework/messaging/message_center.h"
#include "framework/routines/scroll_content.h"
#include "framework/routines/scroller.h"
#include "framework/ui/base_button.h"
#include "framework/ui/tap_effect.h"

void RegisterFrameworkComponents(eng::ComponentRegistry& registry) {
  registry.Add<MessageCenter>();
  registry.Add<Common>();
  registry.Add<BaseButton>();
  registry.Add<DialogBase>();
  registry.Add<DialogManager>();
  registry.Add<CustomDialogManager>();
  registry.Add<DialogPager>();
  registry.Add<DialogBigInnerScrollView>();
  registry.Add<Scroller>();
  registry.Add<ScrollContent>();
  registry.Add<TapEffect>();
}
