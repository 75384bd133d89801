// The developer's button column of the title and main scenes: a DEBUG toggle that folds the column
// open and shut, the two data resets, and openers of the other debug tools and the backend's own
// dialogs. Debug builds only; elsewhere the whole column is removed as it wakes.
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

class DebugButtons : public eng::Component {
  ENG_COMPONENT(DebugButtons, eng::Component)

 public:
  static constexpr std::string_view kOpenLabel = "DEBUG";
  static constexpr std::string_view kCloseLabel = "Close";

  void Awake() override;
  void Start() override;
  void UpdateTutorialButton();
  // Shows or hides the column's foldable children, as the toggle does.
  void Toggle();
  // Wipe the saves (and, for the full reset, the preferences too) and start again at the title.
  static bool TestDataReset(bool keepPreferences);

 private:
  void SetLabel(eng::ui::Button& button, std::string_view text);

  eng::Ref<eng::ui::Button> _btnOpen;
  eng::Ref<eng::ui::Button> _btnTestDataReset;
  eng::Ref<eng::ui::Button> _btnTestPlayDataReset;
  eng::Ref<eng::ui::Button> _btnDialogList;
  eng::Ref<eng::ui::Button> _btnInheritance;
  eng::Ref<eng::ui::Button> _btnUserDataInfo;
  eng::Ref<eng::ui::Button> _btnPravikUpdate;
  eng::Ref<eng::ui::Button> _btnDateChange;
  eng::Ref<eng::ui::Button> _btnGiftDialog;
  eng::Ref<eng::ui::Button> _btnNotice;
  eng::Ref<eng::ui::Button> _btnTutorialSwitch;
  eng::Ref<eng::ui::Button> _btnExportCacheFilesJson;
  ENG_FIELDS(_btnOpen, _btnTestDataReset, _btnTestPlayDataReset, _btnDialogList, _btnInheritance,
             _btnUserDataInfo, _btnPravikUpdate, _btnDateChange, _btnGiftDialog, _btnNotice,
             _btnTutorialSwitch, _btnExportCacheFilesJson)
  bool _alive = false;
};
