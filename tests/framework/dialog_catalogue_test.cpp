// Opens every dialog that the definition files hold, as the debug list does, and checks what a
// player would see: no complaint, every text whole and inside its panel below the title band,
// clear of the buttons and the pictures, every label inside its button, something to tap to
// leave, and the dialog gone after closing. Every key of the definition files names a dialog id,
// else no code could open it.
#include <string>

#include "dialog_fixture.h"
#include "engine/ui/text.h"

namespace {
struct Box {
  float x0, y0, x1, y1;
  bool Contains(const Box& b, float slack = 1) const {
    return b.x0 >= x0 - slack && b.y0 >= y0 - slack && b.x1 <= x1 + slack && b.y1 <= y1 + slack;
  }
  bool Overlaps(const Box& b) const { return b.x0 < x1 && b.x1 > x0 && b.y0 < y1 && b.y1 > y0; }
};

Box WorldBox(eng::Object& o) {
  eng::Vec2 c[4];
  o.transform().WorldCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// The box the laid-out text takes, in world units; empty text gives none. Without a drawing
// device glyphs are measured but not drawn, so their boxes have no height: each line is taken
// as the em box on its baseline, which is what a CJK glyph fills.
bool GlyphBox(eng::ui::Text& text, Box* out, bool* truncated) {
  Box rect = WorldBox(text.object());
  const eng::TextLayout& layout = text.LayoutIn({rect.x1 - rect.x0, rect.y1 - rect.y0});
  *truncated = layout.truncated;
  if (layout.glyphs.empty()) return false;
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& g : layout.glyphs) {
    b.x0 = std::min(b.x0, rect.x0 + g.rect.x);
    b.y0 = std::min(b.y0, rect.y0 + g.rect.y);
    b.x1 = std::max(b.x1, rect.x0 + g.rect.xMax());
    b.y1 = std::max(b.y1, rect.y0 + g.rect.yMax());
  }
  constexpr float kBelow = 0.12f, kAbove = 0.88f;  // of the font size, around the baseline
  for (const auto& line : layout.lines) {
    if (line.end <= line.first) continue;
    b.y0 = std::min(b.y0, rect.y0 + line.baseline - kBelow * layout.fontSize);
    b.y1 = std::max(b.y1, rect.y0 + line.baseline + kAbove * layout.fontSize);
  }
  *out = b;
  return true;
}

class DialogCatalogueTest : public DialogTest {};
}  // namespace

TEST_F(DialogCatalogueTest, EveryDefinedDialogOpensWholeAndCloses) {
  int opened = 0;
  for (auto& [id, name] : eng::EnumEntries<Dialog::Name>()) {
    if (!DialogManager::Instance().DialogInfos().Has(name)) continue;
    SCOPED_TRACE(std::string(name));
    CustomDialogManager* dialog = Open(id);
    ASSERT_NE(dialog, nullptr);
    ++opened;
    Step(0.3);
    EXPECT_TRUE(TakeProblems().empty());

    eng::Object& panel = *dialog->ImgDialogBase();
    Box panelBox = WorldBox(panel);
    eng::Object* header = panel.Find("Header");
    ASSERT_NE(header, nullptr) << "every generic template has a title band";
    const Box band = WorldBox(*header);
    std::vector<Box> buttons, pictures;
    for (eng::Object* b : dialog->Buttons()->children())
      if (b->activeInHierarchy()) buttons.push_back(WorldBox(*b));
    for (eng::Object* i : dialog->Images()->children())
      if (i->activeInHierarchy() && i->transform().localScale().x > 0)
        pictures.push_back(WorldBox(*i));

    for (eng::ui::Text* text : dialog->Texts()->GetComponentsInChildren<eng::ui::Text>()) {
      Box glyphs;
      bool truncated = false;
      if (!GlyphBox(*text, &glyphs, &truncated)) continue;
      EXPECT_FALSE(truncated) << text->text();
      EXPECT_TRUE(panelBox.Contains(glyphs)) << text->text();
      EXPECT_FALSE(band.Overlaps(glyphs)) << "on the title band: " << text->text();
      for (const Box& b : buttons) EXPECT_FALSE(b.Overlaps(glyphs)) << text->text();
      for (const Box& p : pictures)
        EXPECT_FALSE(p.Overlaps(glyphs)) << "a picture on " << text->text();
    }
    for (eng::Object* b : dialog->Buttons()->children()) {
      if (!b->activeInHierarchy()) continue;
      EXPECT_TRUE(panelBox.Contains(WorldBox(*b), 2)) << b->name();
      for (eng::ui::Text* label : b->GetComponentsInChildren<eng::ui::Text>()) {
        Box glyphs;
        bool truncated = false;
        if (!GlyphBox(*label, &glyphs, &truncated)) continue;
        EXPECT_FALSE(truncated) << label->text();
        EXPECT_TRUE(WorldBox(*b).Contains(glyphs)) << label->text();
      }
    }

    // A player can always leave: a button or the close button. Only the notice of work under
    // way has neither, as the work closes it, and the help pages, whose pager brings its arrows
    // and shows the close button.
    const bool closable = dialog->BtnClose() && dialog->BtnClose()->object().activeInHierarchy();
    const std::string_view own(name);
    EXPECT_TRUE(!buttons.empty() || closable || own == "CacheClearRunning" || own == "HomeHelps")
        << "nothing to tap";

    eng::Object* object = &dialog->object();
    dialog->HideDialog();
    Step(0.4);
    EXPECT_EQ(canvas->childCount(), 0) << object;
  }
  EXPECT_GT(opened, 0);
  for (const std::string& key : DialogManager::Instance().DialogInfos().Keys())
    EXPECT_TRUE(eng::EnumFromName<Dialog::Name>(key)) << "no dialog id is called " << key;
}
