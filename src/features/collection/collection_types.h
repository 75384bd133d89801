// The album's enums. Their member names are stored in the collection save file and named in the
// collection table, so they stay exactly as they are.
#pragma once

#include "engine/core/enum.h"

enum class CollectionState { None = 0, Lock = 1, New = 2, Unlock = 3 };
enum class MiniChara { Lv1, Lv2, Lv3, Lv4, Lv5, Lv6A, Lv6B, Lv7Aa, Lv7Ab, Lv7Ba, Lv7Bb };
enum class Still {
  None,
  Lv2,
  Lv5,
  Lv7Aa,
  Lv7Ab,
  Lv7Ba,
  Lv7Bb,
  End1,
  End2,
  End3,
  End4,
  EndRoll,
  NelkoSpecial,
  YorinSpecial
};
enum class CollectionSpecialState { None = 0, Lock = 1, Unlock = 2 };
enum class CollectionSpecialContent { NelkoSpecialStory, YorinSpecialStory, ProductionMemo };
enum class CollectionType { MiniChara, Still };
enum class CollectionActiveTab { MiniChara, Still, Special };

ENG_ENUM(CollectionState, None, Lock, New, Unlock)
ENG_ENUM(MiniChara, Lv1, Lv2, Lv3, Lv4, Lv5, Lv6A, Lv6B, Lv7Aa, Lv7Ab, Lv7Ba, Lv7Bb)
ENG_ENUM(Still, None, Lv2, Lv5, Lv7Aa, Lv7Ab, Lv7Ba, Lv7Bb, End1, End2, End3, End4, EndRoll,
         NelkoSpecial, YorinSpecial)
ENG_ENUM(CollectionSpecialState, None, Lock, Unlock)
ENG_ENUM(CollectionSpecialContent, NelkoSpecialStory, YorinSpecialStory, ProductionMemo)
ENG_ENUM(CollectionType, MiniChara, Still)
ENG_ENUM(CollectionActiveTab, MiniChara, Still, Special)
