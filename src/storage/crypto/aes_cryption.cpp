/*
 * Encrypts and decrypts short texts with AES-128-CBC through OpenSSL, with Base64 as the text form
 * of the ciphertext. Both public classes go through Run, which checks the sizes and does init,
 * update and final in one call; they differ in who pads and where the key comes from. Crypt reads
 * the pair held in Settings, so Configure has to come first: until then both strings have length 0
 * and Run returns nothing.
 */
#include "storage/crypto/aes_cryption.h"

#include <openssl/evp.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "storage/crypto/base64.h"

namespace {
struct CipherDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// AES-128-CBC over whole buffers; `pkcs7` chooses the padding, otherwise the caller pads.
std::optional<std::string> Run(bool encrypt, std::string_view in, std::string_view key,
                               std::string_view iv, bool pkcs7) {
  if (key.size() != 16 || iv.size() != 16) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  auto k = reinterpret_cast<const unsigned char*>(key.data());
  auto v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1)
    return std::nullopt;
  EVP_CIPHER_CTX_set_padding(ctx.get(), pkcs7 ? 1 : 0);
  // Padding can add up to one whole block, so 16 bytes of text need 32 of output; the resize below
  // cuts the spare room.
  std::string out(in.size() + 32, '\0');
  int n1 = 0, n2 = 0;
  auto o = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1)
    return std::nullopt;
  // With PKCS#7 on, decryption fails here when the last block's padding is wrong. With it off, a
  // total that is no multiple of 16 fails.
  if (EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(n1) + static_cast<size_t>(n2));
  return out;
}

std::string FirstLine(std::string_view text) {
  auto end = text.find_first_of("\r\n");
  return std::string(end == std::string_view::npos ? text : text.substr(0, end));
}

std::string_view SkipBom(std::string_view s) {
  return s.starts_with("\xEF\xBB\xBF") ? s.substr(3) : s;
}

struct CryptSettings {
  std::string key, iv;
};
CryptSettings& Settings() {
  static CryptSettings settings;
  return settings;
}
}  // namespace

std::optional<std::string> AESCryption::Encrypt(std::string_view text, std::string_view iv,
                                                std::string_view key) {
  auto out = Run(true, text, key, iv, true);
  return out ? std::optional(base64::Encode(*out)) : std::nullopt;
}

std::optional<std::string> AESCryption::Decrypt(std::string_view cipher, std::string_view iv,
                                                std::string_view key) {
  auto bytes = base64::Decode(cipher);
  if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return std::nullopt;
  auto plain = Run(false, *bytes, key, iv, true);
  if (!plain || plain->empty()) return std::nullopt;
  // The mark goes first, then the cut at the first CR or LF: "ab\r\ncd" gives "ab".
  return FirstLine(SkipBom(*plain));
}

void Crypt::Configure(std::string key, std::string iv) {
  Settings() = {std::move(key), std::move(iv)};
}

std::optional<std::string> Crypt::Decrypt(std::string_view cryptText) {
  eng::LogInfo("暗号化解除します。");
  auto bytes = base64::Decode(cryptText);
  if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return std::nullopt;
  // With padding off, a wrong key is not noticed here and yields noise, so the caller must check
  // the text.
  return Run(false, *bytes, Settings().key, Settings().iv, false);
}

std::optional<std::string> Crypt::Encrypt(std::string_view text) {
  std::string padded(text);
  // Rounds up to whole blocks: 17 bytes become 32, while 16 stay 16.
  padded.resize((padded.size() + 15) / 16 * 16, '\0');
  auto out = Run(true, padded, Settings().key, Settings().iv, false);
  return out ? std::optional(base64::Encode(*out)) : std::nullopt;
}
