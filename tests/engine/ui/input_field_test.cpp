/*
 * These tests drive one input field the way a user would: taps, typed text, compositions and key
 * events go through the engine, and the results are read back from the field, its text component
 * and a fake keyboard. The fixture hands the engine that keyboard through its platform, then
 * builds a field at the centre and a tap target well below it. Every field made by the fixture
 * reports to the same two lists, one for value changes and one for ended edits. Taps come before
 * typing, since text sent to an unfocused field is dropped.
 */
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

// Stands in for the platform's on-screen keyboard. It records the last rectangle it was opened
// with, which stays readable after closing, and serves whatever clipboard text a test has put in.
class FakeKeyboard : public TextInputHost {
 public:
  void StartTextInput(float x, float y, float w, float h) override {
    open = true;
    where = {x, y, w, h};
  }
  void StopTextInput() override { open = false; }
  std::string ClipboardText() override { return clipboard; }
  bool open = false;
  Rect where;
  std::string clipboard;
};

class InputFieldTest : public UiTest {
 protected:
  // The engine gets a plain pointer, so the keyboard is a fixture member, already constructed when
  // SetUp runs.
  Platform MakePlatform() override {
    Platform p;
    p.textInput = &keyboard;
    return p;
  }
  void SetUp() override {
    UiTest::SetUp();
    // The field covers y from -60 to 60 and the box below covers -700 to -500, so a tap at -600
    // cannot land on the field.
    field = MakeField("Name", {0, 0});
    Box("Elsewhere", nullptr, {0, -600}, {400, 200})->AddComponent<ui::Image>();
  }
  ui::InputField* MakeField(const std::string& name, Vec2 pos) {
    Object* o = Box(name, nullptr, pos, {600, 120});
    o->AddComponent<ui::Image>();
    auto* f = o->AddComponent<ui::InputField>();
    Object* t = CreateObject("Text", o);
    t->transform().SetAnchors({0, 0}, {1, 1});
    // With anchors stretched over the parent, a size delta of -20 leaves a 10 unit margin on each
    // side: 580 x 100 inside 600 x 120.
    t->transform().SetSizeDelta({-20, -20});
    auto* text = t->AddComponent<ui::Text>();
    text->SetRaycastTarget(false);
    f->SetTextComponent(text);
    Object* ph = CreateObject("Placeholder", o);
    auto* pt = ph->AddComponent<ui::Text>();
    pt->SetText("名前を入力");
    f->SetPlaceholder(pt);
    // Both listeners append to the fixture's shared lists, so with two fields the entries mix in
    // the order they happen.
    f->onValueChanged().AddListener(f, [this](const std::string& s) { changes.push_back(s); });
    f->onEndEdit().AddListener(f, [this](const std::string& s) { ended.push_back(s); });
    return f;
  }
  // Runs one frame after the event, so that the text and caret are up to date when a test looks at
  // them.
  void Send(InputEvent e) {
    engine->Input(std::move(e));
    Frames(1);
  }
  std::string Shown() const { return field->textComponent()->text(); }
  // What the field draws over its text, in quads.
  size_t CaretQuads(ui::InputField* of = nullptr) {
    // The caret is a component on the text's own object, which is how one field's caret is told
    // from another's. The result is 0 both when no caret is in the world's items and when its mesh
    // is empty. A quad is two triangles, hence six vertices.
    Object* text = &(of ? of : field)->textComponent()->object();
    for (auto& item : events().world().items())
      if (auto* c = dynamic_cast<ui::InputCaret*>(item.graphic.get()); c && &c->object() == text)
        return c->Mesh(item.rect).vertices.size() / 6;
    return 0;
  }

  FakeKeyboard keyboard;
  ui::InputField* field = nullptr;
  std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, ATapOpensTheKeyboardAndATapElsewhereEndsTheEditing) {
  Send(TextInput{"ignored"});  // not focused yet
  EXPECT_EQ(field->text(), "");
  Tap({0, 0});
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(keyboard.open);
  EXPECT_FLOAT_EQ(keyboard.where.width, 300);  // the field's rectangle in pixels
  // Focus alone does not hide the placeholder; it goes once there is text.
  EXPECT_TRUE(root->Find("Name/Placeholder")->activeSelf());
  Send(TextInput{"ハル"});
  EXPECT_EQ(field->text(), "ハル");
  EXPECT_FALSE(root->Find("Name/Placeholder")->activeSelf());
  Tap({0, -600});
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(keyboard.open);
  EXPECT_EQ(changes, (std::vector<std::string>{"ハル"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"ハル"}));
}

TEST_F(InputFieldTest, CompositionShowsAtTheCaretAndCountsOnlyOnceCommitted) {
  field->SetCharacterLimit(5);
  Tap({0, 0});
  Send(TextInput{"abcd"});
  // Moves the caret between c and d, so the composition has to show inside the text and not at its
  // end.
  Send(Key{Key::Code::Left});
  Send(TextComposition{"かな", 1});
  EXPECT_EQ(field->text(), "abcd");
  EXPECT_EQ(Shown(), "abcかなd");
  // The one change is the typed "abcd"; composing reports none.
  EXPECT_EQ(changes.size(), 1u);
  // The composition is drawn underlined: one bar under each of its characters, then the caret.
  EXPECT_EQ(CaretQuads(), 3u);
  Send(TextInput{"仮名"});  // only one of them fits the limit of 5
  EXPECT_EQ(field->text(), "abc仮d");
  EXPECT_EQ(Shown(), "abc仮d");
  // Three letters and the one committed character stand before the caret.
  EXPECT_EQ(field->caret(), 4);
  EXPECT_EQ(changes.back(), "abc仮d");
  EXPECT_EQ(CaretQuads(), 1u);
}

TEST_F(InputFieldTest, CaretKeysSelectionAndPaste) {
  Tap({0, 0});
  Send(TextInput{"ひらがな"});
  Send(Key{Key::Code::Backspace});
  EXPECT_EQ(field->text(), "ひらが");
  Send(Key{Key::Code::Home});
  Send(Key{Key::Code::Delete});
  EXPECT_EQ(field->text(), "らが");
  Send(Key{Key::Code::End});
  keyboard.clipboard = "カタ\nカナ";
  Send(Key{Key::Code::Paste});
  EXPECT_EQ(field->text(), "らがカタカナ");  // one line: the line break is dropped
  Send(Key{Key::Code::SelectAll});
  // Typing over a selection replaces all of it.
  Send(TextInput{"ネコ"});
  EXPECT_EQ(field->text(), "ネコ");
  Send(Key{Key::Code::Enter});  // a one-line field ends editing on enter
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.back(), "ネコ");
}

TEST_F(InputFieldTest, ContentTypesFilterAndMask) {
  field->SetContentType(ui::ContentType::IntegerNumber);
  Tap({0, 0});
  Send(TextInput{"-12a-3"});
  // The letter is dropped, and so is the second minus, because it is not at the start.
  EXPECT_EQ(field->text(), "-123");
  field->SetContentType(ui::ContentType::Pin);
  // Changing the type filters the text already there: "-123" loses its minus. Only the shown text
  // is masked, the value keeps its digits.
  EXPECT_EQ(field->text(), "123");
  EXPECT_EQ(Shown(), "***");
}

TEST_F(InputFieldTest, ReplacedTextGoesToTheFieldTappedLast) {
  ui::InputField* other = MakeField("Other", {0, 400});
  other->SetCharacterLimit(3);
  Tap({0, 0});
  Tap({0, 400});
  Tap({0, -600});  // neither is focused now
  // Ending the edit does not clear the target, so the text reaches the second field, where the
  // limit of 3 cuts five characters to three. The limit counts characters, not UTF-8 bytes.
  Send(ReplaceText{"ヨリンさん"});
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(other->text(), "ヨリン");
  EXPECT_EQ(other->textComponent()->text(), "ヨリン");
}

TEST_F(InputFieldTest, ACopyOfALiveFieldEditsOnItsOwn) {
  Tap({0, 0});
  Send(TextInput{"ハル"});
  Tap({0, -600});
  Object* copy = Instantiate(field->object(), root);
  copy->transform().SetAnchoredPosition({0, 400});
  auto* f = copy->GetComponent<ui::InputField>();
  EXPECT_EQ(f->text(), "ハル");
  // The source was edited before it was copied, and the copy must still end up with a single caret
  // on its text.
  EXPECT_EQ(copy->Find("Text")->GetComponents<ui::InputCaret>().size(), 1u);
  Tap({0, 400});
  Send(TextInput{"カ"});
  EXPECT_EQ(f->text(), "ハルカ");
  EXPECT_EQ(field->text(), "ハル");
  // Only the focused copy draws a caret; the source lost focus before it was copied.
  EXPECT_EQ(CaretQuads(f), 1u);
  EXPECT_EQ(CaretQuads(field), 0u);
}

}  // namespace
}  // namespace eng::testing
