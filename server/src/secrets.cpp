/*
 * Makes random tokens and salts with OpenSSL and hashes passwords with PBKDF2 over SHA-256.
 * HashPassword draws a fresh salt and returns it beside the hash; VerifyPassword repeats the
 * derivation with that salt and compares. The iteration count and hash size are not part of
 * PasswordHash, so changing either makes hashes already stored fail to verify.
 */
#include "secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace velmora_server {
namespace {

constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
// Must match kAlphabet without its closing zero; the bound 252 in RandomToken depends on it as
// well.
constexpr int kAlphabetSize = 36;
constexpr int kIterations = 20000;
constexpr size_t kSaltSize = 16;
constexpr size_t kHashSize = 32;

std::string RandomBytes(size_t n) {
  std::string out(n, '\0');
  // Any result but 1 means the buffer was not filled with random bytes, so it must not be
  // returned.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(n)) != 1)
    throw std::runtime_error("secure random source failed");
  return out;
}

std::string Derive(const std::string& password, const std::string& salt) {
  std::string out(kHashSize, '\0');
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()),
                        static_cast<int>(salt.size()), kIterations, EVP_sha256(),
                        static_cast<int>(kHashSize),
                        reinterpret_cast<unsigned char*>(out.data())) != 1)
    throw std::runtime_error("password hashing failed");
  return out;
}

}  // namespace

std::string RandomToken(size_t length) {
  std::string out;
  out.reserve(length);
  // Rejected bytes can leave a round short, and then another is drawn. Byte 251 gives 251 % 36 =
  // 35, the final '9'; 252 is dropped.
  while (out.size() < length) {
    for (unsigned char b : RandomBytes(length)) {
      // 252 is the largest multiple of 36 below 256: rejecting above it keeps letters even.
      if (b < 252 && out.size() < length) out.push_back(kAlphabet[b % kAlphabetSize]);
    }
  }
  return out;
}

bool IsWellFormedKey(const std::string& key) {
  if (key.size() < 12 || key.size() > 64) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

PasswordHash HashPassword(const std::string& password) {
  PasswordHash h;
  h.salt = RandomBytes(kSaltSize);
  h.hash = Derive(password, h.salt);
  return h;
}

bool VerifyPassword(const std::string& password, const std::string& salt, const std::string& hash) {
  // CRYPTO_memcmp reads kHashSize bytes from both sides, so a shorter hash would be read past its
  // end.
  if (salt.empty() || hash.size() != kHashSize) return false;
  const std::string derived = Derive(password, salt);
  return CRYPTO_memcmp(derived.data(), hash.data(), kHashSize) == 0;
}

}  // namespace velmora_server
