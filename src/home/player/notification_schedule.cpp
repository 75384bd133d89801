/*
 * Works out which notifications to schedule, with their time and text, purely from the values
 * passed in and the app's constants. RegularNotices gives an entry per configured day offset,
 * except today's once its hour has come, and ExpTankNotice gives one or none. Both take their
 * wording through Pick, whose callback lets the caller choose.
 */
#include "home/player/notification_schedule.h"

#include <array>

#include "engine/core/format.h"
#include "framework/common/constant.h"

namespace {

template <size_t N>
const std::string& Pick(const std::array<std::string, N>& texts,
                        const std::function<int(int)>& pick) {
  // The callback receives the list's size; a missing callback or an index out of range gives the
  // first text.
  int i = pick ? pick(static_cast<int>(N)) : 0;
  if (i < 0 || i >= static_cast<int>(N)) i = 0;
  return texts[i];
}

}  // namespace

int RegularNoticeHour(bool weekend, int backendHour) {
  // Any value outside 0 to 23 falls back to the constant for that kind of day.
  if (backendHour >= 0 && backendHour <= 23) return backendHour;
  return weekend ? Constant::MobileNotificationRegularHourWeekend
                 : Constant::MobileNotificationRegularHourWeekday;
}

std::vector<ScheduledNotice> RegularNotices(const DateTime& now,
                                            const std::function<int(int)>& backendHour,
                                            const std::function<int(int)>& pick) {
  std::vector<ScheduledNotice> out;
  for (int d : Constant::MobileNotificationRegularSendDayAfters) {
    const DateTime day = now.AddDays(d);
    const int dow = day.DayOfWeek();
    const bool weekend = dow == 0 || dow == 6;
    const int hour =
        RegularNoticeHour(weekend, backendHour ? backendHour(weekend ? 1 : 0) : kNoBackendHour);
    // With hour 12, today's notice is kept at 11:59 and dropped from 12:00 on.
    if (d == 0 && now.hour >= hour) continue;
    ScheduledNotice n;
    n.fire = day;
    n.fire.hour = hour;
    n.fire.minute = n.fire.second = 0;
    n.fire.fraction = 0;
    n.title = Constant::MobileNotificationRegularListTalkCharacter;
    n.text = d == 7 ? Constant::MobileNotificationRegular7DayAfter
                    : Pick(Constant::MobileNotificationRegularList(), pick);
    out.push_back(std::move(n));
  }
  return out;
}

std::optional<ScheduledNotice> ExpTankNotice(const ExpTankNoticeInput& in,
                                             const std::function<int(int)>& pick) {
  if (!in.introduced || !in.localAllowed) return std::nullopt;
  if (!(in.fullAt > in.now)) return std::nullopt;
  // Without night consent, 07:59 is refused and 08:00 passes; late evening hours are not held
  // back.
  if (!in.nightAllowed && in.fullAt.hour < 8) return std::nullopt;
  return ScheduledNotice{in.fullAt, Constant::MobileNotificationExpTankTalkCharacter,
                         Pick(Constant::MobileNotificationExpTankList(), pick)};
}
