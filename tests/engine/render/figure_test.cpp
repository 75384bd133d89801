// What moves a figure: clips played by name, sprites swapped by category and label, and the
// particle burst of a tap.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/clip_player.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "tests/engine/render/scene_fixture.h"

namespace eng::test {
namespace {

// Each key is a time in seconds and a value. Paths are relative to the object that holds the
// player, and an empty path is that object itself. Position, alpha and rotation blend between
// keys; active, sprite and label switch when their key's time comes.
constexpr const char* kClips = R"({"states": {
  "Default": {"length": 1.2, "tracks": [
    {"path": "Lid", "property": "position", "keys": [[0, [0, 40]], [1.2, [0, 0]]]},
    {"path": "Lid", "property": "alpha", "keys": [[0, 0], [0.6, 1]]},
    {"path": "Tear", "property": "active", "keys": [[0, false], [0.8, true]]}]},
  "Open": {"length": 0.5, "loop": true, "tracks": [
    {"path": "", "property": "rotation", "keys": [[0, 0], [0.5, 90]]},
    {"path": "Lid", "property": "sprite", "keys": [[0, "Sprites/lid_a"], [0.25, "Sprites/lid_b"]]},
    {"path": "Arm", "property": "label", "keys": [[0, "arm_a"], [0.25, "arm_b"]]}]}}})";

// Builds a small figure whose child names match the paths in kClips: a lid with a picture, a tear
// that is switched on, and an arm whose sprite comes from a category and a label. The player and
// the library sit on the root, the resolver next to the renderer whose sprite it sets.
class Figure : public SceneDraw {
 protected:
  void SetUp() override {
    SceneDraw::SetUp();
    WritePicture("Sprites/lid_a", 2, 2, {255, 0, 0, 255});
    WritePicture("Sprites/lid_b", 2, 2, {0, 255, 0, 255});
    WriteText("Anim/Eyes.json", kClips);
    // The sprite set of a figure: an atlas and its table.
    WritePicture("Psb/Lv02", 8, 4, {255, 255, 255, 255});
    // The 8 by 4 picture is split into two 4 by 4 halves, arm_a on the left and arm_b on the
    // right.
    WriteText("Psb/Lv02.atlas.json", R"({"size": [8, 4], "sprites": {
      "arm_a": {"rect": [0, 0, 4, 4], "ppu": 1, "pivot": [0.5, 0.5], "border": [0,0,0,0], "size": [4, 4]},
      "arm_b": {"rect": [4, 0, 4, 4], "ppu": 1, "pivot": [0.5, 0.5], "border": [0,0,0,0], "size": [4, 4]}}})");
    // Maps category and label to a sprite name in the atlas. Here labels and names are the same;
    // they need not be.
    WriteText("Psb/Lv02.spriteset.json",
              R"({"categories": {"arm": {"arm_a": "arm_a", "arm_b": "arm_b"}}})");
    root_ = CreateObject("Eyes");
    lid = CreateObject("Lid", root_)->AddComponent<SpriteRenderer>();
    tear = CreateObject("Tear", root_);
    Object* arm = CreateObject("Arm", root_);
    arm->AddComponent<SpriteRenderer>();
    resolver = arm->AddComponent<SpriteResolver>();
    library = root_->AddComponent<SpriteLibrary>();
    player = root_->AddComponent<ClipPlayer>();
    std::string error;
    // Assets are asked for without the extension they were written with.
    auto clips = engine->assets().LoadText("Anim/Eyes");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the player's
    // clips without checking them.
    ASSERT_TRUE(clips);
    auto set = ReadClipSet(*clips, &error);
    ASSERT_TRUE(set) << error;
    player->SetClips(set);
  }
  Object* root_ = nullptr;
  Object* tear = nullptr;
  SpriteRenderer* lid = nullptr;
  SpriteResolver* resolver = nullptr;
  SpriteLibrary* library = nullptr;
  ClipPlayer* player = nullptr;
};

TEST_F(Figure, AStatePlaysItsKeysAndHoldsItsLastFrame) {
  EXPECT_FLOAT_EQ(player->ClipLength("Default"), 1.2f);
  EXPECT_FLOAT_EQ(player->ClipLength("Nothing"), 0);
  ASSERT_TRUE(player->Play("Default"));
  // Play applies the keys at time 0 at once, before any step.
  EXPECT_FALSE(tear->activeSelf());
  EXPECT_EQ(lid->transform().localPosition().y, 40);
  Step(0.3);
  // 0.3 s is a quarter of the way from 40 to 0, which gives 30, and half of the 0.6 s in which
  // alpha rises to 1.
  EXPECT_NEAR(lid->transform().localPosition().y, 30, 0.5);
  EXPECT_NEAR(lid->alpha(), 0.5f, 0.03f);
  Step(0.6);
  EXPECT_TRUE(tear->activeSelf()) << "switched on at 0.8 s";
  Step(1);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(lid->transform().localPosition().y, 0) << "held at the end";
  // An unknown state is refused and leaves the current one as it was.
  EXPECT_FALSE(player->Play("Missing"));
  EXPECT_EQ(player->currentState(), "Default");
}

TEST_F(Figure, RestartingAtASpeedRewindsAndScalesTime) {
  player->Play("Default");
  Step(1);
  ASSERT_TRUE(player->Restart("Default", 0.5f));
  EXPECT_EQ(lid->transform().localPosition().y, 40) << "rewound";
  Step(0.6);  // 0.3 s of the clip at half speed
  EXPECT_NEAR(lid->transform().localPosition().y, 30, 0.5);
  EXPECT_FLOAT_EQ(player->ClipLength("Default"), 1.2f) << "the length ignores the speed";
}

TEST_F(Figure, LoopsSwapSpritesAndLabels) {
  // The set comes first, so that the label has a sprite to resolve to.
  library->SetSpriteSet(engine->assets().LoadSpriteSet("Psb/Lv02"));
  ASSERT_TRUE(library->spriteSet());
  ASSERT_TRUE(resolver->SetCategoryAndLabel("arm", "arm_a"));
  auto* arm = resolver->GetComponent<SpriteRenderer>();
  EXPECT_EQ(arm->sprite()->name, "arm_a");
  player->Play("Open");
  EXPECT_EQ(lid->sprite()->name, "lid_a");
  // Past the keys at 0.25 s, so both the sprite track and the label track have switched.
  Step(0.3);
  EXPECT_EQ(lid->sprite()->name, "lid_b");
  EXPECT_EQ(arm->sprite()->name, "arm_b");
  Step(0.3);  // 0.6 s into a loop of 0.5
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(lid->sprite()->name, "lid_a");
  // 0.6 s is 0.1 s into the second round: 0.1 / 0.5 of 90 degrees is 18.
  EXPECT_NEAR(root_->transform().localRotation(), 18, 2);
  EXPECT_FALSE(resolver->SetLabel("arm_z")) << "an unknown label keeps the sprite";
  EXPECT_EQ(arm->sprite()->name, "arm_a");
}

// The resolver keeps its category and label, not just the sprite they led to, so a new set is
// looked up with the same pair: arm_a now leads to arm_big. A set that does not exist loads as
// null and reports one problem.
TEST_F(Figure, ANewSpriteSetSwapsEveryResolvedPart) {
  WritePicture("Psb/Lv03", 4, 4, {255, 255, 255, 255});
  WriteText("Psb/Lv03.atlas.json", R"({"size": [4, 4], "sprites": {
    "arm_big": {"rect": [0, 0, 4, 4], "ppu": 1, "pivot": [0.5, 0.5], "border": [0,0,0,0], "size": [4, 4]}}})");
  WriteText("Psb/Lv03.spriteset.json", R"({"categories": {"arm": {"arm_a": "arm_big"}}})");
  library->SetSpriteSet(engine->assets().LoadSpriteSet("Psb/Lv02"));
  resolver->SetCategoryAndLabel("arm", "arm_a");
  library->SetSpriteSet(engine->assets().LoadSpriteSet("Psb/Lv03"));
  EXPECT_EQ(resolver->GetComponent<SpriteRenderer>()->sprite()->name, "arm_big");
  EXPECT_FALSE(engine->assets().LoadSpriteSet("Psb/Lv99"));
  EXPECT_EQ(TakeProblems().size(), 1u);
}

// Reading a table needs no engine, hence no fixture. The expected text is a part of the message,
// and tracks are counted from 0.
TEST(ClipTables, MalformedTablesSayWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not JSON"},
      {R"({"states": {"A": {"tracks": [{"path": "x", "property": "size", "keys": [[0, 1]]}]}}})",
       "state A, track 0: unknown property size"},
      {R"({"states": {"A": {"tracks": [{"property": "position", "keys": [[0, 1]]}]}}})",
       "state A, track 0: a key's value"},
      {R"({"states": {"A": {"tracks": [{"property": "alpha", "keys": []}]}}})",
       "state A, track 0: needs keys"},
  };
  for (auto [text, want] : cases) {
    std::string error;
    EXPECT_FALSE(ReadClipSet(text, &error)) << text;
    EXPECT_NE(error.find(want), std::string::npos) << error;
  }
}

class Particles : public SceneDraw {};

TEST_F(Particles, EmittedParticlesLiveTheirLifetimeUnderGravity) {
  auto* ps = CreateObject("fx")->AddComponent<ParticleSystem>();
  SetField(*ps, "_gravity", "1000");
  ps->Emit(4);
  // The starting velocity is read, not assumed; gravity of 1000 over 0.1 s then takes 100 from it.
  float vy = ps->particles()[0].velocity.y;
  ps->Simulate(0.1f);
  EXPECT_NEAR(ps->particles()[0].velocity.y, vy - 100, 0.01);
  EXPECT_EQ(ps->particleCount(), 4);
  // 0.5 s in all, still short of the shortest life; the next step brings it to 1.05 s, past the
  // longest.
  ps->Simulate(0.4f);
  EXPECT_EQ(ps->particleCount(), 4) << "the shortest life is 0.6 s";
  ps->Simulate(0.55f);
  EXPECT_EQ(ps->particleCount(), 0) << "the longest life is 1 s";
  EXPECT_FALSE(ps->isPlaying()) << "emitting does not start the effect";

  ps->Play();
  ps->Simulate(2);
  EXPECT_EQ(ps->particleCount(), 0) << "no rate and no bursts: nothing";
  EXPECT_FALSE(ps->isPlaying()) << "a cycle that does not loop ends";
}

TEST_F(Particles, BurstsAndARateRepeatWhileLooping) {
  auto* ps = CreateObject("fx")->AddComponent<ParticleSystem>();
  // Both ends of the lifetime range are 5 s, so no particle dies within the 2.1 s simulated here
  // and the counts only add up.
  SetField(*ps, "_lifetime", "5 5");
  // Pairs of time and count: 2 particles at 0 s and 3 at 0.5 s.
  SetField(*ps, "_bursts", "0 2, 0.5 3");
  SetField(*ps, "_rate", "10");
  SetField(*ps, "_loop", "true");
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 2) << "the burst at 0 goes off at once";
  ps->Simulate(0.6f);
  // The two bursts, plus 0.6 s at 10 a second.
  EXPECT_EQ(ps->particleCount(), 2 + 3 + 6);
  ps->Simulate(0.5f);  // 1.1 s: a new cycle began with its burst at 0
  // The rate has given 11 by 1.1 s, and the burst at 0 has gone off a second time, which makes 18.
  EXPECT_EQ(ps->particleCount(), 2 + 3 + 11 + 2);
  ps->Stop();
  ps->Simulate(1);
  EXPECT_EQ(ps->particleCount(), 18) << "stopping emits no more; the living play out";
}

TEST_F(Particles, SameSeedSameParticles) {
  auto run = [&] {
    // Emitting draws from the shared random source, so each run has to seed it before Emit;
    // without that the second run would go on from where the first one stopped.
    Random::Seed(7);
    auto* ps = CreateObject("fx")->AddComponent<ParticleSystem>();
    ps->Emit(3);
    ps->Simulate(0.1f);
    std::vector<float> xs;
    for (auto& p : ps->particles()) xs.push_back(p.position.x);
    return xs;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace eng::test
