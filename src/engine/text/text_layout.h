// Lays Japanese text out in a box: strict line breaking (no line begins with 。、」ー or a
// small kana), alignment, line spacing, best fit between two sizes and the overflow modes. The
// result is glyph rectangles in the box's own space, which the UI text component draws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/text/fonts.h"

namespace eng {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrap { Wrap, Overflow };
enum class VerticalWrap { Truncate, Overflow };

struct TextSettings {
  float fontSize = 40;    // layout units
  float lineSpacing = 1;  // times the font's line height
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
  VerticalWrap verticalOverflow = VerticalWrap::Truncate;
  bool bestFit = false;  // the largest size from maxSize down to minSize that fits
  float minSize = 10, maxSize = 40;
  FontWeight weight = FontWeight::Regular;
};

struct PlacedGlyph {
  Rect rect;                          // box space: origin at the box's lower left, y up
  const GlyphImage* image = nullptr;  // null when not drawn (no device, blank glyph)
  int index = 0;                      // the character's index in the text (code points)
};

struct TextLine {
  int first = 0, end = 0;         // code point indices
  float width = 0, baseline = 0;  // baseline in box space
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  float fontSize = 0;      // the size used (after best fit)
  Vec2 size;               // width of the widest line, height of all lines
  bool truncated = false;  // lines were dropped at the bottom
  int characters = 0;
};

// `box` is the width and height of the text's rectangle; `pixelsPerUnit` the screen's scale.
TextLayout LayoutText(Fonts& fonts, std::string_view utf8, Vec2 box, const TextSettings& settings,
                      float pixelsPerUnit);
// Where lines may start in the text (code point indices), by ICU's strict Japanese rules; a
// hard break (newline) is marked in `hard`.
std::vector<int> LineBreakOpportunities(const std::u32string& text, std::vector<bool>* hard);
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

// Adds the glyphs of a layout to a draw list, placed by `toWorld` (box space to world) and
// tinted with `color`; only the first `visibleCharacters` show when it is not negative.
void AppendText(DrawList& list, const SortKey& key, const DrawState& base, const TextLayout& layout,
                const Affine& toWorld, Color color, int visibleCharacters = -1);

}  // namespace eng

ENG_ENUM(eng::TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
         LowerLeft, LowerCenter, LowerRight)
ENG_ENUM(eng::HorizontalWrap, Wrap, Overflow)
ENG_ENUM(eng::VerticalWrap, Truncate, Overflow)
ENG_ENUM(eng::FontWeight, Regular, Bold)
