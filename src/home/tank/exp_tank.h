// ヨリン's room, the EXP tank: its amounts at this moment (from the retry count, the saved moment
// it was last emptied and the game clock), and the dialogs that show it, confirm a collection
// (plainly or doubled by a rewarded video), pay it out and explain it in three help pages.
#pragma once

#include <functional>
#include <string>

class CustomDialogManager;

class ExpTank {
 public:
  using Action = std::function<void()>;
  static constexpr const char* _dialogName = "ExpTank";
  static constexpr const char* kContentsPrefab = "Prefabs/ExpTank/ExpTankContents";
  static constexpr const char* kHelpPagesPrefab = "Prefabs/ExpTank/ExpTankHelpPages";

  static void ShowDialog();
  static std::string GetDialogTitle();
  static void UpdateGetButton(CustomDialogManager* dialog);
  static void ShowGetExpTankConfirmDialog(CustomDialogManager* beforeDialog,
                                          const Action& closeCallback);
  static void ShowGetExpTankMaxConfirmDialog(CustomDialogManager* beforeDialog,
                                             const Action& closeCallback);
  static void ShowGetExpTankDialog(int rewardExp, int hour, bool isMovie);
  static void ShowHelpDialog(const Action& closeCallback);
  static void NewPage(CustomDialogManager* dialog);
  static void Close();

  static int HelpDialogPage() { return _helpDialogPage; }

 private:
  static void Collect(CustomDialogManager* tankDialog);
  static void ShowConfirm(bool full, CustomDialogManager* beforeDialog,
                          const Action& closeCallback);

  static int _helpDialogPage;
  static int _canGetTankExp;
};
