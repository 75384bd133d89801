// What quests count and which list they belong to. A QuestKey's name is the condition name of the
// quests that watch it: a counter's save key, or the name of a condition routine.
#pragma once

#include "engine/core/enum.h"

enum class QuestKey {
  None = -1,
  LoginDayCount = 0,
  BalloonTapCount = 1,
  HighLowPlayCount = 2,
  GetTankExpHour = 3,
  ShareCount = 4,
  StoryClearCount = 5,
  RetryCount = 6,
  MiniCharaComplete = 7,
  StillComplete = 8,
  DailyBalloonTapCount = 9,
  DailyCallOutCount = 10,
  DailyMovieRewardGetCount = 11,
  AllDailyQuestClear = 12,
};

ENG_ENUM(QuestKey, None, LoginDayCount, BalloonTapCount, HighLowPlayCount, GetTankExpHour,
         ShareCount, StoryClearCount, RetryCount, MiniCharaComplete, StillComplete,
         DailyBalloonTapCount, DailyCallOutCount, DailyMovieRewardGetCount, AllDailyQuestClear)

enum class QuestType { Main = 0, Daily = 1 };

ENG_ENUM(QuestType, Main, Daily)
