/*
 * Checks that a screen written as a markup template becomes working UI objects. The template is
 * parsed under a name, instantiated under the root by that name, and then inspected and tapped
 * like a screen built in code. Several components name a child object that appears later in the
 * markup, such as the slider's handle, the field's text and the list's content. A second, faulty
 * template shows that parsing fails with a message that locates the mistake.
 */
#include <gtest/gtest.h>

#include "engine/scene/templates.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

// Parsed templates are held under their names outside the fixture, so each test has to drop them
// itself.
class UiTemplateTest : public UiTest {
 protected:
  // Clears the cache before the base class takes its part down, so a later test cannot pick up a
  // template parsed here.
  void TearDown() override {
    Templates::ClearCache();
    UiTest::TearDown();
  }
};

// Every UI component by its name, with fields named without their underscore.
constexpr const char* kScreen = R"(<Template>
  <Object name="Options" anchorMin="0 0" anchorMax="1 1" size="0 0">
    <CanvasGroup alpha="0.5" blocksRaycasts="true"/>
    <Object name="Panel" size="900 1200">
      <Image color="#ffffff" type="Sliced" raycastTarget="true"/>
      <RectMask2D/>
      <Object name="Title" anchored="0 500" size="800 100">
        <Text text="せってい" fontSize="46" alignment="MiddleCenter" color="#4c4c4c"/>
      </Object>
      <Object name="Ok" anchored="0 -500" size="300 120">
        <Image color="#ff63a1"/>
        <Button transition="ColorTint" pressedColor="#cccccc"/>
      </Object>
      <Object name="Volume" anchored="0 200" size="600 60">
        <Image/>
        <Slider minValue="0" maxValue="4" wholeNumbers="true" value="2" handleRect="Handle"/>
        <Object name="Handle" size="40 80"><Image/></Object>
      </Object>
      <Object name="Name" anchored="0 0" size="600 100">
        <Image/>
        <InputField characterLimit="10" contentType="Standard" textComponent="Text"/>
        <Object name="Text" anchorMin="0 0" anchorMax="1 1" size="0 0"><Text/></Object>
      </Object>
      <Object name="List" anchored="0 -250" size="600 300">
        <Image/>
        <ScrollRect content="Content" vertical="true" movementType="Elastic"/>
        <Object name="Content" anchorMin="0 1" anchorMax="1 1" pivot="0.5 1" size="0 0">
          <VerticalLayoutGroup spacing="10" paddingTop="5" childAlignment="UpperCenter"/>
          <ContentSizeFitter verticalFit="PreferredSize"/>
          <Object name="Row"><LayoutElement preferredHeight="90"/><Image/></Object>
        </Object>
      </Object>
    </Object>
  </Object>
</Template>)";

TEST_F(UiTemplateTest, AScreenOfEveryControlLoadsByNameAndWorks) {
  std::string error;
  // Parsing comes first because instantiating looks the template up by this name. On failure the
  // parser's message is printed and the test stops, since nothing below could work.
  ASSERT_TRUE(Templates::Parse("Prefabs/Test/Options", kScreen, &error)) << error;
  Object* o = Templates::Instantiate("Prefabs/Test/Options", root);
  ASSERT_NE(o, nullptr);
  // Attributes arrive as strings, so the checks that follow sample different conversions: a
  // fraction, UTF-8 text, a slider value within its 0 to 4 range and a whole number.
  EXPECT_FLOAT_EQ(o->GetComponent<ui::CanvasGroup>()->alpha(), 0.5f);
  EXPECT_EQ(o->Find("Panel/Title")->GetComponent<ui::Text>()->text(), "せってい");
  EXPECT_EQ(o->Find("Panel/Volume")->GetComponent<ui::Slider>()->value(), 2);
  EXPECT_EQ(o->Find("Panel/Name")->GetComponent<ui::InputField>()->characterLimit(), 10);
  int clicks = 0;
  auto* ok = o->Find("Panel/Ok")->GetComponent<ui::Button>();
  // The button is passed as the listener's owner too. The lambda refers to a local counter, so
  // clicks have to be sent while this test body is running.
  ok->OnClick(ok, [&clicks] { ++clicks; });
  // The panel is centred on the screen, so the button's position in the panel is also its layout
  // position. It spans y from -560 to -440, inside the panel's mask, which ends at -600. The
  // half-transparent group around it still lets the tap through to the button.
  Tap({0, -500});
  EXPECT_EQ(clicks, 1);
  // The content fitted itself to its one row.
  EXPECT_FLOAT_EQ(o->Find("Panel/List/Content")->transform().sizeDelta().y, 95);

  // An unknown field is refused with its line.
  EXPECT_FALSE(Templates::Parse("Prefabs/Test/Bad", R"(<Template>
  <Object name="X">
    <Image colour="#ffffff"/>
  </Object>
</Template>)",
                                &error));
  EXPECT_NE(error.find(":3"), std::string::npos) << error;
}

}  // namespace
}  // namespace eng::testing
