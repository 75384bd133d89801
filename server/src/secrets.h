// Keys and passwords from the system's secure random source, and the salted hashes under which
// transfer passwords are kept.
#pragma once

#include <string>

namespace velmora_server {

// Lower-case letters and digits; throws when the random source fails.
std::string RandomToken(size_t length);
// A user key as the server issues and accepts them: 12 to 64 lower-case letters and digits.
bool IsWellFormedKey(const std::string& key);

struct PasswordHash {
  std::string salt;  // raw bytes
  std::string hash;  // raw bytes
};
PasswordHash HashPassword(const std::string& password);
// Constant time in the hash comparison.
bool VerifyPassword(const std::string& password, const std::string& salt, const std::string& hash);

}  // namespace velmora_server
