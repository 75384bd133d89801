/*
 * Lists the shell's component types for the registry and connects the sound volumes of the
 * settings to the storage layer. The two functions do not depend on each other.
 */
#include "framework/screens/shell_components.h"

#include "engine/scene/registry.h"
#include "framework/app_services/common_manager.h"
#include "framework/app_services/name_input_field.h"
#include "framework/app_services/option_dialog.h"
#include "framework/app_services/share_toast.h"
#include "framework/framework_hooks.h"
#include "framework/screens/screen_base.h"
#include "framework/screens/screen_fade.h"
#include "framework/screens/screen_manager.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/resolution_manager.h"
#include "framework/ui/ui_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/storage_hooks.h"

// A new shell component that templates are to use needs its own line here.
void RegisterShellComponents(eng::ComponentRegistry& registry) {
  registry.Add<ScreenBase>();
  registry.Add<ScreenFade>();
  registry.Add<ScreenManager>();
  registry.Add<Screens>();
  registry.Add<Main>();
  registry.Add<UIManager>();
  registry.Add<BaseUI>();
  registry.Add<ResolutionManager>();
  registry.Add<CommonManager>();
  registry.Add<OptionDialog>();
  registry.Add<NameInputField>();
  registry.Add<ShareToast>();
}

void InstallShell() {
  // The hook asks CommonManager at each call instead of keeping a number, so a changed setting
  // counts from the next query on.
  StorageHooks::Get().volumeOf = [](Sounds kind) {
    switch (kind) {
      case Sounds::SE:
        return CommonManager::GetSEVolume();
      case Sounds::Voice:
        return CommonManager::GetVoiceVolume();
      // Every kind other than SE and Voice takes the music volume, including kinds added later.
      default:
        return CommonManager::GetBgmVolume();
    }
  };
}
