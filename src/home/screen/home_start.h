// How the home screen starts by the saved story position: the new game (name, prologue, first
// episode, tutorial), the tutorial resumed, the episode left in the middle of the tutorial, or
// normal play; and the hand-over to the tutorial and back.
#pragma once

class Home;
class HomeTutorialBase;

class HomeStart {
 public:
  explicit HomeStart(Home& home) : h(home) {}

  void StartBySavedBranch();
  HomeTutorialBase* StartTutorial();
  void OnTutorialFinished();
  void EndTutorial();

 private:
  void NewGame();
  void ShowInterruptionDialog();

  Home& h;
  HomeTutorialBase* _tutorial = nullptr;
};
