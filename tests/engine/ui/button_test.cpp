/*
 * Drives buttons and toggles with simulated pointer input and checks what they report and show.
 * Listeners append words to a string log, so one comparison covers which events came, how often
 * and in what order. State changes at once while the tint needs frames to catch up, which is why
 * the tint checks run frames first. The fixtures make each control the owner of its own listeners,
 * and a listener ends when its owner is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    button = MakeButton("Ok", nullptr, {0, 0}, {300, 120});
    image = button->GetComponent<ui::Image>();
    button->SetColors(kNormal, kHover, kPressed, kDisabled);
    button->OnClick(button, [this] { log += "click "; });
    button->onPress().AddListener(button, [this] { log += "press "; });
    button->onRelease().AddListener(button, [this] { log += "release "; });
  }
  // kDisabled differs from kPressed only in alpha, so the tint checks also depend on alpha being
  // faded.
  static constexpr Color kNormal{1, 1, 1, 1}, kHover{0.9f, 0.9f, 0.9f, 1},
      kPressed{0.5f, 0.5f, 0.5f, 1}, kDisabled{0.5f, 0.5f, 0.5f, 0.5f};
  ui::Button* button = nullptr;
  ui::Image* image = nullptr;
  std::string log;
};

TEST_F(ButtonTest, AReleaseOverTheButtonClicksAndOneBesideItDoesNot) {
  Tap({0, 0});
  EXPECT_EQ(log, "press release click ");
  log.clear();
  Down({0, 0});
  MoveTo({0, 300});  // a button alone does not drag: the press stays, the release is elsewhere
  Up({0, 300});
  EXPECT_EQ(log, "press release ");
  log.clear();
  // A press that began beside the button does not belong to it, so even the release over it goes
  // unreported.
  Down({0, 300});
  Up({0, 0});
  EXPECT_EQ(log, "");
}

TEST_F(ButtonTest, TheTintFollowsTheStateAndFades) {
  Frames(1);
  EXPECT_EQ(image->tint(), kNormal);
  Down({0, 0});
  EXPECT_EQ(button->state(), ui::SelectionState::Pressed);
  Frames(10);  // longer than the fade of 0.1 s
  EXPECT_EQ(image->tint(), kPressed);
  Up({0, 0});
  // A lifted finger leaves nothing highlighted; a mouse moving over the button highlights it.
  EXPECT_EQ(button->state(), ui::SelectionState::Normal);
  MoveTo({10, 0});
  EXPECT_EQ(button->state(), ui::SelectionState::Highlighted);
  Frames(10);
  EXPECT_EQ(image->tint(), kHover);
  // The button reaches only 60 units above its centre, so y 400 is well outside.
  MoveTo({0, 400});
  EXPECT_EQ(button->state(), ui::SelectionState::Normal);
  button->SetInteractable(false);
  Frames(1);
  // Three frames since the button was disabled, fewer than the 0.1 s fade takes; the tint must
  // still be on its way.
  Frames(2);  // part of the way
  EXPECT_NE(image->tint(), kDisabled);
  Frames(10);
  EXPECT_EQ(image->tint(), kDisabled);
}

TEST_F(ButtonTest, SpriteSwapShowsTheStateSprites) {
  auto normal = std::make_shared<Sprite>(), pressed = std::make_shared<Sprite>();
  pressed->name = "pressed";
  image->SetSprite(normal);
  button->SetTransition(ui::Transition::SpriteSwap);
  // Only the pressed state has a sprite of its own. On release the image goes back to the one
  // given to SetSprite.
  button->SetStateSprites(nullptr, pressed, nullptr);
  Down({0, 0});
  EXPECT_EQ(image->activeSprite(), pressed);
  Up({0, 0});
  EXPECT_EQ(image->activeSprite(), normal);
}

TEST_F(ButtonTest, ListenersEndWithTheirOwners) {
  Object* owner = CreateObject("Dialog");
  int heard = 0;
  button->OnClick(owner, [&heard] { ++heard; });
  Tap({0, 0});
  EXPECT_EQ(heard, 1);
  Destroy(owner);
  // Gives the destruction a frame to take effect before the next tap. The fixture's own listeners
  // belong to the button and go on logging.
  Frames(1);
  Tap({0, 0});
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(log, "press release click press release click ");

  // A listener may remove every listener while the click is delivered.
  log.clear();
  // Added after the fixture's click listener, so the first tap still logs "click ". The second
  // logs none, while press and release stay because they are separate events with their own
  // listeners.
  button->OnClick(button, [this] { button->onClick().RemoveAllListeners(); });
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_EQ(log, "press release click press release ");
}

class ToggleTest : public UiTest {
 protected:
  ui::Toggle* MakeToggle(const std::string& name, Vec2 pos, ui::ToggleGroup* group) {
    Object* o = Box(name, nullptr, pos, {100, 100});
    o->AddComponent<ui::Image>();
    auto* t = o->AddComponent<ui::Toggle>();
    t->SetGroup(group);
    // The name is captured by value because the parameter is a reference that may end before the
    // toggle does.
    t->onValueChanged().AddListener(t, [this, name](bool on) { log += name + (on ? "+ " : "- "); });
    return t;
  }
  std::string log;
};

TEST_F(ToggleTest, AGroupKeepsOneToggleOn) {
  auto* group = root->AddComponent<ui::ToggleGroup>();
  auto* a = MakeToggle("a", {-200, 0}, group);
  auto* b = MakeToggle("b", {200, 0}, group);
  Tap({-200, 0});
  EXPECT_TRUE(a->isOn());
  Tap({200, 0});
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->isOn());
  // Adds nothing to the log either: "a+ " came from the first tap, "a- b+ " from the second, with
  // the old toggle going off before the new one reports on.
  Tap({200, 0});  // the one that is on stays on
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(log, "a+ a- b+ ");
  group->SetAllowSwitchOff(true);
  Tap({200, 0});
  EXPECT_EQ(group->ActiveToggle(), nullptr);
}

}  // namespace
}  // namespace eng::testing
