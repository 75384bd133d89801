// The building steps of DialogManager: title, texts, images, buttons and tabs from a definition
// and the defaults of its template.
#include <string>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "framework/common/framework_hooks.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/routines/string_extension.h"
#include "framework/routines/utility.h"

namespace {
// Definitions store colours without the leading #, so it is put in front before ToColor parses
// them.
eng::Color HashColor(const eng::JsonValue& v) {
  return StringExtension::ToColor("#" + v.ToString());
}

// Activates the copy explicitly, so a prefab can sit inactive in the template and its copies still
// show.
eng::Object* Copy(eng::Object* prefab, eng::Object* parent) {
  eng::Object* o = eng::Instantiate(*prefab, parent);
  o->SetActive(true);
  return o;
}

// Takes over the font weight alone; size, colour and alignment stay as they are. A missing prefab,
// or one without a Text, changes nothing.
void CopyFont(eng::ui::Text& to, eng::Object* prefab) {
  if (auto* from = prefab ? prefab->GetComponent<eng::ui::Text>() : nullptr)
    to.SetFontWeight(from->fontWeight());
}

eng::Vec2 XY(const eng::JsonValue& v) {
  return {v["X"].ToFloat(), v["Y"].ToFloat()};
}

// A sprite as an image entry names it: from an atlas, or by path. `found` tells whether the
// source (the atlas, or the picture by path) exists at all.
eng::SpritePtr EntrySprite(const std::string& atlasPath, const std::string& fileName, bool* found) {
  if (atlasPath.empty()) {
    auto s = SpriteLookup::GetSpriteFromFile(fileName);
    *found = s != nullptr;
    if (!s) eng::Complain("dialog picture not found: " + fileName);
    return s;
  }
  // `found` can be true while the sprite is null: the atlas exists but has no picture of that
  // name. SetImages then leaves the object active, whereas a missing atlas hides it.
  auto atlas = SpriteLookup::GetSpriteAtlas(atlasPath);
  *found = atlas != nullptr;
  auto s = atlas ? atlas->GetSprite(fileName) : nullptr;
  // A definition that names a picture that is not there is a fault of the data, worth a word.
  if (!s) eng::Complain("dialog picture not found: " + atlasPath + ":" + fileName);
  return s;
}

// A pill from the UI sheet keeps its pressed and disabled looks when the builder swaps it.
void ApplyStateSprites(eng::ui::Button* button, const std::string& atlasPath,
                       const std::string& fileName) {
  // A picture given by path has no sheet to search for variants, so the button keeps the state
  // sprites it has.
  if (!button || atlasPath.empty()) return;
  auto atlas = SpriteLookup::GetSpriteAtlas(atlasPath);
  if (!atlas) return;
  // The pressed sprite decides whether anything changes. "button_round_red" needs
  // "button_round_red_pressed" and is paired with "button_round_disabled"; "button_red" needs
  // "button_red_pressed" and is paired with "button_disabled".
  auto pressed = atlas->GetSprite(fileName + "_pressed");
  if (!pressed) return;
  std::string disabledName =
      fileName.rfind("button_round", 0) == 0 ? "button_round_disabled" : "button_disabled";
  button->SetStateSprites(nullptr, pressed, atlas->GetSprite(disabledName));
}
}  // namespace

// The title object is already part of the template, so it is filled in rather than copied. An
// empty colour or a font size of 0 falls back to the template's defaults.
bool DialogManager::SetTitle(const eng::JsonValue& titleInfo,
                             const eng::JsonValue& defaultDialogInfo) {
  eng::ui::Text& title = *_txtTitle;
  CopyFont(title, _prefabTextTitle.get());
  title.SetText(titleInfo["Name"].ToString());
  std::string color = titleInfo["Color"].ToString();
  title.SetColor(color.empty() ? HashColor(defaultDialogInfo["Title"]["Color"])
                               : StringExtension::ToColor("#" + color));
  int64_t size = titleInfo["FontSize"].ToInt();
  title.SetFontSize(
      static_cast<float>(size != 0 ? size : defaultDialogInfo["Title"]["FontSize"].ToInt()));
  return true;
}

// Makes one text per entry under `target`, which is the dialog's texts area or a tab page. The
// names count from 0 in each call, so every page starts again at Text0.
bool DialogManager::SetTexts(const eng::JsonValue& arrayTexts, eng::Object* target,
                             const eng::JsonValue& defaultDialogInfo) {
  const int64_t defaultSize = defaultDialogInfo["Text"]["FontSize"].ToInt();
  // The default colour is parsed only when there is an entry that could use it.
  const eng::Color defaultColor =
      arrayTexts.Count() > 0 ? HashColor(defaultDialogInfo["Text"]["Color"]) : eng::Color{};
  size_t n = 0;
  for (const eng::JsonValue& entry : arrayTexts.Elements()) {
    eng::Object* o = Copy(_prefabText.get(), target);
    o->SetName("Text" + std::to_string(n++));
    auto* text = o->GetComponent<eng::ui::Text>();
    // FontPrefab changes only the weight; the object is a copy of the plain text prefab in each
    // case. An unknown name, or TextGacha without its prefab, keeps the plain weight.
    std::string font = entry.Has("FontPrefab") ? entry["FontPrefab"].ToString() : "Text";
    if (font == "TextTitle")
      CopyFont(*text, _prefabTextTitle.get());
    else if (font == "TextGacha" && _prefabTextGacha)
      CopyFont(*text, _prefabTextGacha.get());
    text->SetText(entry["Name"].ToString());
    // The common spacing goes in first, so that an entry's own LineSpacing can replace it at the
    // end of the loop.
    text->SetLineSpacing(lineSpace);
    if (entry.Has("TextAnchor"))
      if (auto a = eng::EnumFromName<eng::TextAnchor>(entry["TextAnchor"].ToString()))
        text->SetAlignment(*a);
    o->transform().SetLocalPosition({entry["PosX"].ToFloat(), entry["PosY"].ToFloat(), 0});
    std::string color = entry["Color"].ToString();
    text->SetColor(color.empty() ? defaultColor : StringExtension::ToColor("#" + color));
    // Size 0 counts as not given: with a default of 30, an entry of 0 gives 30 and an entry of 24
    // gives 24.
    int64_t size = entry["FontSize"].ToInt();
    text->SetFontSize(static_cast<float>(size != 0 ? size : defaultSize));
    if (entry.Has("LineSpacing")) text->SetLineSpacing(entry["LineSpacing"].ToFloat());
  }
  return true;
}

// Serves the dialog's image area, tab pages and buttons alike. With `isFirstSibling` each copy
// moves ahead of the children already there, so entries A and B added to a parent holding Text end
// up as B, A, Text.
bool DialogManager::SetImages(const eng::JsonValue& arrayImages, eng::Object* target,
                              bool isFirstSibling) {
  for (const eng::JsonValue& entry : arrayImages.Elements()) {
    eng::Object* o = Copy(_prefabImage.get(), target);
    if (isFirstSibling) o->SetAsFirstSibling();
    auto* image = o->GetComponent<eng::ui::Image>();
    std::string fileName = entry["FileName"].ToString();
    eng::LogInfo("SetImages:FileName" + fileName);
    if (!fileName.empty()) {
      bool found = false;
      auto sprite = EntrySprite(entry["SpriteAtlas"].ToString(), fileName, &found);
      if (!found)
        o->SetActive(false);
      else
        image->SetSprite(sprite);
    }
    if (entry.Has("Color")) image->SetColor(HashColor(entry["Color"]));
    // Native size comes first, because it would otherwise overwrite the entry's own size. The
    // presence of Width alone decides whether Width and Height are applied.
    if (image->sprite()) image->SetNativeSize();
    if (entry.Has("Width"))
      o->transform().SetSizeDelta({entry["Width"].ToFloat(), entry["Height"].ToFloat()});
    // Scale has three forms: [2, 3] and an object with X 2 and Y 3 both give 2 by 3, while a plain
    // 2 gives 2 by 2.
    const eng::JsonValue& scale = entry["Scale"];
    eng::Vec2 s = scale.IsArray()    ? eng::Vec2{scale[0].ToFloat(), scale[1].ToFloat()}
                  : scale.IsObject() ? XY(scale)
                                     : eng::Vec2{scale.ToFloat(), scale.ToFloat()};
    o->transform().SetLocalScale({s.x, s.y, 1});
    o->transform().SetLocalPosition({entry["PosX"].ToFloat(), entry["PosY"].ToFloat(), 0});
  }
  return true;
}

// Each entry picks a slot through PositionType, and the slot's defaults supply the type, position,
// label colour and picture. The entry can override the position and picture, and add a size, scale
// and label size of its own.
bool DialogManager::SetButtons(const eng::JsonValue& arrayButtons, eng::Object* target,
                               const eng::JsonValue& defaultDialogInfo) {
  for (const eng::JsonValue& entry : arrayButtons.Elements()) {
    eng::Object* o = Copy(_prefabButton.get(), target);
    // Without a Wrapper the button has no label, and the Images lists are skipped. A template that
    // has one must keep a Text child in it.
    eng::Object* wrapper = o->Find("Wrapper");
    auto* label = wrapper ? wrapper->Find("Text")->GetComponent<eng::ui::Text>() : nullptr;
    std::string slotName = entry["PositionType"].ToString();
    // AddAction later finds the button by this name, looking for CenterInDialog, LeftInDialog or
    // RightInDialog in it, so the name has to stay the slot's.
    o->SetName(slotName);
    const eng::JsonValue& slot = defaultDialogInfo["Buttons"][slotName];
    auto* base = o->GetComponent<BaseButton>();
    auto type = eng::EnumFromName<ButtonType>(slot["BaseButtonType"].ToString());
    if (base) base->SetType(type.value_or(ButtonType::Normal));
    if (entry.Has("Size")) o->transform().SetSizeDelta(XY(entry["Size"]));
    eng::Vec2 pos = entry.Has("Position")
                        ? XY(entry["Position"])
                        : eng::Vec2{slot["PosX"].ToFloat(), slot["PosY"].ToFloat()};
    o->transform().SetLocalPosition({pos.x, pos.y, 0});
    if (entry.Has("Scale")) {
      eng::Vec2 s = XY(entry["Scale"]);
      o->transform().SetLocalScale({s.x, s.y, 1});
    }
    if (label && entry.Has("TextFontSize"))
      label->SetFontSize(static_cast<float>(entry["TextFontSize"].ToInt()));
    if (label && slot.Has("Color")) label->SetColor(HashColor(slot["Color"]));
    // The slot's pictures go in before the entry's, and each new one moves to the front, so the
    // entry's end up ahead of the slot's and the label comes after both.
    if (wrapper && slot.Has("Images")) SetImages(slot["Images"], wrapper, true);
    if (wrapper && entry.Has("Images")) SetImages(entry["Images"], wrapper, true);

    auto* image = o->GetComponent<eng::ui::Image>();
    auto* uiButton = base ? base->button() : o->GetComponent<eng::ui::Button>();
    // A transparent button keeps its tap area but shows only its TransparentChild pictures; any
    // ImageFileName of the entry or slot is ignored.
    if (entry["IsTransparent"].ToBool()) {
      if (auto* row = o->GetComponent<eng::ui::HorizontalOrVerticalLayoutGroup>()) {
        if (entry.Has("ChildAlignment"))
          row->SetChildAlignment(
              eng::EnumFromName<eng::TextAnchor>(entry["ChildAlignment"].ToString())
                  .value_or(eng::TextAnchor::UpperLeft));
        // The row stops setting its children's widths, so the pictures added below keep the widths
        // SetImages gives them.
        row->SetChildControlWidth(false);
      }
      if (image) {
        image->SetSprite(nullptr);
        image->SetColor({1, 1, 1, 0});
      }
      // Cleared along with the main sprite, or a press would bring a state picture back.
      if (uiButton) uiButton->SetStateSprites(nullptr, nullptr, nullptr);
      SetImages(entry["TransparentChild"], o, false);
    } else {
      // Atlas and file name are taken from the same source, the entry first and then the slot, so
      // an entry's file is never looked up in the slot's atlas. With neither, the prefab's picture
      // stays.
      const eng::JsonValue* source = nullptr;
      if (!entry["ImageFileName"].ToString().empty())
        source = &entry;
      else if (!slot["ImageFileName"].ToString().empty())
        source = &slot;
      if (source && image) {
        std::string atlas = (*source)["ImageSpriteAtlas"].ToString();
        std::string file = (*source)["ImageFileName"].ToString();
        bool found = false;
        image->SetSprite(EntrySprite(atlas, file, &found));
        if (image->sprite()) image->SetNativeSize();
        ApplyStateSprites(uiButton, atlas, file);
      }
    }
    if (label) label->SetText(entry["Name"].ToString());
  }
  return true;
}

// Fills pages and buttons that the template already holds, matched by number from 1: the first
// entry goes to tab1Content and btnTab1. SetDialog checks that `_tabs` and `_tabButtons` exist
// before calling.
void DialogManager::SetTab(const eng::JsonValue& tabInfos, const eng::JsonValue& defaultDialogInfo,
                           int firstViewTab) {
  const eng::JsonValue& tabs = defaultDialogInfo["Tabs"];
  // Kept in fields because later clicks and ShowTabView need the colours after this call has
  // returned.
  _colorTabDefault = HashColor(tabs["ColorDefault"]);
  _colorTabSelected = HashColor(tabs["ColorSelected"]);
  float size = static_cast<float>(tabs["FontSize"].ToInt());
  int i = 0;
  for (const eng::JsonValue& tab : tabInfos.Elements()) {
    // Counted before the lookup, so a tab that is skipped does not shift the numbers of those
    // after it.
    ++i;
    eng::Object* page = _tabs->Find("tab" + std::to_string(i) + "Content");
    eng::Object* buttonObject = _tabButtons->Find("btnTab" + std::to_string(i));
    if (!page || !buttonObject) {
      eng::LogWarning("dialog tab " + std::to_string(i) + " has no page or button");
      continue;
    }
    auto* button = buttonObject->GetComponent<eng::ui::Button>();
    // `i` is captured by value, which gives each handler its own tab number. Taps during the
    // closing slide are dropped before the sound plays.
    button->OnClick(this, [this, i] {
      if (IsClosing()) return;
      if (auto& play = FrameworkHooks::Get().playSEOneShot) play("Sounds/se_ui_button1");
      OnTab(i, _colorTabDefault, _colorTabSelected);
    });
    if (eng::Object* t = buttonObject->Find("Text")) {
      auto* label = t->GetComponent<eng::ui::Text>();
      label->SetText(tab["Title"]["Name"].ToString());
      label->SetFontSize(size);
    }
    SetTexts(tab["Texts"], page, defaultDialogInfo);
    SetImages(tab["Images"], page, false);
    SetButtons(tab["Buttons"], page, defaultDialogInfo);
    // The selected tab is the one whose button is not interactable; this also keeps it from being
    // tapped again.
    if (i == firstViewTab)
      button->SetInteractable(false);
    else
      page->SetActive(false);
    // Has to follow the interactable switch above, since the colour is chosen from that state.
    SetTabColor(button, _colorTabDefault, _colorTabSelected);
  }
}

// Shows the page whose whole name matches and hides the others, so tab 1 does not match
// tab10Content. A number without a page hides them all and leaves every tab button enabled.
void DialogManager::OnTab(int tabNo, eng::Color color, eng::Color colorSelected) {
  std::string pageName = "tab" + std::to_string(tabNo) + "Content";
  std::string buttonName = "btnTab" + std::to_string(tabNo);
  for (eng::Object* page : _tabs->children()) page->SetActive(page->name() == pageName);
  for (eng::Object* b : _tabButtons->children()) {
    auto* button = b->GetComponent<eng::ui::Button>();
    if (!button) continue;
    // Set before SetTabColor, which reads it to tell the selected tab from the rest.
    button->SetInteractable(b->name() != buttonName);
    SetTabColor(button, color, colorSelected);
  }
}

// Switches tabs from code, without the click sound. It relies on the colours stored by SetTab, so
// the dialog must have been built with tabs.
void DialogManager::ShowTabView(int tabNo) {
  OnTab(tabNo, _colorTabDefault, _colorTabSelected);
}

// Colours the label from the button's interactable state; a button without a Text child is left
// alone.
void DialogManager::SetTabColor(eng::ui::Button* targetButton, eng::Color color,
                                eng::Color colorSelected) {
  if (!targetButton) return;
  if (eng::Object* t = targetButton->object().Find("Text"))
    if (auto* label = t->GetComponent<eng::ui::Text>())
      label->SetColor(targetButton->interactable() ? color : colorSelected);
}
