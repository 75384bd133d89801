// The shared routines as tables: colours from text, distinct random numbers, the kana checks,
// the duration text, text splitting and measuring, and the text flash.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/common/colors.h"
#include "framework/common/common.h"
#include "framework/dialog/dialog_name.h"
#include "framework/routines/string_extension.h"
#include "framework/routines/utility.h"

TEST(StringExtensionTest, ReadsSixAndEightDigitCodesAndRefusesTheRest) {
  struct Case {
    const char* text;
    eng::Color color;
    bool warns;
  };
  // Each pair of hex digits is one channel divided by 255, and six digits leave alpha at 1. In
  // "#00000080" the fourth pair is alpha, 0x80 / 255 or about 0.5. The refused rows cover a bad
  // digit, a missing "#", no digits and the three-digit short form. They come back with every
  // channel 0, alpha included, so a refused code is transparent, not opaque black.
  const Case cases[] = {
      {"#ff0000", {1, 0, 0, 1}, false},
      {"#FF63A1", {1, 0x63 / 255.f, 0xa1 / 255.f, 1}, false},
      {"#00000080", {0, 0, 0, 0x80 / 255.f}, false},
      {"#ff00zz", {0, 0, 0, 0}, true},
      {"ff0000", {0, 0, 0, 0}, true},
      {"#", {0, 0, 0, 0}, true},
      {"#fff", {0, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The list is new for each row, so the count checked below belongs to this text alone.
    std::vector<std::string> warnings;
    auto sub = eng::SubscribeLog([&](eng::LogLevel level, std::string_view text) {
      if (level == eng::LogLevel::Warning) warnings.emplace_back(text);
    });
    EXPECT_EQ(StringExtension::ToColor(c.text), c.color);
    // This has to be an ASSERT: the next check reads warnings[0], which exists only when the count
    // is right.
    ASSERT_EQ(warnings.size(), c.warns ? 1u : 0u);
    if (c.warns) {
      EXPECT_EQ(warnings[0], std::string("Unknown color code... ") + c.text);
    }
  }
  EXPECT_EQ(Colors::MypageMenu, StringExtension::ToColor("#434656"));
  EXPECT_EQ(Colors::DialogBody.a, 1);
}

TEST(CommonTest, RandomNumbersAreDistinctAndCoverTheRange) {
  eng::Engine engine{eng::Platform{}};
  for (int seed : {1, 2, 3}) {
    eng::Random::Seed(seed);
    // Ten draws from a range of ten values must use each value once. Sorted, they have to equal 1
    // to 10, which shows at once that nothing repeats and that both bounds are included.
    std::vector<int> all = Common::GetRandNumbers(1, 10, 10);
    std::vector<int> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(10);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(sorted, expected);
  }
  EXPECT_EQ(Common::GetRandNumbers(5, 5, 1), std::vector<int>{5});
  // The range 3 to 4 holds two values, so a request for five gives two numbers and neither repeats
  // nor fails.
  EXPECT_EQ(Common::GetRandNumbers(3, 4, 5).size(), 2u) << "the pool runs out";
  eng::Random::Seed(9);
  auto a = Common::GetRandNumbers(0, 99, 5);
  eng::Random::Seed(9);
  EXPECT_EQ(Common::GetRandNumbers(0, 99, 5), a) << "the game's seeded random source";
}

TEST(CommonTest, NameChecks) {
  struct Case {
    const char* text;
    bool kana, name, eiSuuji;
  };
  // Half-width kana and the long vowel mark count as kana. "Haruネ" tells the first two checks
  // apart: a name may mix Latin letters with kana. Digits, kanji and a space spoil a name. The
  // third check takes lower-case letters with digits but refuses a capital, and it is the only one
  // that refuses empty text.
  const Case cases[] = {
      {"ハルネ", true, true, false},    {"ﾊﾙﾈ", true, true, false},
      {"はるね", true, true, false},    {"ハルー", true, true, false},
      {"", true, true, false},          {"ハル2", false, false, false},
      {"Haruネ", false, true, false},   {"春音", false, false, false},
      {"haru01", false, false, true},   {"Haru01", false, false, false},
      {"ハル ネ", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Common::IsHiraganaOrKatakana(c.text), c.kana);
    EXPECT_EQ(Common::IsNameValidate(c.text), c.name);
    EXPECT_EQ(Common::IsEiSuuji(c.text), c.eiSuuji);
  }
}

TEST(CommonTest, DurationText) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Zero seconds are dropped once there is a larger unit, so 60 gives only minutes, but hours
  // always bring the minutes along, even 0. For example 3661 is 3600 + 60 + 1 and shows all three
  // parts. The space stands only before the seconds unit.
  const Case cases[] = {
      {0, "0 秒"},
      {59, "59 秒"},
      {60, "1分"},
      {61, "1分1 秒"},
      {3600, "1時間0分"},
      {3661, "1時間1分1 秒"},
      {7322, "2時間2分2 秒"},
      {36000, "10時間0分"},
  };
  // The call takes a number of seconds and returns text, the reverse of what its name suggests.
  for (const Case& c : cases)
    EXPECT_EQ(Common::ConvertHMSToSeconds(c.seconds), c.text) << c.seconds;
}

TEST(CommonTest, EnumNamesBothWays) {
  EXPECT_EQ(Common::ConvertEnumToName<Dialog::Name>(89), "DataResetItemUseConfirm");
  // A number without a name gives an empty optional, so callers must check before using the
  // result.
  EXPECT_EQ(Common::ConvertEnumToName<Dialog::Name>(90), std::nullopt);
  EXPECT_EQ(Common::ConvertNameToEnum<Dialog::Name>("credit"), Dialog::Name::Credit);
  EXPECT_EQ(static_cast<int>(Common::ConvertIntToEnum<Dialog::Name>(60)), 60);
}

TEST(UtilityTest, SplittingAndMeasuringText) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Utility::SubstringAtCount("abcdefg", 3, "\n"), (V{"abc\n", "def\n", "g"}));
  // Lengths are counted in characters, not bytes: each of these kana takes three bytes in UTF-8.
  // The separator is added only where more text follows, so the last piece has none even when it
  // is full.
  EXPECT_EQ(Utility::SubstringAtCount("あいうえおか", 3, "/"), (V{"あいう/", "えおか"}));
  EXPECT_EQ(Utility::SubstringAtCount("", 3, "/"), V{});
  // The longest row is "abcd". The "\r" before "\n" is part of the line break; counted as text it
  // would make 5.
  EXPECT_EQ(Utility::GetRowMaxLength("ab\nabcd\r\na"), 4);
  EXPECT_EQ(Utility::GetRowMaxLength("ボスのなまえ"), 6);
  EXPECT_EQ(Utility::GetRowMaxLength("ab\rabc"), 3);
  EXPECT_EQ(Utility::GetRowMaxLength(""), 0);
}

TEST(UtilityTest, TextFlashEndsInTheColourItHad) {
  eng::Engine engine{eng::Platform{}};
  auto* text = eng::CreateObject("Hint")->AddComponent<eng::ui::Text>();
  eng::Color before{0.3f, 0.3f, 0.3f, 1};
  text->SetColor(before);
  Utility::TextFlash(*text, {1, 0, 0, 1}, 3);
  std::vector<bool> red;
  // Forty frames at 1/60 s are about 0.67 s, long enough for the flash to finish before the final
  // colour is compared.
  for (int i = 0; i < 40; ++i) {
    engine.Frame(1.0 / 60);
    red.push_back(text->color() == eng::Color{1, 0, 0, 1});
  }
  EXPECT_EQ(text->color(), before);
  // Three red spells of about 0.1 s each.
  int spells = 0;
  // Counts the frames where red begins, meaning red now and not in the frame before. Red, red,
  // plain, red would give 2. The i == 0 test keeps the first frame from reading before the start
  // of the list.
  for (size_t i = 0; i < red.size(); ++i) spells += red[i] && (i == 0 || !red[i - 1]);
  EXPECT_EQ(spells, 3);
}
