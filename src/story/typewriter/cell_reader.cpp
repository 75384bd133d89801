/*
 * Sorts cells by kind and follows jumps until there is a cell to show, a choice to answer or an
 * end. The chapter reached stays in the reader after `At` returns, and the cell handed back points
 * into the caller's story, which must outlive it.
 */
#include "story/typewriter/cell_reader.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "story/scenario/event_json_const.h"

CellReader::Kind CellReader::KindOf(const eng::JsonValue& cell) {
  // Choices are tested first, so a cell with both choices and a jump waits for the answer.
  if (cell[EventJsonConst::CHOICE].Count() > 0) return Kind::Choice;
  if (cell.Has(EventJsonConst::NEXT_SCENE_INDEX)) return Kind::Jump;
  return Kind::Ordinary;
}

CellReader::Step CellReader::At(int index, const std::function<void(int)>& onJumpFrom) {
  std::set<int> jumpedTo;
  for (;;) {
    const eng::JsonValue& cells = Cells();
    if (index < 0 || static_cast<size_t>(index) >= cells.Count())
      return {Step::What::End, _chapter, index, nullptr};
    const eng::JsonValue& cell = cells[static_cast<size_t>(index)];
    switch (KindOf(cell)) {
      case Kind::Choice:
        return {Step::What::Choice, _chapter, index, &cell};
      case Kind::Ordinary:
        return {Step::What::Cell, _chapter, index, &cell};
      case Kind::Jump: {
        const int target = static_cast<int>(cell[EventJsonConst::NEXT_SCENE_INDEX].ToInt());
        if (onJumpFrom) onJumpFrom(_chapter);
        // Say chapters 3 and 5 open by jumping to each other: from 3, targets 5 and 3 go in, then
        // 5 is refused and the walk ends.
        if (!jumpedTo.insert(target).second) {
          eng::LogWarning("ジャンプが循環しているため章を終了: " + std::to_string(target));
          return {Step::What::End, _chapter, index, nullptr};
        }
        _chapter = target;
        index = 0;
        break;
      }
    }
  }
}

bool CellReader::HasChoiceFrom(int index) const {
  const eng::JsonValue& cells = Cells();
  // A negative index is raised to 0, as the cast would make it huge and skip the loop. Jumps are
  // not followed.
  for (size_t i = static_cast<size_t>(std::max(index, 0)); i < cells.Count(); ++i)
    if (cells[i][EventJsonConst::CHOICE].Count() > 0) return true;
  return false;
}
