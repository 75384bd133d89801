// The attribution tracker's events. Each member is the event's name; its token (six lower-case
// letters and digits issued for the app) is a setting "tracker.<name>", with a default for each.
// The home screen reaches the story tokens by name: "Progress_" + a StoryBranch member name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct AdjustConst {
#define VELMORA_ADJUST_EVENT(name) static constexpr const char* name = #name;
  VELMORA_ADJUST_EVENT(Ad_Movie_Play)
  VELMORA_ADJUST_EVENT(Ad_Movie_LvUpDialog)
  VELMORA_ADJUST_EVENT(Ad_Movie_ChanceTime)
  VELMORA_ADJUST_EVENT(Ad_Movie_SuperChanceTime)
  VELMORA_ADJUST_EVENT(Ad_Movie_ExpTank)
  VELMORA_ADJUST_EVENT(Ad_Movie_LoginRoulette)
  VELMORA_ADJUST_EVENT(Ad_Movie_HighAndLow)
  VELMORA_ADJUST_EVENT(Ad_Movie_Fever)
  VELMORA_ADJUST_EVENT(Progress_Prologue)
  VELMORA_ADJUST_EVENT(Progress_Lv01)
  VELMORA_ADJUST_EVENT(Progress_Lv01_TutorialStart)
  VELMORA_ADJUST_EVENT(Progress_Lv01_TutorialClear)
  VELMORA_ADJUST_EVENT(Progress_END1_Clear)
  VELMORA_ADJUST_EVENT(Progress_END2_Clear)
  VELMORA_ADJUST_EVENT(Progress_END3_Clear)
  VELMORA_ADJUST_EVENT(Progress_END4_Clear)
  VELMORA_ADJUST_EVENT(Progress_StoryClear)
  VELMORA_ADJUST_EVENT(Progress_FirstLaunch)
  VELMORA_ADJUST_EVENT(Other_ShowChanceTimeDialog)
  VELMORA_ADJUST_EVENT(Other_Twitter)
  VELMORA_ADJUST_EVENT(Other_HouseAdButtonTap)
#undef VELMORA_ADJUST_EVENT

  // Every member's name, the story's "Progress_Lv02_0" to "Progress_Lv07Bb_60" included.
  static std::span<const std::string> Names();
  // The member of that name, if there is one.
  static std::optional<std::string_view> Find(std::string_view name);
  // The token of the member of that name; empty for an unknown name.
  static std::string Token(std::string_view name);
};
