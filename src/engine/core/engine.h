// The running engine: the only mutable global. It owns the scenes, the tween and routine runners,
// the assets and the event system, and reaches the host through the platform interfaces. A test
// restarts the game by building a new Engine on the same data directory.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/platform/audio_device.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"

namespace eng {

class GraphicsDevice;  // engine/platform/graphics.h
class ImageDecoder;    // engine/platform/image.h
class SceneGraph;
class TweenRunner;
class RoutineRunner;
class Assets;
class EventSystem;
class ComponentRegistry;
struct TimeState;

// A part of the frame that lives outside the scene graph (the event system, layout, drawing).
// The library that provides it adds it to the engine; each hook runs in order of adding.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void OnInput(const InputEvent& /*event*/) {}
  // After input, before the fixed steps and Update.
  virtual void BeforeUpdate() {}
  // At the end of the frame, after destruction and scene loads.
  virtual void Layout() {}
  // Returns whether it drew.
  virtual bool Draw(bool /*force*/) { return false; }
  virtual int DrawCalls() const { return 0; }
};

// What the host hands the engine. All references outlive the engine.
struct Platform {
  Clock* clock = nullptr;
  Http* http = nullptr;
  AudioDevice* audio = nullptr;
  Preferences* preferences = nullptr;
  DeviceServices* services = nullptr;
  TextInputHost* textInput = nullptr;
  GraphicsDevice* graphics = nullptr;  // null: nothing is drawn (tests without pixels)
  ImageDecoder* images = nullptr;      // null: pictures without a side file cannot be read
  Identity identity;
  Folders folders;
  uint64_t seed = 0;
  int screenWidth = 563, screenHeight = 1218;  // pixels
};

class Engine {
 public:
  explicit Engine(Platform platform);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  const Platform& platform() const { return platform_; }
  ComponentRegistry& registry();
  SceneGraph& scenes();
  TweenRunner& tweens();
  RoutineRunner& routines();
  // Defined by the libraries that own them (engine/assets, engine/ui).
  Assets& assets();
  EventSystem& events();
  TimeState& time();
  // Takes part in every frame from now on; kept until the engine goes.
  FrameSystem& AddSystem(std::unique_ptr<FrameSystem> system);

  // Queues input for the next frame.
  void Input(InputEvent event);
  // Runs one frame of `realSeconds`: input, fixed steps, Start, Update, routines, tweens,
  // LateUpdate, deferred destruction, scene loads, then layout.
  void Frame(double realSeconds);
  // Draws the frame if anything visible changed since the last draw (or `force`). Returns
  // whether it drew.
  bool Draw(bool force = false);
  int drawCalls() const;
  void SetScreenSize(int width, int height);
  // Going to the background and coming back: components hear OnApplicationPause.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  // Runs OnApplicationQuit and tears every scene down.
  void Quit();

  // A process-wide value that lives as long as this engine, created on first use.
  template <class T>
  T& Global() {
    auto& slot = globals_[std::type_index(typeid(T))];
    if (!slot.has_value()) slot = std::make_shared<T>();
    return *std::any_cast<std::shared_ptr<T>&>(slot);
  }

 private:
  struct Parts;
  Platform platform_;
  std::unique_ptr<Parts> parts_;
  std::map<std::type_index, std::any> globals_;
  bool paused_ = false;
};

}  // namespace eng
