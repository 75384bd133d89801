/*
 * Reads the press limit from a JSON template and falls back to the default at the first check that
 * fails.
 */
#include "home/taps/support_tap.h"

#include "engine/core/json.h"

int SupportTapMax(std::string_view templateText, const DateTime& now) {
  if (templateText.empty()) return DefaultSupportTapMax;
  const auto json = eng::JsonValue::Parse(templateText);
  if (!json || !json->IsObject() || !(*json)["max"].IsInteger()) return DefaultSupportTapMax;
  const auto from = DateTime::Parse((*json)["start_datetime"].ToString());
  const auto to = DateTime::Parse((*json)["end_datetime"].ToString());
  // Both ends of the period count as inside it.
  if (!from || !to || now < *from || now > *to) return DefaultSupportTapMax;
  const long long max = (*json)["max"].ToInt();
  // Checked as long long, before the narrowing cast could change the value.
  return max >= 1 && max <= 1000000 ? static_cast<int>(max) : DefaultSupportTapMax;
}
