// A cell that shows one received item: its picture and "x" with the count. Kept for lists of
// what a gift brought; the received dialog itself shows a single item.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/app_services/zarn_item.h"

class GiftReceivedItemParts : public eng::Component {
  ENG_COMPONENT(GiftReceivedItemParts, eng::Component)

 public:
  static constexpr const char* PrefabPath = "Prefabs/GiftDialog/GiftReceivedItemParts";
  // A point kind by id when `pointID` is not 0, else the local item.
  void Init(int pointID, Zarn::Item localGiftItemNo, int count);

  int pointID = 0;
  Zarn::Item localGiftItemNo = Zarn::Item::None;
  int count = 0;

 private:
  eng::Ref<eng::ui::Image> _image;
  eng::Ref<eng::ui::Text> _txtCount;
  ENG_FIELDS(_image, _txtCount)
};

class GiftReceivedItemPartsCreator {
 public:
  static GiftReceivedItemParts* CreateParts(int pointID, Zarn::Item localGiftItemNo, int count,
                                            eng::Object* parent);
};
