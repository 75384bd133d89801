// The effect layer of the story player: screen shakes, the eyes closing and opening over the
// view, sepia, a coloured veil, flashes, a softened background, the fade into sleep and floating
// lights. While it is busy the player takes no taps and does not advance by itself. Sepia and the
// softened background are copies of the background drawn with the engine's sepia and blur
// materials over it.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

class StoryMultiEffect : public eng::Component {
  ENG_COMPONENT(StoryMultiEffect, eng::Component)
 public:
  void ShakeScreen(int value, eng::Object* target);
  void Eyes(int value);
  void SetSepia(int value);
  void SetHalfInvisible(int value);
  void FlashRed(int value);
  void FlashWhite(int value);
  void FlashBlack(int value);
  void Blink(int count, float step, float peak);
  void SetBgBlur(int value);
  void SleepFade(int value);
  void ParticleLight(int value, eng::Object* parent);
  void ShakeChara(int value, eng::Object* character);
  void DestroyEffect(eng::Object* object, float duration);
  void Vibe();

  void EffectDuration(float seconds) { _fEffectDuration = seconds; }
  float GetEffectDuration() const { return _fEffectDuration; }
  bool IsEffecting() const { return _isEffecting; }
  eng::ui::Image& Veil() const { return *_imgBgHalfInvisible; }
  const eng::SpriteRenderer* SepiaLayer() const { return _spriteMatEffect.get(); }
  const eng::SpriteRenderer* BlurLayer() const { return _spriteBgEffect.get(); }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Flash(eng::Color colour, int count, float step, float peak, bool blinks);

  eng::Ref<eng::ui::Image> _imgBgHalfInvisible;
  eng::Ref<eng::ui::Image> _spriteOnCharacterEffect;
  eng::Ref<eng::SpriteRenderer> _spriteBgEffect;
  eng::Ref<eng::SpriteRenderer> _spriteMatEffect;
  eng::Ref<eng::SpriteRenderer> _spriteBg;  // the background that the two copies show
  eng::MaterialPtr _matBlur, _matSepia;
  float _speed = 1;
  ENG_FIELDS(_imgBgHalfInvisible, _spriteOnCharacterEffect, _spriteBgEffect, _spriteMatEffect,
             _spriteBg, _matBlur, _matSepia, _speed)

  float _fEffectDuration = 0.5f;
  bool _isEffecting = false;
  float _sepiaIntensity = 0.7f;
};
