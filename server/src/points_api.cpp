// Free points: adds and uses, each settled once per date key, so that a request re-sent after a
// lost answer changes nothing the second time.
#include "api.h"

namespace velmora_server {
namespace {

constexpr int64_t kMaxCount = 1'000'000;
// A balance near this bound plus one kMaxCount stays far below the int64_t limit, so the sum in
// AddPoint cannot overflow.
constexpr int64_t kMaxBalance = 1'000'000'000'000;

// One validated request. giftId keeps -1 for uses, since ReadParams reads gift_id just when
// withGift is set.
struct PointRequest {
  std::string pointKey, dateKey;
  int64_t count = 0, reason = 0, giftId = -1;
};

std::string JsonText(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string() || it->get<std::string>().empty() ||
      it->get<std::string>().size() > 128)
    throw BadRequest{400, std::string("params Free.") + key + " must be a text"};
  return it->get<std::string>();
}

// is_number_integer refuses 1.5 and the text "1", so no rounding or conversion takes place.
int64_t JsonInt(const Json& j, const char* key, int64_t min, int64_t max, bool required = true) {
  auto it = j.find(key);
  if (it == j.end() && !required) return 0;
  if (it == j.end() || !it->is_number_integer() || it->get<int64_t>() < min ||
      it->get<int64_t>() > max)
    throw BadRequest{400, std::string("params Free.") + key + " must be a whole number from " +
                              std::to_string(min) + " to " + std::to_string(max)};
  return it->get<int64_t>();
}

// nullopt for the empty object that a count of 0 sends.
std::optional<PointRequest> ReadParams(const Call& call, const char* dateKey, const char* reason,
                                       bool withGift) {
  // With exceptions turned off, broken JSON yields a discarded value that fails is_object. It is
  // then answered as a 400 and not as the 500 that Guarded gives to a std::exception.
  const Json params = Json::parse(RequireText(call.form, "params"), nullptr, false);
  if (!params.is_object()) throw BadRequest{400, "params must be a JSON object"};
  auto it = params.find("Free");
  if (it == params.end()) {
    // Of the objects without Free, only {} gets through.
    if (!params.empty()) throw BadRequest{400, "params holds nothing but Free"};
    return std::nullopt;
  }
  if (!it->is_object()) throw BadRequest{400, "params Free must be an object"};
  PointRequest r;
  r.pointKey = JsonText(*it, "point_key");
  r.count = JsonInt(*it, "count", 1, kMaxCount);
  r.dateKey = JsonText(*it, dateKey);
  r.reason = JsonInt(*it, reason, 0, 1'000'000);
  if (withGift) r.giftId = JsonInt(*it, "gift_id", -1, INT32_MAX);
  return r;
}

bool KnownKind(const World& world, const std::string& key) {
  for (const std::string& kind : world.pointKinds)
    if (kind == key) return true;
  return false;
}

// Reads the balances and histories at the time of the call, so it must run after Settle. A
// repeated request therefore gets the present state, not a copy of its first answer.
Json Settled(Backend& b, const User& user, const Call& call, int status) {
  return Json{{"status", status},
              {"point", b.Points(user, call.world)},
              {"point_histories", b.PointHistories(user)},
              {"game_id", call.world.gameId}};
}

// The kind is part of the key, so an add and a use may share a date key. Count and point key are
// not compared: the same date key alone makes a request a repeat.
bool AlreadySettled(Backend& b, const User& user, const char* kind, const PointRequest& r) {
  return b.store()
      .QueryInt("SELECT 1 FROM point_requests WHERE user_id = ? AND kind = ? AND date_key = ?",
                {user.id, std::string(kind), r.dateKey})
      .has_value();
}

// A user without a row for this kind has 0.
int64_t Balance(Backend& b, const User& user, const std::string& pointKey) {
  return b.store()
      .QueryInt("SELECT free FROM points WHERE user_id = ? AND point_key = ?", {user.id, pointKey})
      .value_or(0);
}

// Writes the request and the resulting balance as a pair, inside the transaction that Api opened.
// newBalance is the full new amount and replaces the old one, so it must come from a Balance read
// in that same transaction. A second row for the same user, kind and date key breaks the table's
// UNIQUE rule and throws.
void Settle(Backend& b, const User& user, const Call& call, const char* kind, const PointRequest& r,
            int64_t newBalance) {
  b.store().Exec(
      "INSERT INTO point_requests (user_id, kind, date_key, point_key, count, reason, gift_id, at) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      {user.id, std::string(kind), r.dateKey, r.pointKey, r.count, r.reason, r.giftId,
       call.nowText});
  b.store().Exec(
      "INSERT INTO points (user_id, point_key, free) VALUES (?, ?, ?) "
      "ON CONFLICT (user_id, point_key) DO UPDATE SET free = excluded.free",
      {user.id, r.pointKey, newBalance});
}

}  // namespace

Json AddPoint(Backend& b, const Call& call) {
  const User user = b.RequireUser(call);
  const std::optional<PointRequest> r = ReadParams(call, "give_date_key", "give_reason", true);
  // The repeat check comes before the limits: an add of 10 that lifted the balance exactly to
  // kMaxBalance would otherwise get 405 when sent again.
  if (!r || AlreadySettled(b, user, "add", *r)) return Settled(b, user, call, 205);
  if (!KnownKind(call.world, r->pointKey)) return Status(405);
  const int64_t balance = Balance(b, user, r->pointKey);
  if (balance + r->count > kMaxBalance) return Status(405);
  Settle(b, user, call, "add", *r, balance + r->count);
  return Settled(b, user, call, 205);
}

Json UsePoint(Backend& b, const Call& call) {
  const User user = b.RequireUser(call);
  const std::optional<PointRequest> r = ReadParams(call, "use_date_key", "use_reason", false);
  if (!r) throw BadRequest{400, "params Free is missing"};
  // With 50 points, a use of 50 leaves 0. Sent again, it must be found here, or the check 0 < 50
  // below would answer 406 for a use that succeeded.
  if (AlreadySettled(b, user, "use", *r)) return Settled(b, user, call, 206);
  if (!KnownKind(call.world, r->pointKey)) return Status(406);
  const int64_t balance = Balance(b, user, r->pointKey);
  if (balance < r->count) return Status(406);
  Settle(b, user, call, "use", *r, balance - r->count);
  return Settled(b, user, call, 206);
}

}  // namespace velmora_server
