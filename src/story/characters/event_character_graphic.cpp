/*
 * Turns one story entry into a stacked figure by deciding whether it continues the character
 * already shown or starts another. With the same id the redraw is handed to the eye animator, if
 * there is one, so the old parts stay up until it calls back; with a different id the figure is
 * emptied and drawn at once. The drawing runs in LayeredCharacter, which calls back into OnEyePart
 * and OnShadowChanged here. The choice rests on _characterId, so the old id is read before the
 * entry overwrites it.
 */
#include "story/characters/event_character_graphic.h"

#include "engine/anim/routine.h"
#include "engine/scene/object.h"
#include "story/characters/event_character_eye.h"
#include "story/scenario/event_json_const.h"

namespace {

// Characters come from their own atlas, stills from a numbered still atlas (or single images).
std::string StoryAtlasName(int characterId) {
  // Id 3 gives "Character03", id 105 gives "Still_5".
  if (characterId <= 4) return "Character0" + std::to_string(characterId);
  return "Still_" + std::to_string(characterId - 100);
}

}  // namespace

EventCharacterGraphic::EventCharacterGraphic()
    : LayeredCharacter(
          {.atlasName = &StoryAtlasName, .lastPartDecidesShadow = true, .fadeInNewShadow = true}) {}

void EventCharacterGraphic::SetPatternParts(const eng::JsonValue& nodeCharacter,
                                            RendererType rendererType) {
  if (nodeCharacter.IsNull()) {
    Clear();
    return;
  }
  SetPatternParts(CharacterEntry::FromJson(nodeCharacter), rendererType);
}

void EventCharacterGraphic::Clear() {
  ClearParts();
  // Forgetting the id makes the next entry for the character just cleared count as a new one, so
  // it is drawn without waiting for the eye.
  _characterId = -1;
}

void EventCharacterGraphic::SetPatternParts(const CharacterEntry& entry,
                                            RendererType rendererType) {
  namespace k = EventJsonConst;
  const int previousId = _characterId;
  _rendererType = rendererType;
  _isOnShadow = false;
  transform().SetLocalScale({1, 1, 1});
  ReadEntry(entry);
  _characterId = entry.characterId;

  const eng::Vec2 anchored = transform().anchoredPosition();
  if (entry.IsStill()) {
    eng::StopAllRoutines(this);
    transform().SetAnchoredPosition({anchored.x, k::CHARACTER_POSITION_Y_STILL});
    _isStill = true;
  } else {
    transform().SetAnchoredPosition({anchored.x, k::CHARACTER_POSITION_Y_NOT_STILL});
    _isStill = false;
  }
  PlaceHorizontally(entry.position);

  if (_characterId != previousId) {
    // The eye names go with the parts; otherwise OnEyePart would pass the old character's eye on
    // as the one before.
    ClearParts();
    _strBeforeEyeName.clear();
    _strNowEyeName.clear();
  }
  std::string eyeName;
  const int count = CountParts(_characterId, entry.patternIds, _characterEye ? &eyeName : nullptr);
  // Renderers that stay on screen take the new grey setting now, since their redraw may come
  // later. This needs _isStill and _isGrayScale to be set already.
  Recolour();

  const int id = _characterId;
  const std::vector<int> patterns = entry.patternIds;
  if (id == previousId) {
    eng::Ref<EventCharacterGraphic> self(this);
    // Holds its own copies because it may run after this call has returned, and checks self in
    // case the graphic is gone by then.
    auto redraw = [self, count, id, patterns] {
      if (!self) return;
      self->RemoveParts(count);
      self->AddCharacterParts(id, patterns, false);
    };
    if (EventCharacterEye* eye = _characterEye.get()) {
      eye->SetBeforeEyeName(_strNowEyeName);
      eye->SetNowEyeName(eyeName);
      eye->SetEyeAnimation(eyeName, id, redraw, false);
    } else {
      redraw();
    }
    return;
  }
  RemoveParts(count);
  if (EventCharacterEye* eye = _characterEye.get()) eye->StopEyeAnimation();
  AddCharacterParts(id, patterns, true);
}

void EventCharacterGraphic::OnEyePart(eng::SpriteRenderer& r, const std::string& partName,
                                      bool isDrawStart) {
  // The shift must come first: the animator below is given both the eye shown so far and the new
  // one.
  _strBeforeEyeName = _strNowEyeName;
  _strNowEyeName = partName;
  _eyeRenderer = &r;
  EventCharacterEye* eye = _characterEye.get();
  if (!eye) {
    r.SetSprite(PartSprite(partName));
    return;
  }
  eye->SetSpriteAtlas(_spriteAtlasCharacter);
  eye->SetEyeRenderer(&r);
  eye->SetBeforeEyeName(_strBeforeEyeName);
  eye->SetNowEyeName(_strNowEyeName);
  eye->SetEyeAnimation(partName, _characterId, nullptr, isDrawStart);
  // The eye animator shows the eye's own sprite or its first frame; a part the atlas lacks is
  // reported like any other part.
  if (!_spriteAtlasCharacter->GetSprite(partName)) PartSprite(partName);
}

void EventCharacterGraphic::OnShadowChanged(bool on) {
  if (EventCharacterEye* eye = _characterEye.get()) eye->SetOnShadow(on);
}
