/*
 * Hands out kept copies before making new ones, moving each between free_ and out_. Original,
 * parent and copies are held by Ref, so one destroyed elsewhere is noticed before use.
 */
#include "engine/scene/pool.h"

#include <algorithm>

#include "engine/scene/templates.h"

namespace eng {

Pool::Pool(const Object& original, Object* parent)
    : original_(const_cast<Object*>(&original)), parent_(parent), hasParent_(parent != nullptr) {}

Pool::Pool(const std::string& templateName, Object* parent)
    : templateName_(templateName), parent_(parent), hasParent_(parent != nullptr) {}

const Object* Pool::Original() {
  if (!templateName_.empty()) return Templates::Prototype(templateName_);
  return original_.get();
}

Object* Pool::Get() {
  while (!free_.empty()) {
    Ref<Object> o = free_.back();
    free_.pop_back();
    if (!o || o->destroyed()) continue;
    o->SetAsLastSibling();
    o->SetActive(true);
    out_.push_back(o);
    return o.get();
  }
  const Object* original = Original();
  // hasParent_ remembers that a parent was given: once that parent is gone, Get returns null
  // instead of making a root.
  if (!original || (hasParent_ && !parent_)) return nullptr;
  Object* copy = Instantiate(*original, parent_.get());
  ++made_;
  out_.emplace_back(copy);
  return copy;
}

void Pool::Release(Object* copy) {
  if (!copy || copy->destroyed()) return;
  Ref<Object> ref(copy);
  // A second release is ignored; listed twice, one copy would go to two callers.
  if (std::find(free_.begin(), free_.end(), ref) != free_.end()) return;
  std::erase_if(out_, [&](auto& r) { return !r || r == ref; });
  copy->SetActive(false);
  free_.push_back(ref);
}

void Pool::ReleaseAll() {
  // Release erases from out_, so the loop walks a copy.
  auto out = out_;
  for (auto& r : out)
    if (r) Release(r.get());
}

}  // namespace eng
