/*
 * Runs PravikManager on a tiny resource folder written afresh for the test, then reads the story
 * and setting tables back through the singleton. The folder and the excused complaint have to be
 * ready before the base SetUp starts the engine, which takes its resource path from the fixture.
 */
#include "story/scenario/pravik_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "story/scenario/story_info.h"
#include "tests/story/story_engine.h"

namespace {

// A small set of exports: every story file is one chapter of one cell, except Lv04, which is
// missing, and Lv05, which does not parse.
class PravikManagerTest : public StoryEngineTest {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    resources =
        std::filesystem::temp_directory_path() / ("velmora-pravik-" + std::to_string(::getpid()));
    std::filesystem::create_directories(resources / "infos/pravik");
    for (const char* name :
         {"Prologue", "Lv01", "tutorial", "Lv02", "Lv03", "Lv06a", "Lv06b", "Lv07a", "Lv07b",
          "End1", "End2", "End3", "End4", "Special01", "Special02"})
      Write(name, R"([[{"text":"a","bg_id":["3","12"]}]])");
    Write("Lv05", "[[{\"text\":");
    // Set before the engine starts, because the log subscriber fails the test on any complaint
    // without this text.
    expectedComplaint = "infos/pravik/Lv05";
    Write("conf_display_name", R"({"2":{"name":"ネルコ"}})");
    StoryEngineTest::SetUp();
  }
  void TearDown() override {
    StoryEngineTest::TearDown();
    std::filesystem::remove_all(resources);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(resources / "infos/pravik" / (name + ".json")) << text;
  }
};

TEST_F(PravikManagerTest, LoadsEveryFileOnceAndCountsBrokenOnesAsMissing) {
  PravikManager& m = PravikManager::Instance();
  EXPECT_TRUE(m.IsLoadCompleted());
  // Fifteen good files plus Lv04 and Lv05, which keep their keys with null values.
  EXPECT_EQ(m.GetStoryJson().Keys().size(), 17u);
  EXPECT_TRUE(m.GetStoryJson()["Lv04"].IsNull());
  EXPECT_TRUE(m.GetStoryJson()["Lv05"].IsNull());
  EXPECT_NE(log.find("読み込み:Lv04失敗"), std::string::npos);
  EXPECT_NE(log.find("読み込み:Lv05失敗"), std::string::npos);
  EXPECT_NE(log.find("読み込み:Lv03成功"), std::string::npos);
  EXPECT_EQ(m.Chapter("Lv04", 0).Count(), 0u);
  // Lv03 has one chapter, so index 7 is out of range and gives an empty chapter, just as the
  // missing Lv04 does.
  EXPECT_EQ(m.Chapter("Lv03", 7).Count(), 0u);
  const auto& cell = m.Chapter("Lv03", 0)[0];
  EXPECT_EQ(cell["bg_id"][0].ToString(), "3");
  EXPECT_EQ(cell["bg_id"][1].ToString(), "12");
  EXPECT_EQ(m.GetSettingJson()["name"]["2"]["name"].ToString(), "ネルコ");
  // Absent tables read as null and give empty lookups.
  EXPECT_EQ(m.GetSettingJson()["bg"]["3"]["file_name"].ToString(), "");
  EXPECT_EQ(&PravikManager::Instance(), &m);
}

}  // namespace
