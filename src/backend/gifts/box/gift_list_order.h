// The order of the gift box: server gifts and local gifts in one list, newest first. A server
// gift sorts by its start time followed by its id, a local gift by its primary key (which begins
// with the clock text of its creation), all compared as text.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace giftbox {

struct Row {
  bool server = false;
  int giftID = 0;          // a server gift's id
  std::string primaryKey;  // a local gift's key
  bool operator==(const Row&) const = default;
};

// `serverGifts` is the backend's gift array; `localKeys` the local gifts' keys as stored, oldest
// first. Each row keeps its kind, so a local key made of digits stays a local gift.
std::vector<Row> ListOrder(const eng::JsonValue& serverGifts,
                           const std::vector<std::string>& localKeys);

}  // namespace giftbox
