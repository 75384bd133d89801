#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "desktop/window.h"
#include "desktop/window_images.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

struct Rgba {
  int r, g, b, a;
};

// One offscreen window of the default screen size for the whole run. It stays open until the
// process ends, so that the GL driver is still loaded when leaks are counted.
desk::Window* TheWindow(std::string* error) {
  static std::string why;
  static desk::Window* window = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return desk::Window::Open({"ui test", 563, 1218, false}, &why).release();
  }();
  *error = why;
  return window;
}

class ScreenPixels : public UiTest {
 protected:
  Platform MakePlatform() override {
    Platform p;
    p.graphics = TheWindow(&error) ? &TheWindow(&error)->graphics() : nullptr;
    return p;
  }
  ui::Text* Label(Object* parent, const std::string& text, float size, Color c, TextAnchor a) {
    Object* o = CreateObject("Label", parent);
    o->transform().SetAnchors({0, 0}, {1, 1});
    o->transform().SetSizeDelta({-40, 0});
    auto* t = o->AddComponent<ui::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetAlignment(a);
    t->SetRaycastTarget(false);
    return t;
  }
  void Draw() {
    ASSERT_TRUE(engine->Draw(true));
    ASSERT_TRUE(engine->platform().graphics->ReadPixels(width, height, pixels));
  }
  // The colour at a layout point.
  Rgba At(Vec2 world) {
    Vec2 p = Pixel(world);
    size_t i =
        (static_cast<size_t>(p.y) * static_cast<size_t>(width) + static_cast<size_t>(p.x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }
  // How many pixels of a layout rectangle are darker than `level` in every channel.
  int DarkPixels(Rect world, int level) {
    int n = 0;
    for (float y = world.y; y < world.yMax(); y += 2)
      for (float x = world.x; x < world.xMax(); x += 2) {
        Rgba c = At({x, y});
        n += c.r < level && c.g < level && c.b < level;
      }
    return n;
  }

  std::string error;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

const Color kPink = Color::Hex(0xff63a1), kSlate = Color::Hex(0x434656),
            kText = Color::Hex(0x4c4c4c), kWhite{1, 1, 1, 1};

bool Near(Rgba got, Color want) {
  auto ch = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  return std::abs(got.r - ch(want.r)) <= 8 && std::abs(got.g - ch(want.g)) <= 8 &&
         std::abs(got.b - ch(want.b)) <= 8;
}

TEST_F(ScreenPixels, ASmallScreenOfPanelButtonsTextAListAndAField) {
  ASSERT_NE(engine->platform().graphics, nullptr) << error;
  // Backdrop, a white panel, a title, two pill buttons, a clipped list and a name field.
  Object* back = CreateObject("Back", root);
  back->transform().SetAnchors({0, 0}, {1, 1});
  back->transform().SetSizeDelta({0, 0});
  back->AddComponent<ui::Image>()->SetColor(kSlate);
  ui::Image* panel = Panel("Panel", nullptr, {0, 0}, {1000, 1700});
  ui::Image* title = Panel("Title", &panel->object(), {0, 700}, {900, 140});
  title->SetColor(Color::Hex(0xffdd01));
  Label(&title->object(), "おしらせ【設定】", 56, kText, TextAnchor::MiddleCenter);
  for (int i = 0; i < 2; ++i) {
    ui::Button* b = MakeButton(i == 0 ? "Ok" : "Cancel", &panel->object(),
                               {i == 0 ? -220.f : 220.f, -720}, {380, 130});
    b->GetComponent<ui::Image>()->SetColor(i == 0 ? kPink : Color::Hex(0x9de414));
    Label(&b->object(), i == 0 ? "けってい" : "もどる", 44, kWhite, TextAnchor::MiddleCenter);
  }
  // The list: six rows of 140 in a view 420 high, so the fourth row is cut at the view's edge.
  Object* view = Box("View", &panel->object(), {0, 150}, {860, 420});
  view->AddComponent<ui::Image>()->SetColor(Color::Hex(0xeeeeee));
  view->AddComponent<ui::RectMask2D>();
  Object* content = CreateObject("Content", view);
  content->transform().SetAnchors({0, 1}, {1, 1});
  content->transform().SetPivot({0.5f, 1});
  content->transform().SetSizeDelta({0, 0});
  auto* column = content->AddComponent<ui::VerticalLayoutGroup>();
  column->SetSpacing(10);
  column->SetPadding(10, 10, 10, 10);
  column->SetChildControlHeight(false);
  content->AddComponent<ui::ContentSizeFitter>()->SetFit(ui::FitMode::Unconstrained,
                                                         ui::FitMode::PreferredSize);
  const char* rows[] = {"ネルコのひみつ", "ヨリンの約束",   "夏祭りの夜",
                        "雨宿り",         "はじめての手紙", "ふたりの帰り道"};
  for (int i = 0; i < 6; ++i) {
    ui::Image* row = Panel("Row", content, {0, 0}, {0, 130});
    row->SetColor(i % 2 ? Color::Hex(0x7267ff) : kPink);
    Label(&row->object(), rows[i], 42, kWhite, TextAnchor::MiddleLeft);
  }
  auto* scroll = view->AddComponent<ui::ScrollRect>();
  scroll->SetContent(content);
  // The name field, being edited with a composition.
  Object* fieldObject = Box("Name", &panel->object(), {0, -320}, {700, 120});
  fieldObject->AddComponent<ui::Image>()->SetColor(Color::Hex(0xf4f4f4));
  auto* field = fieldObject->AddComponent<ui::InputField>();
  field->SetTextComponent(Label(fieldObject, "", 44, kText, TextAnchor::MiddleLeft));
  Frames(1);
  Tap({0, -320});
  engine->Input(TextInput{"ハル"});
  engine->Input(TextComposition{"かな", 2});
  Frames(2);
  Draw();

  desk::SdlImageDecoder decoder;
  EXPECT_TRUE(decoder.WritePng(Image{width, height, pixels}, "ui_screen.png"));

  EXPECT_EQ(width, 563);
  EXPECT_TRUE(Near(At({-500, 1100}), kSlate));  // the backdrop
  EXPECT_TRUE(Near(At({-450, -500}), kWhite));  // the panel
  EXPECT_TRUE(Near(At({-400, -760}), kPink));   // the OK button, off its label
  EXPECT_TRUE(Near(At({400, -760}), Color::Hex(0x9de414)));
  // Rows show inside the view and nothing of them outside it: the view ends at y -60.
  EXPECT_TRUE(Near(At({400, 300}), kPink));   // the first row, right of its label
  EXPECT_TRUE(Near(At({400, -80}), kWhite));  // under the view: the panel again
  // Text was drawn: the title and the field hold dark glyph pixels, the empty panel none.
  EXPECT_GT(DarkPixels({-300, 660, 600, 80}, 120), 30);
  EXPECT_GT(DarkPixels({-330, -350, 300, 60}, 120), 20);
  // Scrolled to its end, the list shows a violet row where the first, pink one was.
  scroll->SetVerticalNormalizedPosition(0);
  Frames(1);
  Draw();
  EXPECT_TRUE(Near(At({400, 300}), Color::Hex(0x7267ff)));
  EXPECT_TRUE(Near(At({400, -80}), kWhite));
  EXPECT_EQ(DarkPixels({-450, -600, 300, 100}, 120), 0);
}

}  // namespace
}  // namespace eng::testing
