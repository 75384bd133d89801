/*
 * Turns the live scenes into a flat list of LookObjects, and a LookObject into one line of JSON.
 * LookAt gathers the roots, has CollectFields map objects to the names of the fields that point at
 * them, and then lets Describe walk the trees. The map must be complete first, because a field may
 * point at an object in another branch or scene.
 */
#include "drive/look.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drive {
namespace {

using FieldNames = std::map<const eng::Object*, std::vector<std::string>>;

// The active scene comes first, so a search for the first match prefers its objects to persistent
// ones of the same name.
void Roots(eng::Engine& engine, std::vector<eng::Object*>& out) {
  for (eng::Object* r : engine.scenes().active().roots()) out.push_back(r);
  for (eng::Object* r : engine.scenes().persistent().roots()) out.push_back(r);
}

// Every reference field of every component, inactive ones too, under the objects it points at.
void CollectFields(const eng::Object& o, FieldNames& names) {
  for (auto& c : o.components()) {
    std::vector<const eng::Object*> targets;
    // Walks from the component's own class up through its bases; a field carries the name of the
    // class whose table lists it, so an inherited one is found under the base's name.
    for (const eng::FieldTable* t = &c->Fields(); t; t = t->base) {
      for (auto& f : t->fields) {
        if (!f.isReference || !f.targets) continue;
        targets.clear();
        f.targets(*c, targets);
        for (const eng::Object* target : targets)
          if (target)
            names[target].push_back(std::string(t->className) + "." + std::string(f.name));
      }
    }
  }
  for (eng::Object* child : o.children()) CollectFields(*child, names);
}

// A rectangle of an object in the world (origin at the screen's centre, y up, in layout units)
// as the screen's pixels from the top left: the box around its four corners.
eng::Rect WorldRectOnScreen(eng::Engine& engine, const eng::Object& o, const eng::Rect& local) {
  const auto& p = engine.platform();
  const float ppu = static_cast<float>(p.screenWidth) / eng::Renderer::kCanvasWidth;
  const eng::Affine m = o.transform().localToWorld();
  // The box starts inside out, so the first corner sets all four sides. A rotated object can have
  // its extremes at any corner, hence all four are tried.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (eng::Vec2 c : {eng::Vec2{local.x, local.y}, eng::Vec2{local.xMax(), local.y},
                      eng::Vec2{local.x, local.yMax()}, eng::Vec2{local.xMax(), local.yMax()}}) {
    const eng::Vec2 w = m.Apply(c);
    // The scale comes from the width and serves both axes; y is subtracted because it points down
    // on the screen. With ppu 0.5 on 563 by 1218 pixels, the point (100, 40) lands at 281.5 + 50 =
    // 331.5 and 609 - 20 = 589.
    const float sx = p.screenWidth / 2.f + w.x * ppu, sy = p.screenHeight / 2.f - w.y * ppu;
    x0 = std::min(x0, sx);
    x1 = std::max(x1, sx);
    y0 = std::min(y0, sy);
    y1 = std::max(y1, sy);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void Describe(eng::Engine& engine, eng::Object& o, std::optional<int> parent, bool all,
              const FieldNames& names, std::vector<LookObject>& out) {
  if (o.destroyed()) return;
  const bool active = o.activeInHierarchy();
  // Returning here leaves out the children too, which loses no active one: below an inactive
  // parent nothing is active in the hierarchy.
  if (!active && !all) return;
  LookObject l;
  l.id = o.id();
  l.parent = parent;
  l.name = o.name();
  l.active = active;
  for (auto& c : o.components()) l.components.emplace_back(c->TypeName());
  if (auto it = names.find(&o); it != names.end()) l.fields = it->second;

  auto& events = engine.events();
  const bool underCanvas = o.GetComponentInParent<eng::ui::Canvas>() != nullptr;
  if (underCanvas) {
    l.rect = events.ScreenRect(o);
    const auto* graphic = o.GetComponent<eng::ui::Graphic>();
    // An object without a graphic counts as opaque, so its group alone decides; a colour of 0.5 in
    // a group of 0.5 gives 0.25.
    l.alpha = (graphic ? graphic->color().a : 1.f) * eng::ui::GroupStateOf(o).alpha;
    if (active) l.tap = events.TapPoint(o);
  }
  if (auto* text = o.GetComponent<eng::ui::Text>()) l.text = text->text();
  if (auto* image = o.GetComponent<eng::ui::Image>()) {
    if (auto& s = image->activeSprite()) l.sprite = s->name;
    if (image->type() == eng::ui::ImageType::Filled) l.fill = image->fillAmount();
  }
  // Comes after the canvas part, so a sprite renderer's own alpha and box replace what was set
  // there.
  if (auto* sprite = o.GetComponent<eng::SpriteRenderer>()) {
    if (auto& s = sprite->sprite()) l.sprite = s->name;
    l.alpha = sprite->color().a;
    l.rect = WorldRectOnScreen(engine, o, sprite->LocalBounds());
  }
  // Added before the children, so a parent stands ahead of them in the list.
  out.push_back(std::move(l));
  for (eng::Object* child : o.children()) Describe(engine, *child, o.id(), all, names, out);
}

}  // namespace

std::vector<LookObject> LookAt(eng::Engine& engine, bool all) {
  std::vector<eng::Object*> roots;
  Roots(engine, roots);
  FieldNames names;
  for (eng::Object* r : roots) CollectFields(*r, names);
  std::vector<LookObject> out;
  for (eng::Object* r : roots) Describe(engine, *r, std::nullopt, all, names, out);
  return out;
}

std::string LookJson(const LookObject& o) {
  nlohmann::ordered_json j;
  j["id"] = o.id;
  if (o.parent) j["parent"] = *o.parent;
  j["name"] = o.name;
  j["active"] = o.active;
  j["components"] = o.components;
  if (!o.fields.empty()) j["fields"] = o.fields;
  if (o.rect) j["rect"] = {o.rect->x, o.rect->y, o.rect->width, o.rect->height};
  // Tests whether a value is present, not what it is: an alpha of 0 is written, and an unset one
  // has no key.
  if (o.alpha) j["alpha"] = *o.alpha;
  if (o.text) j["text"] = *o.text;
  if (o.sprite) j["sprite"] = *o.sprite;
  if (o.fill) j["fill"] = *o.fill;
  if (o.tap) j["tap"] = {o.tap->x, o.tap->y};
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace drive
