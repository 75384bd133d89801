// The adapter to the platform's local notifications: the game's two channels, a notification
// posted for a time on one of them, and cancelling them all. It decides nothing; the home screen's
// schedule says when and what. No object of it is ever made.
#pragma once

#include <string>

#include "engine/core/enum.h"
#include "storage/clock/date_time.h"

class MobileNotificationManager {
 public:
  enum class Channel { Regular = 0, ExpTank = 1 };

  // "Regular" first, then "ExpTank"; the same again at every start of the title scene.
  static void RegisterChannel();
  // `dateTime` is on the game clock; the notification fires when the game clock would show it.
  static void SendAndroid(const std::string& title, const std::string& text,
                          const DateTime& dateTime, Channel channel);
  static void SendiOS(const std::string&, const std::string&, const DateTime&) {}
  // Every notification of the game, shown or still scheduled.
  static void CancelAll();
};

ENG_ENUM(MobileNotificationManager::Channel, Regular, ExpTank)
