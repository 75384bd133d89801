// The tests' engine for the home screen's living parts: a temporary data directory, the built
// resources, a 563 x 1218 screen, the stand-in home screen, frames of a manual clock and taps at
// screen points, as a finger gives them.
#pragma once

#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system.h"
#include "storage/save/save_manager.h"
#include "tests/home/balloons/home_life_scene.h"
#include "tests/story/story_engine.h"

class HomeLifeTest : public StoryEngineTest {
 protected:
  void SetUp() override {
    StoryEngineTest::SetUp();
    Start();
  }
  // The game closed and opened again on the same data.
  void Reopen() {
    Restart();
    Start();
  }
  void Start() {
    HomeLifeScene::Register(*engine);
    scene = {};
    scene.Build();
    Frames(1);
  }
  void Configure(eng::Platform& p) override {
    StoryEngineTest::Configure(p);
    p.screenWidth = 563;
    p.screenHeight = 1218;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60);
  }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }

  // A finger's tap at a point of the layout (units, origin at the centre, y up).
  void TapAt(eng::Vec2 world) { TapPixels(eng::Renderer::Current().WorldToScreen(world)); }
  void TapPixels(eng::Vec2 px) {
    engine->Input(eng::PointerDown{px.x, px.y});
    Frames(1);
    engine->Input(eng::PointerUp{px.x, px.y});
    Frames(1);
  }
  // A tap where a finger now reaches the object's button; a test fails when none does.
  void TapObject(const eng::Object& o) {
    const auto at = engine->events().TapPoint(o);
    if (!at) {
      ADD_FAILURE() << "nothing to tap on " << o.name();
      return;
    }
    TapPixels(*at);
  }
  // A balloon is tapped on its background, which holds its button.
  void TapBalloon(const eng::Object& balloon) { TapObject(*balloon.Find("_imgBalloon")); }
  // A tap on the middle of the object as it shows on the screen, whatever is there.
  void TapMiddle(const eng::Object& o) {
    const auto r = engine->events().ScreenRect(o);
    ASSERT_TRUE(r);
    TapPixels({r->x + r->width / 2, r->y + r->height / 2});
  }

  HomeLifeScene scene;
};
