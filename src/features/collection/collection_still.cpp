/*
 * Instantiates the still viewer under the dialog canvas, or with no parent when there is none, and
 * fills it at once from the cell's data entry.
 */
#include "features/collection/collection_still.h"

#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "framework/common/common.h"
#include "framework/routines/utility.h"

CollectionStill* CollectionStill::CreateDialog(const eng::JsonValue& info) {
  eng::ui::Canvas* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  auto* viewer =
      eng::Templates::Instantiate<CollectionStill>(kTemplate, canvas ? &canvas->object() : nullptr);
  if (viewer) viewer->Init(info);
  return viewer;
}

void CollectionStill::Init(const eng::JsonValue& info) {
  _info = info;
  // FileName is relative to the story's still folder, so the album shows the sprites stored there.
  _imgStill->SetSprite(
      SpriteLookup::GetSpriteFromFile("Sprites/Story/Still/" + info["FileName"].ToString()));
  _btnClose->OnClick([this] { eng::Destroy(&object()); }, 100);
}
