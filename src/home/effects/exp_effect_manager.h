// The EXP pop-ups of the home screen, pooled under the manager's object: one at every balloon
// tap, several at once when taps come quickly.
#pragma once

#include <memory>

#include "engine/scene/pool.h"
#include "home/screen/home_parts.h"

class ExpEffect;

class ExpEffectManager : public ExpEffectManagerBase {
  ENG_COMPONENT(ExpEffectManager, ExpEffectManagerBase)

 public:
  static constexpr const char* kTemplate = "Prefabs/ExpEffect";

  void Initialized() override;
  void ShowEffect(eng::Vec2 position, int exp, bool withDiamond) override;
  void ShowEffect(float position_x, float position_y, int expCount, int diaCount);
  void ClearEffectPool() override;

 private:
  bool _isInit = false;
  std::unique_ptr<eng::Pool> _expEffectPool;
};
