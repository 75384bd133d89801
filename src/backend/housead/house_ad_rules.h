// What the house ads take from the backend's answer, as plain functions: which image names may
// become files in the cache directory, which images need fetching, and the address that an ad's
// button opens. An answer is outside data, so names that are not plain file names and links that
// are not web addresses are refused.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace housead {

// A name without a folder: not empty, not "." or "..", no slash, backslash or control character.
bool IsPlainFileName(std::string_view name);

// The ad's link with the referrer keys appended after "&", or nothing when the link is not an
// http or https address. The link is copied as it stands, never read as a format.
std::optional<std::string> AdUrl(std::string_view adLink, int gameId, int platformId,
                                 int clientUserId);

// Icon and banner names of every ad of every group, in order, each at most once, that are plain
// file names and for which `isNewer(name, modified)` holds.
std::vector<std::string> ImagesToDownload(
    const eng::JsonValue& groups,
    const std::function<bool(const std::string& name, const std::string& modified)>& isNewer);

}  // namespace housead
