/*
 * Keeps one episode row in step with its branch: title, face sprite and whether it takes taps.
 * Enabling the row binds the tap once, reads the saved unlock state and subscribes to notices; the
 * notices and the saved state end in ShowState, the one place that locks or opens the row.
 */
#include "story/episodes/story_ep_button.h"

#include "engine/scene/object.h"
#include "framework/common/common.h"
#include "storage/assets/file_manager.h"
#include "storage/audio/sound_keys.h"
#include "story/player/story_screen.h"
#include "story/progress/episode_titles.h"
#include "story/progress/story_manager.h"
#include "story/prologue/prologue_screen.h"
#include "story/story_hooks.h"

std::string StoryEpButton::Title(StoryBranch branch, bool* named) {
  if (named) *named = false;
  if (const EpisodeTitle* row = FindEpisodeTitle(branch)) {
    // The prologue and the tutorial have a table title but do not count as named.
    if (named) *named = branch != StoryBranch::Prologue && branch != StoryBranch::tutorial;
    return row->title;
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
  // Must come before the state check: a locked row skips the title there but still picks its face
  // by _isImageNo2, which this call sets.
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
  if (ToInt(_storyBranch) > ToInt(StoryBranch::End4)) return;
  _txtTitle->SetText(Title(_storyBranch, &_isImageNo2));
}

void StoryEpButton::ShowState(bool unlocked) {
  _btnEpisode->SetInteractable(unlocked);
  if (unlocked) {
    SetButtonTitle();
  } else {
    _txtTitle->SetText("");
  }
  if (_storyBranch == StoryBranch::Prologue) return;
  // Specials keep their template title but take the face rule like every row.
  const bool named = _isImageNo2 || ToInt(_storyBranch) > ToInt(StoryBranch::End4);
  // A named locked row asks for button_story_2_lock, an open 30% row for button_story_3.
  const std::string face =
      std::string("button_story_") + (named ? "2" : "3") + (unlocked ? "" : "_lock");
  eng::AtlasPtr atlas = FileManager::Instance().GetSpriteAtlas("SpriteAtlas/Story");
  if (auto* img = _btnEpisode->object().GetComponent<eng::ui::Image>(); img && atlas)
    img->SetSprite(atlas->GetSprite(face));
}

void StoryEpButton::CheckStoryUnlockState() {
  ShowState(StoryManager::IsUnlockStory(_storyBranch));
}

// Story::Show posts this on release builds too, so it is the list's ordinary refresh.
void StoryEpButton::DebugNoticeNormal(const Notification&) {
  CheckStoryUnlockState();
  if (auto* img = _btnEpisode->object().GetComponent<eng::ui::Image>()) img->SetNativeSize();
}
void StoryEpButton::DebugNoticeAllLock(const Notification&) {
  // The prologue stays open: every save has read it.
  ShowState(_storyBranch == StoryBranch::Prologue);
}
void StoryEpButton::DebugNoticeAllOpen(const Notification&) {
  ShowState(true);
}

void StoryEpButton::Replay() {
  if (_storyBranch == StoryBranch::Prologue) {
    PrologueScreen::Create(true, {});
  } else if (StoryScreen* s = StoryScreen::CreateStoryScreen()) {
    // Plays as a replay and never beside a running player; 2.5 s to black, 1 s held, 0.5 s to
    // reveal.
    s->Init(_storyBranch, true, false, {}, {}, 2.5f, 1, 0.5f);
    if (auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas"))
      s->object().SetParent(&canvas->object(), false);
  }
  StoryHooks::PlaySEOneShot(SoundKeys::SE_UI_BUTTON);
}
