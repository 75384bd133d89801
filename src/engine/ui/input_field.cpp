/*
 * Keeps the edited text twice, as code points in chars_ for caret arithmetic and as UTF-8 in _text
 * for callers and listeners; an edit must leave the two in step. Typing and paste go through
 * Insert, text set by code through SetFromCode, and both apply Filter and the character limit.
 * Refresh then hands the display string to the text component, and InputCaret draws over the
 * resulting layout. Keys, typed text and composition are ignored unless OnSelect has given the
 * field focus.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/ui/event_system.h"

namespace eng::ui {

namespace {

constexpr float kBlinkPeriod = 1.0f;

bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool IsLatin(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

}  // namespace

void InputField::Awake() {
  Selectable::Awake();
  chars_ = Filter(DecodeUtf8(_text), 0);
  _text = EncodeUtf8(chars_);
  caret_ = anchor_ = static_cast<int>(chars_.size());
  AttachCaret();
  Refresh();
}

void InputField::AttachCaret() {
  Text* t = _textComponent.get();
  if (!t || caretGraphic_) return;
  // A copy of a live field brings the caret of the original along.
  if (auto* existing = t->object().GetComponent<InputCaret>()) {
    existing->SetField(this);
    caretGraphic_ = Ref<Graphic>(existing);
    return;
  }
  auto* c = t->object().AddComponent<InputCaret>();
  c->SetField(this);
  c->SetRaycastTarget(false);
  caretGraphic_ = Ref<Graphic>(c);
}

void InputField::SetTextComponent(Text* t) {
  // The old caret must go and its reference be cleared before AttachCaret, which returns at once
  // while caretGraphic_ still points at something.
  if (Graphic* old = caretGraphic_.get()) Destroy(old);
  caretGraphic_.reset();
  _textComponent = Ref<Text>(t);
  AttachCaret();
  Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
  _placeholder = Ref<Graphic>(g);
  Refresh();
}

void InputField::OnDisable() {
  if (focused_) DeactivateInputField();
  Selectable::OnDisable();
}

// What may be typed at position `at` of the current text.
std::u32string InputField::Filter(std::u32string_view in, int at) const {
  std::u32string out;
  // The search covers the text already in the field, so a second point is refused across edits
  // too. Callers must first take out of chars_ whatever is being replaced, or its point would
  // still count.
  bool dot = chars_.find(U'.') != std::u32string::npos;
  for (char32_t c : in) {
    // Counts only the characters kept so far: "a-5" entered at 0 as an integer loses the a, so the
    // minus stands at 0 and "-5" results.
    int pos = at + static_cast<int>(out.size());
    bool ok = true;
    if (c == U'\r') ok = false;
    if (c == U'\n') ok = _lineType == LineType::MultiLineNewline;
    switch (_contentType) {
      case ContentType::IntegerNumber:
        ok = ok && (IsDigit(c) || (c == U'-' && pos == 0));
        break;
      case ContentType::DecimalNumber:
        ok = ok && (IsDigit(c) || (c == U'-' && pos == 0) || (c == U'.' && !dot));
        if (ok && c == U'.') dot = true;
        break;
      case ContentType::Pin:
        ok = ok && IsDigit(c);
        break;
      case ContentType::Alphanumeric:
        ok = ok && (IsDigit(c) || IsLatin(c));
        break;
      case ContentType::EmailAddress:
        ok = ok && c > U' ' && c < 0x7f;
        break;
      case ContentType::Standard:
      case ContentType::Password:
        break;
    }
    if (ok) out += c;
  }
  return out;
}

void InputField::SetText(const std::string& text) {
  SetFromCode(text, true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
  SetFromCode(text, false);
}

void InputField::SetFromCode(const std::string& text, bool notify) {
  // Emptied first so that Filter does not see the old text; otherwise setting "2.5" over "1.5" as
  // a decimal would give "25". `text` may be _text itself, as in the two setters below, so it is
  // decoded before _text is overwritten.
  chars_.clear();
  std::u32string in = Filter(DecodeUtf8(text), 0);
  if (_characterLimit > 0 && static_cast<int>(in.size()) > _characterLimit)
    in.resize(static_cast<size_t>(_characterLimit));
  chars_ = std::move(in);
  std::string now = EncodeUtf8(chars_);
  bool changed = now != _text;
  _text = std::move(now);
  caret_ = std::min(caret_, static_cast<int>(chars_.size()));
  anchor_ = std::min(anchor_, static_cast<int>(chars_.size()));
  if (!focused_) caret_ = anchor_ = static_cast<int>(chars_.size());
  Refresh();
  if (changed && notify) onValueChanged_.Invoke(_text);
}

void InputField::SetCharacterLimit(int limit) {
  _characterLimit = std::max(0, limit);
  SetFromCode(_text, true);
}
void InputField::SetContentType(ContentType t) {
  _contentType = t;
  SetFromCode(_text, true);
}

void InputField::SetCaret(int position, bool extend) {
  caret_ = std::clamp(position, 0, static_cast<int>(chars_.size()));
  if (!extend) anchor_ = caret_;
  blink_ = 0;
  Refresh();
}

std::string InputField::DisplayText() const {
  std::u32string shown = chars_;
  if (_contentType == ContentType::Password || _contentType == ContentType::Pin)
    shown.assign(chars_.size(), U'*');
  if (!composition_.empty()) shown.insert(static_cast<size_t>(caret_), DecodeUtf8(composition_));
  return EncodeUtf8(shown);
}

void InputField::Refresh() {
  if (Text* t = _textComponent.get()) t->SetText(DisplayText());
  if (Graphic* p = _placeholder.get())
    p->object().SetActive(chars_.empty() && composition_.empty());
  if (Graphic* c = caretGraphic_.get()) c->SetMeshDirty();
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  Engine::Current().events().SetSelected(&object());
}
void InputField::DeactivateInputField() {
  // Selection and focus can differ, so a field focused without being the selected object is ended
  // directly.
  if (Engine::Current().events().selected() == &object())
    Engine::Current().events().SetSelected(nullptr);
  else if (focused_)
    OnDeselect();
}

void InputField::OnSelect() {
  if (!IsInteractable() || focused_) return;
  focused_ = true;
  caret_ = anchor_ = static_cast<int>(chars_.size());
  blink_ = 0;
  if (TextInputHost* host = Engine::Current().events().textInputHost()) {
    Rect r = Engine::Current().events().ScreenRect(object()).value_or(Rect{});
    host->StartTextInput(r.x, r.y, r.width, r.height);
  }
  Refresh();
}

void InputField::OnDeselect() {
  if (!focused_) return;
  // Cleared before the host and the listeners are called, so a nested call returns at the check
  // above and onEndEdit fires once per focus.
  focused_ = false;
  composition_.clear();
  anchor_ = caret_;
  if (TextInputHost* host = Engine::Current().events().textInputHost()) host->StopTextInput();
  Refresh();
  onEndEdit_.Invoke(_text);
}

// Changes only chars_ and the caret; the caller has to rebuild _text and refresh. With caret and
// anchor equal it erases nothing.
void InputField::DeleteSelection() {
  int lo = std::min(caret_, anchor_), hi = std::max(caret_, anchor_);
  chars_.erase(static_cast<size_t>(lo), static_cast<size_t>(hi - lo));
  caret_ = anchor_ = lo;
}

void InputField::Insert(std::u32string_view s) {
  if (_readOnly) return;
  std::string before = _text;
  // The selection goes first, because the filter and the room left depend on what remains. With a
  // limit of 5, "abcd" with "bc" selected and "xyzw" pasted, "ad" remains, the room is 3, and
  // "axyzd" results with the caret at 4. The selection is lost even if the filter lets nothing
  // through.
  DeleteSelection();
  std::u32string add = Filter(s, caret_);
  if (_characterLimit > 0) {
    int room = std::max(0, _characterLimit - static_cast<int>(chars_.size()));
    if (static_cast<int>(add.size()) > room) add.resize(static_cast<size_t>(room));
  }
  chars_.insert(static_cast<size_t>(caret_), add);
  caret_ = anchor_ = caret_ + static_cast<int>(add.size());
  _text = EncodeUtf8(chars_);
  blink_ = 0;
  Refresh();
  if (_text != before) onValueChanged_.Invoke(_text);
}

void InputField::OnTextInput(const std::string& committed) {
  if (!focused_) return;
  composition_.clear();
  std::u32string in = DecodeUtf8(committed);
  // A line break in a field that submits is the submit, not text.
  if (_lineType != LineType::MultiLineNewline) {
    auto nl = in.find(U'\n');
    // Only a lone break submits. In a longer string the breaks are erased and the rest is
    // inserted.
    if (nl != std::u32string::npos && _lineType == LineType::MultiLineSubmit && in.size() == 1)
      return OnKey(Key::Code::Enter);
    std::erase(in, U'\n');
  }
  Insert(in);
}

void InputField::OnComposition(const std::string& text, int caret) {
  if (!focused_ || _readOnly) return;
  composition_ = text;
  compositionCaret_ = std::clamp(caret, 0, static_cast<int>(DecodeUtf8(text).size()));
  Refresh();
}

void InputField::OnKey(Key::Code code) {
  if (!focused_) return;
  int n = static_cast<int>(chars_.size());
  std::string before = _text;
  switch (code) {
    case Key::Code::Backspace:
    case Key::Code::Delete:
      if (_readOnly) return;
      // With nothing selected, the anchor is moved over the neighbouring character and both keys
      // share the deletion below. At the start or end of the text there is no neighbour, the text
      // stays equal and no event fires.
      if (caret_ == anchor_) {
        if (code == Key::Code::Backspace && caret_ > 0) anchor_ = caret_ - 1;
        if (code == Key::Code::Delete && caret_ < n) anchor_ = caret_ + 1;
      }
      DeleteSelection();
      _text = EncodeUtf8(chars_);
      Refresh();
      if (_text != before) onValueChanged_.Invoke(_text);
      return;
    case Key::Code::Left:
      // A selection collapses to its near end instead of stepping: from 2 to 5, Left lands on 2
      // and Right on 5. The clamp in SetCaret stops steps past the ends.
      return SetCaret(caret_ != anchor_ ? std::min(caret_, anchor_) : caret_ - 1);
    case Key::Code::Right:
      return SetCaret(caret_ != anchor_ ? std::max(caret_, anchor_) : caret_ + 1);
    case Key::Code::Home:
      return SetCaret(0);
    case Key::Code::End:
      return SetCaret(n);
    case Key::Code::SelectAll:
      anchor_ = 0;
      caret_ = n;
      return Refresh();
    case Key::Code::Paste:
      if (TextInputHost* host = Engine::Current().events().textInputHost()) {
        std::u32string in = DecodeUtf8(host->ClipboardText());
        if (_lineType != LineType::MultiLineNewline) std::erase(in, U'\n');
        Insert(in);
      }
      return;
    case Key::Code::Enter:
      if (_lineType == LineType::MultiLineNewline) return Insert(U"\n");
      onSubmit_.Invoke(_text);
      return DeactivateInputField();
    case Key::Code::Escape:
      return DeactivateInputField();
  }
}

void InputField::OnReplaceText(const std::string& text) {
  if (_readOnly) return;
  composition_.clear();
  SetFromCode(text, true);
  caret_ = anchor_ = static_cast<int>(chars_.size());
  Refresh();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  // Compares the half of the blink period before and after the step, so the mesh is rebuilt only
  // on a flip: going from 0.48 to 0.53 crosses 0.5 and hides the caret.
  bool before = std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod / 2;
  blink_ += Time::unscaledDeltaTime();
  bool now = std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod / 2;
  if (before != now)
    if (auto* c = dynamic_cast<InputCaret*>(caretGraphic_.get())) {
      c->caretShown = now;
      c->SetMeshDirty();
    }
}

void InputCaret::Populate(UiMesh& out, const Rect& rect) {
  InputField* f = field_.get();
  Text* t = f ? f->textComponent() : nullptr;
  if (!f || !t || !f->isFocused()) return;
  const TextLayout& layout = t->LayoutIn({rect.width, rect.height});
  float fs = layout.fontSize > 0 ? layout.fontSize : t->fontSize();
  // Where the caret stands before display character i: x and the line's baseline.
  auto at = [&](int i) -> Vec2 {
    const TextLine* line = nullptr;
    for (auto& l : layout.lines)
      if (i >= l.first && i <= l.end) {
        line = &l;
        // An index equal to a line's end is only a provisional match: if the next line starts at
        // the same index, the caret belongs there, so the search goes on.
        if (i < l.end) break;
      }
    if (!line) {
      float k = AnchorFromTop(t->alignment());
      float top = rect.height - fs * Fonts::Current().ascent();
      float bottom = fs * Fonts::Current().descent();
      return {rect.x + rect.width * AnchorX(t->alignment()), rect.y + Lerp(top, bottom, k)};
    }
    // Starts at the line's aligned left edge. A character with a glyph returns that glyph's left
    // edge; one without takes the right edge of the glyphs before it, as does the end of the line.
    float x = rect.x + (rect.width - line->width) * AnchorX(t->alignment());
    for (auto& g : layout.glyphs) {
      if (g.index < line->first || g.index > line->end) continue;
      if (g.index == i) return {rect.x + g.rect.x, rect.y + line->baseline};
      if (g.index < i) x = std::max(x, rect.x + g.rect.xMax());
    }
    return {x, rect.y + line->baseline};
  };
  Vec2 none{0, 0};
  // Glyph rectangles sit on the line; the caret spans a line's height from below the baseline.
  float low = -0.2f * fs, high = 1.0f * fs;
  int lo = std::min(f->caret_, f->anchor_), hi = std::max(f->caret_, f->anchor_);
  if (lo != hi)
    for (int i = lo; i < hi; ++i) {
      Vec2 a = at(i), b = at(i + 1);
      if (b.y != a.y || b.x <= a.x) continue;  // a line break
      out.AddQuad({a.x, a.y + low}, {b.x, a.y + high}, none, none, _color * f->_selectionColor);
    }
  int compLen = static_cast<int>(DecodeUtf8(f->composition_).size());
  // DisplayText inserts the composition at caret_, so these layout indices are its characters.
  for (int i = f->caret_; i < f->caret_ + compLen; ++i) {
    Vec2 a = at(i), b = at(i + 1);
    if (b.y != a.y || b.x <= a.x) b.x = a.x + fs * 0.5f;
    out.AddQuad({a.x, a.y + low}, {b.x, a.y + low + fs * 0.06f}, none, none, _color * t->color());
  }
  if (caretShown && lo == hi) {
    Vec2 c = at(f->caret_ + f->compositionCaret_);
    float w = std::max(2.f, fs * 0.06f);
    out.AddQuad({c.x - w / 2, c.y + low}, {c.x + w / 2, c.y + high}, none, none,
                _color * f->_caretColor);
  }
}

}  // namespace eng::ui
