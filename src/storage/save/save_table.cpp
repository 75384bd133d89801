/*
 * Keeps text pairs in a vector in first-set order beside a hash index from key to position, and
 * converts typed values to and from their stored text. Lookups go through the index. A removal
 * only marks the entry and drops its index record; compaction later closes the gaps and rebuilds
 * the positions, and until then listings skip the marked entries.
 */
#include "storage/save/save_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

// Overwriting keeps the key's place in the order. A key that was removed and is set again goes to
// the end, because the index no longer knows its old entry.
void SaveTable::Set(std::string_view key, std::string value) {
  if (auto it = index_.find(std::string(key)); it != index_.end()) {
    entries_[it->second].value = std::move(value);
    return;
  }
  index_.emplace(std::string(key), entries_.size());
  entries_.push_back({std::string(key), std::move(value)});
}

// The pointer leads into entries_, so use it before the next Set, Remove or Clear, which may move
// or destroy the string.
const std::string* SaveTable::Find(std::string_view key) const {
  auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &entries_[it->second].value;
}

bool SaveTable::Remove(std::string_view key) {
  auto it = index_.find(std::string(key));
  if (it == index_.end()) return false;
  entries_[it->second].removed = true;
  index_.erase(it);
  // Compacting costs a full rebuild, so it waits for more than 32 marks that also outnumber half
  // the entries: with 40 entries the 33rd removal triggers it, with 100 the 51st.
  if (++removed_ > 32 && removed_ > entries_.size() / 2) Compact();
  return true;
}

void SaveTable::Clear() {
  entries_.clear();
  index_.clear();
  removed_ = 0;
}

void SaveTable::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  index_.clear();
  // Erasing shifted the later entries down, so every stored position is computed anew.
  for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].key, i);
  removed_ = 0;
}

std::vector<std::string> SaveTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(index_.size());
  for (auto& e : entries_)
    if (!e.removed) keys.push_back(e.key);
  return keys;
}

std::vector<std::pair<std::string, std::string>> SaveTable::Pairs() const {
  std::vector<std::pair<std::string, std::string>> pairs;
  pairs.reserve(index_.size());
  for (auto& e : entries_)
    if (!e.removed) pairs.emplace_back(e.key, e.value);
  return pairs;
}

namespace save_text {
namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}
}  // namespace

std::string FromInt(long long v) {
  return std::to_string(v);
}

std::string FromFloat(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[32];
  // Seven digits can round the value: 1234567.875 is stored as 1234568.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  std::string s(buf, r.ptr);
  // The exponent form of the old writer: 1E-05, not 1e-05.
  if (auto e = s.find('e'); e != std::string::npos) s[e] = 'E';
  return s;
}

std::string FromBool(bool v) {
  return v ? "True" : "False";
}

// from_chars takes neither leading white space nor a plus sign, so both go first. The whole text
// must be a number that fits: " +12 " gives 12, "12abc" and "3000000000" give 0.
int ToInt(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && p == text.data() + text.size() ? v : 0;
}

float ToFloat(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text == "Infinity") return std::numeric_limits<float>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
  float v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The finite check turns a stored "NaN" into 0; the infinities were matched above.
  return ec == std::errc() && p == text.data() + text.size() && std::isfinite(v) ? v : 0;
}

std::optional<bool> ToBool(std::string_view text) {
  text = Trim(text);
  // Only the text is lowered, so `word` must be given in lower case.
  auto is = [&](std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == b;
    });
  };
  if (is("true")) return true;
  if (is("false")) return false;
  return std::nullopt;
}
}  // namespace save_text
