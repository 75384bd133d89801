// The names of the six save files and of every key kept in them and in the preference storage.
// A stored key is a member's name, optionally followed by parameters, each after "_"; renaming a
// member loses what was saved under the old name.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

// Builds the text keys under which values are stored, from enum members and optional parameters.
// The enums group the members by the place they are meant for, and both forms of GetSaveKey with
// parameters start from the same Name, so a key with parameters begins with the plain key. The
// result is only a string: it does not carry the enum it came from, and SaveManager takes the file
// as a separate argument, so the caller has to pair a key with the right file.
class SaveKey {
 public:
  // SaveManager uses these values as indexes into its list of databases, so they must run from 0
  // without gaps and in the order of its kFiles. The member's name also becomes part of the file's
  // name on disk.
  enum class SaveFileName {
    common = 0,
    player = 1,
    story = 2,
    collection = 3,
    quest = 4,
    // Saved and loaded like the others, and SaveManager::Unzip refuses an archive without this
    // file.
    _dammy = 5
  };
  // Has to equal the number of members above; a new file also needs an entry in SaveManager's
  // kFiles.
  static constexpr int kSaveFileCount = 6;

  // The numbers jump from 3 to 8. Stored keys are made from names, so the gap does not affect
  // them.
  enum class Common {
    datetime = 0,
    zarn_item_no = 1,
    zarn_local_gifts = 2,
    AppLaunch = 3,
    ShopAttentionRead = 8,
    SoundBgmVol = 9,
    SoundSEVol = 10,
    SoundVoiceVol = 11,
    TextSpeedMagnification = 12,
    IsLocalNotice = 13,
    IsMidnightNotice = 14,
    IsVibration = 15,
    IsAgreeTermsOfService = 16,
    DialogBrowsed = 17,
    ShareCount = 18,
    LatestLoginDate = 19,
    LoginDayCount = 20,
    GetLoginBonusLastDate = 21,
    IsShowMovieLoginBonus = 22,
    TimeZone = 23,
    TZARDate = 24,
    TZARTimeSpan = 25,
    TZARTransitionTimeEnd = 26,
    TZARTransitionTimeStart = 27,
  };

  // The member `Name` gives the key "Name"; being in a scoped enum, it does not clash with the
  // private function Name.
  enum class Player {
    Name = 0,
    TutorialProgress = 1,
    IsTutorialFinish = 2,
    IsExpTankTutorialFinish = 3,
    UseItemCount = 4,
    StoryClearCount = 5,
    RetryCount = 6,
    BalloonTapCount = 7,
    HomeTapCurrentCount = 8,
    IsClearEnding = 9,
    DailyBalloonTapCount = 10,
    DailyCallOutCount = 11,
    DailyMovieRewardGetCount = 12,
    LatestGetExpTankDatetime = 13,
    BalloonTimeStamp = 14,
    SerifBalloonCount = 15,
    CallOutBalloonCount = 16,
    IsFever = 17,
    FeverRemainingTime = 18,
    FeverTempExp = 19,
    IsLoginRouletteSuccessfully = 20,
    IsLoginRouletteMovieCompleted = 21,
    IsHighLowFirstTime = 22,
    HighLowMovieInterruptionExp = 23,
    HighLowPlayCount = 24,
    GetTankExpHour = 25,
    LatestMovieRewardFeverMegaphoneDate = 26,
    ChanceTimeWatchCount = 27,
    HeartCount = 28,
    GameOverCount = 29,
    UseHeartCount = 30,
    HeartMaximumRecoverTime = 31,
  };

  enum class Story {
    Exp = 0,
    ExpGaugeAmount = 1,
    ChoiceHistory = 2,
    IsAlreadyChoice = 3,
    StoryBranch = 4,
    IsAlreadyReadChapter = 5,
    InterruptionStoryBranch = 6,
    TankExp = 7,
    IsStoryUnlock = 8,
    HomeStoryBranch = 9,
    IsAlreadySharedEnding = 10,
    IsAlreadyShowEndResult = 11,
  };

  enum class Quest {
    ReceiveDateTime = 0,
    IsDailyReceived = 1,
    QuestClearNotice = 2,
    QuestPerKeyList = 3,
    DailyQuestNoticeCount = 4,
    QuestJsonUpdateVersion = 5,
  };

  enum class Collection { MiniCharaState = 0, StillState = 1, IsAlready = 2 };

  // These have no member in SaveFileName, so they belong to none of the six save files.
  enum class PlayerPrefs {
    zarn_last_read_notices = 0,
    debugDateChange = 1,
    debugDateChangeDateTime = 2,
    debugModeTestServer = 3,
    zarn_inheritance_complete = 4,
    todays = 5,
    tmp_todays = 6,
  };

  // The member's name (its number when it names no member), then "_" and each parameter.
  template <class E>
  static std::string GetSaveKey(E member) {
    return Name(member);
  }
  // Numbers are added in the order given: StoryBranch with {3, 12} gives "StoryBranch_3_12", and
  // -1 gives "StoryBranch_-1". Changing the order or count of parameters makes a different key.
  template <class E>
  static std::string GetSaveKey(E member, std::initializer_list<int> params) {
    std::string key = Name(member);
    for (int p : params) key += "_" + std::to_string(p);
    return key;
  }
  // Texts go in as they are, without escaping, so {"a_b"} and {"a", "b"} lead to the same key. The
  // text "3" also gives the same key as the number 3.
  template <class E>
  static std::string GetSaveKey(E member, std::initializer_list<std::string_view> params) {
    std::string key = Name(member);
    // The brackets matter: += groups from the right, so without them p would be added to the
    // literal "_", which does not compile.
    for (auto p : params) (key += "_") += p;
    return key;
  }

 private:
  template <class E>
  static std::string Name(E member) {
    auto n = eng::EnumName(member);
    // A value such as 5 cast to Common, where 4 to 7 are unused, gives the key "5".
    return n.empty() ? std::to_string(static_cast<int>(member)) : std::string(n);
  }
};

// These lists repeat the members of the enums above in the same order. A member added or renamed
// there has to be changed here too, with the same spelling, as the names end up in stored keys and
// file names.
ENG_ENUM(SaveKey::SaveFileName, common, player, story, collection, quest, _dammy)
ENG_ENUM(SaveKey::Common, datetime, zarn_item_no, zarn_local_gifts, AppLaunch, ShopAttentionRead,
         SoundBgmVol, SoundSEVol, SoundVoiceVol, TextSpeedMagnification, IsLocalNotice,
         IsMidnightNotice, IsVibration, IsAgreeTermsOfService, DialogBrowsed, ShareCount,
         LatestLoginDate, LoginDayCount, GetLoginBonusLastDate, IsShowMovieLoginBonus, TimeZone,
         TZARDate, TZARTimeSpan, TZARTransitionTimeEnd, TZARTransitionTimeStart)
ENG_ENUM(SaveKey::Player, Name, TutorialProgress, IsTutorialFinish, IsExpTankTutorialFinish,
         UseItemCount, StoryClearCount, RetryCount, BalloonTapCount, HomeTapCurrentCount,
         IsClearEnding, DailyBalloonTapCount, DailyCallOutCount, DailyMovieRewardGetCount,
         LatestGetExpTankDatetime, BalloonTimeStamp, SerifBalloonCount, CallOutBalloonCount,
         IsFever, FeverRemainingTime, FeverTempExp, IsLoginRouletteSuccessfully,
         IsLoginRouletteMovieCompleted, IsHighLowFirstTime, HighLowMovieInterruptionExp,
         HighLowPlayCount, GetTankExpHour, LatestMovieRewardFeverMegaphoneDate,
         ChanceTimeWatchCount, HeartCount, GameOverCount, UseHeartCount, HeartMaximumRecoverTime)
ENG_ENUM(SaveKey::Story, Exp, ExpGaugeAmount, ChoiceHistory, IsAlreadyChoice, StoryBranch,
         IsAlreadyReadChapter, InterruptionStoryBranch, TankExp, IsStoryUnlock, HomeStoryBranch,
         IsAlreadySharedEnding, IsAlreadyShowEndResult)
ENG_ENUM(SaveKey::Quest, ReceiveDateTime, IsDailyReceived, QuestClearNotice, QuestPerKeyList,
         DailyQuestNoticeCount, QuestJsonUpdateVersion)
ENG_ENUM(SaveKey::Collection, MiniCharaState, StillState, IsAlready)
ENG_ENUM(SaveKey::PlayerPrefs, zarn_last_read_notices, debugDateChange, debugDateChangeDateTime,
         debugModeTestServer, zarn_inheritance_complete, todays, tmp_todays)
