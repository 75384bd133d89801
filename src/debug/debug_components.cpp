/*
 * Connects the debug tools to the rest of the program. RegisterDebugComponents adds their
 * component types to the registry and sets the build steps of two generic dialogs, which take
 * effect only in a debug build. InstallDebugTools hands over to the overlay and passes its result
 * back.
 */
#include "debug/debug_components.h"

#include "debug/collection_state_debug.h"
#include "debug/debug_buttons.h"
#include "debug/debug_date_change.h"
#include "debug/debug_event_start.h"
#include "debug/debug_notice_panel.h"
#include "debug/debug_overlay.h"
#include "debug/debug_pravik_json_update.h"
#include "debug/debug_proto.h"
#include "debug/story_list_debug.h"
#include "debug/story_screen_debug.h"
#include "debug/zarn_dialog_list_dialog.h"
#include "debug/zarn_user_data_dialog.h"
#include "engine/scene/registry.h"
#include "framework/app_services/common_manager.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_name.h"
#include "framework/framework_hooks.h"

void RegisterDebugComponents(eng::ComponentRegistry& registry) {
  registry.Add<CollectionDebugs>();
  registry.Add<CollectionStateDebug>();
  registry.Add<CollectionSpecialStateDebug>();
  registry.Add<DebugButtons>();
  registry.Add<DebugDateChange>();
  registry.Add<DebugEventStart>();
  registry.Add<DebugNoticePanel>();
  registry.Add<DebugOverlay>();
  registry.Add<DebugPravikJsonUpdate>();
  registry.Add<DebugProto>();
  registry.Add<StoryListDebug>();
  registry.Add<StoryScreenDebug>();
  registry.Add<ZarnDialogListDialog>();
  registry.Add<ZarnUserDataDialog>();
  registry.Add<ZarnUserDataAddButton>();
  // Entries are keyed by the dialog name's numeric value, and assigning one replaces whatever was
  // set for that dialog before.
  auto& behaviours = FrameworkHooks::Get().dialogBehaviours;
  // Opened from the dialog list too, so outside a debug build these dialogs stay plain.
  behaviours[static_cast<int>(Dialog::Name::DebugDateChange)] = {
      [](CustomDialogManager& dialog) {
        if (!CommonManager::IsDebugBuild()) return;
        // The parts can be null when their template isn't instantiated. SetDialog runs only after
        // CreateParts has set the dialog manager.
        if (auto* parts = DebugDateChange::CreateParts(&dialog, dialog.ImgDialogBase()))
          parts->SetDialog();
      },
      false};
  behaviours[static_cast<int>(Dialog::Name::DebugPravikJsonUpdate)] = {
      [](CustomDialogManager& dialog) {
        if (CommonManager::IsDebugBuild()) DebugPravikJsonUpdate::Attach(dialog);
      },
      false};
}

bool InstallDebugTools() {
  return DebugOverlay::Install();
}
