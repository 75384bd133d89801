// The backend's notice page: its address, and the unread flag that lights the notice badges (a
// notice newer than the last time the player opened the notices).
#pragma once

#include <string>

namespace ZarnNotice {

inline constexpr const char* LAST_READ_KEY = "zarn_last_read_notices";
inline constexpr const char* NEVER_READ = "2019-04-01 00:00:00";

// The notice page of this game for this platform, with the values escaped for the query.
std::string GetNoticeUrl();
bool IsNewNotice();
// Records now as the last read time and refreshes the flag.
void SetLastTimeReadNotice();
void CheckUnreadNotice();

}  // namespace ZarnNotice
