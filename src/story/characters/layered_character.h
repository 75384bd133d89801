// How both story character graphics stack a character: every part name of the entry's patterns
// becomes one sprite renderer in front of the ones before, reused by index; the parts below the
// eye are cut out by the eye's sprite mask; grey mode, the appearance animations and blur copies
// work alike. The story graphic and the tutorial graphic differ only in the rules they hand to
// this base and in how they animate the eye.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/assets/sprite.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "story/characters/character_types.h"

class LayeredCharacter : public eng::Component {
  ENG_COMPONENT(LayeredCharacter, eng::Component)
 public:
  // Where the two graphics part ways.
  struct Rules {
    // The atlas name under "SpriteAtlas/Story/" for a character id.
    std::string (*atlasName)(int characterId) = nullptr;
    // True: the last part of an entry decides the shadow flag; false: any shadow part sets it.
    bool lastPartDecidesShadow = true;
    // A shadow part newly drawn on a renderer fades in over 0.25 s.
    bool fadeInNewShadow = true;
  };

  static constexpr const char* SORTING_LAYER_NAME = "Event";
  static constexpr int FRONT_SORTING_LAYER_ID = 5;
  static constexpr int BACK_SORTING_LAYER_ID = 4;
  static constexpr int STILL_SORTING_LAYER_ID = 50;
  static constexpr int BLUR_SORTING_ORDER = 40;
  static constexpr const char* JSON_EYE = "eye";
  static constexpr float EYE_MASK_CUTOFF = 0.62f;
  static constexpr const char* PARTS_NAME = "CharacterParts";
  static constexpr const char* SPECIAL_EFFECTS_NAME = "SpecialEffects";

  // An appearance tween of this graphic is running.
  bool IsEffecting() const;
  int Position() const { return _position; }
  int CharacterId() const { return _characterId; }
  int PartsCount() const { return static_cast<int>(_partRenderers.size()); }
  bool IsOnShadow() const { return _isOnShadow; }
  void Hide() {}

  // Fades out and destroys the blur copies.
  void RemoveSpecialEffect();
  // Copies every part under "SpecialEffects" with the blur material, fading them in.
  void SetBlur();

  std::string GetSpriteAtlasName(int characterId) const;
  // The atlas "SpriteAtlas/Story/" + name from the resources, or null.
  eng::AtlasPtr GetSpriteAtlas(const std::string& atlasName) const;
  // "chara01" to "chara04": the first of them that the text contains, else "".
  static std::string GetImageCharacterText(std::string_view text);

  // The part renderers, back to front.
  std::vector<eng::SpriteRenderer*> PartRenderers() const;
  eng::SpriteRenderer* EyeRenderer() const { return _eyeRenderer.get(); }
  // The "SpecialEffects" child that holds the blur copies (made when the template has none).
  eng::Object* SpecialEffects();

 protected:
  explicit LayeredCharacter(Rules rules) : rules_(rules) {}

  // The part names of one pattern of a character in the pattern table (extensions kept).
  static std::vector<std::string> PatternParts(int characterId, int patternId);
  // Number of part names of the patterns; the last eye name among them into eyeName when given.
  static int CountParts(int characterId, const std::vector<int>& patternIds, std::string* eyeName);
  // Takes the entry's place, grey setting, animation and duration.
  void ReadEntry(const CharacterEntry& entry);
  void PlaceHorizontally(int position);
  // Destroys every child but "SpecialEffects" and empties the part list.
  void ClearParts();
  // Destroys the last renderers until `count` remain.
  void RemoveParts(int count);
  // Draws the parts of the patterns into the renderers, creating the ones missing.
  void AddCharacterParts(int characterId, const std::vector<int>& patternIds, bool isDrawStart);
  // Colour and sorting order of one renderer by the grey setting.
  void ApplyColour(eng::SpriteRenderer& r);
  // Colours and sorts every part renderer anew.
  void Recolour();
  // Runs the entry's appearance animation on one part.
  void SetEffect_Sprite(eng::SpriteRenderer& r);
  // The atlas sprite of a name; null, with one complaint per name, when the atlas lacks it.
  eng::SpritePtr PartSprite(const std::string& partName) const;

  // The eye part has been reached while drawing: hand it to the eye animation.
  virtual void OnEyePart(eng::SpriteRenderer& r, const std::string& partName, bool isDrawStart) = 0;
  // The shadow flag changed while drawing.
  virtual void OnShadowChanged(bool /*on*/) {}
  // Every part of one pattern has been drawn.
  virtual void OnPatternDrawn() {}
  // Counts an appearance tween as busy until it ends; `then` runs when it completes.
  void TrackEffect(eng::TweenHandle tween, std::function<void()> then = {});

  eng::MaterialPtr _matBlur;
  eng::OptRef<eng::Object> _trSpecialEffects;
  ENG_FIELDS(_matBlur, _trSpecialEffects)

 protected:
  RendererType _rendererType = RendererType::Sprite2D;
  std::vector<eng::Ref<eng::SpriteRenderer>> _partRenderers;
  eng::Ref<eng::SpriteRenderer> _eyeRenderer;
  eng::AtlasPtr _spriteAtlasCharacter;
  bool _isGrayScale = false;
  int _position = 2;
  int _animationId = 0;
  float _duration = 0.5f;
  int _characterId = 0;
  bool _isStill = false;
  bool _isEffecting = false;
  eng::Color _colorBase{1, 1, 1, 1};
  std::string _strBeforeEyeName, _strNowEyeName;
  bool _isOnShadow = false;
  eng::TweenHandle tweenAnimation;

 private:
  eng::SpriteRenderer& RendererAt(int index);
  // The eye part's mask, shaped like the sprite it shows; the eye itself is never cut.
  static void ApplyEyeMask(eng::SpriteRenderer& r);
  // Parts drawn before the eye are cut where the eye's mask covers them; drawn again, the same
  // renderers alternate between cut and uncut (the base face has no eyes, so both look alike).
  static void ApplyPartMask(eng::SpriteRenderer& r, bool eyePlaced);
  void FadeInNewShadow(eng::SpriteRenderer& r, const std::string& partName);

  Rules rules_;
  // Appearance tweens still running: a part destroyed mid-tween must not leave the graphic busy.
  std::vector<eng::TweenHandle> effectTweens_;
};
