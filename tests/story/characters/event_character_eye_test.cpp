// The eyes of story characters: the frame table, and the transitions and blinks a player sees,
// drawn with the parts below the eye cut out by its mask and without.
#include <gtest/gtest.h>

#include "engine/render/sprite_mask.h"
#include "story/characters/brelon_eye_setting.h"
#include "story/characters/event_character_eye.h"
#include "story/characters/event_character_graphic.h"
#include "tests/story/characters/character_fixture.h"

namespace story_test {
namespace {

using Names = std::vector<std::string>;

TEST(BrelonEyeSettingTable, OpeningBlinkingAndClosingFrames) {
  // One row of the frame table: the eye to draw, the eye shown before it (empty for none) and the
  // character number, with the opening frames and the blink expected. A blink starts and ends on
  // the eye itself, so eye01 gives 01, 02, 05, 02, 01.
  struct Case {
    const char *eye, *before;
    int character;
    Names first, blink;
  };
  // Opening normally starts from eye05, but from eye06 when that was the eye before, as in the
  // eye03 and eye07 rows. The codes from eye05 up have no blink. An eye06 that follows eye06 has
  // nothing to play, eye08 opens for character 3 but not for character 2, and a name without an
  // eye code yields empty lists.
  const Case cases[] = {
      {"chara01_eye01",
       "chara01_eye03",
       1,
       {"eye05", "eye02", "eye01"},
       {"eye01", "eye02", "eye05", "eye02", "eye01"}},
      {"chara01_eye02",
       "",
       1,
       {"eye05", "eye09", "eye02"},
       {"eye02", "eye09", "eye05", "eye09", "eye02"}},
      {"chara01_eye03",
       "chara01_eye06",
       1,
       {"eye06", "eye04", "eye03"},
       {"eye03", "eye04", "eye05", "eye04", "eye03"}},
      {"chara02_eye04",
       "chara02_eye01",
       2,
       {"eye05", "eye10", "eye04"},
       {"eye04", "eye10", "eye05", "eye10", "eye04"}},
      {"chara01_eye05", "chara01_eye01", 1, {"eye05"}, {}},
      {"chara01_eye06", "chara01_eye01", 1, {"eye06"}, {}},
      {"chara01_eye06", "chara01_eye06", 1, {}, {}},
      {"chara01_eye07", "chara01_eye06", 1, {"eye06", "eye02", "eye07"}, {}},
      {"chara03_eye08", "chara03_eye01", 3, {"eye05", "eye04", "eye08"}, {}},
      {"chara02_eye08", "chara02_eye01", 2, {}, {}},
      {"chara01_eye09", "", 1, {}, {}},
      {"chara01_brow", "", 1, {}, {}},
  };
  for (const Case& c : cases) {
    BrelonEyeSetting s(c.eye, c.before, c.character);
    EXPECT_EQ(s.FirstAnimations(), c.first) << c.eye << " after " << c.before;
    EXPECT_EQ(s.NormalAnimations(), c.blink) << c.eye << " after " << c.before;
  }

  // The frames that the old eye plays before the new face is drawn. For eye01 to eye03 they are 01
  // and 02; the opening of eye03 then supplies 05, 04 and 03, so eye05 is left out here and not
  // shown twice.
  struct Closing {
    const char *before, *next;
    int character;
    Names frames;
  };
  // The next eye matters for eye05 and eye06: changing between these two first opens the eye
  // through 02 and 01, while a change from either to an open eye has no closing frames at all.
  const Closing closings[] = {
      {"chara01_eye01", "chara01_eye03", 1, {"eye01", "eye02"}},
      {"chara01_eye02", "chara01_eye03", 1, {"eye02", "eye09"}},
      {"chara01_eye03", "chara01_eye01", 1, {"eye03", "eye04"}},
      {"chara01_eye04", "chara01_eye01", 1, {"eye04", "eye10"}},
      {"chara01_eye05", "chara01_eye06", 1, {"eye05", "eye02", "eye01", "eye02"}},
      {"chara01_eye05", "chara01_eye03", 1, {}},
      {"chara01_eye06", "chara01_eye05", 1, {"eye05", "eye02", "eye01", "eye02"}},
      {"chara01_eye06", "chara01_eye01", 1, {}},
      {"chara01_eye07", "chara01_eye01", 1, {"eye07", "eye02"}},
      {"chara03_eye08", "chara03_eye01", 3, {"eye08", "eye04"}},
      {"chara01_eye08", "chara01_eye01", 1, {}},
      {"chara01_eye10", "chara01_eye01", 1, {}},
  };
  // The eye being drawn is given as "x" because the closing frames depend on the eye before, the
  // character and the argument of GetLastEyes.
  for (const Closing& c : closings)
    EXPECT_EQ(BrelonEyeSetting("x", c.before, c.character).GetLastEyes(c.next), c.frames)
        << c.before << " to " << c.next;
  EXPECT_EQ(BrelonEyeSetting::FrameSpriteName("chara02_eye01", "eye05"), "chara02_eye05");
}

class StoryEyes : public CharacterScene {
 protected:
  void SetUp() override {
    CharacterScene::SetUp();
    graphic = SlotFromTemplate<EventCharacterGraphic>("EventCharacter");
    ASSERT_NE(graphic, nullptr);
    ASSERT_NE(graphic->Eye(), nullptr);
  }
  void Show(const eng::JsonValue& entry) {
    graphic->SetPatternParts(entry, RendererType::Sprite2D);
  }
  std::string Mouth() { return SpriteNames(*graphic).back(); }
  // The eye square over green: where the mask cuts the green out, black shows through the
  // eye's 20 %. Each eye frame has its own green level (10 per code).
  static eng::test::Rgba EyeOver(int code, bool cut) {
    // For eye01 the eye adds 10 * 0.8 = 8 green. Uncut green below adds 255 * 0.2 = 51, giving 59,
    // and blue is 255 * 0.8 = 204 either way.
    return {0, static_cast<int>(code * 10 * 0.8 + (cut ? 0 : 51)), 204, 255};
  }
  EventCharacterGraphic* graphic = nullptr;
};

TEST_F(StoryEyes, ANewCharacterOpensAtOnceAndBlinksAfterTwoToFiveSeconds) {
  Show(CharacterEntry(1, {1, 101}));
  EXPECT_EQ(EyeShown(*graphic), "chara01_eye01");
  auto changes = WatchEye(*graphic, 5.6);
  // Five entries are the starting eye and the four changes of a single blink.
  ASSERT_EQ(changes.size(), 5u);
  EXPECT_EQ(Shown(changes), (Names{"eye01", "eye02", "eye05", "eye02", "eye01"}))
      << "one blink within the first 5.6 s";
  EXPECT_GE(changes[1].at, 2.0);
  EXPECT_LE(changes[1].at, 5.02);
  // The loop starts at 2 because the gap before entry 1 is the random wait; the later gaps are the
  // 0.08 s for which a blink frame stays.
  for (size_t i = 2; i < changes.size(); ++i)
    EXPECT_NEAR(changes[i].at - changes[i - 1].at, 0.08, 0.015) << i;
  auto* mask = graphic->EyeRenderer()->GetComponent<eng::SpriteMask>();
  EXPECT_EQ(mask->sprite(), graphic->EyeRenderer()->sprite()) << "the mask has the frame's shape";
}

TEST_F(StoryEyes, AChangedEyeClosesTheOldOneBeforeTheFaceIsRedrawn) {
  REQUIRE_GPU();
  Show(CharacterEntry(1, {1, 101}));
  Frames(1);
  Show(CharacterEntry(1, {1, 103}));
  // Closing frames of eye01 on the first drawing (parts below cut), then the redraw, which
  // draws the same renderers again uncut, and the opening frames of eye03.
  struct Step {
    double at;
    int code;
    const char* mouth;
    bool cut;
  };
  // The times lie in the middle of the 0.08 s frames, so a step of rounding cannot move a sample
  // into the next frame. The mouth changes with the third frame, after the two closing frames.
  const Step steps[] = {{0.04, 1, "chara01_mouth_a", true},
                        {0.12, 2, "chara01_mouth_a", true},
                        {0.20, 5, "chara01_mouth_b", false},
                        {0.28, 4, "chara01_mouth_b", false},
                        {0.36, 3, "chara01_mouth_b", false}};
  double now = 0;
  for (const Step& s : steps) {
    // The time runs on from one sample to the next. The small margin keeps the summed 0.01 steps
    // from adding an extra frame when the sum falls just short of the target.
    for (; now < s.at - 1e-6; now += 0.01) engine->Frame(0.01);
    SCOPED_TRACE(s.at);
    EXPECT_EQ(EyeShown(*graphic),
              BrelonEyeSetting::FrameSpriteName(
                  "chara01", s.code < 10 ? "eye0" + std::to_string(s.code) : "eye10"));
    EXPECT_EQ(Mouth(), s.mouth);
    EXPECT_TRUE(eng::test::Near(Middle(), EyeOver(s.code, s.cut)));
  }
  auto blink = WatchEye(*graphic, 5.5);
  EXPECT_EQ(Shown(blink), (Names{"eye03", "eye04", "eye05", "eye04", "eye03"}));
}

TEST_F(StoryEyes, ACharacterClearedWhileItsEyeClosesStaysGone) {
  Show(CharacterEntry(1, {1, 101}));
  Show(CharacterEntry(1, {1, 103}));  // the redraw waits for eye01 to close
  // After 0.05 s the first closing frame is still showing and the redraw is pending. Clearing has
  // to cancel it, or the parts of the second face would appear on an empty graphic.
  Step(0.05);
  Show(nullptr);
  Step(1);
  EXPECT_EQ(graphic->PartsCount(), 0);
  EXPECT_EQ(graphic->object().childCount(), 1) << "only SpecialEffects";
}

TEST_F(StoryEyes, TheSameEyeRedrawsAtOnceAndRestartsItsWait) {
  Show(CharacterEntry(1, {1, 101}));
  // This is just under the shortest wait of 2 s. If the redraw did not restart the wait, a blink
  // could begin 0.1 s into the watch below.
  Step(1.9);
  Show(CharacterEntry(1, {2, 101}));
  // Pattern 2 has red as its second part where pattern 1 has green, so index 1 tells the two
  // drawings apart.
  EXPECT_EQ(SpriteNames(*graphic)[1], "chara01_red") << "redrawn without waiting";
  auto changes = WatchEye(*graphic, 2);
  EXPECT_EQ(changes.size(), 1u) << "no blink in the 2 s after the redraw";
}

TEST_F(StoryEyes, AShadowLastStopsBlinkingAndAStillHasNoEyeFrames) {
  Show(CharacterEntry(1, {1, 101, 900}));
  EXPECT_TRUE(graphic->Eye()->IsOnShadow());
  // Twelve seconds are more than two of the longest waits of 5 s, so a running blink would show up
  // as a second entry.
  EXPECT_EQ(Shown(WatchEye(*graphic, 12, 0.05)), (Names{"eye01"}));
  Show(CharacterEntry(1, {1, 900, 101}));
  EXPECT_FALSE(graphic->Eye()->IsOnShadow()) << "the last part decides";

  Show(CharacterEntry(105, {1}));
  EXPECT_EQ(SpriteNames(*graphic), (Names{"cg_a"}));
  // Longer than the longest wait before a blink, which would have replaced the still picture with
  // an eye frame.
  Step(6);
  EXPECT_EQ(SpriteNames(*graphic), (Names{"cg_a"}));
}

}  // namespace
}  // namespace story_test
