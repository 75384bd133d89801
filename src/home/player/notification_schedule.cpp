#include "home/player/notification_schedule.h"

#include "engine/core/format.h"

namespace {

constexpr const char* kRegularTitle = "ネルコ";
constexpr const char* kRegularWeekLater = "なぁ忙しい？俺とも遊ばん？";
constexpr std::array<const char*, 2> kRegularTexts{"ボス！なあなあ、俺とも遊んでよ",
                                                   "おかえり～！ご飯？お風呂？それとも俺！？"};
constexpr const char* kTankTitle = "ヨリン";
constexpr std::array<const char*, 3> kTankTexts{"仕事が終わりました。さっさと受け取ってください",
                                                "教育が終わりましたよ。まったく骨が折れる…",
                                                "時間になりました。あとで部屋まできてください"};

template <size_t N>
const char* Pick(const std::array<const char*, N>& texts, const std::function<int(int)>& pick) {
  int i = pick ? pick(static_cast<int>(N)) : 0;
  if (i < 0 || i >= static_cast<int>(N)) i = 0;
  return texts[i];
}

}  // namespace

int RegularNoticeHour(bool weekend, int backendHour) {
  if (backendHour >= 0 && backendHour <= 23) return backendHour;
  return weekend ? kRegularHourWeekend : kRegularHourWeekday;
}

std::vector<ScheduledNotice> RegularNotices(const DateTime& now,
                                            const std::function<int(int)>& backendHour,
                                            const std::function<int(int)>& pick) {
  std::vector<ScheduledNotice> out;
  for (int d : kRegularNoticeDays) {
    const DateTime day = now.AddDays(d);
    const int dow = day.DayOfWeek();
    const bool weekend = dow == 0 || dow == 6;
    const int hour =
        RegularNoticeHour(weekend, backendHour ? backendHour(weekend ? 1 : 0) : kNoBackendHour);
    if (d == 0 && now.hour >= hour) continue;
    ScheduledNotice n;
    n.fire = day;
    n.fire.hour = hour;
    n.fire.minute = n.fire.second = 0;
    n.fire.fraction = 0;
    n.title = kRegularTitle;
    n.text = d == 7 ? kRegularWeekLater : Pick(kRegularTexts, pick);
    out.push_back(std::move(n));
  }
  return out;
}

std::optional<ScheduledNotice> ExpTankNotice(const ExpTankNoticeInput& in,
                                             const std::function<int(int)>& pick) {
  if (!in.introduced || !in.localAllowed) return std::nullopt;
  if (!(in.fullAt > in.now)) return std::nullopt;
  if (!in.nightAllowed && in.fullAt.hour < 8) return std::nullopt;
  return ScheduledNotice{in.fullAt, kTankTitle, Pick(kTankTexts, pick)};
}
