// The server kind's domain and the endpoint templates built on it.
#include "backend/backend_hooks.h"
#include "backend/client/zarn_manager.h"

// Rebuilds the templates from the chosen domain, so it has to run before a request fills one
// through Url. The numbers in braces are positions in the argument list given there.
void ZarnManager::SetConnectUrlServer(ZarnConnectServer connectServer) {
  zarnConnectServer = connectServer;
  const BackendSettings& settings = BackendHooks::Get().settings;
  std::string domain;
  switch (connectServer) {
    case ZarnConnectServer::ProductionServer:
      domain = settings.productionBackendBase;
      break;
    case ZarnConnectServer::TestServer:
      domain = settings.testBackendBase;
      break;
    // None lands here together with LocalhostServer.
    default:
      domain = settings.localBackendBase;
      break;
  }
  while (!domain.empty() && domain.back() == '/') domain.pop_back();
  // Trailing slashes are gone by now, since each path below begins with its own: a base ending in
  // "host//" gives "host/zarn/...".
  ZARN_DOMAIN = domain;
  // For templates without a path argument, so unique_id is argument 0. The gift and point
  // templates take a path part first, which moves unique_id to 1.
  const std::string query = "?unique_id={0}&platform_id={1}&version_no={2}";
  SERVER_GIFT_URL = domain + "/zarn/gift/{0}?unique_id={1}&platform_id={2}&version_no={3}";
  SERVER_POINT_URL = domain + "/zarn/Point/{0}?unique_id={1}&platform_id={2}&version_no={3}";
  SERVER_CLIENT_ADD_URL = domain + "/zarn/EndPoint/addClientUser" + query;
  SERVER_BASE_URL = domain + "/zarn/EndPoint/inheritanceUserDataSave" + query;
  SERVER_RECEIVE_URL = domain + "/zarn/EndPoint/inheritance" + query;
  SERVER_COMPLETE_URL = domain + "/zarn/EndPoint/inheritanceComplete" + query;
  SERVER_CHECK_COMPLETE_URL = domain + "/zarn/EndPoint/inheritanceCheckComplete" + query;
  SERVER_DATA_SAVE_IN_PREPARATION_SWITCH =
      domain + "/zarn/EndPoint/inheritanceDataSaveInPreparationSwitch" + query;
  NOTICE_BASE_URL = domain + "/zarn/infos/list/{0}?platform_id={1}";
  GET_GAME_STATUS = domain + "/zarn/Game/get_game_status/{0}/";
  SERVER_HOUSE_AD_API_URL = domain + "/zarn/GameHouseAdGroups/get/{0}/";
}
