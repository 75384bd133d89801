// The story player's multi-effects: each id of a cell's list handed to the effect layer.
#include "story/player/story_screen.h"

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "story/effects/event_constant.h"
#include "story/effects/story_multi_effect.h"
#include "story/scenario/event_json_const.h"

namespace K = EventJsonConst;

// Starts the effects of the cell on show; the typewriter calls it through its delayedEffect hook.
// Nothing happens during a skip, for an empty list or without an effect layer, and that last check
// must precede the dereference below.
void StoryScreen::SetMultiEffext() {
  const auto& list = _cell[K::MULTI_EFFECT];
  if (_isSkip || list.Count() == 0 || !_multiEffect) return;
  using M = EventConstant::MultiEffect;
  StoryMultiEffect& fx = *_multiEffect;
  for (size_t i = 0; i < list.Count(); ++i) {
    const int id = static_cast<int>(list[i][K::ID].ToInt());
    const int value = static_cast<int>(list[i][K::VALUE_ID].ToInt());
    if (id == static_cast<int>(M::ShakeScreen)) eng::LogInfo("マルチエフェクト:シェイク");
    eng::LogInfo("演出番号:" + std::string(eng::EnumName(static_cast<M>(id))));
    // The duration belongs to the cell, not to the list entry, so each effect in the list gets the
    // same one. It is set before the switch because the effect starts there.
    fx.EffectDuration(_cell[K::EFFECT_DURATION].ToFloat());
    switch (static_cast<M>(id)) {
      case M::ShakeScreen:
        fx.ShakeScreen(value, _spriteFilter->object().parent());
        break;
      case M::Eyes:
        fx.Eyes(value);
        break;
      case M::Sepia:
        fx.SetSepia(value);
        break;
      case M::Translucent:
        fx.SetHalfInvisible(value);
        break;
      case M::Vibe:
        fx.Vibe();
        break;
      case M::FlashRed:
        eng::LogInfo("赤点滅");
        fx.FlashRed(value);
        break;
      case M::FlashWhite:
        fx.FlashWhite(value);
        break;
      case M::FlashBlack:
        fx.FlashBlack(value);
        break;
      case M::BlurBg:
        fx.SetBgBlur(value);
        break;
      case M::SleepBlackFade:
        fx.SleepFade(value);
        break;
      case M::ParticleLight:
        fx.ParticleLight(value, &fx.object());
        break;
      case M::ShakeChara:
        for (auto& slot : _characterGraphics) fx.ShakeChara(value, &slot->object());
        break;
      // These ids are known but start nothing here. They are listed so that they don't fall into
      // the default case, which would also clear _isEffecting.
      case M::Flame:
      case M::Dust:
      case M::Shield:
      case M::Slide:
      case M::ShakeTextbox:
      case M::Slashing:
      case M::Alert:
      case M::Noise:
      case M::Cure:
      case M::WhiteGlow:
        break;
      // Only the flag is cleared; the loop still goes on to the remaining entries of the list.
      default:
        // 11, 20 and ids outside the vocabulary.
        _isEffecting = false;
        break;
    }
  }
}
