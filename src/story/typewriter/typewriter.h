// The text window's typewriter, shared by the story player and the home tutorial: it shows a line
// one character per step, then counts down the tap wait, and tells its owner when a delayed
// effect or a timed sound is due and when the "next" mark may move. It is driven by real time
// from its owner's frame, so one typewriter serves one window and a new line simply restarts it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"

class Typewriter {
 public:
  struct Events {
    std::function<void(const std::string& shown)> show;
    std::function<void()> delayedEffect;
    std::function<void(const eng::JsonValue& seEntry)> playSe;
    // true: the mark moves (the player may tap on); false: it rests (typing).
    std::function<void(bool moving)> glyph;
  };

  static constexpr float WINDOW_TEXT_SPEED = 0.0175f;
  static constexpr float DEFAULT_TAP_WAIT = 0.2f;

  explicit Typewriter(Events events) : _events(std::move(events)) {}

  // Starts a line. `delayEffectPos` -1 runs no delayed effect; `pendingSe` are the sound entries
  // of "play_state" 1 and 2. The first character shows at once.
  void Start(const std::string& line, float secondsPerChar, float tapWait, int delayEffectPos,
             std::vector<eng::JsonValue> pendingSe);
  // Shows the whole line at once (a cell's "text_anim_skip").
  void ShowAll();
  // Advances by a frame of real time.
  void Tick(float realSeconds);

  enum class TapResult { Completed, Ignored, Advance };
  // A tap: completes a line being typed (firing what is pending), is ignored during the tap wait,
  // and otherwise asks the owner to go on.
  TapResult Tap();

  bool IsTyping() const { return _pos < static_cast<int>(_chars.size()); }
  bool IsWaiting() const { return _tapWait > 0; }
  bool IsDone() const { return !IsTyping() && !IsWaiting(); }
  int Position() const { return _pos; }
  int Length() const { return static_cast<int>(_chars.size()); }
  void SetSecondsPerChar(float s) { _secondsPerChar = s; }
  void SetTapWait(float s) { _tapWait = s; }

 private:
  void Step();
  void Finish();
  void FireDelayedEffect();
  void PlayDue(int state, bool all);

  Events _events;
  std::u32string _chars;
  int _pos = 0;
  float _secondsPerChar = WINDOW_TEXT_SPEED;
  float _stepTimer = 0;
  float _tapWait = 0;
  int _delayEffectPos = -1;
  bool _finished = true;
  std::vector<eng::JsonValue> _pendingSe;
};
