// The input method on the desktop: SDL text input, with the IME's own window allowed and told
// where the caret is so that its candidates appear beside the field.
#pragma once

#include "engine/platform/input.h"

namespace desk {

class SdlTextInput final : public eng::TextInputHost {
 public:
  // `scale` turns the engine's screen pixels into window coordinates.
  // SDL starts text input with its video; the input method should only show for a field.
  explicit SdlTextInput(float scale = 1);
  void SetScale(float scale) { scale_ = scale; }
  void StartTextInput(float x, float y, float width, float height) override;
  void StopTextInput() override;
  bool active() const { return active_; }

 private:
  float scale_;
  bool active_ = false;
};

// The driver's: it only remembers whether a field wants text.
class NullTextInput final : public eng::TextInputHost {
 public:
  void StartTextInput(float, float, float, float) override { active_ = true; }
  void StopTextInput() override { active_ = false; }
  bool active() const { return active_; }

 private:
  bool active_ = false;
};

}  // namespace desk
