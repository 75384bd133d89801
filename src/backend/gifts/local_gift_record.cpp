/*
 * Turns gift records into one stored text and back. Writing goes from JoinLocalGifts through
 * Format, and reading from ParseLocalGifts through Split to Parse; both directions drop a bad
 * record and keep the rest. Parse picks fields by position, so its order must stay that of Format.
 */
#include "backend/gifts/local_gift_record.h"

#include <charconv>

#include "engine/core/log.h"

namespace {

// A text with n separators gives n + 1 parts: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty part. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(sep, start);
    parts.push_back(
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::optional<int> Int(std::string_view s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole field must be a number: "12x" stops early at "x", and a value too large for int sets
  // an error, so both are refused.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

bool Clean(const std::string& field) {
  return field.find(',') == std::string::npos && field.find('=') == std::string::npos;
}

}  // namespace

std::optional<std::string> LocalGiftRecord::Format() const {
  // An empty key is refused as well, since Parse would not read it back.
  if (!Clean(primaryKey) || !Clean(title) || !Clean(dateTime) || primaryKey.empty())
    return std::nullopt;
  return std::to_string(pointID) + "," + std::to_string(giftItemID) + "," + std::to_string(count) +
         "," + primaryKey + "," + std::to_string(reason) + "," + title + "," + dateTime;
}

std::optional<LocalGiftRecord> LocalGiftRecord::Parse(std::string_view text) {
  auto f = Split(text, ',');
  if (f.size() != 7) return std::nullopt;
  auto pointID = Int(f[0]), itemID = Int(f[1]), count = Int(f[2]), reason = Int(f[4]);
  if (!pointID || !itemID || !count || !reason || f[3].empty()) return std::nullopt;
  return LocalGiftRecord{*pointID, *itemID,           *count,           std::string(f[3]),
                         *reason,  std::string(f[5]), std::string(f[6])};
}

std::vector<LocalGiftRecord> ParseLocalGifts(std::string_view stored) {
  std::vector<LocalGiftRecord> out;
  // Without this, Split would hand on one empty part and a warning would be logged for it.
  if (stored.empty()) return out;
  for (std::string_view part : Split(stored, '=')) {
    if (auto r = LocalGiftRecord::Parse(part))
      out.push_back(std::move(*r));
    else
      eng::LogWarning("読めないローカルギフトを飛ばします: " + std::string(part));
  }
  return out;
}

std::string JoinLocalGifts(const std::vector<LocalGiftRecord>& records) {
  std::string out;
  for (const auto& r : records) {
    auto text = r.Format();
    if (!text) continue;
    if (!out.empty()) out += "=";
    out += *text;
  }
  return out;
}
