// Components for engine tests that write down which hooks ran, in order.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng::testing {

// Every hook appends "<label or object name>.<Hook>" to a shared journal.
class Recorder : public Component {
  ENG_COMPONENT(Recorder, Component)
 public:
  static inline std::vector<std::string>* journal = nullptr;
  std::string label;  // empty: the object's name
  bool logUpdates = false;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    if (logUpdates) Note("Update");
  }
  void LateUpdate() override {
    if (logUpdates) Note("LateUpdate");
  }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

  int updates = 0;
  int fixedUpdates = 0;

 private:
  void Note(const char* hook) {
    if (journal) journal->push_back((label.empty() ? object().name() : label) + "." + hook);
  }
  ENG_NO_FIELDS
};

}  // namespace eng::testing
