// Who and where the game is: identity, folders, clocks, randomness and the phone services that
// the desktop host stands in for. Each service is small so a host can fake any of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace eng {

struct Identity {
  std::string packageId;    // "com.example.velmora"
  std::string version;      // "1.0.0"
  std::string company;      // "Vekk"
  std::string product;      // "Velmora"
  std::string deviceModel;  // e.g. "Desktop"
  std::string osName;       // e.g. "Linux 6.1"
  std::string systemLanguage = "Japanese";
  bool developmentBuild = false;
};

struct Folders {
  std::filesystem::path files;       // private files: save files
  std::filesystem::path cache;       // downloaded cache files
  std::filesystem::path persistent;  // the engine's persistent data directory
  std::filesystem::path resources;   // built read-only resources (the data path)
  std::filesystem::path streamingAssets;
};

// Monotonic time of the host, in seconds; the driver's is virtual.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;
  // Wall-clock time as seconds since 1970 (UTC); the driver's follows its virtual time.
  virtual double WallTime() const = 0;
};

// A channel that notifications are posted on; the phone shows its name and description in its
// settings. Importance 4 is the phone's high level.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 4;
};

struct LocalNotification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  double fireAtWallTime = 0;  // seconds since 1970, UTC
  // How the phone draws it: its two icons, the number on it and its accent colour.
  std::string smallIcon;
  std::string largeIcon;
  int number = 1;
  Color color{1, 1, 1, 1};
};

// What a phone offers beyond the screen. The desktop host records each call in its journal.
class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void OpenMail(const std::string& to, const std::string& subject,
                        const std::string& body) = 0;
  // Text to the clipboard, the picture (a PNG file) kept; the player is told by the game.
  virtual void Share(const std::string& text, const std::filesystem::path& picture) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual std::string Clipboard() const = 0;
  virtual void Vibrate() = 0;
  virtual void ScheduleNotification(const LocalNotification& n) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
  // Analytics, tracker and push: a bounded local journal; nothing leaves the machine.
  virtual void Track(const std::string& service, const std::string& event,
                     const std::string& paramsJson) = 0;
  // Push messages, each its data object as JSON text. One handler; messages that arrive before
  // it is set wait for it, as a phone hands the message that started the app.
  virtual void OnPushMessage(std::function<void(const std::string& dataJson)> handler) = 0;
};

}  // namespace eng
