#include "backend/client/answer_check.h"

#include <charconv>

#include "storage/clock/date_time.h"

namespace ZarnAnswer {

bool IsMissing(const eng::JsonValue& v) {
  return v.IsNull();
}
bool IsOptionalObject(const eng::JsonValue& v) {
  return v.IsNull() || v.IsObject();
}
bool IsOptionalText(const eng::JsonValue& v) {
  return v.IsNull() || v.IsString();
}
bool IsOptionalInteger(const eng::JsonValue& v) {
  return v.IsNull() || v.IsInteger();
}

bool IsDateTimeText(const eng::JsonValue& v) {
  return v.IsString() && DateTime::Parse(v.ToString()).has_value();
}

bool IsPoints(const eng::JsonValue& v) {
  if (!v.IsObject()) return false;
  for (const auto& [kind, balance] : v.Members())
    if (!balance.IsObject() || !balance["free"].IsInteger()) return false;
  return true;
}

bool IsGame(const eng::JsonValue& v) {
  if (!v.IsObject() || !v["state"].IsInteger()) return false;
  const eng::JsonValue& templ = v["text_template"];
  if (!IsOptionalText(templ)) return false;
  if (templ.IsString() && !templ.ToString().empty()) {
    auto parsed = eng::JsonValue::Parse(templ.ToString());
    if (!parsed || !parsed->IsObject()) return false;
  }
  return IsOptionalText(v["maintenance_remarks"]) && IsOptionalText(v["maintenance_datetime"]) &&
         IsOptionalText(v["terms_of_service"]) && IsOptionalInteger(v["inheritance_period"]);
}

bool IsGifts(const eng::JsonValue& v) {
  if (!v.IsArray()) return false;
  for (const eng::JsonValue& gift : v.Elements()) {
    if (!gift.IsObject() || !gift["id"].IsInteger() || !gift["GiftContent"].IsArray()) return false;
    for (const eng::JsonValue& line : gift["GiftContent"].Elements())
      if (!line.IsObject() || !IsOptionalInteger(line["point_id"]) ||
          !IsOptionalInteger(line["gift_item_id"]) || !line["count"].IsInteger())
        return false;
  }
  return true;
}

std::optional<int> IntegerOf(const eng::JsonValue& v) {
  if (v.IsInteger()) return static_cast<int>(v.ToInt());
  if (!v.IsString()) return std::nullopt;
  std::string text = v.ToString();
  int out = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return out;
}

std::optional<eng::JsonValue> ParseAdManages(const eng::JsonValue& v) {
  if (!v.IsString()) return std::nullopt;
  auto parsed = eng::JsonValue::Parse(v.ToString());
  if (!parsed || !parsed->IsObject()) return std::nullopt;
  for (const auto& [type, list] : parsed->Members()) {
    if (!list.IsArray()) return std::nullopt;
    for (const eng::JsonValue& entry : list.Elements())
      if (!entry.IsObject() || !IntegerOf(entry["ad_network_id"]) || !IntegerOf(entry["frequency"]))
        return std::nullopt;
  }
  return parsed;
}

bool IsForceUpdateInfo(const eng::JsonValue& v) {
  if (v.IsNull()) return true;
  if (!v.IsObject() || !v["force_update_flg"].IsBool()) return false;
  return v["force_update_start"].IsNull() || IsDateTimeText(v["force_update_start"]);
}

}  // namespace ZarnAnswer
