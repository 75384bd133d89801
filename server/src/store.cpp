/*
 * Wraps one SQLite connection: opening with the schema, binding and stepping statements, and
 * transactions that roll back unless committed. Failures surface as StoreError, except in the
 * rollback. Step returns true for a row and false at the end; it releases the statement itself
 * when it throws, while Finish releases it otherwise.
 */
#include "store.h"

#include <sqlite3.h>

namespace velmora_server {
namespace {

// Runs at every Open. IF NOT EXISTS leaves existing tables as they are, so a column added here
// does not reach an older database. The keys on (user_id, kind, date_key) and (user_id, gift_id)
// enforce that points and gifts are settled once.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_key TEXT NOT NULL UNIQUE,
  device_name TEXT NOT NULL DEFAULT '',
  device_os TEXT NOT NULL DEFAULT '',
  created TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS points (
  user_id INTEGER NOT NULL REFERENCES users(id),
  point_key TEXT NOT NULL,
  free INTEGER NOT NULL,
  PRIMARY KEY (user_id, point_key)
);
CREATE TABLE IF NOT EXISTS point_requests (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users(id),
  kind TEXT NOT NULL,
  date_key TEXT NOT NULL,
  point_key TEXT NOT NULL,
  count INTEGER NOT NULL,
  reason INTEGER NOT NULL,
  gift_id INTEGER NOT NULL,
  at TEXT NOT NULL,
  UNIQUE (user_id, kind, date_key)
);
CREATE TABLE IF NOT EXISTS gift_receipts (
  user_id INTEGER NOT NULL REFERENCES users(id),
  gift_id INTEGER NOT NULL,
  at TEXT NOT NULL,
  PRIMARY KEY (user_id, gift_id)
);
CREATE TABLE IF NOT EXISTS transfers (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users(id),
  salt BLOB NOT NULL,
  hash BLOB NOT NULL,
  savedata TEXT NOT NULL,
  created TEXT NOT NULL,
  created_unix INTEGER NOT NULL,
  in_preparation INTEGER NOT NULL DEFAULT 0,
  completed TEXT
);
CREATE INDEX IF NOT EXISTS transfers_user ON transfers(user_id);
)sql";

}  // namespace

int64_t Row::Int(int column) const {
  return sqlite3_column_int64(_stmt, column);
}

std::string Row::Text(int column) const {
  // Reading by pointer and length keeps zero bytes, as raw salts and hashes may hold them. NULL
  // and an empty blob both give a null pointer and end as an empty text.
  const auto* p = static_cast<const char*>(sqlite3_column_blob(_stmt, column));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(_stmt, column)))
           : std::string();
}

bool Row::IsNull(int column) const {
  return sqlite3_column_type(_stmt, column) == SQLITE_NULL;
}

Store::~Store() {
  if (_db) sqlite3_close(_db);
}

void Store::Fail(const char* what) const {
  throw StoreError(std::string(what) + ": " + (_db ? sqlite3_errmsg(_db) : "no database"));
}

void Store::Open(const std::filesystem::path& file) {
  // SQLite usually sets _db even when opening fails; Fail takes the message from it and the
  // destructor closes it.
  if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK)
    Fail("cannot open the database");
  // Waits up to five seconds for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(_db, 5000);
  char* message = nullptr;
  // Foreign keys are a setting of the connection, not of the file, so they must be turned on at
  // every opening.
  const std::string setup =
      std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;") +
      kSchema;
  if (sqlite3_exec(_db, setup.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown";
    sqlite3_free(message);
    throw StoreError("cannot prepare the database: " + text);
  }
}

sqlite3_stmt* Store::Prepare(const char* sql, const std::vector<SqlValue>& params) {
  sqlite3_stmt* stmt = nullptr;
  // Compiles just the first statement of the text, which is why Open runs its script through
  // sqlite3_exec.
  if (sqlite3_prepare_v2(_db, sql, -1, &stmt, nullptr) != SQLITE_OK) Fail("bad statement");
  for (size_t i = 0; i < params.size(); ++i) {
    // SQLite counts parameters from 1, so params[0] fills the first '?'. SQLITE_TRANSIENT below
    // makes it copy texts, which may then go away before the statement runs.
    const int at = static_cast<int>(i + 1);
    int rc = SQLITE_OK;
    if (const auto* n = std::get_if<int64_t>(&params[i]))
      rc = sqlite3_bind_int64(stmt, at, *n);
    else if (const auto* s = std::get_if<std::string>(&params[i]))
      rc = sqlite3_bind_text(stmt, at, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else
      rc = sqlite3_bind_null(stmt, at);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(stmt);
      Fail("cannot bind a parameter");
    }
  }
  return stmt;
}

bool Store::Step(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Fail throws, so the statement has to be released first or it would leak.
  sqlite3_finalize(stmt);
  Fail("statement failed");
}

void Store::Finish(sqlite3_stmt* stmt) {
  sqlite3_finalize(stmt);
}

void Store::Exec(const char* sql, const std::vector<SqlValue>& params) {
  Query(sql, params, [](const Row&) {});
}

std::optional<int64_t> Store::QueryInt(const char* sql, const std::vector<SqlValue>& params) {
  std::optional<int64_t> out;
  Query(sql, params, [&](const Row& r) {
    // Keeps the first value that is not NULL; no row and NULL both give nullopt.
    if (!out && !r.IsNull(0)) out = r.Int(0);
  });
  return out;
}

int64_t Store::LastInsertId() const {
  return sqlite3_last_insert_rowid(_db);
}
int Store::Changes() const {
  // Counts the rows of the latest write, so ask right after it: an INSERT OR IGNORE gives 1 for a
  // new row and 0 for a duplicate.
  return sqlite3_changes(_db);
}

Store::Transaction::Transaction(Store& store) : _store(store) {
  // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not halfway
  // through a handler.
  _store.Exec("BEGIN IMMEDIATE");
}

Store::Transaction::~Transaction() {
  // Calls SQLite directly because Exec can throw, which a destructor must not do while an
  // exception unwinds.
  if (!_done) sqlite3_exec(_store._db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::Commit() {
  _store.Exec("COMMIT");
  // Set after COMMIT succeeds, so a commit that throws still leads to the rollback.
  _done = true;
}

}  // namespace velmora_server
