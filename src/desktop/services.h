// The desktop's stand-ins for a phone's services. Links and mail go to the system's browser and
// mail program (xdg-open, never a shell), a share puts the text on the clipboard and keeps the
// picture as a file, local notifications become desktop notifications at their time, and
// analytics land in the local journal. Every call is recorded in the journal.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desktop/journal.h"
#include "engine/platform/device.h"

namespace desk {

struct ServiceOptions {
  // Off in the driver: links, mail and notifications are only recorded.
  bool launchPrograms = true;
  // Off in the driver and without a window: the clipboard is kept in memory.
  bool systemClipboard = true;
  std::filesystem::path pictureDir;  // where shared pictures are kept
};

// True for the addresses the game may hand to the system: http, https and mailto.
bool OpenableUrl(const std::string& url);
// "mailto:" with the subject and body escaped for a URL.
std::string MailtoUrl(const std::string& to, const std::string& subject, const std::string& body);

class DesktopServices final : public eng::DeviceServices {
 public:
  DesktopServices(Journal& journal, const eng::Clock& clock, ServiceOptions options);
  ~DesktopServices() override;

  void OpenUrl(const std::string& url) override;
  void OpenMail(const std::string& to, const std::string& subject,
                const std::string& body) override;
  void Share(const std::string& text, const std::filesystem::path& picture) override;
  void SetClipboard(const std::string& text) override;
  std::string Clipboard() const override;
  void Vibrate() override;
  void ScheduleNotification(const eng::LocalNotification& n) override;
  void CancelAllNotifications() override;
  void RegisterNotificationChannel(const eng::NotificationChannel& channel) override;
  void Track(const std::string& service, const std::string& event,
             const std::string& paramsJson) override;
  void OnPushMessage(std::function<void(const std::string& dataJson)> handler) override;
  // A push message arriving (the driver's "push").
  void DeliverPush(const std::string& dataJson);

  // Shows the notifications that are due and reaps finished programs it launched; once a frame, and
  // while minimised whenever the next one falls due.
  void Poll();
  // Wall-clock time of the next pending notification, or a negative number.
  double NextNotificationTime() const;
  const std::vector<eng::LocalNotification>& pending() const { return pending_; }

 private:
  void Launch(const std::vector<std::string>& argv);
  void Show(const eng::LocalNotification& n);

  Journal& journal_;
  const eng::Clock& clock_;
  ServiceOptions options_;
  std::string clipboard_;
  std::vector<eng::LocalNotification> pending_;
  std::map<std::string, eng::NotificationChannel> channels_;
  std::vector<pid_t> children_;
  std::function<void(const std::string&)> pushHandler_;
  std::vector<std::string> waitingPushes_;
  int sharedPictures_ = 0;
};

}  // namespace desk
