#include "story/backlog/log_view.h"

#include <array>
#include <cstdio>

#include "engine/scene/object.h"
#include "storage/audio/sound_keys.h"
#include "story/story_hooks.h"

namespace {

// The level-1 and level-2 episodes echo the game's title: the welcome and the new hand.
constexpr const char* kLv1 = "Lv.1 ベルモーラ館へようこそ";
constexpr const char* kLv2 = "Lv.2 ベルモーラ館の新入り";

struct TitleRow {
  StoryBranch first;
  const char* title;
  bool hasPercents;
};
constexpr std::array<TitleRow, 16> kTitles = {{
    {StoryBranch::Lv02_0, kLv2, true},
    {StoryBranch::Lv03_0, "Lv.3 ジャージは戦闘服！", true},
    {StoryBranch::Lv04_0, "Lv.4 噂のエプロン男子", true},
    {StoryBranch::Lv05_0, "Lv.5 とりあえずカップルコーデ", true},
    {StoryBranch::Lv06A_0, "Lv.6A 犬にも衣装というけれど", true},
    {StoryBranch::Lv06B_0, "Lv.6B 白帯スタートです", true},
    {StoryBranch::Lv07A_0, "Lv.7A プロポーズに気をつけて", false},
    {StoryBranch::Lv07Aa_0, "Lv.7Aa 断る", true},
    {StoryBranch::Lv07Ab_0, "Lv.7Ab 受け入れる", true},
    {StoryBranch::Lv07B_0, "Lv.7B 有能執事と私の事情", false},
    {StoryBranch::Lv07Ba_0, "Lv.7Ba 使う", true},
    {StoryBranch::Lv07Bb_0, "Lv.7Bb 使わない", true},
    {StoryBranch::End1, "エンド1 恋愛結婚のススメ", false},
    {StoryBranch::End2, "エンド2 かわいい主人の飼い方", false},
    {StoryBranch::End3, "エンド3 両手にわんにゃん", false},
    {StoryBranch::End4, "エンド4 かわいい主人の愛し方", false},
}};

}  // namespace

std::string LogView::GetTitle(StoryBranch branch) {
  switch (branch) {
    case StoryBranch::Prologue:
      return "プロローグ";
    case StoryBranch::Lv01:
      return kLv1;
    case StoryBranch::tutorial:
      return "チュートリアル";
    case StoryBranch::Special01:
      return "ネルコの特別ストーリー";
    case StoryBranch::Special02:
      return "ヨリンの特別ストーリー";
    default:
      break;
  }
  for (const TitleRow& row : kTitles) {
    const int step = ToInt(branch) - ToInt(row.first);
    if (step == 0) return row.title;
    if (row.hasPercents && (step == 1 || step == 2))
      return std::string(row.title) + (step == 1 ? " 30%" : " 60%");
  }
  return "";
}

void LogView::SetTitle(StoryBranch branch) {
  SetTitleText(GetTitle(branch));
}
void LogView::SetTitleText(const std::string& title) {
  _txtTitle->SetText(title);
}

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
  const Control controls[] = {
      {_debugSliderTitleFontSize.get(), _debugTextTitleFontSize.get(), "タイトルフォントサイズ:",
       false, [this](float v) { _txtTitle->SetFontSize(static_cast<float>(static_cast<int>(v))); }},
      {_debugSliderFontSize.get(), _debugTextFontSize.get(), "フォントサイズ:", false,
       [this](float v) { _txtLog->SetFontSize(static_cast<float>(static_cast<int>(v))); }},
      {_debugSliderLineSpace.get(), _debugTextLineSpace.get(), "行間:", true,
       [this](float v) { _txtLog->SetLineSpacing(v); }},
  };
  const float starts[] = {_txtTitle->fontSize(), _txtLog->fontSize(), _txtLog->lineSpacing()};
  for (int i = 0; i < 3; ++i) {
    const Control& c = controls[i];
    if (!c.slider || !c.label) continue;
    auto label = [c, spacingText](float v) {
      return std::string(c.caption) +
             (c.spacing ? spacingText(v) : std::to_string(static_cast<int>(v)));
    };
    c.slider->SetValueWithoutNotify(starts[i]);
    c.label->SetText(label(starts[i]));
    c.slider->onValueChanged().AddListener(this, [c, label](float v) {
      c.apply(v);
      c.label->SetText(label(v));
    });
  }
}
