// Input events as the host delivers them, in screen pixels from the top left.
#pragma once

#include <string>
#include <variant>

namespace eng {

struct PointerDown {
  float x, y;
  int id = 0;
};
struct PointerMove {
  float x, y;
  int id = 0;
};
struct PointerUp {
  float x, y;
  int id = 0;
};
struct Wheel {
  float x, y;
  float dy;
};  // dy > 0 scrolls content up
// Committed text from the keyboard or an input method; replaces the selection.
struct TextInput {
  std::string text;
};
// Text being composed by the input method, not yet committed.
struct TextComposition {
  std::string text;
  int caret = 0;
};
struct Key {
  enum class Code { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Paste, SelectAll };
  Code code;
};
// The whole text of the focused field replaced (the driver's "type").
struct ReplaceText {
  std::string text;
};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, Wheel, TextInput,
                                TextComposition, Key, ReplaceText>;

// Lets the UI ask the host for the on-screen keyboard or IME and where the caret is.
class TextInputHost {
 public:
  virtual ~TextInputHost() = default;
  virtual void StartTextInput(float x, float y, float width, float height) = 0;
  virtual void StopTextInput() = 0;
  // What a paste inserts; empty when the clipboard holds no text.
  virtual std::string ClipboardText() { return {}; }
};

}  // namespace eng
