/*
 * Derives the tank's level from the player's retry count, and its contents from that level's
 * capacity and the time since the last emptying.
 */
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "home/exp/exp_manager.h"
#include "home/player/player_manager.h"
#include "home/tank/tank_rules.h"

int ExpManager::GetTankLevel() {
  return TankLevelForRetries(PlayerManager::GetRetryCount());
}

int ExpManager::GetTankGaugeLimit(int tankLevel) {
  // Passing -1 asks for the player's own level, and a level without a capacity falls back to it
  // too. The result is -1 only if that level has none either.
  if (tankLevel != -1 && TankCapacity(tankLevel) != -1) return TankCapacity(tankLevel);
  const int level = GetTankLevel();
  const int limit = TankCapacity(level);
  if (limit == -1)
    eng::LogWarning(eng::Format("Limit return to -1:不正なレベル{0}が参照されました",
                                tankLevel == -1 ? level : tankLevel));
  return limit;
}

int ExpManager::GetCurrentTankLimit() {
  return TankCapacity(GetTankLevel());
}

int ExpManager::CanGetTankExp() {
  return CollectableTankExp(GetExpTankTimeSpan(), GetTankGaugeLimit(-1));
}

int ExpManager::GetTankExp() {
  return TankExpAt(GetExpTankTimeSpan(), GetTankGaugeLimit(-1));
}
