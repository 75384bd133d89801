// Server gifts: listed from the world while they are open, received once per user.
#include "api.h"

namespace velmora_server {

Json GetGift(Backend& b, const Call& call) {
  const User user = b.RequireUser(call);
  Json gifts = b.Gifts(user, call);
  const int status = gifts.empty() ? 407 : 209;
  return Json{{"status", status}, {"gifts", std::move(gifts)}, {"game_id", call.world.gameId}};
}

Json ReceiveGift(Backend& b, const Call& call) {
  const User user = b.RequireUser(call);
  const std::optional<std::string> all = OptionalText(call.form, "all_receive_gift");
  if (all && *all != "1" && *all != "0") throw BadRequest{400, "all_receive_gift must be 1"};
  const bool receiveAll = all == "1";
  const int64_t giftId = RequireInt(call.form, "gift_id", 0, INT32_MAX);
  if (!receiveAll && giftId == 0) throw BadRequest{400, "gift_id names no gift"};

  Json received = Json::array();
  for (const Gift& gift : call.world.gifts) {
    if ((!receiveAll && gift.id != giftId) || !Backend::GiftOpen(gift, call.nowText)) continue;
    // The key on (user, gift) makes a second receive of the same gift change nothing.
    b.store().Exec("INSERT OR IGNORE INTO gift_receipts (user_id, gift_id, at) VALUES (?, ?, ?)",
                   {user.id, int64_t{gift.id}, call.nowText});
    if (b.store().Changes() == 1) received.push_back(Backend::GiftJson(gift));
  }
  if (received.empty()) return Status(408);
  return Json{{"status", 210},
              {"gifts", b.Gifts(user, call)},
              {"point", b.Points(user, call.world)},
              {"game_id", call.world.gameId},
              {"received_gifts", std::move(received)}};
}

}  // namespace velmora_server
