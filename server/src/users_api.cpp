// New users, the point load, the game info and the game status.
#include "api.h"
#include "secrets.h"

namespace velmora_server {
namespace {

constexpr size_t kUserKeyLength = 16;

// The fields shared by AddClientUser and GetPoint; the caller passes the status because each call
// answers with its own code.
Json ClientUser(const User& user, const Call& call, int status) {
  return Json{{"status", status},
              {"user_key", user.key},
              {"client_user_id", user.id},
              {"client_user_state", Backend::UserState(call.world, user.key)}};
}

}  // namespace

Json AddClientUser(Backend& b, const Call& call) {
  std::string key;
  // A key that already belongs to a user is drawn again, so CreateUser gets one that FindUser did
  // not know.
  do key = RandomToken(kUserKeyLength);
  while (b.FindUser(key));
  // The user has to exist before the answer is built, since the points and gifts below are looked
  // up for it.
  const User user = b.CreateUser(key, call);
  Json a = ClientUser(user, call, 203);
  a["point"] = b.Points(user, call.world);
  a["Game"] = b.GameRecord(call.world);
  a["game_id"] = call.world.gameId;
  a["gifts"] = b.Gifts(user, call);
  a["notice_latest_datetime"] = Backend::NoticeLatest(call.world, call.nowText);
  a["datetime"] = call.nowText;
  return a;
}

Json GetPoint(Backend& b, const Call& call) {
  const User user = b.RequireUser(call);
  Json a = ClientUser(user, call, 204);
  // ClientUser puts the key in for new users; this answer goes out without it.
  a.erase("user_key");
  a["point"] = b.Points(user, call.world);
  a["Game"] = b.GameRecord(call.world);
  a["game_id"] = call.world.gameId;
  a["point_histories"] = b.PointHistories(user);
  a["gifts"] = b.Gifts(user, call);
  a["notice_latest_datetime"] = Backend::NoticeLatest(call.world, call.nowText);
  a["force_update_info"] = Backend::ForceUpdateInfo(call.world);
  a["datetime"] = call.nowText;
  a["ad_manages"] = Backend::AdManages(call.world);
  return a;
}

// Needs no user: everything here comes from the world and the time of the call.
Json GetGameInfo(Backend& b, const Call& call) {
  return Json{{"status", 212},
              {"Game", b.GameRecord(call.world)},
              {"game_id", call.world.gameId},
              {"notice_latest_datetime", Backend::NoticeLatest(call.world, call.nowText)},
              {"force_update_info", Backend::ForceUpdateInfo(call.world)},
              {"datetime", call.nowText},
              {"ad_manages", Backend::AdManages(call.world)}};
}

// A matching game is answered without a "status" field; its "state" is the operator's 200, 300 or
// 400, which Build has checked.
Json GameStatus(const World& world, int64_t gameId) {
  if (gameId != world.gameId) return Status(500);
  return Json{{"state", world.state}, {"maintenance_common_remarks", world.maintenanceRemarks}};
}

}  // namespace velmora_server
