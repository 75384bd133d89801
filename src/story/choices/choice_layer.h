// The overlay of a choice cell: one button per answer, shown over the story; the chosen one
// blinks, the others fade, and then the player goes on.
#pragma once

#include <functional>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "story/progress/story_branch.h"

class ChoiceButton;

class ChoiceLayer : public eng::Component {
  ENG_COMPONENT(ChoiceLayer, eng::Component)
 public:
  using Action = std::function<void()>;
  void ChangeChoiceState(bool isDraw, bool isRemoveButtons);
  ChoiceButton* AddButton(const eng::JsonValue& choice, Action onClickAction);
  void RemoveAllButton();
  void DisabledAllButton();
  // Puts a button first on screen.
  void MoveToTop(ChoiceButton* button);

  bool IsChoiceWait() const { return _isDraw; }
  bool IsReplay() const { return _isReplay; }
  void SetIsReplay(bool on) { _isReplay = on; }
  bool IsCreateHeartEffect() const { return _isCreateHeartEffect; }
  void SetIsCreateHeartEffect(bool on) { _isCreateHeartEffect = on; }
  void StoyBranch(StoryBranch b) { _storyBranch = b; }

 private:
  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  eng::Ref<eng::Object> _trButtonsParent;
  ENG_FIELDS(_canvasGroup, _trButtonsParent)

  bool _isDraw = false;
  bool _isReplay = false;
  bool _isCreateHeartEffect = false;
  StoryBranch _storyBranch = StoryBranch::Prologue;
};
