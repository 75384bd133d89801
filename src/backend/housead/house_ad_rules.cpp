/*
 * Decides which image names and links from an answer are used; it keeps no state and touches
 * neither files nor network itself. ImagesToDownload filters names through IsPlainFileName and
 * leaves the date comparison to its caller's `isNewer`.
 */
#include "backend/housead/house_ad_rules.h"

#include <algorithm>
#include <cctype>

namespace housead {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Without the cast, bytes of UTF-8 names could be negative as char and be taken for control
    // characters.
    const auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
  });
}

std::optional<std::string> AdUrl(std::string_view adLink, int gameId, int platformId,
                                 int clientUserId) {
  const bool web = StartsWithNoCase(adLink, "https://") || StartsWithNoCase(adLink, "http://");
  const bool clean = std::none_of(adLink.begin(), adLink.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
  const size_t hostStart = adLink.find("//") + 2;
  if (!web || !clean || hostStart >= adLink.size() || adLink[hostStart] == '/') return std::nullopt;
  std::string url(adLink);
  url += "&referrer_game_id=" + std::to_string(gameId);
  url += "&platform_id=" + std::to_string(platformId);
  url += "&client_user_id=" + std::to_string(clientUserId);
  return url;
}

std::vector<std::string> ImagesToDownload(
    const eng::JsonValue& groups,
    const std::function<bool(const std::string&, const std::string&)>& isNewer) {
  std::vector<std::string> names;
  for (const auto& [key, group] : groups.Members()) {
    if (!group.IsObject()) continue;
    for (const eng::JsonValue& ad : group["HouseAdInventory"].Elements()) {
      for (const char* kind : {"icon", "banner"}) {
        const std::string prefix = kind;
        const eng::JsonValue& name = ad[prefix + "_img_name"];
        if (!name.IsString()) continue;
        const std::string n = name.ToString();
        // The duplicate test comes before `isNewer`, so a picture shared by two ads is listed
        // once.
        if (!IsPlainFileName(n) || std::find(names.begin(), names.end(), n) != names.end())
          continue;
        if (isNewer(n, ad[prefix + "_img_modified"].ToString())) names.push_back(n);
      }
    }
  }
  return names;
}

}  // namespace housead
