/*
 * Translates SDL events into engine input, or into nothing when the game has no use for them.
 * Mouse and touch both become pointer events in pixels, and InputState carries the button, the
 * last mouse position and the scale from one call to the next.
 */
#include "desktop/sdl_input.h"

#include <SDL.h>

namespace desk {
namespace {

// Repeats are not filtered out, so a held Backspace keeps deleting. V and A count as keys only
// with Ctrl or the GUI modifier; typed letters arrive as SDL_TEXTINPUT.
std::optional<eng::InputEvent> TranslateKey(const SDL_KeyboardEvent& k) {
  using Code = eng::Key::Code;
  const bool command = (k.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  switch (k.keysym.sym) {
    case SDLK_BACKSPACE:
      return eng::Key{Code::Backspace};
    case SDLK_DELETE:
      return eng::Key{Code::Delete};
    case SDLK_LEFT:
      return eng::Key{Code::Left};
    case SDLK_RIGHT:
      return eng::Key{Code::Right};
    case SDLK_HOME:
      return eng::Key{Code::Home};
    case SDLK_END:
      return eng::Key{Code::End};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return eng::Key{Code::Enter};
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return eng::Key{Code::Escape};
    case SDLK_v:
      if (command) return eng::Key{Code::Paste};
      break;
    case SDLK_a:
      if (command) return eng::Key{Code::SelectAll};
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<eng::InputEvent> TranslateEvent(const SDL_Event& e, InputState& s) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse event; skipping those keeps one touch from arriving
      // twice.
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
      s.mouseDown = true;
      // SDL gives window units: x = 100 at a pixelScale of 2 becomes 200.
      s.mouseX = e.button.x * s.pixelScale;
      s.mouseY = e.button.y * s.pixelScale;
      return eng::PointerDown{s.mouseX, s.mouseY};
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
      s.mouseDown = false;
      s.mouseX = e.button.x * s.pixelScale;
      s.mouseY = e.button.y * s.pixelScale;
      return eng::PointerUp{s.mouseX, s.mouseY};
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // Stored even with no button held, because a wheel event is reported at the last mouse
      // position.
      s.mouseX = e.motion.x * s.pixelScale;
      s.mouseY = e.motion.y * s.pixelScale;
      // Only a held button matters to the game: hovering has no meaning on a phone.
      if (s.mouseDown) return eng::PointerMove{s.mouseX, s.mouseY};
      break;
    case SDL_MOUSEWHEEL: {
      // Turning the wheel towards the player reads further down the page: content moves up.
      const int towards = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.y : -e.wheel.y;
      return eng::Wheel{s.mouseX, s.mouseY, static_cast<float>(towards)};
    }
    case SDL_FINGERDOWN:
      // Finger positions run from 0 to 1 across the window: 0.5 on a width of 1080 is 540. Adding
      // one makes finger 0 pointer 1; the mouse events above pass no number.
      return eng::PointerDown{e.tfinger.x * s.screenWidth, e.tfinger.y * s.screenHeight,
                              static_cast<int>(e.tfinger.fingerId) + 1};
    case SDL_FINGERMOTION:
      return eng::PointerMove{e.tfinger.x * s.screenWidth, e.tfinger.y * s.screenHeight,
                              static_cast<int>(e.tfinger.fingerId) + 1};
    case SDL_FINGERUP:
      return eng::PointerUp{e.tfinger.x * s.screenWidth, e.tfinger.y * s.screenHeight,
                            static_cast<int>(e.tfinger.fingerId) + 1};
    case SDL_TEXTINPUT:
      return eng::TextInput{e.text.text};
    case SDL_TEXTEDITING:
      return eng::TextComposition{e.edit.text, e.edit.start};
    case SDL_KEYDOWN:
      return TranslateKey(e.key);
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace desk
