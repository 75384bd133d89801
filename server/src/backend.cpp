/*
 * Joins two sources for the endpoints: the SQLite store holds users, points, request history and
 * gift receipts, while the loaded world holds the game record, gifts, notices and ad settings.
 * Open has to succeed before the queries run. RequireUser turns a form's key into a User, whose id
 * then selects the rows for Points, PointHistories and Gifts. Dates are compared as text against
 * the call's nowText, so both must keep the same form.
 */
#include "backend.h"

#include "secrets.h"

namespace velmora_server {

Backend::Backend(Options options, std::filesystem::path worldFile)
    : _options(std::move(options)), _world(std::move(worldFile)) {}

// The store comes first, and if it fails the world is not loaded. Either way *error tells the
// caller why.
bool Backend::Open(std::string* error) {
  try {
    _store.Open(_options.dataDir / "server.sqlite3");
  } catch (const StoreError& e) {
    *error = e.what();
    return false;
  }
  return _world.Load(error);
}

TimePoint Backend::Now() const {
  return _options.clock ? _options.clock() : std::chrono::system_clock::now();
}

// The callback runs only for a row found, so an unknown key leaves the result empty.
std::optional<User> Backend::FindUser(const std::string& key) {
  std::optional<User> user;
  _store.Query("SELECT id, user_key FROM users WHERE user_key = ?", {key}, [&](const Row& r) {
    user = User{r.Int(0), r.Text(1)};
  });
  return user;
}

User Backend::CreateUser(const std::string& key, const Call& call) {
  _store.Exec("INSERT INTO users (user_key, device_name, device_os, created) VALUES (?, ?, ?, ?)",
              {key, OptionalText(call.form, "device_name").value_or(""),
               OptionalText(call.form, "device_os").value_or(""), call.nowText});
  // The id is that of the insert just above, so no other insert may come between the two.
  return User{_store.LastInsertId(), key};
}

User Backend::RequireUser(const Call& call) {
  const std::string key = RequireText(call.form, "user_key");
  // The lookup comes before the check of the key's form, so a key already stored is accepted
  // whatever it looks like.
  if (auto user = FindUser(key)) return *user;
  if (_options.embedded && IsWellFormedKey(key)) return CreateUser(key, call);
  throw Refusal{Status(501)};
}

Json Backend::Points(const User& user, const World& world) {
  Json points = Json::object();
  // Every kind in the world starts at 0 and stored rows then overwrite it. With kinds a and b and
  // one row of 5 for a, the answer is a 5, b 0. A stored kind that the world no longer lists still
  // appears.
  for (const std::string& kind : world.pointKinds) points[kind] = Json{{"free", 0}};
  _store.Query("SELECT point_key, free FROM points WHERE user_id = ? ORDER BY point_key", {user.id},
               [&](const Row& r) {
                 points[r.Text(0)] = Json{{"free", r.Int(1)}};
               });
  return points;
}

Json Backend::PointHistories(const User& user) {
  Json list = Json::array();
  // Ids grow with each insert, so descending id gives the newest first; older entries than the
  // last 50 are left out.
  _store.Query(
      "SELECT kind, point_key, count, reason, gift_id, date_key, at FROM point_requests "
      "WHERE user_id = ? ORDER BY id DESC LIMIT 50",
      {user.id}, [&](const Row& r) {
        list.push_back(Json{{"type", r.Text(0)},
                            {"point_key", r.Text(1)},
                            {"count", r.Int(2)},
                            {"reason", r.Int(3)},
                            {"gift_id", r.Int(4)},
                            {"date_key", r.Text(5)},
                            {"datetime", r.Text(6)}});
      });
  return list;
}

Json Backend::GameRecord(const World& world) const {
  Json templates = Json::object();
  for (const auto& [key, text] : world.textTemplates) templates[key] = text;
  return Json{{"state", world.state},
              {"name", world.name},
              {"text_template", templates.empty() ? std::string() : templates.dump()},
              {"terms_of_service", world.termsOfService},
              {"privacy_policy", world.privacyPolicy},
              {"inheritance_period", world.inheritancePeriodDays},
              {"maintenance_remarks", world.maintenanceRemarks},
              {"maintenance_datetime", world.maintenanceDatetime}};
}

bool Backend::GiftOpen(const Gift& gift, const std::string& nowText) {
  // The texts have one fixed form, so comparing them compares the times.
  return gift.start <= nowText && nowText <= gift.end;
}

Json Backend::GiftJson(const Gift& gift) {
  Json lines = Json::array();
  for (const GiftLine& l : gift.lines)
    lines.push_back(Json{{"point_id", 0},
                         {"gift_item_id", l.itemId},
                         {"count", l.count},
                         {"item_name", l.itemName}});
  return Json{{"id", gift.id},
              {"name", gift.name},
              {"start_datetime", gift.start},
              {"end_datetime", gift.end},
              {"GiftContent", lines}};
}

Json Backend::Gifts(const User& user, const Call& call) {
  Json list = Json::array();
  for (const Gift& gift : call.world.gifts) {
    if (!GiftOpen(gift, call.nowText)) continue;
    // A receipt row selects 1, so a gift the user has already received is not offered again.
    if (_store.QueryInt("SELECT 1 FROM gift_receipts WHERE user_id = ? AND gift_id = ?",
                        {user.id, int64_t{gift.id}}))
      continue;
    list.push_back(GiftJson(gift));
  }
  return list;
}

std::string Backend::NoticeLatest(const World& world, const std::string& nowText) {
  // An empty text sorts before any date, so the result stays empty when no notice is due. With
  // notices of the 1st, 5th and 20th, on the 10th the answer is the 5th.
  std::string latest;
  for (const Notice& n : world.notices)
    if (n.date <= nowText && n.date > latest) latest = n.date;
  return latest;
}

Json Backend::ForceUpdateInfo(const World& world) {
  return Json{{"force_update_flg", world.forceUpdate},
              {"force_update_start", world.forceUpdateStart},
              {"version", world.forceUpdateVersion}};
}

std::string Backend::AdManages(const World& world) {
  Json ads = Json::object();
  for (const auto& [type, list] : world.ads) {
    Json entries = Json::array();
    for (const AdSetting& a : list)
      entries.push_back(Json{{"ad_network_id", a.networkId}, {"frequency", a.frequency}});
    // JSON member names must be strings, hence the conversion of the type number.
    ads[std::to_string(type)] = entries;
  }
  return ads.dump();
}

int Backend::UserState(const World& world, const std::string& key) {
  // The world is const, so find is used; a key without an entry has state 0.
  auto it = world.userStates.find(key);
  return it == world.userStates.end() ? 0 : it->second;
}

}  // namespace velmora_server
