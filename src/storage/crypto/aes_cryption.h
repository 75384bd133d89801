// Ciphers of short texts. AESCryption takes its key and vector from the caller (PKCS#7 padding);
// Crypt is the fixed-key cipher of the older save-file form (zero padding), whose key and vector
// are settings. Every operation returns nothing rather than throwing on bad input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class AESCryption {
 public:
  // Base64 of AES-128-CBC of the UTF-8 text; empty when the key or vector is not 16 bytes.
  static std::optional<std::string> Encrypt(std::string_view text, std::string_view iv,
                                            std::string_view key);
  // The first line of the decrypted text; nothing when the text is not Base64, the padding is
  // wrong, the key or vector is not 16 bytes, or the plaintext is empty.
  static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view iv,
                                            std::string_view key);
};

class Crypt {
 public:
  // The key and vector of the older save form; set from the settings at start-up.
  static void Configure(std::string key, std::string iv);
  // All decrypted bytes as text, zero padding included (0 to 15 NUL characters at the end).
  static std::optional<std::string> Decrypt(std::string_view cryptText);
  static std::optional<std::string> Encrypt(std::string_view text);
};
