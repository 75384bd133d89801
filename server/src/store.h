// The server's durable data in SQLite: users, point balances and the point requests already
// settled, gift receipts and transfers. Every statement is parameterised; the journal is WAL with
// full syncs, so an answer that was sent survives a killed process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora_server {

struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;

class Row {
 public:
  explicit Row(sqlite3_stmt* stmt) : _stmt(stmt) {}
  int64_t Int(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  sqlite3_stmt* _stmt;
};

class Store {
 public:
  Store() = default;
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  void Open(const std::filesystem::path& file);

  // Runs one statement with its parameters and calls onRow for each result row.
  template <typename F>
  void Query(const char* sql, const std::vector<SqlValue>& params, F onRow) {
    sqlite3_stmt* stmt = Prepare(sql, params);
    while (Step(stmt)) onRow(Row(stmt));
    Finish(stmt);
  }
  void Exec(const char* sql, const std::vector<SqlValue>& params = {});
  std::optional<int64_t> QueryInt(const char* sql, const std::vector<SqlValue>& params);
  int64_t LastInsertId() const;
  int Changes() const;

  // One write transaction; rolled back unless Commit is reached.
  class Transaction {
   public:
    explicit Transaction(Store& store);
    ~Transaction();
    void Commit();

   private:
    Store& _store;
    bool _done = false;
  };

 private:
  sqlite3_stmt* Prepare(const char* sql, const std::vector<SqlValue>& params);
  bool Step(sqlite3_stmt* stmt);
  void Finish(sqlite3_stmt* stmt);
  [[noreturn]] void Fail(const char* what) const;

  sqlite3* _db = nullptr;
};

}  // namespace velmora_server
