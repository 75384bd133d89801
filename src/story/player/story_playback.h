// The story player's flow without its pictures: which cell comes next, what a choice records,
// the skip to the next choice, the end of a chapter and what a first play saves. StoryScreen
// drives it from taps and shows what it reports; a replay saves nothing of the story's progress.
#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"
#include "story/progress/story_branch.h"
#include "story/typewriter/cell_reader.h"

class StoryPlayback {
 public:
  struct Listener {
    // An ordinary cell to show; `skipping` while the skip walks past it.
    std::function<void(const eng::JsonValue& cell, bool skipping)> cell;
    // A choice cell: make its buttons; `show` is false while skipping (the skip shows them).
    std::function<void(const eng::JsonValue& cell, bool show)> choice;
    // The chapter is over: the player closes, or opens the ending screen first.
    std::function<void(bool isEnding)> ended;
    // The back-log's title follows a level-7 answer.
    std::function<void(StoryBranch titleOf)> title;
    // The debug tools' loop: the chapter starts over. The listener calls `Start` itself.
    std::function<void()> loop;
  };

  explicit StoryPlayback(Listener listener) : _listener(std::move(listener)) {}
  ~StoryPlayback();
  StoryPlayback(const StoryPlayback&) = delete;
  StoryPlayback& operator=(const StoryPlayback&) = delete;

  // The branch on screen, None when no player plays.
  static StoryBranch NowPlaying();
  // Takes the guard and starts recording the interruption. False: another player plays and
  // this one must go (unless `isPlayDouble`).
  bool Init(StoryBranch branch, bool isReplay, bool isPlayDouble);
  // Shows cell 0 of the episode's chapter.
  void Start();
  // The tap that found its line done: the next cell, or the end of the chapter.
  void Advance();
  // A chosen answer. In a replay of level 7 the caller asks first whether to read on
  // (`NeedsReplayRouteQuestion`) and then calls `ReadOnReplayRoute` or `EndOfChapter`.
  void Choose(const eng::JsonValue& entry);
  bool NeedsReplayRouteQuestion() const;
  void ReadOnReplayRoute(const eng::JsonValue& entry);
  // The skip button: usable in replays and in chapters already read of an unlocked episode.
  bool CanSkip() const;
  bool HasChoiceAhead() const { return _reader.HasChoiceFrom(_progress); }
  // Walks to the next choice and makes its buttons; false when the chapter ran out first.
  bool SkipToChoice();
  // Once per playback: saves a first play's progress and reports the end. While the debug
  // tools loop the chapter, it starts again instead, as often as it ends.
  void EndOfChapter();
  void SetLoop(bool on) { _loop = on; }
  // At the close: the interruption is over and the still is in the album, replays included.
  void OnClose();
  // After an ending's screen and the close, once: the clear count and the reset offer.
  void EndingFollowUp();

  StoryBranch branch() const { return _branch; }
  const std::string& file() const { return _file; }
  int chapter() const { return _reader.chapter(); }
  int progress() const { return _progress; }
  bool isReplay() const { return _isReplay; }
  bool hasEnded() const { return _ended; }

 private:
  void Show(int index, bool skipping);
  void MarkRead(int chapter);

  Listener _listener;
  StoryBranch _branch = StoryBranch::Prologue;
  std::string _file = "Lv01";
  bool _isReplay = false;
  bool _ownsGuard = false;
  bool _ended = false;
  bool _followedUp = false;
  bool _loop = false;
  int _progress = 0;
  eng::JsonValue _story;  // before the reader, which reads it
  CellReader _reader{_story, 0};
};
