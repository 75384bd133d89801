// The result of an ending: its number, title and still revealed in a slow white fade, then the
// follow-up dialogs (a review prompt on the first and on the last new ending, the offer to share
// for a fever megaphone) and a blinking tap prompt; a tap hands back to the story player. The
// first End1 plays the end roll before it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/anim/routine.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "story/progress/story_branch.h"

class EndResultScreen : public eng::Component {
  ENG_COMPONENT(EndResultScreen, eng::Component)
 public:
  using Action = std::function<void()>;
  static constexpr const char* DIALOG_KEY_ENJOY = "Enjoy";
  static constexpr const char* DIALOG_KEY_REVIEW = "Review";
  static constexpr const char* DIALOG_KEY_MAIL = "Mail";
  static constexpr const char* DIALOG_KEY_CLEAR = "Clear";

  static EndResultScreen* Create(eng::Object* parent);
  void Init(StoryBranch ending, bool isReplay);
  void OnOpeningAction(Action a) { _onOpeningAction = std::move(a); }
  void OnCloseAction(Action a) { _onCloseAction = std::move(a); }

  static std::string Title(StoryBranch ending);
  static std::string ShareText(StoryBranch ending);
  // The dialogs queued for this screen, in the order they may open.
  bool IsQueued(const std::string& key) const { return _actionsDialog.count(key) > 0; }

  void Start() override;

 private:
  eng::Routine Opening();
  eng::Routine ResultSequence();
  eng::Routine TapPrompt();
  eng::ui::Image* PromptPlate() const;
  void RunDialog(const std::string& key);
  void NextStep();
  void Share();
  void Close();
  int Number() const;

  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  eng::Ref<eng::ui::Text> _txtEndNumber, _txtEndTitle, _txtTapToStart;
  eng::Ref<eng::ui::Image> _imgStill, _imgFade, _imgLine;
  eng::Ref<eng::ui::Button> _btnScreen;
  eng::Ref<eng::Object> _endrollParent;
  ENG_FIELDS(_canvasGroup, _txtEndNumber, _txtEndTitle, _txtTapToStart, _imgStill, _imgFade,
             _imgLine, _btnScreen, _endrollParent)

  StoryBranch _storyBranch = StoryBranch::End1;
  bool _isReplay = false;
  bool _isShowEndRoll = false;
  bool _closing = false;
  Action _onOpeningAction, _onCloseAction;
  std::map<std::string, Action> _actionsDialog;
};
