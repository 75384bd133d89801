// The eye overlay of the story's Eyes effect: its two clips, their lengths at any speed, and the
// lids meeting in the middle.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "story/characters/eyes.h"
#include "tests/story/characters/character_fixture.h"

namespace story_test {
namespace {

// Loads the real prefab and clips, so the lengths and lid positions tested below are those of the
// source resources.
class EyesOverlay : public CharacterScene {
 protected:
  void SetUp() override {
    CharacterScene::SetUp();
    // Both files go over whatever already lies under root, and overwrite_existing keeps the copy
    // from failing when a file is there. They must be in place before Instantiate reads the
    // prefab.
    for (const char* path : {"Prefabs/Story/Eyes.xml", "Prefabs/Story/Characters/EyesClips.json"})
      std::filesystem::copy_file(std::filesystem::path(VELMORA_SOURCE_RESOURCES) / path,
                                 root / path, std::filesystem::copy_options::overwrite_existing);
    for (const char* lid : {"Sprites/Story/Eyes/lid_top", "Sprites/Story/Eyes/lid_bottom"})
      WritePicture(lid, 4, 4, {11, 10, 18, 255});
    eng::Object* o = eng::Templates::Instantiate(Eyes::PrefabPath);
    ASSERT_NE(o, nullptr);
    eyes = o->GetComponent<Eyes>();
    top = o->Find("LidTop");
  }
  Eyes* eyes = nullptr;
  eng::Object* top = nullptr;
};

TEST_F(EyesOverlay, ClosingAndOpeningReportTheirClipsWhateverTheSpeed) {
  auto* canvas = eyes->GetComponent<eng::ui::Canvas>();
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingLayer(), eng::SortingLayer::UI);
  EXPECT_EQ(canvas->sortingOrder(), 10);

  // The argument stretches the playing time but not the returned length: Close(2) still returns
  // 1.2, while the clip takes 2.4 seconds. At 1.2 it is half-way, and at 1.2 + 1.3 = 2.5 it has
  // just ended.
  EXPECT_FLOAT_EQ(eyes->Close(2), 1.2f);
  Step(1.2);
  EXPECT_TRUE(eyes->IsPlaying()) << "half speed: half-way";
  Step(1.3);
  EXPECT_FALSE(eyes->IsPlaying());
  EXPECT_NEAR(top->transform().localPosition().y, 0, 0.5) << "the lids have met";

  EXPECT_FLOAT_EQ(eyes->Close(1), 1.2f);
  Step(1.25);
  EXPECT_FALSE(eyes->IsPlaying());
  EXPECT_FLOAT_EQ(eyes->Open(1), 1.0f);
  // Read before any step, so Open must leave the lid in the middle until time passes.
  EXPECT_NEAR(top->transform().localPosition().y, 0, 0.5) << "opening starts closed";
  Step(1.05);
  EXPECT_GT(top->transform().localPosition().y, 1200) << "the top lid is off the screen";
}

}  // namespace
}  // namespace story_test
