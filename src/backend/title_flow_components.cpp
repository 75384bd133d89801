#include "backend/title_flow_components.h"

#include "backend/scenes/download/zarn_download_scene.h"
#include "engine/scene/registry.h"

void RegisterTitleFlowComponents(eng::ComponentRegistry& registry) {
  registry.Add<ZarnDownloadScene>();
}
