// An engine with one root canvas on the default 563x1218 screen (1126x2436 layout units, two
// units a pixel), and helpers that build rectangles and tap them as a player would.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine_fixture.h"

namespace eng::testing {

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = CreateObject("Canvas");
    canvas = root->AddComponent<ui::Canvas>();
  }

  // A rectangle with centred anchors at `pos` (its pivot, from the parent's centre).
  Object* Box(const std::string& name, Object* parent, Vec2 pos, Vec2 size) {
    Object* o = CreateObject(name, parent ? parent : root);
    o->transform().SetAnchoredPosition(pos);
    o->transform().SetSizeDelta(size);
    return o;
  }
  ui::Image* Panel(const std::string& name, Object* parent, Vec2 pos, Vec2 size) {
    return Box(name, parent, pos, size)->AddComponent<ui::Image>();
  }
  ui::Button* MakeButton(const std::string& name, Object* parent, Vec2 pos, Vec2 size) {
    Object* o = Box(name, parent, pos, size);
    o->AddComponent<ui::Image>();
    return o->AddComponent<ui::Button>();
  }

  EventSystem& events() { return engine->events(); }
  // Layout units (centre, y up) to screen pixels.
  Vec2 Pixel(Vec2 world) { return events().world().mapping().ToScreen(world); }
  // Lays out what the test built (the screen has been shown), then presses.
  void Down(Vec2 world) {
    Frames(1);
    Vec2 p = Pixel(world);
    engine->Input(PointerDown{p.x, p.y});
    Frames(1);
  }
  void MoveTo(Vec2 world) {
    Vec2 p = Pixel(world);
    engine->Input(PointerMove{p.x, p.y});
    Frames(1);
  }
  void Up(Vec2 world) {
    Vec2 p = Pixel(world);
    engine->Input(PointerUp{p.x, p.y});
    Frames(1);
  }
  // As the driver taps: down, a frame, up, a frame.
  void Tap(Vec2 world) {
    Down(world);
    Up(world);
  }
  // A drag in `steps` moves of one frame each.
  void Drag(Vec2 from, Vec2 to, int steps = 10, bool release = true) {
    Down(from);
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      MoveTo({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)});
    }
    if (release) Up(to);
  }

  Object* root = nullptr;
  ui::Canvas* canvas = nullptr;
};

}  // namespace eng::testing
