#include "story/episodes/story_ep_button.h"

#include <array>

#include "engine/scene/object.h"
#include "framework/common/common.h"
#include "storage/assets/file_manager.h"
#include "storage/audio/sound_keys.h"
#include "story/player/story_screen.h"
#include "story/progress/story_manager.h"
#include "story/prologue/prologue_screen.h"
#include "story/story_hooks.h"

namespace {

using B = StoryBranch;

struct Row {
  B branch;
  const char* title;
};
constexpr std::array<Row, 19> kTitles = {{
    {B::Prologue, "プロローグ"},
    {B::Lv01, "ベルモーラ館へようこそ"},
    {B::tutorial, "チュートリアル"},
    {B::Lv02_0, "ベルモーラ館の新入り"},
    {B::Lv03_0, "ジャージは戦闘服！"},
    {B::Lv04_0, "噂のエプロン男子"},
    {B::Lv05_0, "とりあえずカップルコーデ"},
    {B::Lv06A_0, "犬にも衣装というけれど"},
    {B::Lv06B_0, "白帯スタートです"},
    {B::Lv07A_0, "プロポーズに気をつけて"},
    {B::Lv07Aa_0, "断る"},
    {B::Lv07Ab_0, "受け入れる"},
    {B::Lv07B_0, "有能執事と私の事情"},
    {B::Lv07Ba_0, "使う"},
    {B::Lv07Bb_0, "使わない"},
    {B::End1, "恋愛結婚のススメ"},
    {B::End2, "かわいい主人の飼い方"},
    {B::End3, "両手にわんにゃん"},
    {B::End4, "かわいい主人の愛し方"},
}};

}  // namespace

std::string StoryEpButton::Title(StoryBranch branch, bool* named) {
  if (named) *named = false;
  for (const Row& r : kTitles) {
    if (r.title && r.branch == branch) {
      if (named) *named = branch != B::Prologue && branch != B::tutorial;
      return r.title;
    }
  }
  const std::string name(eng::EnumName(branch));
  if (name.ends_with("_30")) return "30%";
  if (name.ends_with("_60")) return "60%";
  return "";
}

void StoryEpButton::OnEnable() {
  if (!_bound) {
    _bound = true;
    _btnEpisode->OnClick(this, [this] { Replay(); });
  }
  SetButtonTitle();
  CheckStoryUnlockState();
  auto& mc = MessageCenter::Instance();
  mc.AddObserver(this, "DebugNoticeNormal");
  if (StoryHooks::IsDebugBuild()) {
    mc.AddObserver(this, "DebugNoticeAllLock");
    mc.AddObserver(this, "DebugNoticeAllOpen");
  }
}

void StoryEpButton::SetButtonTitle() {
  if (ToInt(_storyBranch) > ToInt(B::End4)) return;
  _txtTitle->SetText(Title(_storyBranch, &_isImageNo2));
}

void StoryEpButton::ShowState(bool unlocked) {
  _btnEpisode->SetInteractable(unlocked);
  if (unlocked) {
    SetButtonTitle();
  } else {
    _txtTitle->SetText("");
  }
  if (_storyBranch == B::Prologue) return;
  // Specials keep their template title but take the face rule like every row.
  const bool named = _isImageNo2 || ToInt(_storyBranch) > ToInt(B::End4);
  const std::string face =
      std::string("button_story_") + (named ? "2" : "3") + (unlocked ? "" : "_lock");
  eng::AtlasPtr atlas = FileManager::Instance().GetSpriteAtlas("SpriteAtlas/Story");
  if (auto* img = _btnEpisode->object().GetComponent<eng::ui::Image>(); img && atlas)
    img->SetSprite(atlas->GetSprite(face));
}

void StoryEpButton::CheckStoryUnlockState() {
  ShowState(StoryManager::IsUnlockStory(_storyBranch));
}

void StoryEpButton::DebugNoticeNormal(const Notification&) {
  CheckStoryUnlockState();
  if (auto* img = _btnEpisode->object().GetComponent<eng::ui::Image>()) img->SetNativeSize();
}
void StoryEpButton::DebugNoticeAllLock(const Notification&) {
  // The prologue stays open: every save has read it.
  ShowState(_storyBranch == B::Prologue);
}
void StoryEpButton::DebugNoticeAllOpen(const Notification&) {
  ShowState(true);
}

void StoryEpButton::Replay() {
  if (_storyBranch == B::Prologue) {
    PrologueScreen::Create(true, {});
  } else if (StoryScreen* s = StoryScreen::CreateStoryScreen()) {
    s->Init(_storyBranch, true, false, {}, {}, 2.5f, 1, 0.5f);
    if (auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas"))
      s->object().SetParent(&canvas->object(), false);
  }
  StoryHooks::PlaySEOneShot(SoundKeys::SE_UI_BUTTON);
}
