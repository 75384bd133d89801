// The story's pictures are ready before their cells show them, so that no tap waits for one to
// decode, and they go when the player goes. The driver draws nothing here: whatever is on the GPU
// was laid in ahead.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "tests/story/story_game.h"

namespace {

using B = StoryBranch;

// Every picture the stage shows now, by name, with its texture.
void StagePictures(
    const std::function<void(const std::string&, const std::shared_ptr<eng::Texture>&)>& each) {
  std::function<void(eng::Object*)> walk = [&](eng::Object* o) {
    if (!o->activeInHierarchy()) return;
    if (auto* r = o->GetComponent<eng::SpriteRenderer>();
        r && r->sprite() && r->sprite()->texture && r->alpha() > 0)
      each(r->sprite()->name, r->sprite()->texture);
    for (eng::Object* c : o->children()) walk(c);
  };
  if (eng::Object* stage = eng::SceneManager::Active().Find("Stage")) walk(stage);
}

TEST(StoryPictures, AreReadyBeforeTheirCellsAndGoWithThePlayer) {
  StoryGame g(true);
  auto& assets = eng::Assets::Current();
  const int before = assets.loadedTextureCount();
  ASSERT_TRUE(g.Open(B::Lv02_0, true));
  g.game.Step(2);
  EXPECT_GT(assets.loadedTextureCount(), before) << "the first cells' pictures, in the black";
  g.game.Step(4);

  int checked = 0;
  std::map<std::string, std::weak_ptr<eng::Texture>> shown;
  for (int taps = 0; StoryGame::Player() && taps < 400; ++taps) {
    // Right after the tap that shows a cell, before anything could be drawn.
    g.game.Tap(281, 500);
    StagePictures([&](const std::string& name, const std::shared_ptr<eng::Texture>& texture) {
      EXPECT_TRUE(texture->loaded()) << name << " waits to decode at tap " << taps;
      shown[name] = texture;
      ++checked;
    });
    g.game.Step(0.35);
  }
  EXPECT_FALSE(StoryGame::Player());
  EXPECT_GT(checked, 100);
  g.game.Step(1);
  // The player's plain backdrop and fade wall stay with its template, which the game keeps.
  const std::set<std::string> kept = {"event_black", "event_white"};
  EXPECT_GT(shown.size(), kept.size() + 5);
  for (const auto& [name, texture] : shown)
    if (!kept.count(name)) {
      EXPECT_TRUE(texture.expired()) << name << " outlived the episode";
    }
  EXPECT_LE(assets.loadedTextureCount(), before + static_cast<int>(kept.size()));
}

}  // namespace
