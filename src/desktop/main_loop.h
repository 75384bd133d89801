// The window's main loop: SDL events into the engine, one frame per vsync or per tick of a 60 Hz
// timer, drawing only when something changed. Minimising is going to the background and sleeps
// until the window comes back (or a notification falls due); closing goes to the background
// first, then quits.
#pragma once

#include <functional>

namespace eng {
class Engine;
}

namespace desk {

class Window;
class SdlTextInput;

struct LoopHooks {
  // Once a frame and while minimised: due notifications, finished programs it launched.
  std::function<void()> poll;
  // Wall-clock time at which `poll` must run again while minimised; negative: never.
  std::function<double()> nextWake;
  // On going to the background and before quitting: write what must not be lost.
  std::function<void()> flush;
  std::function<double()> wallTime;
};

// Runs until the window is closed; returns the exit status.
int RunWindowLoop(eng::Engine& engine, Window& window, SdlTextInput& textInput,
                  const LoopHooks& hooks);

}  // namespace desk
