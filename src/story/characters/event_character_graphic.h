// A character or still on the story screen: draws one element of a cell's "character" array as
// stacked parts, at one of three places, in normal colour or grey, with the entry's appearance
// animation. Its eye part goes to its eye animator, which plays the eye's closing frames before a
// changed pattern of the same character is redrawn, then opens the new eye and blinks.
//
// The story player calls, per text cell and slot:
//   slot->RemoveSpecialEffect();                 // when the cell has no "event" keys
//   slot->SetPatternParts(entry, rendererType);  // or SetPatternParts(nullptr, ...) to clear
// and waits on IsEffecting() before an automatic advance.
#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "story/characters/character_types.h"
#include "story/characters/event_character_eye.h"
#include "story/characters/layered_character.h"

class EventCharacterGraphic : public LayeredCharacter {
  ENG_COMPONENT(EventCharacterGraphic, LayeredCharacter)
 public:
  EventCharacterGraphic();

  // Applies one element of a cell's "character" array; a null value clears the graphic.
  void SetPatternParts(const eng::JsonValue& nodeCharacter, RendererType rendererType);
  // The same for an entry already read.
  void SetPatternParts(const CharacterEntry& entry, RendererType rendererType);
  void Clear();

  // Set by the story debug panel's eye toggle: every eye frame then lasts 1.5 s.
  void SetDebugEyeAnimation(bool on) {
    _isDebugEyeAnimation = on;
    if (EventCharacterEye* eye = _characterEye.get()) eye->SetDebugEyeAnimation(on);
  }
  EventCharacterEye* Eye() const { return _characterEye.get(); }

 protected:
  void OnEyePart(eng::SpriteRenderer& r, const std::string& partName, bool isDrawStart) override;
  void OnShadowChanged(bool on) override;

 private:
  eng::OptRef<EventCharacterEye> _characterEye;
  ENG_FIELDS(_characterEye)

  bool _isDebugEyeAnimation = false;
  // Counts entries and clears, so that a redraw held back for the eye knows it is still due.
  int drawings_ = 0;
};
