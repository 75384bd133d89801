/*
 * Feeds hand-filled SDL events to desk::TranslateEvent and checks which engine event comes back,
 * if one does. The InputState passed along carries the pixel scale or the screen size. The mouse
 * test also relies on it between calls: a motion gives nothing before the press and a move after
 * it, so its calls must stay in this order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "desktop/sdl_input.h"

namespace {

// SDL_Event is a union, so only the member that belongs to the type is filled. SDL marks the mouse
// events it makes from touches by the device number in which.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
  }
  return e;
}

TEST(SdlInput, TheMouseBecomesAPointerInScreenPixels) {
  desk::InputState s{.pixelScale = 2};
  EXPECT_FALSE(desk::TranslateEvent(Mouse(SDL_MOUSEMOTION, 5, 5), s));  // hovering means nothing
  auto down = desk::TranslateEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), s);
  ASSERT_TRUE(down && std::holds_alternative<eng::PointerDown>(*down));
  // With pixelScale 2 the press at 10, 20 lands at 20, 40.
  EXPECT_EQ(std::get<eng::PointerDown>(*down).x, 20);
  EXPECT_EQ(std::get<eng::PointerDown>(*down).y, 40);
  auto move = desk::TranslateEvent(Mouse(SDL_MOUSEMOTION, 11, 21), s);
  ASSERT_TRUE(move && std::holds_alternative<eng::PointerMove>(*move));
  auto up = desk::TranslateEvent(Mouse(SDL_MOUSEBUTTONUP, 12, 22), s);
  ASSERT_TRUE(up && std::holds_alternative<eng::PointerUp>(*up));
  EXPECT_EQ(std::get<eng::PointerUp>(*up).x, 24);
  // SDL's mouse events made from touches would press twice; the finger events count.
  EXPECT_FALSE(desk::TranslateEvent(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), s));
}

TEST(SdlInput, FingersAreScaledToTheScreen) {
  desk::InputState s{.screenWidth = 563, .screenHeight = 1218};
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  // SDL gives finger positions as fractions of the window, so they are multiplied by the screen
  // size: 0.5 * 563 = 281.5, with no rounding to whole pixels.
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  auto down = desk::TranslateEvent(e, s);
  ASSERT_TRUE(down && std::holds_alternative<eng::PointerDown>(*down));
  EXPECT_FLOAT_EQ(std::get<eng::PointerDown>(*down).x, 281.5f);
  EXPECT_FLOAT_EQ(std::get<eng::PointerDown>(*down).y, 304.5f);
}

TEST(SdlInput, TheWheelTowardsThePlayerMovesContentUp) {
  desk::InputState s;
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = -1;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  EXPECT_GT(std::get<eng::Wheel>(*desk::TranslateEvent(e, s)).dy, 0);
  // Flipped means the system has already reversed the sign, so the same -1 must now scroll the
  // other way.
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  EXPECT_LT(std::get<eng::Wheel>(*desk::TranslateEvent(e, s)).dy, 0);
}

TEST(SdlInput, KeysTextAndComposition) {
  desk::InputState s;
  using Code = eng::Key::Code;
  // A row without a code expects no event at all. Plain v is such a row: as a letter it arrives
  // through SDL_TEXTINPUT, and it becomes Paste only with Ctrl.
  const std::tuple<SDL_Keycode, Uint16, std::optional<Code>> keys[] = {
      {SDLK_BACKSPACE, 0, Code::Backspace},  {SDLK_RETURN, 0, Code::Enter},
      {SDLK_KP_ENTER, 0, Code::Enter},       {SDLK_v, KMOD_LCTRL, Code::Paste},
      {SDLK_a, KMOD_RCTRL, Code::SelectAll}, {SDLK_v, 0, std::nullopt},
      {SDLK_ESCAPE, 0, Code::Escape},        {SDLK_F1, 0, std::nullopt},
  };
  for (auto& [sym, mod, want] : keys) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    auto got = desk::TranslateEvent(e, s);
    ASSERT_EQ(got.has_value(), want.has_value()) << sym;
    if (want) {
      EXPECT_EQ(std::get<eng::Key>(*got).code, *want) << sym;
    }
  }
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "ハル");
  EXPECT_EQ(std::get<eng::TextInput>(*desk::TranslateEvent(text, s)).text, "ハル");
  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  std::strcpy(edit.edit.text, "はる");
  // The caret counts characters, not bytes: は alone takes three bytes in UTF-8, yet the caret
  // stays 1.
  edit.edit.start = 1;
  auto composing = std::get<eng::TextComposition>(*desk::TranslateEvent(edit, s));
  EXPECT_EQ(composing.text, "はる");
  EXPECT_EQ(composing.caret, 1);
}

}  // namespace
