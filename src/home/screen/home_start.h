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
  // From the tutorial's making to the end of its last episode, whatever the saved flag says (the
  // debug switch flips that flag at any time).
  bool TutorialUnderway() const { return _tutorialUnderway; }

 private:
  void NewGame();
  void ShowInterruptionDialog();

  Home& h;
  HomeTutorialBase* _tutorial = nullptr;
  bool _tutorialUnderway = false;
};
