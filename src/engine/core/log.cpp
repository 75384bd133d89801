/*
 * Sends each line to standard error and to the subscribed listeners through one hub for the whole
 * process. The mutex guards the list and the echo setting. It is released before listeners are
 * called, so a listener can log or subscribe without locking it twice.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

namespace {
struct Listener {
  LogListener fn;
  bool alive = true;
};
struct LogHub {
  std::mutex mutex;
  std::vector<std::shared_ptr<Listener>> listeners;
  bool echo = true;
};
LogHub& Hub() {
  static LogHub hub;
  return hub;
}

void Write(LogLevel level, std::string_view text) {
  // Indexed by LogLevel, so the order must match the enum.
  static constexpr const char* kLabel[] = {"info", "warning", "error", "complaint"};
  auto& hub = Hub();
  std::vector<std::shared_ptr<Listener>> copy;
  bool echo;
  {
    std::lock_guard lock(hub.mutex);
    // Dropping a token only clears `alive`; the entry itself goes here, at the next line logged.
    std::erase_if(hub.listeners, [](auto& l) { return !l->alive; });
    copy = hub.listeners;
    echo = hub.echo;
  }
  if (echo)
    std::fprintf(stderr, "[%s] %.*s\n", kLabel[static_cast<int>(level)],
                 static_cast<int>(text.size()), text.data());
  // The flag is read again because an earlier listener may have unsubscribed a later one.
  for (auto& l : copy)
    if (l->alive) l->fn(level, text);
}
}  // namespace

void LogInfo(std::string_view text) {
  Write(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
  Write(LogLevel::Error, text);
}
void Complain(std::string_view text) {
  Write(LogLevel::Complaint, text);
}

std::shared_ptr<void> SubscribeLog(LogListener listener) {
  auto l = std::make_shared<Listener>(Listener{std::move(listener)});
  {
    std::lock_guard lock(Hub().mutex);
    Hub().listeners.push_back(l);
  }
  return std::shared_ptr<void>(l.get(), [w = std::weak_ptr<Listener>(l)](void*) {
    if (auto s = w.lock()) s->alive = false;
  });
}

void SetLogEcho(bool echo) {
  std::lock_guard lock(Hub().mutex);
  Hub().echo = echo;
}

}  // namespace eng
