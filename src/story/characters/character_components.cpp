/*
 * Adds the story's five character component types to the given registry in one call, which has to
 * come before a template that names one of them is read.
 */
#include "story/characters/character_components.h"

#include "engine/scene/registry.h"
#include "story/characters/character_graphic.h"
#include "story/characters/character_ui.h"
#include "story/characters/event_character_eye.h"
#include "story/characters/event_character_graphic.h"
#include "story/characters/eyes.h"

void RegisterStoryCharacterComponents(eng::ComponentRegistry& registry) {
  registry.Add<EventCharacterGraphic>();
  registry.Add<EventCharacterEye>();
  registry.Add<CharacterGraphic>();
  registry.Add<CharacterUI>();
  registry.Add<Eyes>();
}
