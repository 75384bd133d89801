// The EXP gauge on the home screen: it follows the published EXP, stops at each mark of a level
// and at its end, opens the episode waiting there, carries a level's surplus over, and shows the
// level title, the route hearts and the level-up dialog of a new look.
#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "home/exp/gauge_rules.h"
#include "home/exp/mini_chara_type.h"
#include "story/progress/story_branch.h"

class Home;

class HomeGauge {
 public:
  explicit HomeGauge(Home& home) : h(home) {}

  void ExpPropertySubscribe();
  void UpdateExpGauge();
  void StartStory();
  void RestartStory();
  void ChangeStoryLevel(StoryLevel level);
  void UpdateStoryTitle();
  void UpdateBranchHeart();
  void ConfirmStoryBranch(bool isFirst, StoryBranch branch);
  void ConfirmLevelUPDialog(MiniCharaType type);
  static bool IsPlayYorinRoomTutorial(StoryBranch branch);
  static void SendStoryProgressEvent(StoryBranch branch);

  // An episode from the gauge is starting or playing: EXP waits for its end.
  bool IsStoryPending() const { return _storyPending; }

 private:
  void Settle(const GaugePlan& plan, int exp, StoryLevel level);
  void UpdateExpGaugeCallback(bool isLevelUp, int exp, StoryLevel level);
  void OnGaugeStoryFinished(bool tankTutorial);
  void ResetFullGauge();

  Home& h;
  bool _expSubscription = false;  // subscribed once; it lasts as long as the screen
  eng::TweenHandle _fillTween;
  bool _storyPending = false;
};
