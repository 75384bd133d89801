/*
 * Connects rendering to the engine in two separate steps. Registration makes the component types
 * known and installs the functions that turn resource names in templates into assets; attaching
 * adds a frame system that collects both scenes into the renderer and draws them.
 */
#include "engine/render/draw_system.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/render/clip_player.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_graph.h"

namespace eng {
namespace {

// Holds no drawing state of its own: the engine's global Renderer does the work and counts the
// draw calls.
class DrawSystem final : public FrameSystem {
 public:
  explicit DrawSystem(Engine& engine) : engine_(engine) {}
  bool Draw(bool force) override {
    GraphicsDevice* gpu = engine_.platform().graphics;
    // Without a graphics device the frame is reported as not drawn and the renderer is left
    // untouched.
    if (!gpu) return false;
    Renderer& r = engine_.Global<Renderer>();
    r.SetScreen(engine_.platform().screenWidth, engine_.platform().screenHeight);
    r.Begin();
    // Persistent objects are collected after the active scene, so where sort keys tie they are
    // drawn on top of it.
    r.Collect(engine_.scenes().active().roots());
    r.Collect(engine_.scenes().persistent().roots());
    return r.Draw(*gpu, force);
  }
  int DrawCalls() const override { return engine_.Global<Renderer>().drawCalls(); }

 private:
  Engine& engine_;
};

}  // namespace

void RegisterDrawingComponents(ComponentRegistry& registry) {
  registry.Add<SpriteRenderer>();
  registry.Add<SpriteMask>();
  registry.Add<SortingGroup>();
  registry.Add<ParticleSystem>();
  registry.Add<ClipPlayer>();
  registry.Add<SpriteLibrary>();
  registry.Add<SpriteResolver>();
  // These resolvers are static, so they are shared by every registry. They capture nothing and ask
  // for Assets::Current() on each call, so they follow whichever assets are current then. A failed
  // lookup returns null and writes a message only if the caller passed an error string.
  AssetResolver<const Sprite>::resolve = [](std::string_view name, std::string* error) {
    auto s = Assets::Current().ResolveSprite(name);
    if (!s && error) *error = "no such sprite: " + std::string(name);
    return s;
  };
  AssetResolver<const SpriteAtlas>::resolve = [](std::string_view name, std::string* error) {
    auto a = Assets::Current().LoadAtlas(name);
    if (!a && error) *error = "no such atlas: " + std::string(name);
    return a;
  };
  AssetResolver<const Material>::resolve = [](std::string_view name, std::string* error) {
    auto m = Assets::Current().LoadMaterial(name);
    if (!m && error) *error = "no such material: " + std::string(name);
    return m;
  };
  AssetResolver<const SpriteSet>::resolve = [](std::string_view name, std::string* error) {
    auto s = Assets::Current().LoadSpriteSet(name);
    if (!s && error) *error = "no such sprite set: " + std::string(name);
    return s;
  };
}

void AttachDrawing(Engine& engine) {
  engine.AddSystem(std::make_unique<DrawSystem>(engine));
}

}  // namespace eng
