// The calls that the dialogs and UI routines make to pieces wired in by the app: the behaviours of
// later layers' dialogs, the debug switch and the click sounds. Filled in by src/app; until then
// the framework works on its own: no behaviours, no debug buttons, silent clicks.
#pragma once

#include <functional>
#include <map>
#include <string>

class CustomDialogManager;

struct DialogBehaviour {
  // Adds the behaviour's components to the dialog while it is being built.
  std::function<void(CustomDialogManager& dialog)> attach;
  // Registers the dialog for the dialog notifications afterwards.
  bool observesNotifications = false;
};

struct FrameworkHooks {
  // By dialog id (a Dialog::Name value): 4 the debug date change, 7 the gift receipt, 67 the
  // shop's exchange.
  std::map<int, DialogBehaviour> dialogBehaviours;
  // Whether debug buttons and labels show (CommonManager::IsDebugBuild).
  std::function<bool()> isDebugBuild;
  // Plays a sound effect once by resource path ("Sounds/se_ui_button").
  std::function<void(const std::string& path)> playSEOneShot;

  static FrameworkHooks& Get();
};
