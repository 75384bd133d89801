// The home's plain rules as tables: where the gauge stops and what its text reads, the EXP a
// level-up carries, the notifications left behind, the call-out gauge's size and the tank clock.
#include <gtest/gtest.h>

#include "home/exp/exp_manager.h"
#include "home/exp/gauge_rules.h"
#include "home/exp/mini_chara_type.h"
#include "home/player/notification_schedule.h"
#include "home/taps/support_tap.h"

namespace {

// Dereferences the parse result directly, so the text has to be one that Parse accepts; the tests
// pass "2025-04-01 12:00:00" style literals.
DateTime At(const char* text) {
  return *DateTime::Parse(text);
}

// The first three rows form a chain: the exp stays 500 while each row starts from the fill where
// the one before came to rest. That is how a queued gain is meant to be played, one PlanGauge call
// per leg until queue comes back false.
TEST(GaugeRules, StopsAtEachMarkAndTheLevelsEnd) {
  struct Row {
    float fill;
    int exp;
    StoryLevel level;
    bool queue, levelUp;
    float rest;
    const char* text;
  } rows[] = {
      // Level 2 (600): a gain to 500 from 0.2 stops at 0.3, then at 0.65, then rests.
      {0.2f, 500, StoryLevel::Lv2, true, false, 0.3f, "180/180"},
      {0.3f, 500, StoryLevel::Lv2, true, false, 0.65f, "390/390"},
      {0.65f, 500, StoryLevel::Lv2, false, false, 500 / 600.0f, "500/600"},
      // Below the first mark the text counts towards it.
      {0.0f, 60, StoryLevel::Lv2, false, false, 0.1f, "60/180"},
      // Level 3 (940) past its last mark: a level-up at the full gauge.
      {0.65f, 970, StoryLevel::Lv3, true, true, 1.0f, "940/940"},
      // The tutorial's level fills and carries but queues nothing.
      {0.5f, 40, StoryLevel::Lv1, false, true, 1.0f, "36/36"},
      {0.0f, 12, StoryLevel::Lv1, false, false, 12 / 36.0f, "12/36"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.fill << " " << r.exp);
    const GaugePlan p = PlanGauge(r.fill, r.exp, r.level);
    EXPECT_EQ(p.queue, r.queue);
    EXPECT_EQ(p.levelUp, r.levelUp);
    EXPECT_FLOAT_EQ(p.fill, r.rest);
    // While a mark lies ahead the text's denominator is that mark's share of the level, 0.3 * 600
    // = 180 or 0.65 * 600 = 390; past the last mark it is the whole 600. At a level-up the
    // numerator is capped, so 970 reads 940/940.
    EXPECT_EQ(ExpCountText(p.numerator, p.denominator), r.text);
  }
}

TEST(GaugeRules, AFillSavedOnAMarkDoesNotPassItAgain) {
  // The saved fill is single precision; 0.3f lies above 0.3 in double precision.
  for (float mark : kGaugeMarks) {
    // One EXP past the mark, 181 for 0.3, makes the target lie just beyond the saved fill, which
    // is where a second stop at the same mark would show.
    const int exp = static_cast<int>(mark * 600) + 1;
    const GaugePlan p = PlanGauge(mark, exp, StoryLevel::Lv2);
    // Queueing towards a later mark would be fine, so only a queued stop at the starting mark
    // itself fails. Such a plan would leave the fill unchanged and repeat without end.
    EXPECT_FALSE(p.queue && p.fill == mark) << mark;
  }
  // Here the EXP equals the mark exactly (180 / 600 and 390 / 600), so nothing is left to fill and
  // no further leg may be queued.
  EXPECT_FALSE(PlanGauge(0.3f, 180, StoryLevel::Lv2).queue);
  EXPECT_FALSE(PlanGauge(0.65f, 390, StoryLevel::Lv2).queue);
}

TEST(GaugeRules, SmallGainsAreDrawnAtOnceAndTheEndReadsFull) {
  EXPECT_TRUE(PlanGauge(0.1f, 64, StoryLevel::Lv2).instant);  // 0.1067 - 0.1 < 0.01
  // 72 / 600 is 0.12, which is 0.02 above the fill and over the 0.01 limit, so this gain is
  // animated.
  EXPECT_FALSE(PlanGauge(0.1f, 72, StoryLevel::Lv2).instant);
  EXPECT_TRUE(PlanGauge(0.5f, 60, StoryLevel::Lv2).instant);  // below the fill: at once
  // At Clear the gauge goes straight to full, without resting at 0.3 or 0.65 on the way from 0.2.
  const GaugePlan clear = PlanGauge(0.2f, 999, StoryLevel::Clear);
  EXPECT_TRUE(clear.clear);
  EXPECT_FLOAT_EQ(clear.fill, 1);
}

// The carry is the EXP minus the level's need and never below zero: 970 - 940 leaves 30 and 48 -
// 36 leaves 12, while 100 of 940 leaves 0 rather than a negative amount.
TEST(GaugeRules, ALevelUpCarriesTheSurplusOnly) {
  EXPECT_EQ(CarryExp(970, StoryLevel::Lv3), 30);
  EXPECT_EQ(CarryExp(940, StoryLevel::Lv3), 0);
  EXPECT_EQ(CarryExp(100, StoryLevel::Lv3), 0);
  EXPECT_EQ(CarryExp(48, StoryLevel::Lv1), 12);
}

TEST(NotificationSchedule, RegularCallsByDayAndHour) {
  // Without a backend hour the defaults apply, which the rows show as 19:00 on weekdays and 18:00
  // at the weekend.
  auto none = [](int) { return kNoBackendHour; };
  auto first = [](int) { return 0; };
  struct Row {
    const char* now;
    std::function<int(int)> hour;
    std::vector<const char*> fires;
  } rows[] = {
      // Saturday 17:30: today 18:00, Sunday 18:00, next Saturday 18:00.
      {"2025-04-05 17:30:00",
       none,
       {"2025-04-05 18:00:00", "2025-04-06 18:00:00", "2025-04-12 18:00:00"}},
      {"2025-04-05 18:00:00", none, {"2025-04-06 18:00:00", "2025-04-12 18:00:00"}},
      // Tuesday, the backend's weekday hour 9 and weekend hour 10; Wednesday and next Tuesday.
      {"2025-04-01 12:00:00",
       [](int i) { return i == 0 ? 9 : 10; },
       {"2025-04-02 09:00:00", "2025-04-08 09:00:00"}},
      // An hour outside the day leaves the default.
      {"2025-04-01 12:00:00",
       [](int) { return 24; },
       {"2025-04-01 19:00:00", "2025-04-02 19:00:00", "2025-04-08 19:00:00"}},
      {"2025-04-01 12:00:00",
       [](int) { return -5; },
       {"2025-04-01 19:00:00", "2025-04-02 19:00:00", "2025-04-08 19:00:00"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.now);
    // A call due at this very second is dropped: at 18:00:00 on Saturday the list starts with
    // Sunday, while at 17:30 it still holds today's.
    const auto got = RegularNotices(At(r.now), r.hour, first);
    // Has to stop the test on a mismatch, because the loop below indexes r.fires by the size of
    // got.
    ASSERT_EQ(got.size(), r.fires.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].fire.ToText(), r.fires[i]);
      EXPECT_EQ(got[i].title, "ネルコ");
    }
    EXPECT_EQ(got.back().text, "なぁ忙しい？俺とも遊ばん？");
    // Three notices mean that today's hour is still ahead, and only then is the first one today's,
    // with its own text. With two, the list begins with tomorrow's.
    if (got.size() == 3) {
      EXPECT_EQ(got[0].text, "ボス！なあなあ、俺とも遊んでよ");
    }
  }
}

// Starts from an input that does yield a notice, then breaks one condition at a time and restores
// it before the next, so each refusal has a single cause.
TEST(NotificationSchedule, TankFullOnlyWhenItMakesSense) {
  ExpTankNoticeInput in;
  in.introduced = true;
  in.now = At("2025-04-01 22:30:00");
  in.fullAt = At("2025-04-02 06:00:00");  // emptied at 22:00
  auto pick = [](int) { return 2; };
  ASSERT_TRUE(ExpTankNotice(in, pick));
  EXPECT_EQ(ExpTankNotice(in, pick)->text, "時間になりました。あとで部屋まできてください");
  // The tank fills at 06:00, which still counts as night, so switching night notices off
  // suppresses it.
  in.nightAllowed = false;
  EXPECT_FALSE(ExpTankNotice(in, pick));
  in.nightAllowed = true;
  in.localAllowed = false;
  EXPECT_FALSE(ExpTankNotice(in, pick));
  in.localAllowed = true;
  // The full time must lie strictly ahead; a tank that fills at this moment gets no notice.
  in.now = in.fullAt;
  EXPECT_FALSE(ExpTankNotice(in, pick));
  in.now = At("2025-04-01 22:30:00");
  in.introduced = false;
  EXPECT_FALSE(ExpTankNotice(in, pick));
}

TEST(SupportTap, TheTemplatesMaxInItsPeriodOtherwiseFifteen) {
  const DateTime now = At("2025-04-01 12:00:00");
  // Left without braces so that each row can append its own max. The period ends exactly at now,
  // so the row expecting 30 also shows that the end is inclusive.
  const std::string period =
      R"("start_datetime":"2025-04-01 00:00:00","end_datetime":"2025-04-01 12:00:00")";
  struct Row {
    std::string text;
    int max;
  } rows[] = {
      {"", 15},
      {"{" + period + R"(,"max":30})", 30},
      {R"({"start_datetime":"2025-04-02 00:00:00","end_datetime":"2025-04-03 00:00:00","max":30})",
       15},
      {"{" + period + R"(,"max":0})", 15},
      {"{" + period + R"(,"max":-3})", 15},
      {"{" + period + "}", 15},
      {"{" + period + R"(,"max":"many"})", 15},
      {"not json", 15},
      {"[30]", 15},
  };
  // A max counts only if it is a positive number in an object whose period covers now; zero,
  // negative, text, a missing key, an array or unreadable input all give 15.
  for (const Row& r : rows) EXPECT_EQ(SupportTapMax(r.text, now), r.max) << r.text;
}

TEST(ExpTank, TimerTextUpToEightHours) {
  EXPECT_EQ(ExpTankTimerText(0), "0:00:00");
  EXPECT_EQ(ExpTankTimerText(7 * 3600 + 5 * 60 + 9), "7:05:09");
  EXPECT_EQ(ExpTankTimerText(8 * 3600 - 1), "7:59:59");
  // The switch happens at exactly 28800 seconds; one second less still reads as a time.
  EXPECT_EQ(ExpTankTimerText(8 * 3600), "MAX");
  EXPECT_EQ(ExpTankTimerText(40.0 * 365 * 24 * 3600), "MAX");
}

TEST(MiniCharaStages, BranchesToStagesAndLevelOpenings) {
  EXPECT_EQ(MiniCharaStageOf(StoryBranch::tutorial).type, MiniCharaType::Lv01);
  EXPECT_EQ(MiniCharaStageOf(StoryBranch::TutorialExpTank).type, MiniCharaType::Lv02);
  // The figure trails the branch's number: the opening of level 7 still shows the level 6 figure,
  // and End1 shows a level 7 one.
  EXPECT_EQ(MiniCharaStageOf(StoryBranch::Lv07A_0).type, MiniCharaType::Lv06A);
  EXPECT_EQ(MiniCharaStageOf(StoryBranch::End1).type, MiniCharaType::Lv07Aa);
  EXPECT_TRUE(MiniCharaStageOf(StoryBranch::Special01).unknown);
  EXPECT_EQ(MiniCharaStageOf(StoryBranch::None).type, MiniCharaType::None);
  EXPECT_TRUE(IsLevelOpeningBranch(StoryBranch::Lv07A_0));
  EXPECT_FALSE(IsLevelOpeningBranch(StoryBranch::End1));
  // The _0 ending alone does not make a branch a level opening, as Lv02_0 shows.
  EXPECT_FALSE(IsLevelOpeningBranch(StoryBranch::Lv02_0));
}

}  // namespace
