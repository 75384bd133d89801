// Plays named clip states on an object and its descendants, from a clip table resource. A
// state plays from its start at its own speed; a state that does not loop holds its last frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/clip.h"
#include "engine/scene/component.h"

namespace eng {

class ClipPlayer : public Component {
  ENG_COMPONENT(ClipPlayer, Component)
 public:
  // Uses this table instead of the one named by the template.
  void SetClips(std::shared_ptr<const ClipSet> clips);
  const ClipSet* clips() const { return clips_.get(); }

  // Plays a state from its start; false when there is no such state.
  bool Play(std::string_view state);
  // Switches to a state; the switch is immediate (the game's fades are far below a frame).
  bool CrossFade(std::string_view state, float seconds) {
    (void)seconds;
    return Play(state);
  }
  // Sets the state's speed and plays it from its start.
  bool Restart(std::string_view state, float speed);
  void SetSpeed(std::string_view state, float speed);
  float Speed(std::string_view state) const;
  // The state's length in seconds at speed 1; 0 for an unknown state.
  float ClipLength(std::string_view state) const;
  const std::string& currentState() const { return current_; }
  float time() const { return time_; }
  bool isPlaying() const;
  // Moves the current state on by `seconds` of its own time (the engine does this each frame).
  void Advance(float seconds);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Apply();
  std::string _clips;         // resource path of the clip table
  std::string _defaultState;  // played when enabled; empty plays nothing
  ENG_FIELDS(_clips, _defaultState)

  std::shared_ptr<const ClipSet> clips_;
  const ClipState* state_ = nullptr;
  std::string current_;
  std::map<std::string, float, std::less<>> speeds_;
  float time_ = 0;
};

}  // namespace eng
