// Moving a save between devices. An upload that issues a code keeps the save under a new
// password (only its salted hash is stored); a silent re-upload replaces the save and keeps the
// password. The code opens the save for inheritance_period days; once a receive is completed it
// is spent, and the old device's check and upload answer 202.
#include <cctype>

#include "api.h"
#include "secrets.h"

namespace velmora_server {
namespace {

// In TransferSave the client_password field carries this marker instead of a password; the field
// left empty means a silent re-upload, and any other text is a bad request.
constexpr const char* kIssueCode = "DataBackUpTypeInheritanceCodeIssuance";
constexpr size_t kPasswordLength = 12;

// One row of the transfers table. It is open while completed is NULL in the database and spent
// once TransferComplete has written a time there.
struct Transfer {
  int64_t id = 0;
  std::string salt, hash, savedata, created;
  int64_t createdUnix = 0;
  bool completed = false;
};

// Newest first, which OpenTransfer and TransferCheck rely on. Spent rows are included, because
// SpentPassword and TransferCheck have to recognise their passwords.
std::vector<Transfer> Transfers(Backend& b, const User& user) {
  std::vector<Transfer> list;
  b.store().Query(
      "SELECT id, salt, hash, savedata, created, created_unix, completed IS NOT NULL "
      "FROM transfers WHERE user_id = ? ORDER BY id DESC",
      {user.id}, [&](const Row& r) {
        // Column 6 is the result of IS NOT NULL, so it arrives as 0 or 1 and the time of
        // completion itself is not read.
        list.push_back(
            {r.Int(0), r.Text(1), r.Text(2), r.Text(3), r.Text(4), r.Int(5), r.Int(6) != 0});
      });
  return list;
}

std::optional<Transfer> OpenTransfer(Backend& b, const User& user) {
  // The loop variable is not const, so the save text can be moved out of the temporary list rather
  // than copied.
  for (Transfer& t : Transfers(b, user))
    if (!t.completed) return std::move(t);
  return std::nullopt;
}

bool Matches(const Transfer& t, const std::string& password) {
  return VerifyPassword(password, t.salt, t.hash);
}

// Each row has its own salt, so the password has to be verified against the spent rows one at a
// time; no query could look it up by hash.
bool SpentPassword(Backend& b, const User& user, const std::string& password) {
  for (const Transfer& t : Transfers(b, user))
    if (t.completed && Matches(t, password)) return true;
  return false;
}

bool IsBase64(const std::string& s) {
  if (s.size() % 4 != 0) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // '=' is accepted only in the last two positions. In "QUI=" it stands at index 3 and 3 + 2 >=
    // 4 holds; in "Q=UI" it stands at index 1 and 1 + 2 >= 4 fails, so the text is refused.
    const bool pad = c == '=' && i + 2 >= s.size();
    // The cast matters: isalnum is undefined for negative values, which a plain char may hold for
    // bytes above 127.
    if (!pad && !std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/') return false;
  }
  return true;
}

int64_t UnixSeconds(TimePoint t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// The open transfer of the typed id that the typed password opens, or the refusal to answer.
std::pair<User, Transfer> Unlock(Backend& b, const Call& call) {
  const std::string key = RequireText(call.form, "user_key");
  const std::string password = RequireText(call.form, "client_password");
  const std::optional<User> user = b.FindUser(key);
  if (!user) throw Refusal{Status(501)};
  const std::optional<Transfer> t = OpenTransfer(b, *user);
  // The end is worked out at each request from the world in force, so a changed inheritance period
  // also applies to codes already issued. With 30 days a code lasts 30 * 86400 = 2592000 seconds,
  // and at exactly that second it is already closed.
  const int64_t validUntil =
      t ? t->createdUnix + int64_t{call.world.inheritancePeriodDays} * 86400 : 0;
  // No open transfer, an expired one and a wrong password all give the same 401. The test of t
  // must come first, since the last operand dereferences it; the password is verified only when
  // the other two checks have passed.
  if (!t || UnixSeconds(call.now) >= validUntil || !Matches(*t, password))
    throw Refusal{Status(401)};
  return {*user, *t};
}

}  // namespace

Json TransferSave(Backend& b, const Call& call) {
  const User user = b.RequireUser(call);
  const std::string type = OptionalText(call.form, "client_password").value_or("");
  if (type != kIssueCode && !type.empty())
    throw BadRequest{400, "client_password must name the backup type"};
  const std::string savedata = RequireText(call.form, "savedata");
  if (!IsBase64(savedata)) throw BadRequest{400, "savedata must be Base64 text"};
  const std::string issued = OptionalText(call.form, "issued_client_password").value_or("");
  // This stands before any write, so a device whose transfer was already received gets 202 and
  // leaves the table as it was.
  if (!issued.empty() && SpentPassword(b, user, issued)) return Status(202);

  if (type.empty()) {
    const std::optional<Transfer> open = OpenTransfer(b, user);
    if (!open) return Status(400);
    // Only the save changes. The creation time stays, so re-uploading does not lengthen the time
    // the code is valid.
    b.store().Exec("UPDATE transfers SET savedata = ? WHERE id = ?", {savedata, open->id});
    return Json{{"status", 200}, {"client_password", ""}, {"inheritance_created", open->created}};
  }
  // A new code replaces the one still open, so an older password stops working.
  b.store().Exec("DELETE FROM transfers WHERE user_id = ? AND completed IS NULL", {user.id});
  // The clear password exists only here and in the answer below; the row gets its salt and hash,
  // so it cannot be shown again later.
  const std::string password = RandomToken(kPasswordLength);
  const PasswordHash h = HashPassword(password);
  b.store().Exec(
      "INSERT INTO transfers (user_id, salt, hash, savedata, created, created_unix) "
      "VALUES (?, ?, ?, ?, ?, ?)",
      {user.id, h.salt, h.hash, savedata, call.nowText, UnixSeconds(call.now)});
  return Json{
      {"status", 200}, {"client_password", password}, {"inheritance_created", call.nowText}};
}

// Receiving does not mark the transfer completed, so a device that lost the answer can ask again
// with the same code until TransferComplete spends it.
Json TransferReceive(Backend& b, const Call& call) {
  auto [user, t] = Unlock(b, call);
  return Json{{"status", 201},
              {"jsondata", t.savedata},
              {"user_key", user.key},
              {"point", b.Points(user, call.world)},
              {"game_id", call.world.gameId},
              {"gifts", b.Gifts(user, call)}};
}

Json TransferComplete(Backend& b, const Call& call) {
  // The password is checked again in full, because nothing links this call to an earlier receive.
  // Once the update below has run the transfer is no longer open, so repeating the call ends in
  // Unlock's 401.
  auto [user, t] = Unlock(b, call);
  b.store().Exec("UPDATE transfers SET completed = ? WHERE id = ?", {call.nowText, t.id});
  // The user row now describes the receiving device; a field the form leaves out overwrites the
  // old value with an empty text.
  b.store().Exec("UPDATE users SET device_name = ?, device_os = ? WHERE id = ?",
                 {OptionalText(call.form, "device_name").value_or(""),
                  OptionalText(call.form, "device_os").value_or(""), user.id});
  return Json{{"status", 202},
              {"point", b.Points(user, call.world)},
              {"Game", b.GameRecord(call.world)},
              {"game_id", call.world.gameId}};
}

Json TransferCheck(Backend& b, const Call& call) {
  const User user = b.RequireUser(call);
  const std::string password = RequireText(call.form, "client_password");
  bool open = false;
  for (const Transfer& t : Transfers(b, user)) {
    if (!Matches(t, password)) continue;
    if (t.completed) return Json{{"status", 202}, {"game_id", call.world.gameId}};
    // The loop goes on after an open match, so a spent transfer with the same password still
    // decides the answer with 202.
    open = true;
  }
  // 400: the code is still waiting; 401: this password opens nothing of this user.
  return Status(open ? 400 : 401);
}

Json TransferSwitch(Backend& b, const Call& call) {
  const User user = b.RequireUser(call);
  const std::string flag = RequireText(call.form, "in_preparation");
  if (flag != "0" && flag != "1") throw BadRequest{400, "in_preparation must be 0 or 1"};
  const std::optional<Transfer> open = OpenTransfer(b, user);
  if (!open) return Status(400);
  // SqlValue has no bool alternative, so the comparison is widened to int64_t: "1" is stored as 1
  // and "0" as 0.
  b.store().Exec("UPDATE transfers SET in_preparation = ? WHERE id = ?",
                 {int64_t{flag == "1"}, open->id});
  return Status(211);
}

}  // namespace velmora_server
