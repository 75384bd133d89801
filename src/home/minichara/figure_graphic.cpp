/*
 * Draws a tree of sprite renderers as one canvas graphic. Each Draw gathers the visible parts with
 * their matrices relative to this object, sorts them, and adds one mesh per part, then one quad
 * per particle. Nothing but the part count is kept between frames, so changes made by clips show
 * at the next Draw.
 */
#include "home/minichara/figure_graphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {

// Scales, then rotates, then moves. A turn of 90 degrees with scale (2, 1) and position (5, 0)
// takes the point (1, 0) to (5, 2).
eng::Affine LocalOf(const eng::Transform& t) {
  constexpr float kDeg = 3.14159265f / 180.0f;
  const float r = t.localRotation() * kDeg;
  const eng::Vec3 p = t.localPosition();
  const eng::Vec3 s = t.localScale();
  const float c = std::cos(r), sn = std::sin(r);
  return {c * s.x, sn * s.x, -sn * s.y, c * s.y, p.x, p.y};
}

struct Part {
  const eng::SpriteRenderer* renderer;
  eng::Affine toFigure;
};

void Gather(const eng::Object& o, const eng::Affine& m, std::vector<Part>& out) {
  for (const eng::Object* child : o.children()) {
    // An inactive or destroyed child hides its whole subtree, while a disabled renderer below
    // hides only itself and its children are still visited.
    if (!child || !child->activeSelf() || child->destroyed()) continue;
    const eng::Affine cm = m * LocalOf(child->transform());
    if (auto* r = child->GetComponent<eng::SpriteRenderer>(); r && r->enabled() && r->sprite())
      out.push_back({r, cm});
    Gather(*child, cm, out);
  }
}

}  // namespace

void FigureGraphic::Draw(eng::DrawList& list, const eng::SortKey& key, eng::DrawState state,
                         const eng::Affine& toWorld, const eng::Rect&, float alpha) {
  // Reused to save allocations; it must be cleared first, as it still holds the pointers of the
  // previous call.
  thread_local std::vector<Part> parts;
  parts.clear();
  Gather(object(), eng::Affine{}, parts);
  // The sort is stable so that parts of equal order stay in tree order and do not swap places
  // between frames.
  std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
    return a.renderer->sortingOrder() < b.renderer->sortingOrder();
  });
  // Counted before the alpha test below, so fully transparent parts are included.
  _lastParts = static_cast<int>(parts.size());
  const eng::Color tint = color();
  for (const Part& p : parts) {
    const eng::SpriteRenderer& r = *p.renderer;
    eng::Color c = r.color();
    c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
    if (c.a <= 0) continue;
    eng::MeshOptions o;
    o.toWorld = toWorld * p.toFigure;
    o.color = c;
    o.flipX = r.flipX();
    o.flipY = r.flipY();
    o.unitsPerPixel = 1 / r.sprite()->ppu;
    eng::SpriteMesh mesh;
    eng::AppendSimple(mesh, r.sprite().get(), r.LocalBounds(), o);
    eng::DrawState s = eng::SpriteState(r.sprite().get(), nullptr);
    // The part's own draw state knows nothing of the canvas, so its clip and stencil are copied in
    // to keep masks working.
    s.clip = state.clip;
    s.stencil = state.stencil;
    s.stencilRef = state.stencilRef;
    list.Add(key, s, mesh.vertices, mesh.indices);
  }
  if (!_particle || !_particleSprite) return;
  // The burst lives in the particle object's own space.
  eng::Affine pm{};
  std::vector<const eng::Object*> chain;
  for (const eng::Object* o = &_particle->object(); o && o != &object(); o = o->parent())
    chain.push_back(o);
  // The chain was collected from the particle object upwards, so it is walked backwards to apply
  // the outermost parent first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) pm = pm * LocalOf((*it)->transform());
  for (const auto& q : _particle->particles()) {
    // Runs from 0 at birth to 1 at the end, and a particle without a lifetime counts as ended.
    // Halfway, the size and the alpha are both at 0.75 of their start.
    const float life = q.lifetime > 0 ? std::clamp(q.age / q.lifetime, 0.0f, 1.0f) : 1.0f;
    const float size = q.size * (1 - 0.5f * life);
    const float half = size / 2;
    const eng::Affine at = toWorld * pm;
    const eng::Vec2 centre = at.Apply(q.position);
    // The root of the area factor gives one even scale, 4 for a stretch of 2 by 8; the absolute
    // value keeps it valid for a mirrored figure.
    const float scale = std::sqrt(std::abs(at.a * at.d - at.b * at.c));
    eng::Vec2 corners[4] = {{centre.x - half * scale, centre.y - half * scale},
                            {centre.x - half * scale, centre.y + half * scale},
                            {centre.x + half * scale, centre.y + half * scale},
                            {centre.x + half * scale, centre.y - half * scale}};
    float uv[4];
    _particleSprite->Uv(uv);
    eng::DrawState s = eng::SpriteState(_particleSprite.get(), nullptr);
    s.clip = state.clip;
    list.AddQuad(key, s, corners, uv, {1, 1, 1, alpha * (1 - life * life)});
  }
}
