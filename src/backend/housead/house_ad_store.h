// The house-ad groups of this game as the backend last sent them, kept for the whole run, and
// their icon and banner images, fetched into the cache directory when the server's copy is newer.
#pragma once

#include <string>

#include "backend/client/zarn_delegate.h"
#include "engine/core/json.h"

namespace Zarn {
enum class HouseAd { Dialog = 1, RandomDialog = 2, IconNative = 3, Wall = 4 };
}

namespace HouseAdStore {

// Asks the backend for the groups once a game record is loaded; no connecting dialog opens.
void LoadHouseAdGroupData(ZarnDelegate callback);
// The group of that kind; null when none is loaded.
const eng::JsonValue& GetHouseAdInfo(Zarn::HouseAd key);
// The address an ad's button opens, or "" when its link is not a web address.
std::string GetHouseAdURL(const eng::JsonValue& inventory);
void DownloadHouseAdImages();
bool IsDownloadHouseAdImg(const std::string& imgName, const std::string& modified);
// Replaces the groups (as an answer with status 230 does) and fetches the newer images.
void SetGroups(eng::JsonValue groups);

}  // namespace HouseAdStore
