/*
 * Keeps both hook objects as globals of the current engine, so they belong to that engine, and
 * logs a warning when no introduction has been set.
 */
#include "home/screen/home_extensions.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "home/screen/home_parts.h"

HomeExtensions& HomeExtensions::Get() {
  return eng::Engine::Current().Global<HomeExtensions>();
}

void HomeExtensions::StartYorinRoomTutorial(bool isInterruption) {
  if (auto& f = Get().startYorinRoomTutorial) return f(isInterruption);
  eng::LogWarning("部屋の案内がありません");
}

HomeTutorialFactory& HomeTutorialFactory::Get() {
  return eng::Engine::Current().Global<HomeTutorialFactory>();
}
