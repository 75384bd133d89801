/*
 * Holds one set of groups for the run and serves both the ad lookups and the image download from
 * it. An answer or SetGroups replaces the set, and DownloadHouseAdImages compares dates, fetches
 * into the cache and has DropUnlessPicture test what arrived. GetHouseAdInfo returns a reference
 * into the held value, so callers must not keep it across a replacement.
 */
#include "backend/housead/house_ad_store.h"

#include <filesystem>

#include "backend/client/zarn_manager.h"
#include "backend/housead/house_ad_rules.h"
#include "engine/assets/texture.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/image.h"
#include "storage/cache/cache_file_manager.h"
#include "storage/clock/date_time_server.h"

namespace HouseAdStore {
namespace {

// The groups live as long as the engine, as the backend client does.
struct Groups {
  eng::JsonValue value;
};
Groups& Held() {
  return eng::Engine::Current().Global<Groups>();
}

// A fetched picture that does not decode is not kept: being newer than the server's date, it
// would never be fetched again. Without it the ad is left out until a later start fetches it.
void DropUnlessPicture(const std::string& name) {
  const auto file = std::filesystem::path(CacheFileManager::GetCacheFilePath()) / name;
  auto* decoder = eng::Engine::Current().platform().images;
  eng::Image image;
  // With no decoder the file cannot be judged and stays. The decoded image itself is thrown away;
  // only the result of Decode counts.
  if (!decoder || decoder->Decode(eng::ReadFileBytes(file), image)) return;
  eng::LogWarning("自社広告画像が壊れています: " + name);
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

}  // namespace

void SetGroups(eng::JsonValue groups) {
  Held().value = std::move(groups);
  DownloadHouseAdImages();
}

void LoadHouseAdGroupData(ZarnDelegate callback) {
  auto& z = ZarnManager::Instance();
  // Without a game there is no ID for the address, so no request starts and `callback` is not
  // called.
  if (!z.HasGame()) {
    eng::LogInfo("LoadHouseAdGroupData:_gameがnullです");
    return;
  }
  ZarnRequest req;
  req.type = std::nullopt;
  req.postStart = false;
  req.url = z.Url(z.SERVER_HOUSE_AD_API_URL, {std::to_string(z.GameID())});
  req.finish = ZarnRequest::Finish::OnceAtEnd;
  req.callback = std::move(callback);
  req.handle = [](const eng::JsonValue& a, int status) {
    if (status == Zarn::StatusCode::SUCCESS_GET_HOUSE_AD_INFO) {
      // Only this status changes the held groups; after another answer the earlier ones stay in
      // use.
      Held().value = a;
      return ZarnOutcome::Success();
    }
    eng::LogWarning(status == Zarn::StatusCode::ERROR_GAME_MISSING
                        ? "指定されたゲームIDのゲームが存在しません:" + a.Dump()
                        : "予期せぬエラー" + a.Dump());
    return ZarnOutcome::Handled();
  };
  req.released = [] { DownloadHouseAdImages(); };
  z.StartRequest(std::move(req));
}

const eng::JsonValue& GetHouseAdInfo(Zarn::HouseAd key) {
  static const eng::JsonValue none;
  const eng::JsonValue& groups = Held().value;
  if (!groups.IsObject()) return none;
  // Groups are keyed by the kind's number as text, so Wall is looked up as "4".
  return groups[std::to_string(static_cast<int>(key))];
}

std::string GetHouseAdURL(const eng::JsonValue& inventory) {
  auto& z = ZarnManager::Instance();
  return housead::AdUrl(inventory["ad_link"].ToString(), z.GameID(), z._platformId, z._clientUserID)
      .value_or("");
}

bool IsDownloadHouseAdImg(const std::string& imgName, const std::string& modified) {
  const DateTime cached = CacheFileManager::GetFileLastWriteTime(imgName);
  // Strictly newer: a server date equal to the file's write time does not cause another fetch.
  return DateTimeServer::GetDateTime(modified) > cached;
}

void DownloadHouseAdImages() {
  const eng::JsonValue& groups = Held().value;
  if (!groups.IsObject()) return;
  // The callback captures `name` by value, because it may run after the loop has moved on.
  for (const std::string& name : housead::ImagesToDownload(groups, IsDownloadHouseAdImg))
    CacheFileManager::Instance().DownloadDirectUrl(
        CacheFileManager::DownloadDomain() + "/house_ad_image/" + name, false,
        [name] { DropUnlessPicture(name); });
}

}  // namespace HouseAdStore
