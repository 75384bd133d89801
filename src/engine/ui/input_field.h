// A text field the player types into: a limit on its length, a content type that filters what may
// be typed (and hides a password), a caret and a selection, the input method's composition shown
// underlined at the caret, paste, and the events of a changed value and of the end of editing.
// While it is selected it asks the host for the keyboard and tells it where the field is.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"

namespace eng::ui {

enum class ContentType {
  Standard,
  IntegerNumber,
  DecimalNumber,
  Alphanumeric,
  EmailAddress,
  Password,
  Pin
};
enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

class InputField : public Selectable, public ISelectHandler, public ITextHandler {
  ENG_COMPONENT(InputField, Selectable)
 public:
  const std::string& text() const { return _text; }
  // Sets the text as code would (limit and content type applied); listeners hear a change.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  int characterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);
  ContentType contentType() const { return _contentType; }
  void SetContentType(ContentType t);
  LineType lineType() const { return _lineType; }
  bool readOnly() const { return _readOnly; }
  void SetReadOnly(bool on) { _readOnly = on; }
  Text* textComponent() const { return _textComponent.get(); }
  void SetTextComponent(Text* t);
  Graphic* placeholder() const { return _placeholder.get(); }
  void SetPlaceholder(Graphic* g);

  bool isFocused() const { return focused_; }
  // Caret and selection in characters (code points); the selection runs between the anchor and
  // the caret.
  int caret() const { return caret_; }
  int selectionAnchor() const { return anchor_; }
  void SetCaret(int position, bool extendSelection = false);
  const std::string& composition() const { return composition_; }
  // What the text component shows: the text (or a mask) with the composition at the caret.
  std::string DisplayText() const;
  void ActivateInputField();
  void DeactivateInputField();

  UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }
  UiEvent<const std::string&>& onSubmit() { return onSubmit_; }

  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(const std::string& committed) override;
  void OnComposition(const std::string& text, int caret) override;
  void OnKey(Key::Code code) override;
  void OnReplaceText(const std::string& text) override;

  void Awake() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class InputCaret;
  std::u32string Filter(std::u32string_view in, int at) const;
  void Insert(std::u32string_view s);
  void DeleteSelection();
  void Refresh();
  void SetFromCode(const std::string& text, bool notify);
  void AttachCaret();

  Ref<Text> _textComponent;
  OptRef<Graphic> _placeholder;
  std::string _text;
  int _characterLimit = 0;  // 0: no limit
  ContentType _contentType = ContentType::Standard;
  LineType _lineType = LineType::SingleLine;
  bool _readOnly = false;
  Color _caretColor{0.2f, 0.2f, 0.2f, 1};
  Color _selectionColor{0.66f, 0.81f, 1, 0.75f};
  ENG_UI_FIELDS(_textComponent, _placeholder, _text, _characterLimit, _contentType, _lineType,
                _readOnly, _caretColor, _selectionColor)

  std::u32string chars_;
  std::string composition_;
  int compositionCaret_ = 0;
  int caret_ = 0, anchor_ = 0;
  bool focused_ = false;
  float blink_ = 0;
  UiEvent<const std::string&> onValueChanged_, onEndEdit_, onSubmit_;
  Ref<Graphic> caretGraphic_;
};

// Draws an input field's caret, selection and composition underline over its text; added by the
// field to its text's object.
class InputCaret : public Graphic {
  ENG_COMPONENT(InputCaret, Graphic)
 public:
  void SetField(InputField* f) { field_ = Ref<InputField>(f); }
  bool caretShown = true;
  ENG_NO_FIELDS

 protected:
  void Populate(UiMesh& out, const Rect& rect) override;
  bool HitInside(Vec2) const override { return false; }

 private:
  Ref<InputField> field_;
};

}  // namespace eng::ui

ENG_ENUM(eng::ui::ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress,
         Password, Pin)
ENG_ENUM(eng::ui::LineType, SingleLine, MultiLineSubmit, MultiLineNewline)
