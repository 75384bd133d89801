#include "backend/housead/house_ad_store.h"

#include <filesystem>

#include "backend/client/zarn_manager.h"
#include "backend/housead/house_ad_rules.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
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

}  // namespace

void SetGroups(eng::JsonValue groups) {
  Held().value = std::move(groups);
  DownloadHouseAdImages();
}

void LoadHouseAdGroupData(ZarnDelegate callback) {
  auto& z = ZarnManager::Instance();
  if (!z.HasGame()) {
    eng::LogInfo("LoadHouseAdGroupData:_gameがnullです");
    return;
  }
  ZarnRequest spec;
  spec.type = std::nullopt;
  spec.postStart = false;
  spec.url = z.Url(z.SERVER_HOUSE_AD_API_URL, {std::to_string(z.GameID())});
  spec.finish = ZarnRequest::Finish::OnceAtEnd;
  spec.callback = std::move(callback);
  spec.handle = [](const eng::JsonValue& a, int status) {
    if (status == Zarn::StatusCode::SUCCESS_GET_HOUSE_AD_INFO) {
      Held().value = a;
      return ZarnOutcome::Success();
    }
    eng::LogWarning(status == Zarn::StatusCode::ERROR_GAME_MISSING
                        ? "指定されたゲームIDのゲームが存在しません:" + a.Dump()
                        : "予期せぬエラー" + a.Dump());
    return ZarnOutcome::Handled();
  };
  spec.released = [] { DownloadHouseAdImages(); };
  z.StartRequest(std::move(spec));
}

const eng::JsonValue& GetHouseAdInfo(Zarn::HouseAd key) {
  static const eng::JsonValue none;
  const eng::JsonValue& groups = Held().value;
  if (!groups.IsObject()) return none;
  return groups[std::to_string(static_cast<int>(key))];
}

std::string GetHouseAdURL(const eng::JsonValue& inventory) {
  auto& z = ZarnManager::Instance();
  return housead::AdUrl(inventory["ad_link"].ToString(), z.GameID(), z._platformId, z._clientUserID)
      .value_or("");
}

bool IsDownloadHouseAdImg(const std::string& imgName, const std::string& modified) {
  const DateTime cached = CacheFileManager::GetFileLastWriteTime(imgName);
  return DateTimeServer::GetDateTime(modified) > cached;
}

void DownloadHouseAdImages() {
  const eng::JsonValue& groups = Held().value;
  if (!groups.IsObject()) return;
  for (const std::string& name : housead::ImagesToDownload(groups, IsDownloadHouseAdImg))
    CacheFileManager::Instance().DownloadDirectUrl(
        CacheFileManager::DownloadDomain() + "/house_ad_image/" + name, false);
}

}  // namespace HouseAdStore
