/*
 * Adds each of the album's component types to the registry it is handed, from the manager and the
 * screen to the cells and dialogs; a further component that templates are to use needs its own
 * line in the list.
 */
#include "features/collection/collection_components.h"

#include "features/collection/collection_cells.h"
#include "features/collection/collection_manager.h"
#include "features/collection/collection_profile.h"
#include "features/collection/collection_screen.h"
#include "features/collection/collection_special_row.h"
#include "features/collection/collection_still.h"
#include "features/collection/creation_memo.h"

void RegisterCollectionComponents(eng::ComponentRegistry& registry) {
  registry.Add<CollectionManager>();
  registry.Add<Collection>();
  registry.Add<CollectionGridLayout>();
  registry.Add<CollectionMiniCharaGrid>();
  registry.Add<CollectionStillGrid>();
  registry.Add<CollectionSpecialRow>();
  registry.Add<CollectionStill>();
  registry.Add<CreationMemo>();
  registry.Add<CollectionProfile>();
}
