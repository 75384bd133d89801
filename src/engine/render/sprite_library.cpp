/*
 * Carries sprites from a figure's set to the renderers of its parts. A new set walks down the tree
 * and makes the resolvers look up again, while a resolver searches upwards for its library. Both
 * directions respect the nearest library.
 */
#include "engine/render/sprite_library.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace eng {
namespace {

void ResolveBelow(Object& o) {
  for (auto* r : o.GetComponents<SpriteResolver>()) r->Resolve();
  // A child with its own library is skipped with its subtree, since the resolvers there use that
  // library.
  for (Object* child : o.children())
    if (child && !child->GetComponent<SpriteLibrary>()) ResolveBelow(*child);
}

}  // namespace

void SpriteLibrary::SetSpriteSet(SpriteSetPtr set) {
  _spriteSet = std::move(set);
  ResolveBelow(object());
}

SpritePtr SpriteLibrary::GetSprite(std::string_view category, std::string_view label) const {
  return _spriteSet ? _spriteSet->GetSprite(category, label) : nullptr;
}

bool SpriteResolver::SetCategoryAndLabel(std::string category, std::string label) {
  _category = std::move(category);
  _label = std::move(label);
  return Resolve();
}

bool SpriteResolver::Resolve() {
  SpriteLibrary* library = nullptr;
  // The search starts at the resolver's own object.
  for (Object* o = &object(); o && !library; o = o->parent())
    library = o->GetComponent<SpriteLibrary>();
  auto* renderer = GetComponent<SpriteRenderer>();
  if (!library || !renderer) return false;
  auto sprite = library->GetSprite(_category, _label);
  if (!sprite) return false;
  renderer->SetSprite(std::move(sprite));
  return true;
}

}  // namespace eng
