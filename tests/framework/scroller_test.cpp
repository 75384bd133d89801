// The paged carousel as a player drags it and presses its arrows.
#include "framework/routines/scroller.h"
#include "dialog_fixture.h"
#include "engine/scene/templates.h"
#include "engine/ui/layout_group.h"

namespace {
// The view and each page are 1000 units wide and the row is 3000, so turning one page moves the
// row by 1000. The scale curve gives 1 at the centre and 0.5 one page to either side. The layout
// group leaves the pages at their own size.
const char* kCarousel = R"(<Template>
  <Object name="Carousel" anchorMin="0 0" anchorMax="1 1" size="0 0">
    <Object name="View" size="1000 600">
      <Image color="#ffffff"/>
      <Scroller _container="Row" _btnPrev="/Prev" _btnNext="/Next" _isSE="false"
                scaleCurve="-1 0.5, 0 1, 1 0.5"/>
      <Object name="Row" anchorMin="0 0.5" anchorMax="0 0.5" pivot="0 0.5" size="3000 600">
        <HorizontalLayoutGroup childControlWidth="false" childControlHeight="false"
                               childForceExpandWidth="false" childForceExpandHeight="false"/>
        <Object name="P0" size="1000 600"><ScrollContent/></Object>
        <Object name="P1" size="1000 600"><ScrollContent/></Object>
        <Object name="P2" size="1000 600"><ScrollContent/></Object>
      </Object>
    </Object>
    <Object name="Prev" anchored="-400 -500" size="150 150"><Image/><Button/></Object>
    <Object name="Next" anchored="400 -500" size="150 150"><Image/><Button/></Object>
  </Object>
</Template>)";

// Builds a new three-page carousel for each test and leaves it on page 0, with helpers that send
// pointer events as a finger would.
class ScrollerTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    std::string error;
    ASSERT_TRUE(eng::Templates::Parse("Prefabs/Test/Carousel", kCarousel, &error)) << error;
    root = eng::Templates::Instantiate("Prefabs/Test/Carousel", canvas);
    scroller = root->Find("View")->GetComponent<Scroller>();
    // The row gets two frames after it is created before Init runs, and one more after the jump to
    // page 0, so the tests read positions from a settled start.
    Frames(2);
    scroller->Init();
    scroller->ChangePage(0, 0);
    Frames(1);
  }
  // This falls as the pages advance: page 1 lies 1000 below the starting value.
  float RowX() { return scroller->GetContainer()->transform().localPosition().x; }
  // A drag on the view, `units` to the right (negative: left), in ten frames.
  void Drag(float units) {
    eng::Vec2 from = PixelOf(*root->Find("View"));
    // Drag(-300) moves the pointer 150 pixels to the left.
    eng::Vec2 to{from.x + units / 2, from.y};  // two units a pixel
    engine->Input(eng::PointerDown{from.x, from.y});
    Frames(1);
    // Every event gets its own frame, so the scroller sees a movement and not a jump. The tenth
    // move already reaches the end point, and the finger lifts there without moving further.
    for (int i = 1; i <= 10; ++i) {
      engine->Input(eng::PointerMove{from.x + (to.x - from.x) * i / 10, from.y});
      Frames(1);
    }
    engine->Input(eng::PointerUp{to.x, to.y});
    Frames(1);
  }
  eng::ui::Button* Arrow(const char* name) {
    return root->Find(name)->GetComponent<eng::ui::Button>();
  }
  eng::Object* root = nullptr;
  Scroller* scroller = nullptr;
};
}  // namespace

TEST_F(ScrollerTest, ADragOfMoreThanAQuarterTurnsThePageAndLessSpringsBack) {
  float start = RowX();
  // A quarter of the 1000-unit page is 250. A drag of 240 falls short and springs back, while 300
  // turns the page.
  Drag(-240);
  Step(0.3);
  EXPECT_EQ(scroller->Page(), 0);
  EXPECT_FLOAT_EQ(RowX(), start);
  Drag(-300);
  Step(0.3);
  EXPECT_EQ(scroller->Page(), 1);
  EXPECT_FLOAT_EQ(RowX(), start - 1000);
  EXPECT_FLOAT_EQ(root->Find("View/Row/P1")->transform().localScale().x, 1) << "centred";
  // Page 0 is now a full page from the centre, where the curve gives 0.5.
  EXPECT_FLOAT_EQ(root->Find("View/Row/P0")->transform().localScale().x, 0.5f);
  Drag(400);
  Step(0.3);
  EXPECT_EQ(scroller->Page(), 0);
  Drag(400);  // to the right on the first page: stays
  Step(0.3);
  EXPECT_EQ(scroller->Page(), 0);
  EXPECT_FLOAT_EQ(RowX(), start);
}

TEST_F(ScrollerTest, ArrowsStepRepeatWhileHeldAndStopAtTheEnds) {
  Tap(*root->Find("Next"));
  Step(0.3);
  EXPECT_EQ(scroller->Page(), 1);
  EXPECT_TRUE(Arrow("Prev")->interactable());
  Tap(*root->Find("Next"));
  Step(0.3);
  EXPECT_EQ(scroller->Page(), 2);
  EXPECT_FALSE(Arrow("Next")->interactable());
  // Called directly, because the arrow can no longer be pressed on the last page; the call must
  // stop there too.
  scroller->Next();
  Step(0.3);
  EXPECT_EQ(scroller->Page(), 2);

  // Held: the first repeat comes one interval after the press, then every interval.
  eng::Vec2 p = PixelOf(*root->Find("Prev"));
  engine->Input(eng::PointerDown{p.x, p.y});
  // From page 2 the hold has to step to 1 and then 0 within 0.8 s. The page is read with the
  // finger still down, so the release has no part in it.
  Step(0.8);
  EXPECT_EQ(scroller->Page(), 0);
  engine->Input(eng::PointerUp{p.x, p.y});
  Step(0.3);
  EXPECT_EQ(scroller->Page(), 0);
  EXPECT_FALSE(Arrow("Prev")->interactable());

  // The pages are 0 to 2, so 3 is the first number past the end.
  scroller->ChangePage(3, 0);
  EXPECT_EQ(scroller->Page(), 0) << "a page past the last wraps to the first";
}
