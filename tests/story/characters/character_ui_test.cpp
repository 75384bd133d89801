// The character portrait of screens outside the story: its atlas, its images in pattern order,
// what it rebuilds, and what it leaves out.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "story/characters/character_ui.h"
#include "tests/story/characters/character_fixture.h"

namespace story_test {
namespace {

class Portrait : public CharacterScene {
 protected:
  void SetUp() override {
    CharacterScene::SetUp();
    canvas = eng::CreateObject("Canvas");
    canvas->AddComponent<eng::ui::Canvas>();
  }
  static eng::JsonValue Ids(std::initializer_list<int> ids) {
    eng::JsonValue a = eng::JsonValue::Array();
    for (int i : ids) a.Push(i);
    return a;
  }
  // Lists the images as "object:sprite" in child order. Children already marked as destroyed are
  // skipped, so that leftovers of a rebuild do not count as parts.
  std::vector<std::string> Images(const CharacterUI& ui) {
    std::vector<std::string> out;
    for (eng::Object* c : ui.object().children())
      if (!c->destroyed())
        out.push_back(c->name() + ":" + c->GetComponent<eng::ui::Image>()->sprite()->name);
    return out;
  }
  eng::Object* canvas = nullptr;
};

TEST_F(Portrait, DrawsThePatternsInOrderAndRebuildsOnlyWhenTheyChange) {
  CharacterUI* ui = CharacterUICreator::CreateMultiPattern(canvas, 1, Ids({1, 101}), 1, 0, 0, 0, 0);
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->object().name(), "character");
  // The part numbers start again at 0 for each pattern, so object names repeat within one portrait
  // and cannot serve to find a part.
  EXPECT_EQ(Images(*ui),
            (std::vector<std::string>{"imgParts0:chara01_red", "imgParts1:chara01_green",
                                      "imgParts0:chara01_eye01", "imgParts1:chara01_mouth_a"}));
  // The key is each pattern id followed by an underscore.
  EXPECT_EQ(ui->PatternKey(), "1_101_");
  // A sprite of 16 pixels at ppu 0.1 is 16 / 0.1 = 160 units wide.
  EXPECT_EQ(ui->transform().sizeDelta(), (eng::Vec2{160, 160})) << "the first part's size";
  // A rebuild would make new image objects, so finding the same first child after a Change with
  // equal patterns proves that it was skipped.
  auto* first = ui->object().child(0);
  ui->Change(1, Ids({1, 101}), 0);
  Frames(1);
  EXPECT_EQ(ui->object().child(0), first) << "nothing rebuilt";
  ui->Change(1, Ids({2}), 0);
  Frames(1);
  EXPECT_EQ(Images(*ui),
            (std::vector<std::string>{"imgParts0:chara01_green", "imgParts1:chara01_red"}));
  // Green drops to 0 on every image, but the 0.5 passed as alpha must not reach them.
  ui->SetColor(1, 0, 0, 0.5f);
  for (auto* image : ui->object().GetComponentsInChildren<eng::ui::Image>()) {
    EXPECT_EQ(image->color().g, 0);
    EXPECT_EQ(image->color().a, 1) << "the alpha is the image's own";
  }
}

TEST_F(Portrait, PartsAndPatternsThatAreMissingAreLeftOut) {
  CharacterUI* ui = CharacterUICreator::Create(canvas, 1, 1, 1, 0, 0, 0);
  ui->transform().SetSizeDelta({10, 20});
  ui->Change(1, Ids({6, 42}), 0);  // pattern 6 lacks its sleeve; pattern 42 does not exist
  Frames(1);
  EXPECT_EQ(Images(*ui), (std::vector<std::string>{"imgParts0:chara01_green"}));
  auto problems = TakeProblems();
  // The complaints follow the order of the ids: first the missing sleeve of pattern 6, then the
  // unknown pattern 42. Neither stops the remaining part from being drawn.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("chara01_sleeve"), std::string::npos);
  EXPECT_NE(problems[1].find("Not character1 pattern42"), std::string::npos);
}

}  // namespace
}  // namespace story_test
