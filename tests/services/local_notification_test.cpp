// A local notification as the phone receives it: on its channel, with the game's two icons, the
// number 1 and the game's green, due when the game clock would show its time.
#include <gtest/gtest.h>

#include "screens_shell_game.h"
#include "services/notifications/mobile_notification_manager.h"

TEST(LocalNotificationTest, ANotificationCarriesTheGamesIconsNumberAndColour) {
  ShellGame shell;
  auto& game = shell.game;
  game.Journal();
  MobileNotificationManager::RegisterChannel();
  const DateTime now = DateTimeServer::GetNowTime();
  MobileNotificationManager::SendAndroid("ヨリン", "教育が終わりましたよ。", now.AddDays(0, 2),
                                         MobileNotificationManager::Channel::ExpTank);
  const auto sent = game.Journal("notification");
  ASSERT_EQ(sent.size(), 1u);
  const eng::JsonValue& n = sent[0];
  EXPECT_EQ(n["channel"].ToString(), "ExpTank");
  EXPECT_EQ(n["title"].ToString(), "ヨリン");
  EXPECT_EQ(n["small_icon"].ToString(), "icon_0");
  EXPECT_EQ(n["large_icon"].ToString(), "icon_1");
  EXPECT_EQ(n["number"].ToInt(), 1);
  EXPECT_EQ(n["color"].ToString(), "#26c73c");
}
