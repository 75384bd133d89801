// The state that every endpoint works on, and the answer entries that several endpoints share
// (point balances, the game record, a user's gifts). Handlers run one at a time under the lock,
// each inside one database transaction.
#pragma once

#include <mutex>
#include <string>

#include "form.h"
#include "jst.h"
#include "store.h"
#include "velmora_server/server.h"
#include "world.h"

namespace velmora_server {

struct User {
  int64_t id = 0;
  std::string key;
};

// One API request as a handler sees it.
struct Call {
  const World& world;
  TimePoint now;
  std::string nowText;
  const Form& form;
};

class Backend {
 public:
  Backend(Options options, std::filesystem::path worldFile);
  bool Open(std::string* error);

  TimePoint Now() const;
  const Options& options() const { return _options; }
  Store& store() { return _store; }
  WorldSource& world() { return _world; }
  std::mutex& mutex() { return _mutex; }

  std::optional<User> FindUser(const std::string& key);
  User CreateUser(const std::string& key, const Call& call);
  // The user named by the form's user_key. Unknown keys are refused with 501, except that the
  // embedded server adopts a well-formed one, so that a save from elsewhere still starts.
  User RequireUser(const Call& call);

  Json Points(const User& user, const World& world);
  Json PointHistories(const User& user);
  Json GameRecord(const World& world) const;
  Json Gifts(const User& user, const Call& call);
  static Json GiftJson(const Gift& gift);
  static bool GiftOpen(const Gift& gift, const std::string& nowText);
  static std::string NoticeLatest(const World& world, const std::string& nowText);
  static Json ForceUpdateInfo(const World& world);
  static std::string AdManages(const World& world);
  static int UserState(const World& world, const std::string& key);

 private:
  Options _options;
  Store _store;
  WorldSource _world;
  std::mutex _mutex;
};

}  // namespace velmora_server
