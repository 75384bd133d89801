/*
 * Turns a save table into file bytes and back. Encode writes plain JSON only; Decode works out the
 * form by looking at the bytes, peeling off Base64, then gzip or the cipher, until ParseObject can
 * read the JSON. Nothing is returned unless the final text has both arrays.
 */
#include "storage/save/save_file_codec.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "storage/crypto/aes_cryption.h"
#include "storage/crypto/base64.h"
#include "storage/crypto/gzip_compressor.h"

namespace save_file_codec {
namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr size_t kMaxInflated = 16u << 20;

// Tells plain JSON from Base64, whose alphabet has no quotation mark.
bool HasKeysWord(std::string_view text) {
  return text.find("\"keys\"") != std::string_view::npos;
}

std::optional<SaveTable> ParseObject(std::string_view text) {
  while (!text.empty() && text.back() == '\0') text.remove_suffix(1);  // zero padding
  // With exceptions off, broken JSON comes back as a discarded value, which is no object and so is
  // refused on the next line.
  auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  auto keys = json.find("keys");
  auto values = json.find("values");
  if (keys == json.end() || values == json.end() || !keys->is_array() || !values->is_array())
    return std::nullopt;
  SaveTable table;
  // Pairs are matched by index and cut to the shorter list: three keys with two values give two
  // pairs.
  size_t n = std::min(keys->size(), values->size());
  for (size_t i = 0; i < n; ++i) {
    const auto& k = (*keys)[i];
    const auto& v = (*values)[i];
    if (!k.is_string() || !v.is_string()) return std::nullopt;
    // A key listed twice keeps its last value.
    table.Set(k.get_ref<const std::string&>(), v.get<std::string>());
  }
  return table;
}
}  // namespace

std::string Encode(const SaveTable& table) {
  nlohmann::ordered_json keys = nlohmann::ordered_json::array(),
                         values = nlohmann::ordered_json::array();
  for (auto& [k, v] : table.Pairs()) {
    keys.push_back(k);
    values.push_back(v);
  }
  nlohmann::ordered_json doc;
  doc["keys"] = std::move(keys);
  doc["values"] = std::move(values);
  std::string out(kBom);
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw and lose
  // the save.
  out += doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  out += '\n';
  return out;
}

std::optional<SaveTable> Decode(std::string_view bytes) {
  if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
  if (HasKeysWord(bytes)) {
    eng::LogInfo("平文なので。BASE64ではありません");
    return ParseObject(bytes);
  }
  eng::LogInfo("平文じゃないので。BASE64です");
  auto decoded = base64::Decode(bytes);
  // An empty file ends here: it decodes to an empty string.
  if (!decoded || decoded->empty()) return std::nullopt;
  std::string text;
  if (GZipCompressor::IsGzip(*decoded)) {
    eng::LogInfo("圧縮されてました");
    auto inflated = GZipCompressor::DecompressToByte(*decoded, kMaxInflated);
    if (!inflated) return std::nullopt;
    text = std::move(*inflated);
  } else {
    eng::LogInfo("暗号化されたデータですね");
    // Crypt::Decrypt does its own Base64 step, so it gets the undecoded text.
    text = std::string(bytes);
  }
  if (text.starts_with(kBom)) text.erase(0, kBom.size());
  // An inflated stream may hold plain JSON or text that still needs decrypting.
  if (HasKeysWord(text)) {
    eng::LogInfo("平文");
    return ParseObject(text);
  }
  eng::LogInfo("暗号状態");
  auto plain = Crypt::Decrypt(text);
  if (!plain) return std::nullopt;
  return ParseObject(*plain);
}
}  // namespace save_file_codec
