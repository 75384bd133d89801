// The sparkle at every touch, placed as the backend client places it (under an object that
// outlives scene loads): one particle where the finger lands, on anything or nothing, drawn
// above the dialogs and the fade, and a quick second touch leaves the first sparkle where it was.
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/templates.h"
#include "engine/ui/event_system.h"
#include "framework/ui/tap_effect.h"
#include "screens_shell_game.h"

namespace {

// Where each living sparkle is, in layout units.
std::vector<eng::Vec2> Sparkles(const TapEffect& effect) {
  std::vector<eng::Vec2> at;
  for (const auto& system : effect.Systems()) {
    if (!system) continue;
    const eng::Vec3 origin = system->transform().position();
    for (const auto& p : system->particles())
      at.push_back({origin.x + p.position.x, origin.y + p.position.y});
  }
  return at;
}

}  // namespace

TEST(TapEffectTest, EveryTouchSparklesWhereItLandsAndOutlivesTheScene) {
  ShellGame shell;
  auto& game = shell.game;
  eng::Object* keeper = eng::CreateObject("Client");
  eng::DontDestroyOnLoad(keeper);
  auto* made = eng::Templates::Instantiate(TapEffect::kTemplate, keeper);
  ASSERT_NE(made, nullptr);
  eng::Ref<TapEffect> effect(made->GetComponent<TapEffect>());
  ASSERT_TRUE(effect);
  game.Step(0.1);
  EXPECT_TRUE(Sparkles(*effect).empty());

  auto& mapping = game.engine().events().world().mapping();
  const eng::Vec2 first = mapping.ToWorld({100, 300}), second = mapping.ToWorld({450, 900});
  game.Tap(100, 300);  // on the bare screen, where nothing takes taps
  auto at = Sparkles(*effect);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(at[0].x, first.x, 1);
  EXPECT_NEAR(at[0].y, first.y, 1);

  game.Tap(450, 900);
  at = Sparkles(*effect);
  ASSERT_EQ(at.size(), 2u) << "one sparkle a touch";
  EXPECT_NEAR(at[0].x, first.x, 1) << "the first sparkle stays where it was";
  EXPECT_NEAR(at[1].x, second.x, 1);

  game.Step(0.5);
  EXPECT_TRUE(Sparkles(*effect).empty()) << "a sparkle is gone within half a second";

  // Above everything: the drawing layer of the dialogs, in front of the fade.
  game.Tap(200, 600);
  eng::Renderer renderer;
  renderer.Begin();
  renderer.Collect(game.engine().scenes().active().roots());
  renderer.Collect(game.engine().scenes().persistent().roots());
  bool drawn = false;
  for (const auto& item : renderer.list().items())
    if (item.outer.layer == eng::SortingLayer::Dialog && item.outer.order >= 1000) drawn = true;
  EXPECT_TRUE(drawn);

  std::string error;
  ASSERT_TRUE(
      eng::Templates::Parse("Scenes/Elsewhere", "<Scene><Object name=\"A\"/></Scene>", &error))
      << error;
  eng::SceneManager::LoadScene("Elsewhere");
  game.Step(0.6);
  ASSERT_TRUE(effect) << "the sparkle outlives a scene load";
  game.Tap(300, 300);
  EXPECT_EQ(Sparkles(*effect).size(), 1u);
}
