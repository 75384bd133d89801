/*
 * Checks the JSON value type: parsing, lenient reading, building and writing back. Key order is
 * kept throughout, so a parsed text dumps to the same text. Reads of missing or mistyped entries
 * give null, zero or empty results, which lets lookups be chained without tests in between.
 */
#include <gtest/gtest.h>

#include "engine/core/json.h"

namespace eng {
namespace {

TEST(JsonValue, KeepsKeyOrderThroughParseAndDump) {
  auto v = JsonValue::Parse(R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[1,"x",true,null]})");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
  EXPECT_EQ((*v)["alpha"].Keys(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(v->Dump(), R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[1,"x",true,null]})");
}

TEST(JsonValue, MissingAndMistypedReadsAreNullAndZero) {
  auto v = *JsonValue::Parse(R"({"n":5,"s":"text","a":[1]})");
  EXPECT_TRUE(v["missing"].IsNull());
  EXPECT_TRUE(v["missing"]["deeper"][3].IsNull());
  EXPECT_TRUE(v["a"][7].IsNull());
  EXPECT_TRUE(v["n"]["key"].IsNull());
  EXPECT_EQ(v["missing"].ToInt(), 0);
  EXPECT_EQ(v["missing"].ToString(), "");
  EXPECT_FALSE(v["missing"].ToBool());
  EXPECT_EQ(v["s"].ToInt(), 0);
  EXPECT_EQ(v["n"].ToString(), "5");
  EXPECT_DOUBLE_EQ(v["n"].ToDouble(), 5);
  EXPECT_EQ(v["a"].Count(), 1u);
  EXPECT_EQ(v["s"].Count(), 0u);
}

TEST(JsonValue, NumbersKeepTheirKind) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if integers are
  // stored as integers.
  auto v = *JsonValue::Parse(R"({"big":9007199254740993,"f":0.5,"neg":-3})");
  EXPECT_EQ(v["big"].ToInt(), 9007199254740993LL);
  EXPECT_TRUE(v["big"].IsInteger());
  EXPECT_FALSE(v["f"].IsInteger());
  EXPECT_EQ(v["neg"].ToInt(), -3);
  EXPECT_EQ(v.Dump(), R"({"big":9007199254740993,"f":0.5,"neg":-3})");
}

TEST(JsonValue, BadTextGivesTheLineAndNoValue) {
  std::string error;
  // The stray word stands on the third line of the text, counting from 1.
  EXPECT_FALSE(JsonValue::Parse("{\n  \"a\": 1,\n  oops\n}", &error));
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_FALSE(JsonValue::Parse("", &error));
}

TEST(JsonValue, BuildingReplacesInPlaceAndCopiesStayApart) {
  JsonValue v = JsonValue::Object();
  // Setting "b" again changes its value but keeps its first place, ahead of "a".
  v.Set("b", 1).Set("a", "x").Set("b", 2);
  EXPECT_EQ(v.Dump(), R"({"b":2,"a":"x"})");
  JsonValue copy = v;
  copy.Set("c", true);
  EXPECT_FALSE(v.Has("c"));
  // A default-constructed value becomes an array with its first Push.
  JsonValue list;
  list.Push(1).Push(JsonValue::Array());
  EXPECT_EQ(list.Dump(), "[1,[]]");
}

}  // namespace
}  // namespace eng
