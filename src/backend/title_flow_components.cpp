#include "backend/title_flow_components.h"

#include "backend/scenes/download/zarn_download_scene.h"
#include "backend/scenes/title/zarn_title_scene.h"
#include "backend/transfer/inheritance_dialog.h"
#include "engine/scene/registry.h"

void RegisterTitleFlowComponents(eng::ComponentRegistry& registry) {
  registry.Add<ZarnDownloadScene>();
  registry.Add<ZarnTitleScene>();
  registry.Add<InheritanceDialog>();
}
