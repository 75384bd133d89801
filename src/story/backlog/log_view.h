// The back-log: a window over the story that lists every line of this playback under the
// episode's title, opened from the player's log button.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "story/progress/story_branch.h"

// The window holds the log text itself and hands the whole of it to the text field on each added
// line. Awake clears the log, so lines added before it are lost.
class LogView : public eng::Component {
  ENG_COMPONENT(LogView, eng::Component)
 public:
  static std::string GetTitle(StoryBranch branch);
  void SetTitle(StoryBranch branch);
  // For a title that comes from no story branch.
  void SetTitleText(const std::string& title);
  void AddLog(const std::string& line, const std::string& name);
  void ResetLog();
  // Shows or hides the window and turns its input on or off; opening also scrolls to the newest
  // line.
  void ChangeLogState(bool isDraw);
  bool IsDraw() const { return _isDraw; }
  const std::string& LogText() const { return _log; }

  void Awake() override;

 private:
  void ScrollToBottom();
  void SetUpDebug();

  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  eng::Ref<eng::ui::ScrollRect> _scrollRect;
  eng::Ref<eng::ui::Text> _txtTitle;
  eng::Ref<eng::ui::Text> _txtLog;
  eng::Ref<eng::ui::Button> _btnClose;
  // Optional parts: a slider works only together with its label, and without the title size label
  // none of them is wired.
  eng::OptRef<eng::ui::Text> _debugTextTitleFontSize, _debugTextFontSize, _debugTextLineSpace;
  eng::OptRef<eng::ui::Slider> _debugSliderTitleFontSize, _debugSliderFontSize,
      _debugSliderLineSpace;
  ENG_FIELDS(_canvasGroup, _scrollRect, _txtTitle, _txtLog, _btnClose, _debugTextTitleFontSize,
             _debugTextFontSize, _debugTextLineSpace, _debugSliderTitleFontSize,
             _debugSliderFontSize, _debugSliderLineSpace)

  bool _isDraw = false;
  // Grows with each line until ResetLog empties it.
  std::string _log;
};
