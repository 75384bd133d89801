// What the room piece of the home screen adds to it: the EXP tank's introduction, which an
// episode's end or its replay starts (`isInterruption` for a replay). Filled in by the room piece
// when it wakes; until then the introduction is skipped with a log line.
#pragma once

#include <functional>

struct HomeExtensions {
  std::function<void(bool isInterruption)> startYorinRoomTutorial;

  static HomeExtensions& Get();
  static void StartYorinRoomTutorial(bool isInterruption);
};
