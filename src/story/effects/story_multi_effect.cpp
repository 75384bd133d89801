/*
 * Turns the variant numbers of a scenario cell into tweens on the screen, the characters and a few
 * overlay layers. Effects that hold up the story raise _isEffecting at the start and lower it from
 * a callback when they end, so each way out of them has to clear it. _fEffectDuration carries a
 * length in seconds from one effect to the next. The half-transparent veil is shared by
 * SetHalfInvisible and the flashes, and LateUpdate keeps the sepia and blur copies in line with
 * the background.
 */
#include "story/effects/story_multi_effect.h"

#include <array>

#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/render/clip_player.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "story/characters/eyes.h"
#include "story/effects/event_constant.h"
#include "story/scenario/event_json_const.h"

using namespace std::chrono_literals;
using Secs = std::chrono::duration<float>;
namespace E = EventConstant;

namespace {

constexpr eng::Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1};
constexpr float kSepiaLayerAlpha = 0.3f;

// Takes an enumerator of any variant enum; the cast is needed because scoped enums do not compare
// with a plain int.
bool Is(int value, auto member) {
  return value == static_cast<int>(member);
}

}  // namespace

void StoryMultiEffect::OnEnable() {
  _sepiaIntensity = 0.7f;
}

void StoryMultiEffect::ShakeScreen(int value, eng::Object* target) {
  if (!target) return;
  _isEffecting = true;
  _fEffectDuration = 1;
  // A value other than Long or Medium gives one round. A round is four moves of 0.05 s, so Long
  // lasts 3 * 4 * 0.05 = 0.6 s.
  const int rounds = Is(value, E::ShakeScreen::Long)     ? 3
                     : Is(value, E::ShakeScreen::Medium) ? 2
                                                         : 1;
  auto& t = target->transform();
  // The resting place is read before the first move, and each round ends on it, so the rounds do
  // not add up to a drift.
  const eng::Vec3 p = t.localPosition();
  t.SetLocalScale({1, 1, t.localScale().z});
  auto seq = eng::Sequence(this);
  for (int r = 0; r < rounds; ++r) {
    seq.Append(t.MoveLocal({p.x - 10, p.y + 10, p.z}, 0.05s))
        .Append(t.MoveLocal({p.x + 10, p.y, p.z}, 0.05s))
        .Append(t.MoveLocal({p.x - 10, p.y - 10, p.z}, 0.05s))
        .Append(t.MoveLocal(p, 0.05s));
  }
  seq.Then([this] { _isEffecting = false; });
}

void StoryMultiEffect::Eyes(int value) {
  _isEffecting = true;
  _fEffectDuration = 1;
  // The overlay is looked up by its tag first, so that opening works on the eyes an earlier cell
  // closed. ::Eyes is the component; inside this class plain Eyes means the method.
  eng::Object* overlay = eng::SceneManager::FindWithTag("Eyes");
  if (!overlay) {
    overlay = eng::Templates::Instantiate(::Eyes::PrefabPath, &object());
    if (overlay) overlay->SetTag("Eyes");
  }
  auto* eyes = overlay ? overlay->GetComponent<::Eyes>() : nullptr;
  // Without an overlay no callback would follow, so the busy flag has to be lowered here or the
  // story would stay held up.
  if (!eyes) {
    _isEffecting = false;
    return;
  }
  const bool open = Is(value, E::Eyes::Open);
  const float length = open ? eyes->Open(1) : eyes->Close(1);
  // Any value but Open closes the eyes. After opening, DestroyEffect removes the overlay and
  // lowers the flag once the animation's length has passed.
  if (open) {
    DestroyEffect(overlay, length);
  } else {
    // The eyes stay closed until they open again; the story may go on once they are shut.
    eng::DelayedCall(this, Secs(length), [this] { _isEffecting = false; }).RealTime();
  }
}

void StoryMultiEffect::SetSepia(int value) {
  const bool on = Is(value, E::Sepia::On);
  _sepiaIntensity = on ? 0.7f : 0;
  if (!_spriteMatEffect) return;
  _spriteMatEffect->SetMaterial(_matSepia);
  // The layer shows the toned copy at 0.3 over the background. The material tones its picture
  // wholly, so the intensity scales the copy's share: 0.7 of the tone at 0.3 is the whole tone
  // at 0.21.
  _spriteMatEffect->SetColor({1, 1, 1, on ? kSepiaLayerAlpha * _sepiaIntensity : 0});
  // Syncs the copy right away, because LateUpdate skips hidden copies and this one may still hold
  // an older sprite and place.
  LateUpdate();
}

void StoryMultiEffect::SetHalfInvisible(int value) {
  // A flash or fade still running on the veil is stopped first; otherwise it would go on writing
  // its own alpha over the one set below.
  eng::Tweens::KillTarget(_imgBgHalfInvisible.get(), false);
  auto& veil = *_imgBgHalfInvisible;
  struct Row {
    E::Translucent in, on;
    eng::Color colour;
  };
  constexpr std::array<Row, 3> rows = {{{E::Translucent::WhiteIn, E::Translucent::WhiteOn, kWhite},
                                        {E::Translucent::BlackIn, E::Translucent::BlackOn, kBlack},
                                        {E::Translucent::RedIn, E::Translucent::RedOn, kRed}}};
  for (const Row& r : rows) {
    eng::Color c = r.colour;
    if (Is(value, r.in)) {
      // When an effect is already busy the fade is skipped: the veil takes 0.7 at once and the
      // flag is lowered.
      if (_isEffecting) {
        c.a = 0.7f;
        veil.SetColor(c);
        _isEffecting = false;
        return;
      }
      _isEffecting = true;
      // Only the colour changes here and the alpha stays, so the fade starts from what is visible:
      // BlackIn after WhiteOn goes from 0.5 to 0.7. Its length is whatever _fEffectDuration holds
      // at this moment.
      veil.SetColor({c.r, c.g, c.b, veil.alpha()});
      eng::Tween(this, veil.FadeTo(0.7f, Secs(_fEffectDuration))).OnComplete([this] {
        _isEffecting = false;
      });
      return;
    }
    // The On variants set the veil to 0.5 without a tween and leave the busy flag alone.
    if (Is(value, r.on)) {
      c.a = 0.5f;
      veil.SetColor(c);
      return;
    }
  }
  if (Is(value, E::Translucent::Off)) veil.SetAlpha(0);
}

void StoryMultiEffect::Flash(eng::Color colour, int count, float step, float peak, bool blinks) {
  _imgBgHalfInvisible->SetColor(colour);
  if (blinks) Blink(count, step, peak);
}

void StoryMultiEffect::FlashRed(int value) {
  // The variant number becomes the number of blinks: 25 - 24 + 1 = 2. The double red flash uses
  // half the step of the others, 0.05 instead of 0.1.
  const int n = value - static_cast<int>(E::FlashRed::One) + 1;
  const bool known = n >= 1 && n <= 3;
  Flash(kRed, n, n == 2 ? 0.05f : 0.1f, 0.9f, known);
}

void StoryMultiEffect::FlashWhite(int value) {
  const int n = value - static_cast<int>(E::FlashWhite::One) + 1;
  Flash(kWhite, n, 0.1f, 1, n >= 1 && n <= 3);
}

void StoryMultiEffect::FlashBlack(int value) {
  const int n = value - static_cast<int>(E::FlashBlack::One) + 1;
  Flash(kBlack, n, 0.1f, 1, n >= 1 && n <= 3);
}

// Each blink is two legs of the yoyo, up to peak and back, so the even number of loops ends with
// the veil at alpha 0. Three blinks with a step of 0.1 at speed 1 take 0.6 s. The duration is only
// ever raised here, and _isEffecting is not touched.
void StoryMultiEffect::Blink(int count, float step, float peak) {
  _imgBgHalfInvisible->SetAlpha(0);
  eng::Tween(this, _imgBgHalfInvisible->FadeTo(peak, Secs(_speed * step)))
      .Loops(2 * count, eng::LoopType::Yoyo);
  _fEffectDuration = std::max(_fEffectDuration, _speed * step * static_cast<float>(count) * 2);
}

void StoryMultiEffect::SetBgBlur(int value) {
  if (!_spriteBgEffect) return;
  const bool on = Is(value, E::BlurBg::On);
  // Turning the blur off leaves the material in place; alpha 0 alone hides the copy and makes
  // LateUpdate pass over it.
  if (on) _spriteBgEffect->SetMaterial(_matBlur);
  _spriteBgEffect->SetColor(on ? kWhite : eng::Color{1, 1, 1, 0});
  LateUpdate();
}

void StoryMultiEffect::LateUpdate() {
  // The copies follow the background, also when a later cell changes it.
  if (!_spriteBg) return;
  for (eng::SpriteRenderer* copy : {_spriteMatEffect.get(), _spriteBgEffect.get()}) {
    if (!copy || copy->alpha() <= 0) continue;
    if (copy->sprite() != _spriteBg->sprite()) copy->SetSprite(_spriteBg->sprite());
    auto& from = _spriteBg->object().transform();
    auto& to = copy->object().transform();
    to.SetPosition(from.position());
    to.SetLocalScale(from.localScale());
  }
}

void StoryMultiEffect::SleepFade(int value) {
  _isEffecting = true;
  auto& s = *_spriteOnCharacterEffect;
  const bool on = Is(value, E::SleepBlackFade::On);
  s.SetColor({0, 0, 0, on ? 0.f : 1.f});
  struct Step {
    float alpha, seconds;
  };
  // The alpha swings like heavy eyelids, and either list takes 3.35 s in total. On goes from clear
  // through 0.55, 0.1 and 0.95 and stays at 0.7; any other value starts from full black and ends
  // clear.
  const std::array<Step, 4> steps =
      on ? std::array<Step, 4>{{{0.55f, 0.55f}, {0.1f, 0.9f}, {0.95f, 0.75f}, {0.7f, 1.15f}}}
         : std::array<Step, 4>{{{0.1f, 0.9f}, {0.55f, 0.55f}, {0.95f, 0.75f}, {0, 1.15f}}};
  auto seq = eng::Sequence(this);
  for (const Step& st : steps) seq.Append(s.FadeTo(st.alpha, Secs(st.seconds)));
  seq.Then([this] { _isEffecting = false; });
}

void StoryMultiEffect::ParticleLight(int value, eng::Object* parent) {
  // The lights are recognised by a part of their name among the parent's children, so a second On
  // adds nothing and Off removes every match. The parent has to exist for either.
  auto named = [](eng::Object* o) { return o->name().find("ParticleLight") != std::string::npos; };
  if (Is(value, E::ParticleLight::On)) {
    for (eng::Object* c : parent->children())
      if (named(c)) return;
    if (eng::Object* p = eng::Templates::Instantiate("Prefabs/Story/ParticleLight", parent)) {
      const eng::Vec2 at = p->transform().anchoredPosition();
      p->transform().SetAnchoredPosition({at.x, 490});
    }
  } else if (Is(value, E::ParticleLight::Off)) {
    for (eng::Object* c : parent->children())
      if (named(c)) eng::Destroy(c);
  }
}

void StoryMultiEffect::ShakeChara(int value, eng::Object* character) {
  _isEffecting = true;
  float expected = 0;
  if (Is(value, E::ShakeChara::Left) || Is(value, E::ShakeChara::LeftHorizontal))
    expected = EventJsonConst::CHARACTER_POSITION_LEFT;
  if (Is(value, E::ShakeChara::Right) || Is(value, E::ShakeChara::RightHorizontal))
    expected = EventJsonConst::CHARACTER_POSITION_RIGHT;
  // The centre variants expect x = 0. The comparison is exact, so a character that is absent or
  // not standing precisely in the named place is not shaken, and the flag is lowered again.
  if (!character || character->transform().localPosition().x != expected) {
    _isEffecting = false;
    return;
  }
  auto& t = character->transform();
  const eng::Vec3 p = t.localPosition();
  auto seq = eng::Sequence(this);
  // Value 62 lifts the character by 45 and sets it down twice, 0.4 s in all; 71 does the same
  // sideways.
  if (value < static_cast<int>(E::ShakeChara::LeftHorizontal)) {
    for (int j = 0; j < 2; ++j)
      seq.Append(t.MoveLocalY(p.y + 45, 0.1s).Ease(eng::Ease::Linear))
          .Append(t.MoveLocalY(p.y, 0.1s).Ease(eng::Ease::Linear));
  } else {
    for (int j = 0; j < 2; ++j)
      seq.Append(t.MoveLocalX(p.x + 45, 0.1s)).Append(t.MoveLocalX(p.x, 0.1s));
  }
  // Puts back the whole position, not just the axis that moved, before the story may go on.
  seq.Then([this, character, p] {
    character->transform().SetLocalPosition(p);
    _isEffecting = false;
  });
}

void StoryMultiEffect::DestroyEffect(eng::Object* target, float duration) {
  _fEffectDuration = std::max(_fEffectDuration, duration);
  // The reference is tested again after the delay, since the target may be gone by then. The flag
  // is lowered in either case.
  eng::Ref<eng::Object> ref(target);
  eng::DelayedCall(this, Secs(duration), [this, ref] {
    _isEffecting = false;
    if (ref) eng::Destroy(ref.get());
    eng::LogInfo("マルチエフェクト終了");
  }).RealTime();
}

void StoryMultiEffect::Vibe() {
  // On a platform without services the call does nothing.
  if (auto* services = eng::Engine::Current().platform().services) services->Vibrate();
}
