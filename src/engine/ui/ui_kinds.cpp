#include "engine/ui/ui_kinds.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace eng::ui {

uint32_t KindsOf(const Component& c) {
  // Asked for every component that layout, drawing and hit tests pass, of some 170 classes: a
  // table by the class's type record, each class's kinds found once.
  static std::unordered_map<const std::type_info*, uint32_t> cache;
  const std::type_info* type = &typeid(c);
  if (auto it = cache.find(type); it != cache.end()) return it->second;
  uint32_t k = 0;
  if (dynamic_cast<const Canvas*>(&c)) k |= kCanvasKind;
  if (dynamic_cast<const CanvasGroup*>(&c)) k |= kGroupKind;
  if (dynamic_cast<const RectMask2D*>(&c)) k |= kMaskKind;
  if (dynamic_cast<const Graphic*>(&c)) k |= kGraphicKind;
  if (dynamic_cast<const LayoutGroup*>(&c)) k |= kLayoutGroupKind;
  if (dynamic_cast<const ContentSizeFitter*>(&c)) k |= kFitterKind;
  if (dynamic_cast<const LayoutElement*>(&c)) k |= kLayoutElementKind;
  if (dynamic_cast<const Image*>(&c)) k |= kImageKind;
  if (dynamic_cast<const Text*>(&c)) k |= kTextKind;
  cache.emplace(type, k);
  return k;
}

}  // namespace eng::ui
