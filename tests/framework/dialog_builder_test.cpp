// Building a dialog from its definition: the merge of the definition files, the defaults of the
// template, and the order in which texts, images and buttons become children.
#include "dialog_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {
// Neither the child nor its component is checked for null, so a test asserts the number of
// children before it calls this.
eng::ui::Text* TextAt(CustomDialogManager* d, int i) {
  return d->Texts()->child(i)->GetComponent<eng::ui::Text>();
}

// The base fixture calls `Infos` while it sets up the engine, so these definitions are in place
// before the first dialog is opened.
class DialogBuilderTest : public DialogTest {
 protected:
  // Each key becomes a file name under `infos` in a scratch resources folder that holds no other
  // definitions, which is why the built DialogSettings is passed on as well. DateChange stands in
  // two files so that one must win; GoToTitle stands in the first alone and survives the merge
  // untouched.
  std::map<std::string, std::string> Infos() override {
    return {
        {"DialogSettings", BuiltInfo("DialogSettings")},
        {"Dialogs", R"({
          "DateChange": {"BasePrefab": "DialogBase", "Title": {"Name": "main"},
                         "Texts": [{"Name": "from the main file"}],
                         "Buttons": [{"PositionType": "CenterInDialog", "Name": "OK"}],
                         "EnableBottomCenterCloseButton": true},
          "GoToTitle": {"BasePrefab": "DialogBase",
            "Title": {"Name": "t", "Color": "ff0000", "FontSize": 30},
            "Texts": [{"Name": "a", "FontSize": 0}, {"Name": "b", "Color": "00ff00", "FontSize": 50,
                       "LineSpacing": 2, "TextAnchor": "UpperLeft", "PosX": 5, "PosY": -7},
                      {"Name": "c", "FontPrefab": "TextTitle", "TextAnchor": "Sideways"}],
            "Images": [{"SpriteAtlas": "SpriteAtlas/Common", "FileName": "icon_heart"},
                       {"SpriteAtlas": "SpriteAtlas/Common", "FileName": "icon_star", "Scale": 2},
                       {"SpriteAtlas": "SpriteAtlas/Common", "FileName": "icon_mail", "Scale": [1, 0.5]},
                       {"SpriteAtlas": "SpriteAtlas/Common", "FileName": "icon_mail", "Scale": {"X": 1, "Y": 0.5},
                        "Width": 300, "Height": 0, "PosX": 12, "PosY": 34},
                       {"FileName": "Sprites/none/such", "Scale": 1},
                       {"SpriteAtlas": "SpriteAtlas/NoSuchAtlas", "FileName": "x", "Scale": 1},
                       {"Scale": 1}],
            "Buttons": [{"PositionType": "LeftInDialog", "Name": "L1"},
                        {"PositionType": "RightInDialog", "Name": "R"},
                        {"PositionType": "NoSuchSlot", "Name": "N"},
                        {"PositionType": "LeftInDialog", "Name": "L2", "Position": {"X": 0, "Y": 200}}]}
        })"},
        {"Dialogs_Pexwin",
         R"({"DateChange": {"BasePrefab": "DialogSmall", "Title": {"Name": "last"}}})"},
    };
  }
};
}  // namespace

// The first file gives DateChange a text, a button and a close button; the later one gives it only
// a title. Seeing "last" with no text and no button proves that a definition is replaced as a
// whole and not merged field by field.
TEST_F(DialogBuilderTest, TheLastFileHoldingAKeyGivesItsWholeDefinition) {
  CustomDialogManager* d = Open(Dialog::Name::DateChange);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->TxtTitle()->text(), "last");
  EXPECT_EQ(d->Texts()->childCount(), 0) << "nothing of the main file's definition is kept";
  EXPECT_EQ(d->Buttons()->childCount(), 0);
  EXPECT_FALSE(d->BtnClose()->object().activeSelf()) << "a missing switch hides the close button";
  // Credit stands in neither file. The test never takes the problems, so an error logged by this
  // call would fail it in `TearDown`.
  EXPECT_EQ(Open(Dialog::Name::Credit), nullptr) << "an id without a definition opens nothing";
}

TEST_F(DialogBuilderTest, EntriesBecomeChildrenInOrderWithTheTemplateDefaults) {
  CustomDialogManager* d = Open(Dialog::Name::GoToTitle);
  ASSERT_TRUE(d);
  // Image entries 4 and 5 complain, the unknown path and the unknown atlas; entry 6, which has no
  // file name, does not. Taking the list also empties it, so these two no longer fail `TearDown`
  // while a later complaint still does.
  EXPECT_EQ(TakeProblems().size(), 2u) << "the two pictures that are not there";
  // The default font size and the left slot's position are read from the built settings, so
  // retuning them there leaves this test valid. The default colour, line spacing and anchor are
  // written out below and have to be changed along with the template.
  const eng::JsonValue& defaults = DialogManager::Instance().DialogSettings()["DialogBase"];

  // Six hex digits carry no alpha, which then becomes 1: "ff0000" gives 255/255, 0, 0, 1.
  EXPECT_EQ(d->TxtTitle()->color(), (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(d->TxtTitle()->fontSize(), 30);

  ASSERT_EQ(d->Texts()->childCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d->Texts()->child(i)->name(), "Text" + std::to_string(i));
  EXPECT_EQ(TextAt(d, 0)->text(), "a");
  // The entry says FontSize 0, which counts as not given, so the template's size is used.
  EXPECT_EQ(TextAt(d, 0)->fontSize(), defaults["Text"]["FontSize"].ToFloat());
  EXPECT_EQ(TextAt(d, 0)->color(), (eng::Color{0x4c / 255.f, 0x4c / 255.f, 0x4c / 255.f, 1}));
  EXPECT_FLOAT_EQ(TextAt(d, 0)->lineSpacing(), 1.4f);
  EXPECT_EQ(TextAt(d, 0)->alignment(), eng::TextAnchor::MiddleCenter) << "the template's";
  EXPECT_EQ(TextAt(d, 1)->color(), (eng::Color{0, 1, 0, 1}));
  EXPECT_EQ(TextAt(d, 1)->fontSize(), 50);
  EXPECT_FLOAT_EQ(TextAt(d, 1)->lineSpacing(), 2);
  EXPECT_EQ(TextAt(d, 1)->alignment(), eng::TextAnchor::UpperLeft);
  EXPECT_EQ(d->Texts()->child(1)->transform().localPosition(), (eng::Vec3{5, -7, 0}));
  // Entry c takes its weight from the font prefab it names. Its anchor "Sideways" is no known
  // value and falls back to the template's, without adding to the two errors counted above.
  EXPECT_EQ(TextAt(d, 2)->fontWeight(), eng::FontWeight::Bold) << "the title font";
  EXPECT_EQ(TextAt(d, 2)->alignment(), eng::TextAnchor::MiddleCenter);

  struct ImageCase {
    bool shown;
    eng::Vec3 scale;
  };
  // Rows stand in the order of the Images array in `Infos`, so an entry added there needs a row
  // here and a higher count below. A picture that cannot be found is built but switched off, which
  // keeps the indexes of the entries after it.
  const ImageCase images[] = {
      {true, {0, 0, 1}},     // no scale: built invisible
      {true, {2, 2, 1}},     // a number scales both axes
      {true, {1, 0.5f, 1}},  // an array
      {true, {1, 0.5f, 1}},  // an object
      {false, {1, 1, 1}},    // a path that names no picture
      {false, {1, 1, 1}},    // an atlas that is not there
      {true, {1, 1, 1}},     // no file name: the template's picture
  };
  ASSERT_EQ(d->Images()->childCount(), 7);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    eng::Object* o = d->Images()->child(i);
    EXPECT_EQ(o->activeSelf(), images[i].shown);
    EXPECT_EQ(o->transform().localScale(), images[i].scale);
  }
  EXPECT_EQ(d->Images()->child(0)->GetComponent<eng::ui::Image>()->sprite()->name, "icon_heart");
  // Unlike a font size of 0, a height of 0 is taken as it stands.
  EXPECT_EQ(d->Images()->child(3)->transform().sizeDelta(), (eng::Vec2{300, 0}));
  EXPECT_EQ(d->Images()->child(3)->transform().localPosition(), (eng::Vec3{12, 34, 0}));

  ASSERT_EQ(d->Buttons()->childCount(), 4);
  // A button object is named after its slot and not after its Name, which becomes the label. Two
  // buttons may thus share a name, and they are told apart by index.
  const char* names[] = {"LeftInDialog", "RightInDialog", "NoSuchSlot", "LeftInDialog"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d->Buttons()->child(i)->name(), names[i]);
  auto* left = d->Buttons()->child(0);
  // The slot also decides the button's type: the left one cancels, though the entry says nothing
  // about it.
  EXPECT_EQ(left->GetComponent<BaseButton>()->Type(), ButtonType::Cancel);
  EXPECT_EQ(left->transform().localPosition().x,
            defaults["Buttons"]["LeftInDialog"]["PosX"].ToFloat());
  EXPECT_EQ(left->GetComponent<eng::ui::Image>()->sprite()->name, "button_white");
  EXPECT_EQ(left->Find("Wrapper/Text")->GetComponent<eng::ui::Text>()->text(), "L1");
  // An unknown slot still yields a button, of the normal type and at the origin, so no entry is
  // dropped.
  auto* unknown = d->Buttons()->child(2);
  EXPECT_EQ(unknown->GetComponent<BaseButton>()->Type(), ButtonType::Normal);
  EXPECT_EQ(unknown->transform().localPosition(), (eng::Vec3{0, 0, 0}));
  // A Position in the entry replaces the slot's own: x is 0 here, where the first left button has
  // the template's PosX.
  EXPECT_EQ(d->Buttons()->child(3)->transform().localPosition(), (eng::Vec3{0, 200, 0}));
}
