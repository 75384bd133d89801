/*
 * Adds the backend's component types to the registry it is given, one call for each type, from the
 * client and its entries to the dialogs and the loading scene.
 */
#include "backend/backend_components.h"

#include "backend/client/zarn_config.h"
#include "backend/client/zarn_manager.h"
#include "backend/dialogs/connecting.h"
#include "backend/dialogs/connecting_dialog.h"
#include "backend/dialogs/zarn_error_dialog.h"
#include "backend/gifts/gift_manager.h"
#include "backend/scenes/loading/loading.h"
#include "engine/scene/registry.h"

// A new backend component needs its own line here before templates can create it.
void RegisterBackendComponents(eng::ComponentRegistry& registry) {
  registry.Add<ZarnManager>();
  registry.Add<ZarnConfig>();
  registry.Add<ZarnPointEntry>();
  registry.Add<ZarnItemEntry>();
  registry.Add<GiftManager>();
  registry.Add<ConnectingAnimation>();
  registry.Add<ConnectingCanvas>();
  registry.Add<ConnectingDialog>();
  registry.Add<ZarnErrorDialog>();
  registry.Add<Loading>();
}
