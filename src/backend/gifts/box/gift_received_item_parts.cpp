/*
 * Makes a cell from its prefab and fills it in straight away, so a caller gets either a finished
 * cell or null.
 */
#include "backend/gifts/box/gift_received_item_parts.h"

#include "backend/client/zarn_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/scene/templates.h"

GiftReceivedItemParts* GiftReceivedItemPartsCreator::CreateParts(int pointID,
                                                                 Zarn::Item localGiftItemNo,
                                                                 int count, eng::Object* parent) {
  auto* parts =
      eng::Templates::Instantiate<GiftReceivedItemParts>(GiftReceivedItemParts::PrefabPath, parent);
  if (parts) parts->Init(pointID, localGiftItemNo, count);
  return parts;
}

void GiftReceivedItemParts::Init(int point, Zarn::Item item, int n) {
  pointID = point;
  localGiftItemNo = item;
  count = n;
  auto& z = ZarnManager::Instance();
  // Any pointID other than 0 wins, and the item is then only stored.
  const std::string file = pointID != 0 ? z.GetPointFileName(pointID) : z.GetItem(item).FileName;
  // Without a file name or a matching sprite the prefab's own picture stays.
  if (!file.empty())
    if (auto sprite = eng::Assets::Current().LoadAtlasSprite("SpriteAtlas/Item", file))
      _image->SetSprite(sprite);
  // A count of 12000 reads "x12,000".
  _txtCount->SetText(eng::Format("x{0:#,0}", count));
}
