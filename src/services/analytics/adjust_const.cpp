/*
 * Keeps the list of known tracker event names and turns a name into the token that is sent. The
 * list is built once, on first use, and lookups return views into it. A token is looked up in the
 * settings with a default computed from the name, while a name missing from the list gets an empty
 * one.
 */
#include "services/analytics/adjust_const.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "services/services_hooks.h"

namespace {

std::vector<std::string> BuildNames() {
  std::vector<std::string> names = {"Ad_Movie_Play",       "Ad_Movie_LvUpDialog",
                                    "Ad_Movie_ChanceTime", "Ad_Movie_SuperChanceTime",
                                    "Ad_Movie_ExpTank",    "Ad_Movie_LoginRoulette",
                                    "Ad_Movie_HighAndLow", "Ad_Movie_Fever",
                                    "Progress_Prologue",   "Progress_Lv01"};
  // Ten levels by three percentages give 30 names, such as "Progress_Lv06A_30". They have no
  // constants in the header, so callers must build the same spelling.
  for (const char* level :
       {"Lv02", "Lv03", "Lv04", "Lv05", "Lv06A", "Lv06B", "Lv07Aa", "Lv07Ab", "Lv07Ba", "Lv07Bb"})
    for (const char* percent : {"0", "30", "60"})
      names.push_back(std::string("Progress_") + level + "_" + percent);
  for (const char* n : {"Progress_Lv01_TutorialStart", "Progress_Lv01_TutorialClear",
                        "Progress_END1_Clear", "Progress_END2_Clear", "Progress_END3_Clear",
                        "Progress_END4_Clear", "Progress_StoryClear", "Progress_FirstLaunch",
                        "Other_ShowChanceTimeDialog", "Other_Twitter", "Other_HouseAdButtonTap"})
    names.push_back(n);
  return names;
}

// A stable six-character default per event, so that an unconfigured build still tells its events
// apart in the journal.
std::string DefaultToken(std::string_view name) {
  uint64_t h = 1469598103934665603ull;
  // Unsigned arithmetic wraps on overflow, so the result is well defined. Changing a constant or a
  // name changes the default token.
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string token;
  // Takes six base-36 digits, lowest first: remainder 0 gives 'a', 26 gives '0' and 35 gives '9'.
  for (int i = 0; i < 6; ++i, h /= 36) token += kAlphabet[h % 36];
  return token;
}

}  // namespace

std::span<const std::string> AdjustConst::Names() {
  static const std::vector<std::string> names = BuildNames();
  return names;
}

std::optional<std::string_view> AdjustConst::Find(std::string_view name) {
  auto names = Names();
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return std::nullopt;
  // Points into the static list, not at the argument, so it stays valid after the caller's string
  // is gone.
  return std::string_view(*it);
}

std::string AdjustConst::Token(std::string_view name) {
  auto member = Find(name);
  if (!member) return {};
  return ServicesHooks::Setting("tracker." + std::string(*member), DefaultToken(*member));
}
