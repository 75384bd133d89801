/*
 * Drives the engine from SDL on one thread. Run drains the waiting events through Handle, then
 * updates, polls the hooks, draws and paces the frame; in the background it goes to Sleep instead.
 * Window events change background_ and quit_, which steer Run, and other events become engine
 * input through TranslateEvent.
 */
#include "desktop/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "desktop/frame_log.h"
#include "desktop/sdl_input.h"
#include "desktop/text_input.h"
#include "desktop/window.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_graph.h"

namespace desk {
namespace {

constexpr double kFrame = 1.0 / 60;
// After a stall (a debugger, a slow disk) the game takes one long frame, not a burst of them.
constexpr double kLongestFrame = 0.1;

double Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

class Loop {
 public:
  Loop(eng::Engine& engine, Window& window, SdlTextInput& text, const LoopHooks& hooks)
      : engine_(engine), window_(window), text_(text), hooks_(hooks) {}

  int Run() {
    UpdateScale();
    double last = Seconds();
    while (!quit_) {
      SDL_Event e;
      while (!quit_ && SDL_PollEvent(&e)) Handle(e);
      if (quit_) break;
      if (background_) {
        Sleep();
        // Restarts the frame clock, so that the time spent asleep is not passed to the engine as a
        // frame.
        last = Seconds();
        continue;
      }
      const double start = Seconds();
      const double startCpu = log_.on() ? ThreadCpuSeconds() : 0;
      engine_.Frame(std::min(start - last, kLongestFrame));
      last = start;
      if (hooks_.poll) hooks_.poll();
      const double updated = Seconds();
      const double updatedCpu = log_.on() ? ThreadCpuSeconds() : 0;
      const bool drew = engine_.Draw();
      if (drew) window_.Present();
      if (log_.on())
        log_.Frame({.update = updated - start,
                    .draw = Seconds() - updated,
                    .updateCpu = updatedCpu - startCpu,
                    .drawCpu = ThreadCpuSeconds() - updatedCpu},
                   drew, drew ? engine_.drawCalls() : 0, engine_.scenes().active().name());
      // Vsync already paced a presented frame; a frame with nothing to draw, or a display without
      // vsync, waits for the next tick here.
      const double left = kFrame - (Seconds() - start);
      // A frame that took 6 ms sleeps for about 10.7 ms more; a remainder of 1 ms or less is not
      // worth a sleep.
      if (left > 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
    return 0;
  }

 private:
  // input_ holds copies of the window's size and scale, which TranslateEvent uses to place
  // pointers, so this must run again after a size change.
  void UpdateScale() {
    input_.pixelScale = window_.pixelScale();
    input_.screenWidth = window_.width();
    input_.screenHeight = window_.height();
    text_.SetScale(input_.pixelScale);
  }

  void SetBackground(bool on) {
    // Several window events can report the same state; pausing and flushing happen once per
    // change.
    if (background_ == on) return;
    background_ = on;
    log_.Note(on ? "background" : "foreground");
    engine_.SetPaused(on);
    if (on && hooks_.flush) hooks_.flush();
  }

  // No frames while minimised: wait for the window, or for the next notification.
  void Sleep() {
    int timeoutMs = -1;
    if (hooks_.nextWake && hooks_.wallTime) {
      const double next = hooks_.nextWake();
      // A wake 2.5 s ahead gives 2501 ms: the extra one makes up for truncation, so the wait does
      // not end just short of the due time. An overdue wake gives 0. The cap of a minute lets Run
      // call Sleep again and notice a changed wall clock.
      if (next >= 0)
        timeoutMs = std::clamp(static_cast<int>((next - hooks_.wallTime()) * 1000) + 1, 0, 60000);
    }
    SDL_Event e;
    const bool got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
    if (hooks_.poll) hooks_.poll();
    if (got) Handle(e);
  }

  void Handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
      Close();
      return;
    }
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          Close();
          return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          SetBackground(true);
          return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
          // Such an event may arrive while the window is still minimised; the game then stays in
          // the background.
          if (!(SDL_GetWindowFlags(window_.sdl()) & SDL_WINDOW_MINIMIZED)) SetBackground(false);
          engine_.Draw(true);
          window_.Present();
          return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (window_.KeepAspect(e.window.data1, e.window.data2))
            engine_.SetScreenSize(window_.width(), window_.height());
          UpdateScale();
          return;
        default:
          return;
      }
    }
    // Input is dropped in the background; the window events above must still get through to bring
    // the game back.
    if (background_) return;
    if (auto input = TranslateEvent(e, input_)) engine_.Input(std::move(*input));
  }

  void Close() {
    SetBackground(true);
    engine_.Quit();
    // If the window was already minimised, SetBackground returned early without flushing; this
    // flush runs in either case, after Quit.
    if (hooks_.flush) hooks_.flush();
    quit_ = true;
  }

  eng::Engine& engine_;
  Window& window_;
  SdlTextInput& text_;
  const LoopHooks& hooks_;
  InputState input_;
  FrameLog log_;
  bool background_ = false;
  bool quit_ = false;
};

}  // namespace

int RunWindowLoop(eng::Engine& engine, Window& window, SdlTextInput& textInput,
                  const LoopHooks& hooks) {
  return Loop(engine, window, textInput, hooks).Run();
}

}  // namespace desk
