/*
 * Answers questions about story branches from two constant tables. MiniCharaStageOf scans the rows
 * for a branch's stage and note, and deals with special episodes and unlisted branches after the
 * scan. IsLevelOpeningBranch looks in a separate list, so a new level's first branch has to be
 * entered in both tables.
 */
#include "home/exp/mini_chara_type.h"

#include <algorithm>
#include <array>

namespace {

using B = StoryBranch;
using T = MiniCharaType;

// The note may be handed out as a view because it points to a literal, which lives as long as the
// program.
struct Row {
  B branch;
  T type;
  std::string_view log;
};

// One note per stage, shared by its rows. Each gives the stretch of levels the stage covers, then
// in brackets its theme or its ending.
constexpr std::string_view kLv01 = "◆レベル1を読んでから → 2の発生まで（チュートリアル）";
constexpr std::string_view kLv02 = "◆レベル2 → 3（ボロ）";
constexpr std::string_view kLv03 = "◆レベル3 → 4（ジャージ）";
constexpr std::string_view kLv04 = "◆レベル4 → 5（料理）";
constexpr std::string_view kLv05 = "◆レベル5 → 6（お出かけ）";
constexpr std::string_view kLv06A = "◆レベル6A → 7A（社交ダンス）";
constexpr std::string_view kLv06B = "◆レベル6B → 7B（道着）";
constexpr std::string_view kLv07Aa = "◆レベル7A → 7Aa【ネルコエンド】";
constexpr std::string_view kLv07Ab = "◆レベル7A → 7Ab【ヒモエンド】";
constexpr std::string_view kLv07Ba = "◆レベル7B → 7Ba【一挙両得エンド】";
constexpr std::string_view kLv07Bb = "◆レベル7B → 7Bb【ヨリンエンド】";

// Many branches share a stage. Lv07A_0 and Lv07B_0 still show the level 6 stages, as the enum has
// no member for 7A or 7B before the routes split, and each End branch keeps the stage of its
// route. The scan takes the first match, so a second row for a branch would have no effect.
constexpr std::array kRows{
    Row{B::Prologue, T::Lv01, kLv01},        Row{B::Lv01, T::Lv01, kLv01},
    Row{B::tutorial, T::Lv01, kLv01},        Row{B::Lv02_0, T::Lv02, kLv02},
    Row{B::Lv02_30, T::Lv02, kLv02},         Row{B::Lv02_60, T::Lv02, kLv02},
    Row{B::TutorialExpTank, T::Lv02, kLv02}, Row{B::Lv03_0, T::Lv03, kLv03},
    Row{B::Lv03_30, T::Lv03, kLv03},         Row{B::Lv03_60, T::Lv03, kLv03},
    Row{B::Lv04_0, T::Lv04, kLv04},          Row{B::Lv04_30, T::Lv04, kLv04},
    Row{B::Lv04_60, T::Lv04, kLv04},         Row{B::Lv05_0, T::Lv05, kLv05},
    Row{B::Lv05_30, T::Lv05, kLv05},         Row{B::Lv05_60, T::Lv05, kLv05},
    Row{B::Lv06A_0, T::Lv06A, kLv06A},       Row{B::Lv06A_30, T::Lv06A, kLv06A},
    Row{B::Lv06A_60, T::Lv06A, kLv06A},      Row{B::Lv07A_0, T::Lv06A, kLv06A},
    Row{B::Lv06B_0, T::Lv06B, kLv06B},       Row{B::Lv06B_30, T::Lv06B, kLv06B},
    Row{B::Lv06B_60, T::Lv06B, kLv06B},      Row{B::Lv07B_0, T::Lv06B, kLv06B},
    Row{B::Lv07Aa_0, T::Lv07Aa, kLv07Aa},    Row{B::Lv07Aa_30, T::Lv07Aa, kLv07Aa},
    Row{B::Lv07Aa_60, T::Lv07Aa, kLv07Aa},   Row{B::End1, T::Lv07Aa, kLv07Aa},
    Row{B::Lv07Ab_0, T::Lv07Ab, kLv07Ab},    Row{B::Lv07Ab_30, T::Lv07Ab, kLv07Ab},
    Row{B::Lv07Ab_60, T::Lv07Ab, kLv07Ab},   Row{B::End2, T::Lv07Ab, kLv07Ab},
    Row{B::Lv07Ba_0, T::Lv07Ba, kLv07Ba},    Row{B::Lv07Ba_30, T::Lv07Ba, kLv07Ba},
    Row{B::Lv07Ba_60, T::Lv07Ba, kLv07Ba},   Row{B::End3, T::Lv07Ba, kLv07Ba},
    Row{B::Lv07Bb_0, T::Lv07Bb, kLv07Bb},    Row{B::Lv07Bb_30, T::Lv07Bb, kLv07Bb},
    Row{B::Lv07Bb_60, T::Lv07Bb, kLv07Bb},   Row{B::End4, T::Lv07Bb, kLv07Bb},
};

// Starts at level 3: Lv02_0 is not listed and so does not count as an opening. Lv07A_0 and Lv07B_0
// are listed although the stage does not change there.
constexpr std::array kLevelOpening{B::Lv03_0,  B::Lv04_0,   B::Lv05_0,   B::Lv06A_0,
                                   B::Lv06B_0, B::Lv07A_0,  B::Lv07Aa_0, B::Lv07Ab_0,
                                   B::Lv07B_0, B::Lv07Ba_0, B::Lv07Bb_0};

}  // namespace

MiniCharaStage MiniCharaStageOf(StoryBranch branch) {
  for (const Row& r : kRows)
    if (r.branch == branch) return {r.type, r.log, false};
  // Both this result and the default below have no stage, but only the special episodes set
  // unknown, so a caller can tell them from a branch that is simply not listed.
  if (branch == B::Special01 || branch == B::Special02) return {T::None, {}, true};
  return {};
}

bool IsLevelOpeningBranch(StoryBranch branch) {
  return std::find(kLevelOpening.begin(), kLevelOpening.end(), branch) != kLevelOpening.end();
}
