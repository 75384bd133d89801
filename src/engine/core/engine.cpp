/*
 * Owns the running engine's parts and drives them one frame at a time. Frame advances the clocks,
 * delivers queued input, runs fixed steps, updates, routines and tweens, and then lays out; Draw
 * is a separate call. Systems run in the order they were added. The current engine is a global
 * pointer, set by the constructor and cleared by the destructor.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <vector>

#include "engine/anim/routine_runner.h"
#include "engine/anim/tween_runner.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/stream.h"
#include "engine/core/time.h"
#include "engine/core/time_state.h"
#include "engine/render/draw_system.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
}  // namespace

struct Engine::Parts {
  ComponentRegistry registry;
  TimeState time;
  // Declared after the registry and time, so that they are gone last.
  RoutineRunner routines;
  TweenRunner tweens;
  SceneGraph scenes;
  std::vector<InputEvent> input;
  std::vector<std::unique_ptr<FrameSystem>> systems;
  bool quit = false;
};

// Emits EveryUpdate; lives on the engine like every other process-wide value.
struct UpdateStream {
  Stream stream;
};
Stream EveryUpdate() {
  return Engine::Current().Global<UpdateStream>().stream;
}

Engine::Engine(Platform platform) : platform_(std::move(platform)), parts_(new Parts) {
  if (g_current) LogError("A second engine was built while one is running");
  g_current = this;
  Random::Seed(platform_.seed);
  RegisterEngineComponents(parts_->registry);
  AttachUi(*this);  // before drawing: the canvases are laid out before they are drawn
  AttachDrawing(*this);
}

Engine::~Engine() {
  // Scenes go first, while tweens, globals and systems still exist for their components. g_current
  // is cleared last, so destructors running here can still call Current().
  parts_->scenes.TearDown();
  parts_->tweens.KillAll(false);
  globals_.clear();
  parts_->scenes.TearDown();  // whatever a global's destructor left behind
  parts_.reset();
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
  // An engine must exist; code that may run without one asks Exists() first.
  return *g_current;
}
bool Engine::Exists() {
  return g_current != nullptr;
}

ComponentRegistry& Engine::registry() {
  return parts_->registry;
}
SceneGraph& Engine::scenes() {
  return parts_->scenes;
}
TweenRunner& Engine::tweens() {
  return parts_->tweens;
}
RoutineRunner& Engine::routines() {
  return parts_->routines;
}
TimeState& Engine::time() {
  return parts_->time;
}

FrameSystem& Engine::AddSystem(std::unique_ptr<FrameSystem> system) {
  parts_->systems.push_back(std::move(system));
  return *parts_->systems.back();
}

void Engine::Input(InputEvent event) {
  parts_->input.push_back(std::move(event));
}

void Engine::Frame(double realSeconds) {
  auto& p = *parts_;
  auto& t = p.time;
  realSeconds = std::max(0.0, realSeconds);
  ++t.frameCount;
  t.unscaledDeltaTime = static_cast<float>(realSeconds);
  t.unscaledTime += realSeconds;
  // The cap applies before the scale, so a long stall gives at most kMaxDelta * timeScale, while
  // the unscaled clock takes the full time. A timeScale of 0 stops scaled time, yet the frame
  // still runs.
  t.deltaTime = std::min(static_cast<float>(realSeconds), TimeState::kMaxDelta) * t.timeScale;
  t.time += t.deltaTime;

  // The queue is moved out first, so an event queued by a handler waits for the next frame instead
  // of changing the list being walked.
  auto input = std::move(p.input);
  p.input.clear();
  for (auto& e : input)
    for (size_t i = 0; i < p.systems.size(); ++i) p.systems[i]->OnInput(e);
  if (platform_.http) platform_.http->Poll();
  // Looping by index keeps working if a system adds another one during the call, which could
  // invalidate iterators.
  for (size_t i = 0; i < p.systems.size(); ++i) p.systems[i]->BeforeUpdate();

  // Fixed steps follow scaled time; a small tolerance keeps 50 steps a second from drifting.
  t.fixedAccumulator += t.deltaTime;
  // With 0.05 s accumulated and steps of 0.02 s, two steps run and 0.01 s carries over to the next
  // frame.
  while (t.fixedAccumulator >= Time::kFixedDelta - 1e-6) {
    t.fixedAccumulator -= Time::kFixedDelta;
    p.scenes.RunFixedUpdate();
    p.routines.ResumeFixed();
  }

  p.scenes.RunStart();
  EveryUpdate().Emit();
  p.scenes.RunUpdate();
  p.routines.ResumeFrame(t.deltaTime, t.unscaledDeltaTime);
  p.tweens.Advance(t.deltaTime, t.unscaledDeltaTime);
  // Late updates follow routines and tweens, so they see this frame's final values. Destroyed
  // objects are flushed and scenes loaded before layout, so layout works on the scene as it will
  // be drawn.
  p.scenes.RunLateUpdate();
  p.scenes.FlushDestroyed();
  p.scenes.RunSceneLoads();
  for (size_t i = 0; i < p.systems.size(); ++i) p.systems[i]->Layout();
  if (platform_.audio) platform_.audio->Update(realSeconds);
  assets().EndFrame();
}

bool Engine::Draw(bool force) {
  bool drew = false;
  // Draw stands left of ||, so each system draws even after an earlier one has returned true.
  for (auto& s : parts_->systems) drew = s->Draw(force) || drew;
  return drew;
}

int Engine::drawCalls() const {
  int n = 0;
  for (auto& s : parts_->systems) n += s->DrawCalls();
  return n;
}

void Engine::SetScreenSize(int width, int height) {
  platform_.screenWidth = width;
  platform_.screenHeight = height;
  parts_->scenes.MarkChanged();
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  parts_->scenes.Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::Quit() {
  if (parts_->quit) return;
  // Set before the broadcast, so a component that calls Quit from its own handler returns at once
  // instead of starting over.
  parts_->quit = true;
  parts_->scenes.Broadcast([](Component& c) { c.OnApplicationQuit(); });
  parts_->scenes.TearDown();
}

}  // namespace eng
