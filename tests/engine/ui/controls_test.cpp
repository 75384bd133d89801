/*
 * Builds a slider and a dropdown by hand from plain objects, operates them by touch, and then
 * checks tweens on interface properties. Both controls are added to an inactive object, given
 * their parts and only then activated, so they wake with everything bound. Value changes are
 * collected in vectors, which shows repeated or missing notifications as well as the final value.
 * The tween test steps time forward and compares each property with its linear course.
 */
#include <gtest/gtest.h>

#include "engine/anim/tween.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

class SliderTest : public UiTest {
 protected:
  // A 400-wide track at the centre, steps 0 to 4 as the options dialog has them.
  void SetUp() override {
    UiTest::SetUp();
    Object* s = Box("Volume", nullptr, {0, 0}, {400, 60});
    s->AddComponent<ui::Image>();
    // Anchored to both ends with no extra size, the area is exactly as wide as the track. A
    // value's share of the range can then be used directly as the handle's anchor.
    Object* area = CreateObject("Handle Slide Area", s);
    area->transform().SetAnchors({0, 0}, {1, 1});
    area->transform().SetSizeDelta({0, 0});
    handle = CreateObject("Handle", area);
    handle->transform().SetSizeDelta({40, 80});
    handle->AddComponent<ui::Image>();
    Object* fillArea = CreateObject("Fill Area", s);
    fillArea->transform().SetAnchors({0, 0}, {1, 1});
    fillArea->transform().SetSizeDelta({0, 0});
    fill = CreateObject("Fill", fillArea);
    fill->transform().SetSizeDelta({0, 0});
    s->SetActive(false);  // bound as a template binds, then woken
    slider = s->AddComponent<ui::Slider>();
    slider->SetHandleAndFill(handle, fill);
    s->SetActive(true);
    slider->SetRange(0, 4);
    slider->SetWholeNumbers(true);
    // Attached last, so changes made while setting the range are not recorded.
    slider->onValueChanged().AddListener(slider, [this](float v) { values.push_back(v); });
  }
  ui::Slider* slider = nullptr;
  Object* handle = nullptr;
  Object* fill = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, PressingAndDraggingSetWholeSteps) {
  // 310 / 400 * 4 is 3.1, which rounds to 3; the anchors then stand at 3 / 4 = 0.75.
  Tap({110, 0});  // 310 of 400 along: step 3
  EXPECT_EQ(slider->value(), 3);
  EXPECT_FLOAT_EQ(handle->transform().anchorMin().x, 0.75f);
  EXPECT_FLOAT_EQ(fill->transform().anchorMax().x, 0.75f);
  // The handle's centre is at x 100 and it is 40 wide, so 110 grabs it. The end lies 200 units
  // beyond the track and is clamped to 0.
  Drag({110, 0}, {-400, 0});  // the handle, dragged beyond the left end
  EXPECT_EQ(slider->value(), 0);
  // The tap gave 3 and the drag each step below it. Grabbing the handle at its present value
  // reports nothing.
  EXPECT_EQ(values, (std::vector<float>{3, 2, 1, 0}));
  // Beyond the range the value is clamped first, so listeners hear 4 and not 9.
  slider->SetValue(9);
  EXPECT_EQ(slider->value(), 4);
  slider->SetValueWithoutNotify(2);
  EXPECT_EQ(values.back(), 4);
  slider->SetInteractable(false);
  // Would give step 0 if the slider still reacted.
  Tap({-190, 0});
  EXPECT_EQ(slider->value(), 2);
}

class DropdownTest : public UiTest {};

TEST_F(DropdownTest, ChoosingAnOptionFromTheOpenedList) {
  Object* d = Box("Ending", nullptr, {0, 0}, {400, 100});
  d->AddComponent<ui::Image>();
  Object* caption = CreateObject("Label", d);
  auto* captionText = caption->AddComponent<ui::Text>();
  // The list template: a panel below the dropdown holding a column with one item.
  Object* list = Box("Template", d, {0, -300}, {400, 400});
  list->AddComponent<ui::Image>();
  auto* column = list->AddComponent<ui::VerticalLayoutGroup>();
  column->SetChildForceExpand(true, false);
  // The rows keep their own height of 100, which the tap position below relies on.
  column->SetChildControlHeight(false);
  Object* item = CreateObject("Item", list);
  item->transform().SetSizeDelta({400, 100});
  item->AddComponent<ui::Image>();
  item->AddComponent<ui::Toggle>();
  CreateObject("Item Label", item)->AddComponent<ui::Text>();
  d->SetActive(false);
  auto* dd = d->AddComponent<ui::Dropdown>();
  dd->SetCaptionAndTemplate(captionText, list);
  d->SetActive(true);
  dd->SetOptions({"End1", "End2", "End3", "End4"});
  std::vector<int> chosen;
  dd->onValueChanged().AddListener(dd, [&chosen](int v) { chosen.push_back(v); });
  EXPECT_FALSE(list->activeSelf());
  EXPECT_EQ(captionText->text(), "End1");

  Tap({0, 0});
  ASSERT_TRUE(dd->isShown());
  // The items are laid out top down from the list's top at y -100.
  Tap({0, -100 - 50 - 200});  // the third row
  // The list is 400 high around y -300, so its top is -100. Rows are centred at -150, -250 and
  // -350; the tap at -350 hits the third, index 2.
  EXPECT_EQ(chosen, (std::vector<int>{2}));
  EXPECT_EQ(captionText->text(), "End3");
  EXPECT_FALSE(dd->isShown());
  Frames(1);

  // A tap beside the open list closes it and chooses nothing.
  Tap({0, 0});
  ASSERT_TRUE(dd->isShown());
  // The open list covers x -200 to 200 and y -500 to -100, so this point is outside both it and
  // the dropdown.
  Tap({500, 900});
  EXPECT_FALSE(dd->isShown());
  EXPECT_EQ(chosen.size(), 1u);
}

class UiTweenTest : public UiTest {};

TEST_F(UiTweenTest, FadesFillsAndMovesTakeTheirStartWhenTheyBegin) {
  ui::Image* gauge = Panel("Gauge", nullptr, {0, 0}, {100, 100});
  gauge->SetType(ui::ImageType::Filled);
  gauge->SetFillAmount(0.2f);
  auto* group = gauge->object().AddComponent<ui::CanvasGroup>();
  // The three tweens run side by side for half a second. Halfway, the fill should be 0.2 + 0.8 / 2
  // = 0.6, the alpha 0.5 and x 50; the tolerances allow for time advancing in frames.
  Tween(gauge, gauge->FillTo(1, Seconds(0.5f))).Ease(Ease::Linear);
  Tween(gauge, group->FadeTo(0, Seconds(0.5f))).Ease(Ease::Linear);
  Tween(gauge, ui::AnchorPosTo(gauge->object(), {100, 50}, Seconds(0.5f))).Ease(Ease::Linear);
  Step(0.25);
  EXPECT_NEAR(gauge->fillAmount(), 0.6f, 0.03f);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.04f);
  EXPECT_NEAR(gauge->transform().anchoredPosition().x, 50, 4);
  // 0.55 s in all, past the end, so the end values must be met exactly and not overshot.
  Step(0.3);
  EXPECT_FLOAT_EQ(gauge->fillAmount(), 1);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_EQ(gauge->transform().anchoredPosition(), (Vec2{100, 50}));

  // A colour tween whose target goes ends with it.
  Tween(root, gauge->ColorTo({1, 0, 0, 1}, Seconds(1)));
  // The colour tween is owned by root, which lives on; only its target goes. Stepping through the
  // tween's full second must not touch the destroyed image.
  Destroy(&gauge->object());
  Step(1);
}

}  // namespace
}  // namespace eng::testing
