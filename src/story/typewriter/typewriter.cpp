/*
 * Reveals a decoded line one code point per step, firing sounds and the delayed effect as the
 * position reaches them. `Start` resets the state, `Tick` runs out the step timer and then the tap
 * wait, and `Finish` sets the mark moving, after which `Tap` answers Advance.
 */
#include "story/typewriter/typewriter.h"

#include "engine/core/log.h"
#include "engine/text/text_layout.h"
#include "story/scenario/event_json_const.h"
#include "story/typewriter/line_text.h"

void Typewriter::Start(const std::string& line, float secondsPerChar, float tapWait,
                       int delayEffectPos, std::vector<eng::JsonValue> pendingSe) {
  _chars = eng::DecodeUtf8(line);
  _pos = 0;
  _secondsPerChar = secondsPerChar;
  _tapWait = tapWait;
  _delayEffectPos = delayEffectPos;
  _pendingSe = std::move(pendingSe);
  _finished = false;
  _stepTimer = 0;
  if (_events.show) _events.show("");
  if (IsTyping()) {
    Step();
  } else if (_tapWait <= 0) {
    Finish();
  }
}

void Typewriter::ShowAll() {
  _pos = Length();
  if (_events.show) _events.show(eng::EncodeUtf8(_chars));
}

void Typewriter::Step() {
  ++_pos;
  if (_events.show) _events.show(eng::EncodeUtf8(std::u32string_view(_chars).substr(0, _pos)));
  if (_delayEffectPos >= 0 && _pos >= _delayEffectPos) FireDelayedEffect();
  // Timings count characters shown, so 3 plays with the third. Entries are erased as they play, so
  // none sounds twice.
  std::erase_if(_pendingSe, [this](const eng::JsonValue& se) {
    if (se[EventJsonConst::PLAY_STATE].ToInt() != 2) return false;
    if (se[EventJsonConst::PLAY_TIMING].ToInt() > _pos) return false;
    if (_events.playSe) _events.playSe(se);
    return true;
  });
  if (_events.glyph) _events.glyph(false);
  _stepTimer = _secondsPerChar;
}

void Typewriter::Tick(float dt) {
  if (_finished) return;
  if (IsTyping()) {
    _stepTimer -= dt;
    // Several characters in one long frame, as a slow device would show them.
    while (_stepTimer <= 0 && IsTyping()) {
      // The overshoot carries into the next step: at 0.0175 s a character, a 0.05 s frame on a
      // full timer shows two and leaves 0.0025 s.
      const float over = _stepTimer;
      Step();
      _stepTimer += over;
    }
    return;
  }
  if (_stepTimer > 0) {
    // The last character's own step has to pass before the tap wait counts.
    _stepTimer -= dt;
    return;
  }
  if (_tapWait > 0) {
    _tapWait -= dt;
    return;
  }
  Finish();
}

void Typewriter::Finish() {
  _finished = true;
  _tapWait = 0;
  if (_events.glyph) _events.glyph(true);
  PlayDue(1, false);
}

void Typewriter::FireDelayedEffect() {
  eng::LogInfo("ディレイ演出：" + std::to_string(_delayEffectPos));
  // Cleared first, so that neither a later step nor a tap fires the effect again.
  _delayEffectPos = -1;
  if (_events.delayedEffect) _events.delayedEffect();
}

void Typewriter::PlayDue(int state, bool all) {
  std::erase_if(_pendingSe, [&](const eng::JsonValue& se) {
    if (!all && se[EventJsonConst::PLAY_STATE].ToInt() != state) return false;
    if (_events.playSe) _events.playSe(se);
    return true;
  });
}

Typewriter::TapResult Typewriter::Tap() {
  if (IsTyping()) {
    ShowAll();
    // Drops the last step's time, so the next `Tick` goes straight to the tap wait; until
    // `Finish`, further taps are ignored.
    _stepTimer = 0;
    if (_delayEffectPos >= 0) FireDelayedEffect();
    // `all` overrides the state, so sounds timed for characters the tap skipped play now.
    PlayDue(0, true);
    return TapResult::Completed;
  }
  if (!_finished) return TapResult::Ignored;
  return TapResult::Advance;
}
