#include "story/player/story_playback.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "story/progress/story_manager.h"
#include "story/progress/story_rules.h"
#include "story/scenario/event_json_const.h"
#include "story/scenario/pravik_manager.h"
#include "story/scenario/story_info.h"
#include "story/story_hooks.h"

namespace {

namespace K = EventJsonConst;
using B = StoryBranch;

// The guard hangs off the engine, so a new game (a test's restart) starts with none.
struct Guard {
  B playing = B::None;
  const StoryPlayback* owner = nullptr;
};
Guard& TheGuard() {
  return eng::Engine::Current().Global<Guard>();
}

int FirstInt(const eng::JsonValue& list) {
  return static_cast<int>(list[0].ToInt());
}

}  // namespace

StoryPlayback::~StoryPlayback() {
  // However the player goes (its close, a scene change, a return to the title), it frees the
  // way for the next one.
  if (_ownsGuard && eng::Engine::Exists() && TheGuard().owner == this) TheGuard() = {};
}

StoryBranch StoryPlayback::NowPlaying() {
  return TheGuard().playing;
}

bool StoryPlayback::Init(StoryBranch branch, bool isReplay, bool isPlayDouble) {
  Guard& guard = TheGuard();
  if (guard.playing != B::None && !isPlayDouble) {
    eng::LogWarning("すでに" + std::string(eng::EnumName(guard.playing)) + "を再生中なので、" +
                    std::string(eng::EnumName(branch)) +
                    "の再生を阻止。StoryScreenを削除しました。");
    return false;
  }
  guard = {branch, this};
  _ownsGuard = true;
  _branch = branch;
  const StoryPravikInfo info = StoryInfo::GetStoryBranchInfo(branch);
  _file = info.branchName;
  _isReplay = isReplay;
  _story = PravikManager::Instance().GetStoryJson()[_file];
  _reader = CellReader(_story, info.chapter);
  if (!isReplay) StoryManager::SaveInterruptionStoryBranch(branch);
  return true;
}

void StoryPlayback::Start() {
  _progress = 0;
  Show(0, false);
}

void StoryPlayback::MarkRead(int chapter) {
  StoryManager::SaveIsAlreadyReadChapter(_branch, chapter, true);
}

void StoryPlayback::Show(int index, bool skipping) {
  const auto step = _reader.At(index, [this](int left) { MarkRead(left); });
  _progress = step.index;
  switch (step.what) {
    case CellReader::Step::What::Cell:
      if (_listener.cell) _listener.cell(*step.cell, skipping);
      break;
    case CellReader::Step::What::Choice:
      if (_listener.choice) _listener.choice(*step.cell, !skipping);
      break;
    case CellReader::Step::What::End:
      // A chapter without cells (a missing file) shows an empty cell first, as the opening
      // needs something to fade in on; the next tap ends it.
      if (index == 0 && _reader.Cells().Count() == 0) {
        if (_listener.cell) _listener.cell(eng::JsonValue::Object(), skipping);
      } else if (!skipping) {
        EndOfChapter();
      }
      break;
  }
}

void StoryPlayback::Advance() {
  if (_ended) return;
  ++_progress;
  if (static_cast<size_t>(_progress) >= _reader.Cells().Count()) {
    EndOfChapter();
    return;
  }
  Show(_progress, false);
}

bool StoryPlayback::NeedsReplayRouteQuestion() const {
  return _isReplay && story_rules::IsLevel7(_branch);
}

void StoryPlayback::ReadOnReplayRoute(const eng::JsonValue& entry) {
  const int value = FirstInt(entry[K::FLAGS]);
  const B route = story_rules::Level7Route(_branch, value);
  if (route != B::None && _listener.title) _listener.title(route);
  _reader.SetChapter(FirstInt(entry[K::NEXT_SCENE_IDS]));
  Show(0, false);
}

void StoryPlayback::Choose(const eng::JsonValue& entry) {
  const int value = FirstInt(entry[K::FLAGS]);
  MarkRead(_reader.chapter());
  _reader.SetChapter(FirstInt(entry[K::NEXT_SCENE_IDS]));
  if (!_isReplay) {
    StoryManager::SaveChoiceHistory(_branch, value);
    StoryManager::SaveIsAlreadyChoice(_branch, value, true);
    if (story_rules::IsLevel7(_branch)) {
      const B route = story_rules::Level7Route(_branch, value);
      if (route != B::None && _listener.title) _listener.title(route);
      StoryManager::SaveUnlockStory(_branch, true);
      // The route follows from the episode played: replayed after a kill at the end of its
      // route, the saved current branch already stands on that route.
      _branch = StoryManager::GetNextStoryBranch(_branch);
      _file = StoryInfo::GetStoryBranchInfo(_branch).branchName;
    }
  }
  Show(0, false);
}

bool StoryPlayback::CanSkip() const {
  return _isReplay || (StoryManager::IsUnlockStory(_branch) &&
                       StoryManager::IsAlreadyReadChapter(_branch, _reader.chapter()));
}

bool StoryPlayback::SkipToChoice() {
  const size_t count = _reader.Cells().Count();
  for (size_t i = static_cast<size_t>(_progress) + 1; i < count; ++i) {
    const eng::JsonValue& cell = _reader.Cells()[i];
    if (cell[K::CHOICE].Count() > 0) {
      if (_listener.choice) _listener.choice(cell, false);
      _progress = static_cast<int>(i) - 1;
      return true;
    }
    // A jump inside the skipped cells moves on as it would when read.
    if (CellReader::KindOf(cell) == CellReader::Kind::Jump) {
      _progress = static_cast<int>(i);
      Show(static_cast<int>(i), true);
      return SkipToChoice();
    }
    _progress = static_cast<int>(i);
    if (_listener.cell) _listener.cell(cell, true);
  }
  return false;
}

void StoryPlayback::EndOfChapter() {
  if (_loop && !_ended) {
    if (_listener.loop) {
      _listener.loop();
    } else {
      Start();
    }
    return;
  }
  // A late automatic advance or a second tap finds the chapter already ended.
  if (_ended) return;
  _ended = true;
  const bool isEnding = story_rules::IsEnding(_branch);
  if (_branch == B::Lv02_0 && !_isReplay) StoryHooks::EndTutorial();
  if (!_isReplay) {
    // The unlock is saved first: a game killed between these saves never keeps the route, the
    // last chapter or the home branch of an episode without it. Until the close the episode
    // stays recorded as interrupted, so the next start plays it again and saves the rest.
    StoryManager::SaveUnlockStory(_branch, true);
    if (_branch == B::Lv07Aa_0 || _branch == B::Lv07Ab_0 || _branch == B::Lv07Ba_0 ||
        _branch == B::Lv07Bb_0) {
      StoryManager::SaveNowStoryBranch(_branch);
      StoryHooks::UnlockMiniChara();
    }
    MarkRead(_reader.chapter());
    StoryHooks::UnlockStill(_branch);
    StoryManager::SaveHomeStoryBranch(_branch);
  }
  if (_listener.ended) _listener.ended(isEnding);
}

void StoryPlayback::OnClose() {
  StoryManager::ResetInterruptionStoryBranch();
  StoryHooks::UnlockStill(_branch);
  if (_ownsGuard && TheGuard().owner == this) TheGuard() = {};
  _ownsGuard = false;
}

void StoryPlayback::EndingFollowUp() {
  if (_followedUp || _isReplay || !story_rules::IsEnding(_branch)) return;
  _followedUp = true;
  if (!StoryManager::IsStoryAllClear()) StoryHooks::ShowStoryResetDialog(true);
  StoryHooks::AddStoryClearCount(1);
  StoryManager::SaveIsAlreadyShowEndResultg(_branch, true);
  const int n = ToInt(_branch) - ToInt(B::End1) + 1;
  StoryHooks::SendProgressStoryClear("Progress_END" + std::to_string(n) + "_Clear", n);
  StoryHooks::SendProgressStoryClear("Progress_StoryClear", 0);
}
