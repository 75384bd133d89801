/*
 * Collects the story's lines in one string and shows it in a scrolling text, with the title set
 * apart. Awake empties the log, wires the close button and sets up the debug sliders. Showing and
 * hiding work through the canvas group alone, so lines can be added while the window is hidden.
 */
#include "story/backlog/log_view.h"

#include <cstdio>

#include "engine/scene/object.h"
#include "storage/audio/sound_keys.h"
#include "story/progress/episode_titles.h"
#include "story/story_hooks.h"

// The two special branches have titles of their own here; all others take the full episode title.
std::string LogView::GetTitle(StoryBranch branch) {
  switch (branch) {
    case StoryBranch::Special01:
      return "ネルコの特別ストーリー";
    case StoryBranch::Special02:
      return "ヨリンの特別ストーリー";
    default:
      return FullEpisodeTitle(branch);
  }
}

void LogView::SetTitle(StoryBranch branch) {
  SetTitleText(GetTitle(branch));
}
void LogView::SetTitleText(const std::string& title) {
  _txtTitle->SetText(title);
}

// A line without a speaker gets no name row, and an empty line adds nothing, not even its name.
// Name "A" with line "Hi" appends "A\nHi\n\n\n", leaving two blank rows before the next entry.
void LogView::AddLog(const std::string& line, const std::string& name) {
  if (line.empty()) return;
  if (!name.empty()) _log += name + "\n";
  _log += line + "\n\n\n";
  _txtLog->SetText(_log);
  ScrollToBottom();
}

void LogView::ResetLog() {
  _log.clear();
  _txtLog->SetText("");
}

void LogView::ChangeLogState(bool isDraw) {
  _isDraw = isDraw;
  // Alpha alone would leave an invisible window that still catches taps, so input is switched
  // along with it.
  _canvasGroup->SetAlpha(isDraw ? 1 : 0);
  _canvasGroup->SetInteractable(isDraw);
  _canvasGroup->SetBlocksRaycasts(isDraw);
  if (isDraw) ScrollToBottom();
}

void LogView::ScrollToBottom() {
  _scrollRect->SetNormalizedPosition({0, 0});
}

void LogView::Awake() {
  ResetLog();
  _btnClose->OnClick(this, [this] {
    ChangeLogState(false);
    StoryHooks::PlaySEOneShot(SoundKeys::SE_UI_CANCEL);
  });
  SetUpDebug();
}

void LogView::SetUpDebug() {
  // The title size label stands for the whole debug panel: without it nothing is set up, and its
  // parent is what gets hidden outside debug builds.
  if (!_debugTextTitleFontSize) return;
  eng::Object* panel = _debugTextTitleFontSize->object().parent();
  if (!StoryHooks::IsDebugBuild()) {
    if (panel) panel->SetActive(false);
    return;
  }
  struct Control {
    eng::ui::Slider* slider;
    eng::ui::Text* label;
    const char* caption;
    bool spacing;
    std::function<void(float)> apply;
  };
  auto spacingText = [](float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return std::string(buf);
  };
  // Font sizes are cut to whole numbers, both applied and shown: 32.8 becomes 32. Line spacing
  // keeps its fraction and shows two decimals.
  const Control controls[] = {
      {_debugSliderTitleFontSize.get(), _debugTextTitleFontSize.get(), "タイトルフォントサイズ:",
       false, [this](float v) { _txtTitle->SetFontSize(static_cast<float>(static_cast<int>(v))); }},
      {_debugSliderFontSize.get(), _debugTextFontSize.get(), "フォントサイズ:", false,
       [this](float v) { _txtLog->SetFontSize(static_cast<float>(static_cast<int>(v))); }},
      {_debugSliderLineSpace.get(), _debugTextLineSpace.get(), "行間:", true,
       [this](float v) { _txtLog->SetLineSpacing(v); }},
  };
  // In the same order as the controls above, since the loop pairs them by index.
  const float starts[] = {_txtTitle->fontSize(), _txtLog->fontSize(), _txtLog->lineSpacing()};
  for (int i = 0; i < 3; ++i) {
    const Control& c = controls[i];
    if (!c.slider || !c.label) continue;
    auto label = [c, spacingText](float v) {
      return std::string(c.caption) +
             (c.spacing ? spacingText(v) : std::to_string(static_cast<int>(v)));
    };
    // Shows the present value without raising a change event.
    c.slider->SetValueWithoutNotify(starts[i]);
    c.label->SetText(label(starts[i]));
    // Captures copies, because the controls array and the label function are gone when the slider
    // moves.
    c.slider->onValueChanged().AddListener(this, [c, label](float v) {
      c.apply(v);
      c.label->SetText(label(v));
    });
  }
}
