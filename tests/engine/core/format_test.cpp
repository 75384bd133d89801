/*
 * Checks the text formatter against tables of pattern, arguments and expected text. The table
 * tests pass ready-made arguments to FormatText, while the last test goes through the variadic
 * Format, which converts plain ints, floats and C strings itself. A placeholder that cannot be
 * filled stays in the result as written, so a failure is visible and nothing is thrown.
 */
#include <gtest/gtest.h>

#include "engine/core/format.h"

namespace eng {
namespace {

struct Case {
  const char* pattern;
  std::vector<FormatArg> args;
  const char* expected;
};

TEST(FormatText, FormsTheGameUses) {
  // D pads the digits and leaves the sign out of the count, so -7 with D3 gives -007. A value that
  // rounds to zero loses its sign: -0.001 with F2 gives 0.00. After a comma, a positive width
  // aligns right and a negative one left.
  const Case cases[] = {
      {"{0}", {42LL}, "42"},
      {"{0}と{1}", {std::string("ハル"), 3LL}, "ハルと3"},
      {"{0:#,0}", {1234567LL}, "1,234,567"},
      {"{0:#,0}", {-1234LL}, "-1,234"},
      {"{0:#,0}", {999LL}, "999"},
      {"{0:#,0}", {0LL}, "0"},
      {"{0:#,0}", {1234.5}, "1,235"},  // rounded half away from zero
      {"{1:D2}:{0:D2}", {5LL, 7LL}, "07:05"},
      {"{0:D2}", {123LL}, "123"},
      {"{0:D3}", {-7LL}, "-007"},
      {"{0:F1}", {2.25}, "2.3"},
      {"{0:F1}", {3LL}, "3.0"},
      {"{0:F0}", {2.5}, "3"},
      {"{0:F2}", {-0.001}, "0.00"},
      {"{0:N0}", {1234567.8}, "1,234,568"},
      {"{0:N2}", {1234.5}, "1,234.50"},
      {"{0:0.0}", {7.06}, "7.1"},
      {"{0:#,0.##}", {1234.5}, "1,234.5"},
      {"{0:00}%", {5LL}, "05%"},
      {"{0}", {1.5}, "1.5"},
      {"{0,4}|{1,-3}|", {7LL, 1LL}, "   7|1  |"},
      {"{{0}} {0}", {1LL}, "{0} 1"},
      {"{0:X4}", {255LL}, "00FF"},
  };
  for (auto& c : cases) EXPECT_EQ(FormatText(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(FormatText, KeepsWhatItCannotUse) {
  const Case cases[] = {
      {"{1}", {1LL}, "{1}"},                  // no such argument
      {"{0:Q}", {1LL}, "{0:Q}"},              // unknown format
      {"{x}", {1LL}, "{x}"},                  // not an index
      {"open {0", {1LL}, "open {0"},          // unclosed
      {"{0:D2}", {std::string("ab")}, "ab"},  // text ignores numeric formats
      {"{-1}", {1LL}, "{-1}"},
      {"{0,x}", {1LL}, "{0,x}"},
  };
  for (auto& c : cases) EXPECT_EQ(FormatText(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(FormatText, VariadicFormConvertsArguments) {
  EXPECT_EQ(Format("{0}  ▶   {1}\n{2}を入手しました", 1200, 1205, "ダイヤ"),
            "1200  ▶   1205\nダイヤを入手しました");
  EXPECT_EQ(Format("{0:#,0}", 12000.f), "12,000");
}

}  // namespace
}  // namespace eng
