/*
 * Pushes a scene component's backend settings into the process-wide ZarnManager when the component
 * wakes. The server kind selects the endpoints, the content base and the point and item rows
 * together. CacheFileManager gets its server after the switch, because the switch may replace the
 * content base.
 */
#include "backend/client/zarn_config.h"

#include "backend/backend_hooks.h"
#include "storage/cache/cache_file_manager.h"

namespace {

std::vector<ZarnPointData> PointsOf(const std::vector<eng::Ref<ZarnPointEntry>>& rows) {
  std::vector<ZarnPointData> out;
  // Null references are skipped, so a table holding nothing but nulls counts as empty and yields
  // the local tables, whatever the server kind.
  for (const auto& r : rows)
    if (r) out.push_back(r->Data());
  return out.empty() ? ZarnTables::LocalServerPoints() : out;
}

std::vector<ZarnItemData> ItemsOf(const std::vector<eng::Ref<ZarnItemEntry>>& rows) {
  std::vector<ZarnItemData> out;
  for (const auto& r : rows)
    if (r) out.push_back(r->Data());
  return out.empty() ? ZarnTables::LocalServerItems() : out;
}

}  // namespace

void ZarnConfig::Awake() {
  ZarnManager& client = ZarnManager::Instance();
  client.SetConnectUrlServer(zarnConnectServer);
  client.zarnUserIDIssue = zarnUserIDIssue;
  const BackendSettings& settings = BackendHooks::Get().settings;
  switch (zarnConnectServer) {
    case ZarnManager::ZarnConnectServer::LocalhostServer:
      CacheFileConnectServer = settings.localContentBase;
      client.SetPointData(PointsOf(LocalServerPoints));
      client.SetItemData(ItemsOf(LocalServerItems));
      break;
    case ZarnManager::ZarnConnectServer::TestServer:
      CacheFileConnectServer = settings.testContentBase;
      client.SetPointData(PointsOf(TestServerPoints));
      client.SetItemData(ItemsOf(TestServerItems));
      break;
    case ZarnManager::ZarnConnectServer::ProductionServer:
      CacheFileConnectServer = settings.productionContentBase;
      client.SetPointData(PointsOf(Points));
      client.SetItemData(ItemsOf(Items));
      break;
    // None sets no tables and keeps the component's own CacheFileConnectServer.
    case ZarnManager::ZarnConnectServer::None:
      break;
  }
  CacheFileManager::Instance().SetServer(CacheFileConnectServer, CacheFileRemotePath);
  client._debugVersion = debugVersion;
}
