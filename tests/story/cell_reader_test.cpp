/*
 * Feeds CellReader short stories parsed from JSON, each an array of chapters that are arrays of
 * cells, and checks the kind of step it returns. At takes a cell index in the current chapter and
 * follows a jump inside the call, so the step carries the chapter it landed in. Jumps that loop, a
 * jump out of the story and a missing story must come back as End, or a caller reading on until
 * End would not stop.
 */
#include "story/typewriter/cell_reader.h"

#include <gtest/gtest.h>

namespace {

eng::JsonValue Story(std::string_view text) {
  return *eng::JsonValue::Parse(text);
}

TEST(CellReaderTest, ChoicesWaitJumpsGoOnAndTheEndIsTheEnd) {
  const auto story = Story(R"([
    [{"text":"a"}, {"text":"skipped","choice":[{"title":"x","flags":[1],"next_scene_ids":[1]}]}],
    [{"text":"jump","next_scene_index":2}],
    [{"text":"c"}]
  ])");
  CellReader reader(story, 0);
  EXPECT_EQ(reader.At(0).what, CellReader::Step::What::Cell);
  EXPECT_TRUE(reader.HasChoiceFrom(0));
  auto choice = reader.At(1);
  EXPECT_EQ(choice.what, CellReader::Step::What::Choice);
  reader.SetChapter(1);
  std::vector<int> left;
  // Cell 0 of chapter 1 is a jump, so the callback gets 1, the chapter left, and the step is "c"
  // from chapter 2.
  auto step = reader.At(0, [&](int ch) { left.push_back(ch); });
  EXPECT_EQ(step.what, CellReader::Step::What::Cell);
  EXPECT_EQ(step.chapter, 2);
  EXPECT_EQ((*step.cell)["text"].ToString(), "c");
  EXPECT_EQ(left, std::vector<int>{1});
  EXPECT_FALSE(reader.HasChoiceFrom(0));
  EXPECT_EQ(reader.At(1).what, CellReader::Step::What::End);
}

TEST(CellReaderTest, JumpsThatGoRoundForEverEndTheChapter) {
  const auto story = Story(R"([[{"next_scene_index":1}], [{"next_scene_index":0}]])");
  CellReader reader(story, 0);
  EXPECT_EQ(reader.At(0).what, CellReader::Step::What::End);
  const auto self = Story(R"([[{"next_scene_index":0}]])");
  CellReader selfReader(self, 0);
  EXPECT_EQ(selfReader.At(0).what, CellReader::Step::What::End);
}

TEST(CellReaderTest, MissingStoryOrChapterHasNoCells) {
  const eng::JsonValue missing;
  CellReader reader(missing, 0);
  EXPECT_EQ(reader.At(0).what, CellReader::Step::What::End);
  const auto story = Story(R"([[{"next_scene_index":5}]])");
  CellReader toNowhere(story, 0);
  EXPECT_EQ(toNowhere.At(0).what, CellReader::Step::What::End);
}

}  // namespace
