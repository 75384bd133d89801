/*
 * Copies one JSON character element into a plain CharacterEntry without checking ranges, so an
 * animation number that AnimationType does not name passes through.
 */
#include "story/characters/character_types.h"

#include "story/scenario/event_json_const.h"

CharacterEntry CharacterEntry::FromJson(const eng::JsonValue& node) {
  namespace k = EventJsonConst;
  CharacterEntry e;
  e.characterId = static_cast<int>(node[k::CHARACTER_ID].ToInt());
  // Order and duplicates are kept; an empty array leaves patternIds empty.
  for (const eng::JsonValue& id : node[k::PATTERN_IDS].Elements())
    e.patternIds.push_back(static_cast<int>(id.ToInt()));
  e.patternId = static_cast<int>(node[k::PATTERN_ID].ToInt());
  e.position = static_cast<int>(node[k::POSITION].ToInt());
  e.animation = static_cast<int>(node[k::ANIMATION].ToInt());
  e.duration = node[k::DURATION].ToFloat();
  e.grayscale = node[k::GRAYSCALE].ToBool();
  return e;
}
