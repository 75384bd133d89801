/*
 * Drives the typewriter with hand-picked tick lengths, so its timing is tested without a clock.
 * Start types the first character, Tick the others, and Tap either completes the line, is ignored
 * during the wait or asks to advance. The fixture's callbacks record what was shown and played.
 * The last test covers putting the player's name into lines and speaker labels.
 */
#include "story/typewriter/typewriter.h"

#include <gtest/gtest.h>

#include "story/typewriter/line_text.h"

namespace {

// A sound entry. State 2 plays when the character numbered `timing` is typed; state 1 plays once
// the line is done and needs no timing.
eng::JsonValue Se(int id, int state, int timing = 0) {
  auto v = eng::JsonValue::Object();
  v.Set("se_id", id);
  v.Set("play_state", state);
  v.Set("play_timing", timing);
  return v;
}

class TypewriterTest : public ::testing::Test {
 protected:
  // The callbacks write to members declared below, so none may run while the typewriter is being
  // constructed.
  Typewriter tw{
      {.show = [this](const std::string& s) { shown = s; },
       .delayedEffect = [this] { ++effects; },
       .playSe = [this](const eng::JsonValue& se) { played.push_back(se["se_id"].ToInt()); },
       .glyph = [this](bool moving) { glyphMoving = moving; }}};
  std::string shown;
  int effects = 0;
  std::vector<int64_t> played;
  bool glyphMoving = false;
  static constexpr float kStep = Typewriter::WINDOW_TEXT_SPEED;
};

TEST_F(TypewriterTest, TypesOneCharacterPerStepThenWaitsBeforeTheGlyph) {
  tw.Start("あ", kStep, 0.2f, -1, {});
  EXPECT_EQ(shown, "あ");  // the first step runs at once
  EXPECT_FALSE(tw.IsTyping());
  tw.Start("ネルコだ", kStep, 0.2f, -1, {});
  EXPECT_EQ(shown, "ネ");
  for (int i = 0; i < 3; ++i) tw.Tick(kStep);
  EXPECT_EQ(shown, "ネルコだ");
  EXPECT_FALSE(glyphMoving);
  tw.Tick(kStep);  // the last character's step
  tw.Tick(0.1f);
  EXPECT_EQ(tw.Tap(), Typewriter::TapResult::Ignored);
  // Together with the 0.1 s above this passes the 0.2 s wait, and the following tick then shows
  // the glyph.
  tw.Tick(0.11f);
  tw.Tick(0.01f);
  EXPECT_TRUE(glyphMoving);
  EXPECT_EQ(tw.Tap(), Typewriter::TapResult::Advance);
}

TEST_F(TypewriterTest, TextSpeedSetsTheStep) {
  tw.Start("abcdef", kStep / 2, 0, -1, {});
  // One tick may type several characters: four steps after the one typed by Start make five.
  tw.Tick(kStep * 2);  // four steps at double speed
  EXPECT_EQ(shown, "abcde");
}

TEST_F(TypewriterTest, TapCompletesTheLineAndFiresEverythingPending) {
  // Start and two ticks type three characters, so just sound 1 has played. The effect at 6 and
  // sounds 2 and 3 are left for the tap to fire, once each.
  tw.Start("abcdefgh", kStep, 0.2f, 6, {Se(1, 2, 3), Se(2, 1), Se(3, 2, 7)});
  tw.Tick(kStep);
  tw.Tick(kStep);
  EXPECT_EQ(played, (std::vector<int64_t>{1}));  // reached character 3
  EXPECT_EQ(effects, 0);
  EXPECT_EQ(tw.Tap(), Typewriter::TapResult::Completed);
  EXPECT_EQ(shown, "abcdefgh");
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(played, (std::vector<int64_t>{1, 2, 3}));
  // The tap wait still holds after a completing tap.
  EXPECT_EQ(tw.Tap(), Typewriter::TapResult::Ignored);
  tw.Tick(0.21f);
  tw.Tick(0.01f);
  EXPECT_EQ(tw.Tap(), Typewriter::TapResult::Advance);
  EXPECT_EQ(effects, 1);
}

TEST_F(TypewriterTest, DelayedEffectAndSoundsFireWhileTyping) {
  tw.Start("abcd", kStep, 0, 2, {Se(5, 1), Se(6, 2, 4)});
  tw.Tick(kStep);
  EXPECT_EQ(effects, 1);
  EXPECT_TRUE(played.empty());
  // All four characters are out now, yet sound 5 waits until the last one's step has also passed.
  tw.Tick(kStep * 2);
  EXPECT_EQ(played, (std::vector<int64_t>{6}));
  tw.Tick(kStep);
  tw.Tick(0.01f);
  EXPECT_EQ(played, (std::vector<int64_t>{6, 5}));  // play_state 1 once the line is done
  EXPECT_EQ(tw.Tap(), Typewriter::TapResult::Advance);
}

TEST(LineTextTest, PutsTheNameInOnePass) {
  EXPECT_EQ(line_text::PutPlayerName("ヒロイン、ハルネ！", "ミオ"), "ミオ、ミオ！");
  // A chosen name that holds the marks is not replaced again.
  EXPECT_EQ(line_text::PutPlayerName("おはよう、ヒロイン", "ハルネ"), "おはよう、ハルネ");
  EXPECT_EQ(line_text::PutPlayerName("ヒロインとハルネ", "ヒロインハルネ"),
            "ヒロインハルネとヒロインハルネ");
  // A speaker label is replaced for one of the two marks only; the other stays as written.
  EXPECT_EQ(line_text::PutPlayerNameInSpeaker("ハルネ", "ミオ"), "ハルネ");
  EXPECT_EQ(line_text::PutPlayerNameInSpeaker("ヒロイン", "ミオ"), "ミオ");
}

}  // namespace
