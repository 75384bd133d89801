// Japanese text layout: strict line breaking, per-glyph font fallback, alignment, spacing,
// best fit and overflow.
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace eng {
namespace {

// One Fonts object serves every test here, so state it keeps carries over from one test to the
// next. With no graphics device behind it, only measurements can be checked.
Fonts& TestFonts() {
  static Fonts fonts(nullptr);  // measuring only
  return fonts;
}

// A TextLine is a half-open range [first, end) counted in code points. The text passed in must
// therefore be the decoded UTF-32 form; the same numbers used on UTF-8 bytes would cut Japanese
// characters apart.
std::u32string Line(const std::u32string& text, const TextLine& l) {
  return text.substr(l.first, l.end - l.first);
}

TEST(TextBreaking, NoLineStartsWithClosingMarksOrSmallKana) {
  // Texts built so that a greedy break by width alone would put a forbidden mark first.
  const char* texts[] = {
      "今日はいい天気ですね。明日もきっと晴れるでしょう。",
      "「おはよう」「こんにちは」「こんばんは」と言った。",
      "ちょっとだけ、待っててくれる？すぐに戻るから、ね。",
      "スーパーでコーヒーとケーキを買ってきたよー！",
      "きゃっ！びっくりした……もう、やめてよぉ。",
      "（そうなんだ）って思ったの。ほんとだよ？",
  };
  const std::u32string forbiddenStart = U"。、」』）】！？ーぁぃぅぇぉっゃゅょァィゥェォッャュョ…";
  const std::u32string forbiddenEnd = U"「『（【";
  TextSettings s;
  s.fontSize = 40;
  s.verticalOverflow = VerticalWrap::Overflow;
  for (const char* t : texts) {
    std::u32string text = DecodeUtf8(t);
    // Eleven widths, 120 to 520 in steps of 40, which is the font size. Each step moves the break
    // to another character, so the marks get their turn at the edge of a line.
    for (float width = 120; width <= 520; width += 40) {
      TextLayout layout = LayoutText(TestFonts(), t, {width, 1000}, s, 1);
      std::u32string joined;
      for (size_t i = 0; i < layout.lines.size(); ++i) {
        std::u32string line = Line(text, layout.lines[i]);
        // Must stop the test on failure: front() and back() below need a line with at least one
        // character.
        ASSERT_FALSE(line.empty()) << t << " at " << width;
        // The first line is exempt because it starts where the text starts, and no earlier line
        // could take its first mark.
        if (i > 0) {
          EXPECT_EQ(forbiddenStart.find(line.front()), std::u32string::npos)
              << t << " at width " << width << ", line " << i;
        }
        // The last line ends where the text ends, so there is no break after it to judge.
        if (i + 1 < layout.lines.size()) {
          EXPECT_EQ(forbiddenEnd.find(line.back()), std::u32string::npos)
              << t << " at width " << width << ", line " << i;
        }
        // A mark that may not start a line can stay on the one before it and stick out. The
        // allowance is one character at size 40 plus half a unit: at width 120 a line may measure
        // up to 160.5.
        EXPECT_LE(layout.lines[i].width, width + 40.5f) << "at most one held-back mark over";
        joined += line;
      }
      // These texts hold no newlines or spaces, so the lines put end to end must give the text
      // back exactly. A character dropped or repeated at a break shows up here.
      EXPECT_EQ(joined, text) << "every character lands on a line once";
    }
  }
}

TEST(TextBreaking, LatinBreaksBetweenWordsAndNewlinesAlwaysBreak) {
  TextSettings s;
  s.verticalOverflow = VerticalWrap::Overflow;
  std::u32string text = U"Tap the balloon\nto get EXP";
  TextLayout layout = LayoutText(TestFonts(), "Tap the balloon\nto get EXP", {250, 1000}, s, 1);
  std::vector<std::u32string> lines;
  for (auto& l : layout.lines) lines.push_back(Line(text, l));
  // The newline alone gives two lines; the third comes from "Tap the balloon" being wrapped at
  // 250.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 4), U"Tap ");
  EXPECT_EQ(lines.back(), U"to get EXP");
  // The space at a wrap belongs to the line before it, so the next line begins with a word at the
  // left edge.
  for (auto& l : lines) EXPECT_NE(l.front(), U' ');
}

TEST(TextFonts, MissingMarksAndHalfWidthKanaComeFromTheFallbackFont) {
  Fonts& f = TestFonts();
  ASSERT_TRUE(f.ok());
  for (char32_t c : std::u32string(U"あ漢カA、"))
    EXPECT_EQ(f.FaceName(f.FaceFor(c)).substr(0, 5), "Mplus") << uint32_t(c);
  for (char32_t c : std::u32string(U"※←→◆♬〇【】～ｱｶﾞﾅ")) {
    EXPECT_EQ(f.FaceName(f.FaceFor(c)).substr(0, 11), "NotoSansCJK")
        << "U+" << std::hex << uint32_t(c);
    // Advance is measured per unit of font size, so 0.2 means 8 units at size 40. The bound is low
    // enough for narrow half-width kana and still catches a glyph without width.
    EXPECT_GT(f.Advance(c), 0.2f) << "U+" << std::hex << uint32_t(c);
  }
}

// The character is laid out twice, once between two kana and once alone, yet one complaint is
// expected. That count holds only if nothing earlier in the process has already raised the
// complaint, so no other test sharing TestFonts() should use U+1FB00.
TEST(TextFonts, AGlyphNoFontHasIsComplainedAboutOnce) {
  std::vector<std::string> complaints;
  auto token = SubscribeLog([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Complaint) complaints.emplace_back(text);
  });
  Fonts& f = TestFonts();
  TextSettings s;
  TextLayout a = LayoutText(f, "あ\U0001FB00い", {400, 100}, s, 1);
  TextLayout b = LayoutText(f, "\U0001FB00", {400, 100}, s, 1);
  ASSERT_EQ(complaints.size(), 1u);
  EXPECT_NE(complaints[0].find("U+1FB00"), std::string::npos);
  EXPECT_EQ(a.lines.size(), 1u) << "the rest of the text is still laid out";
  // -1 is the answer for a character that no face has, so a caller must check it before using it
  // as a face index.
  EXPECT_EQ(f.FaceFor(U'\U0001FB00'), -1);
}

TEST(TextLayoutBox, AlignmentSpacingFitAndOverflow) {
  Fonts& f = TestFonts();
  const char* text = "ヨリンとネルコのおはなし";  // 12 wide characters
  // The width of one wide character at size 1. Boxes below are built as 40 * em * n + 1, room for
  // exactly n characters at size 40, with the extra unit absorbing rounding.
  float em = f.Advance(U'ヨ');
  TextSettings s;
  s.fontSize = 40;

  s.alignment = TextAnchor::UpperCenter;
  TextLayout one = LayoutText(f, "ネルコ", {600, 100}, s, 1);
  ASSERT_EQ(one.lines.size(), 1u);
  // The box is 600 wide, so its middle is 300. The first and third glyph must lie equally far from
  // it on opposite sides; 4 units are allowed because the two glyph shapes differ.
  EXPECT_NEAR(one.glyphs[0].rect.x + one.glyphs[0].rect.width / 2 - 300,
              -(one.glyphs[2].rect.x + one.glyphs[2].rect.width / 2 - 300), 4)
      << "centred";
  s.alignment = TextAnchor::LowerRight;
  TextLayout right = LayoutText(f, "ネルコ", {600, 100}, s, 1);
  EXPECT_NEAR(right.lines[0].width, one.lines[0].width, 0.01);
  EXPECT_GT(right.glyphs[2].rect.xMax(), 590);
  // y grows upwards, so text at the bottom of the box has the smaller baseline.
  EXPECT_LT(right.lines[0].baseline, one.lines[0].baseline);

  s.alignment = TextAnchor::UpperLeft;
  s.lineSpacing = 1.5f;
  // Room for six of the twelve characters, hence two full lines.
  TextLayout spaced = LayoutText(f, text, {40 * em * 6 + 1, 1000}, s, 1);
  ASSERT_EQ(spaced.lines.size(), 2u);
  EXPECT_NEAR(spaced.lines[0].baseline - spaced.lines[1].baseline,
              (f.ascent() + f.descent()) * 40 * 1.5f, 0.01);

  s.lineSpacing = 1;
  // Four characters a line make three lines, while the height holds exactly two, so the third is
  // dropped and the layout reports it.
  TextLayout cut =
      LayoutText(f, text, {40 * em * 4 + 1, (f.ascent() + f.descent()) * 40 * 2}, s, 1);
  EXPECT_EQ(cut.lines.size(), 2u) << "three lines, two fit";
  EXPECT_TRUE(cut.truncated);
  s.verticalOverflow = VerticalWrap::Overflow;
  // The height of 10 is less than one line, yet with Overflow the height drops nothing.
  TextLayout all = LayoutText(f, text, {40 * em * 4 + 1, 10}, s, 1);
  EXPECT_EQ(all.lines.size(), 3u);

  s.verticalOverflow = VerticalWrap::Truncate;
  s.bestFit = true;
  s.minSize = 10;
  s.maxSize = 60;
  TextLayout fit = LayoutText(f, text, {400, 120}, s, 1);
  EXPECT_FALSE(fit.truncated);
  EXPECT_LE(fit.size.y, 120.5f);
  // Strictly between minSize and maxSize, so the box decided the size and not one of the limits.
  EXPECT_GT(fit.fontSize, 10);
  EXPECT_LT(fit.fontSize, 60);
  // The same text one size larger, with best fit off, has to fail the box. Without this check a
  // fit that stopped far too small would pass too.
  TextLayout bigger = LayoutText(
      f, text, {400, 120},
      [&] {
        TextSettings t = s;
        t.bestFit = false;
        t.fontSize = fit.fontSize + 1;
        return t;
      }(),
      1);
  EXPECT_TRUE(bigger.truncated || bigger.size.y > 120.5f) << "best fit took the largest size";
}

}  // namespace
}  // namespace eng
