// A character of the pattern table as a stack of UI images on a canvas, for screens outside the
// story's scene (the collection's profile). It reads the pattern table itself, loads the
// character's atlas and has no eyes, masks, places or appearance effects. CharacterUICreator
// makes one under a parent.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/assets/sprite.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace eng {
class Object;
}

class CharacterUI : public eng::Component {
  ENG_COMPONENT(CharacterUI, eng::Component)
 public:
  enum class AnimationType { None = 0, FadeIn = 1, FadeOut = 2 };

  void Init();
  // Shows these patterns of a character; the atlas is that of spriteAtlasId when it is not 0.
  void Change(int characterId, const eng::JsonValue& patternIds, int spriteAtlasId);
  void SetParts(const eng::JsonValue& pattern);
  void SetAnimation(AnimationType type, float duration);
  void SetAlpha(float alpha);
  // Every active image gets this colour and keeps its own alpha; `a` is not used.
  void SetColor(float r, float g, float b, float a);
  void SetPivot(float x, float y);
  void SetAnchor(float x, float y);
  void Hide();

  int CharacterId() const { return _characterId; }
  const std::string& PatternKey() const { return _strPatternIds; }

 private:
  eng::Routine FadeAtEndOfFrame(float target, float duration);

  std::string CharaAtlasResourceUrl = "SpriteAtlas/Story/Character0";
  std::string CharaJsonResourceUrl = "infos/pravik/conf_character";
  float debugAlpha = 255;
  bool _isValidate = false;
  int _debugCharacterId = 1;
  int _debugPatternId = 1;
  ENG_FIELDS(CharaAtlasResourceUrl, CharaJsonResourceUrl, debugAlpha, _isValidate,
             _debugCharacterId, _debugPatternId)

  bool _isInit = false;
  eng::AtlasPtr _characterAtlas;
  int _characterId = 0;
  std::string _strPatternIds;
  eng::JsonValue _characterNode;
};

// Makes portraits.
struct CharacterUICreator {
  // On an object that already carries a CharacterUI (and a canvas group).
  static CharacterUI* Create(eng::Object* target, int characterId, int patternId,
                             int spriteAtlasId = 0);
  static CharacterUI* CreateMultiPattern(eng::Object* target, int characterId,
                                         const eng::JsonValue& patternIds, int spriteAtlasId);
  // A new object "character" under parent, placed at (x, y, z) at a uniform scale.
  static CharacterUI* Create(eng::Object* parent, int characterId, int patternId, float scale,
                             float x, float y, float z, int spriteAtlasId = 0);
  static CharacterUI* CreateMultiPattern(eng::Object* parent, int characterId,
                                         const eng::JsonValue& patternIds, float scale, float x,
                                         float y, float z, int spriteAtlasId);
};
