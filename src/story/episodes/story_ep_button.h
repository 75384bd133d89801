// One row of the episode list: the episode's title and face, replayable once unlocked.
#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/messaging/message_center.h"
#include "story/progress/story_branch.h"

class StoryEpButton : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(StoryEpButton, eng::Component)
  ENG_NOTIFICATIONS(StoryEpButton, DebugNoticeNormal, DebugNoticeAllLock, DebugNoticeAllOpen)
 public:
  // The row's title by branch, and whether it is a named episode (a wide face).
  static std::string Title(StoryBranch branch, bool* named = nullptr);
  eng::ui::Button* Button() const { return _btnEpisode.get(); }
  StoryBranch Branch() const { return _storyBranch; }
  void SetButtonTitle();
  void CheckStoryUnlockState();

  void DebugNoticeNormal(const Notification& n);
  void DebugNoticeAllLock(const Notification& n);
  void DebugNoticeAllOpen(const Notification& n);
  void OnEnable() override;

 private:
  void ShowState(bool unlocked);
  void Replay();

  eng::Ref<eng::ui::Button> _btnEpisode;
  eng::Ref<eng::ui::Text> _txtTitle;
  StoryBranch _storyBranch = StoryBranch::Prologue;
  ENG_FIELDS(_btnEpisode, _txtTitle, _storyBranch)

  bool _isImageNo2 = false;
  bool _bound = false;
};
