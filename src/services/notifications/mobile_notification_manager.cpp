#include "services/notifications/mobile_notification_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "framework/common/colors.h"
#include "framework/common/constant.h"
#include "storage/clock/date_time_server.h"

namespace {

eng::DeviceServices* Services() {
  return eng::Engine::Current().platform().services;
}

// Ids stay unique for the whole run so that a later post never replaces an earlier one.
struct NotificationIds {
  int next = 1;
};

}  // namespace

void MobileNotificationManager::RegisterChannel() {
  auto* s = Services();
  if (!s) return;
  // Both at high importance, without badge, lights or vibration.
  s->RegisterNotificationChannel({std::string(eng::EnumName(Channel::Regular)),
                                  Constant::MobileNotificationRegularChannelTitle,
                                  Constant::MobileNotificationRegularChannelDescription, 4});
  s->RegisterNotificationChannel({std::string(eng::EnumName(Channel::ExpTank)),
                                  Constant::MobileNotificationExpTankChannelTitle,
                                  Constant::MobileNotificationExpTankChannelDescription, 4});
}

void MobileNotificationManager::SendAndroid(const std::string& title, const std::string& text,
                                            const DateTime& dateTime, Channel channel) {
  eng::LogInfo("Send時間:" + dateTime.ToText());
  auto& engine = eng::Engine::Current();
  auto* s = engine.platform().services;
  if (!s) return;
  // The game clock is the server's, not the device's: fire after the same span of real time.
  const double fromNow = dateTime.ToSeconds() - DateTimeServer::GetNowTime().ToSeconds();
  eng::LocalNotification n;
  n.id = engine.Global<NotificationIds>().next++;
  n.channel = std::string(eng::EnumName(channel));
  n.title = title;
  n.text = text;
  n.fireAtWallTime = engine.platform().clock ? engine.platform().clock->WallTime() + fromNow : 0;
  n.smallIcon = "icon_0";
  n.largeIcon = "icon_1";
  n.number = 1;
  n.color = Colors::MobileNotification;
  s->ScheduleNotification(n);
}

void MobileNotificationManager::CancelAll() {
  if (auto* s = Services()) s->CancelAllNotifications();
}
