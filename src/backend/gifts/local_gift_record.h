// The stored form of the local gifts: records of seven fields joined by ",", the records joined
// by "=". Neither separator may appear inside a field, so a gift whose texts hold one is refused,
// and a stored record that does not read as seven well-formed fields is skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LocalGiftRecord {
  int pointID = 0;
  int giftItemID = 0;
  int count = 0;
  std::string primaryKey;
  int reason = 3;
  std::string title;
  std::string dateTime;

  // The record's text; empty when a field holds "," or "=".
  std::optional<std::string> Format() const;
  static std::optional<LocalGiftRecord> Parse(std::string_view text);
};

// Every readable record of the stored text, in stored order.
std::vector<LocalGiftRecord> ParseLocalGifts(std::string_view stored);
std::string JoinLocalGifts(const std::vector<LocalGiftRecord>& records);
