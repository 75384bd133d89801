/*
 * Takes a pop-up from the pool, wires it on first use to release itself, and shows it with or
 * without a diamond.
 */
#include "home/effects/exp_effect_manager.h"

#include "engine/scene/object.h"
#include "home/effects/exp_effect.h"

void ExpEffectManager::Initialized() {
  if (_isInit) return;
  _isInit = true;
  _expEffectPool = std::make_unique<eng::Pool>(kTemplate, &object());
}

void ExpEffectManager::ShowEffect(eng::Vec2 position, int exp, bool withDiamond) {
  ShowEffect(position.x, position.y, exp, withDiamond ? 1 : 0);
}

void ExpEffectManager::ShowEffect(float x, float y, int expCount, int diaCount) {
  // The pool is made on demand, so a tap that comes before Initialized still gets its pop-up.
  if (!_expEffectPool) Initialized();
  auto* effect = _expEffectPool->Get<ExpEffect>();
  if (!effect) return;
  if (!effect->IsInit()) {
    eng::Ref<ExpEffect> self(effect);
    // Captures the manager rather than the pool, so the release goes to whichever pool exists when
    // the show ends.
    effect->Init([this, self] {
      if (self) _expEffectPool->Release(&self->object());
    });
  }
  if (diaCount != 0)
    effect->Show(x, y, expCount, diaCount);
  else
    effect->Show(x, y, expCount);
}

void ExpEffectManager::ClearEffectPool() {
  if (!_expEffectPool) return;
  // Pop-ups still rising finish on screen and come back to the new pool; the idle ones go.
  for (eng::Object* child : object().children())
    if (child && !child->activeSelf() && child->GetComponent<ExpEffect>()) eng::Destroy(child);
  // Replaced so that the old pool cannot hand out a pop-up destroyed above.
  _expEffectPool = std::make_unique<eng::Pool>(kTemplate, &object());
}
