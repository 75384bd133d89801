/*
 * Gives every gift a text key, sorts the keys in descending order and returns the rows without
 * them.
 */
#include "backend/gifts/box/gift_list_order.h"

#include <algorithm>

namespace giftbox {

std::vector<Row> ListOrder(const eng::JsonValue& serverGifts,
                           const std::vector<std::string>& localKeys) {
  std::vector<std::pair<std::string, Row>> keyed;
  for (const eng::JsonValue& gift : serverGifts.Elements()) {
    if (!gift.IsObject() || !gift["id"].IsInteger()) continue;
    const int id = static_cast<int>(gift["id"].ToInt());
    keyed.push_back({gift["start_datetime"].ToString() + std::to_string(id), Row{true, id, {}}});
  }
  // The local keys are stored oldest first, so they are added from the back: the stable sort then
  // leaves the later-stored of two equal keys on top.
  for (auto it = localKeys.rbegin(); it != localKeys.rend(); ++it)
    keyed.push_back({*it, Row{false, 0, *it}});
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Row> rows;
  rows.reserve(keyed.size());
  for (auto& [key, row] : keyed) rows.push_back(std::move(row));
  return rows;
}

}  // namespace giftbox
