// Walks the cells of a story file as the story player and the home tutorial read them: a cell
// with choices waits for an answer, a jump goes on at cell 0 of its chapter, every other cell is
// shown. Jumps that would go round for ever without a cell to show end the chapter instead.
#pragma once

#include <functional>

#include "engine/core/json.h"

class CellReader {
 public:
  enum class Kind { Ordinary, Choice, Jump };
  static Kind KindOf(const eng::JsonValue& cell);

  struct Step {
    enum class What { Cell, Choice, End } what = What::End;
    int chapter = 0;
    int index = 0;
    const eng::JsonValue* cell = nullptr;
  };

  // `story` is the whole file: an array of chapters. `onJumpFrom` hears the chapter left by each
  // jump (the player marks it read).
  CellReader(const eng::JsonValue& story, int chapter) : _story(&story), _chapter(chapter) {}

  // The cell at `index` of the current chapter, following jumps.
  Step At(int index, const std::function<void(int chapter)>& onJumpFrom = {});
  // Moves to the start of another chapter (an answered choice); `At(0)` shows it.
  void SetChapter(int chapter) { _chapter = chapter; }
  int chapter() const { return _chapter; }
  const eng::JsonValue& Cells() const { return (*_story)[static_cast<size_t>(_chapter)]; }
  // Whether a cell from `index` to the end of the chapter holds a choice.
  bool HasChoiceFrom(int index) const;

 private:
  const eng::JsonValue* _story;
  int _chapter;
};
