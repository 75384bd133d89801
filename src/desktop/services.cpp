/*
 * Carries out service calls by writing JSON records to the journal and, while launchPrograms is
 * on, by starting child processes. Launch keeps the pid of each started program in children_, and
 * Poll drops it once the program has ended. Scheduled notifications wait in pending_ until Poll
 * finds them due by clock_ and passes them to Show. Push messages go straight to the handler, or
 * queue in waitingPushes_ until one is set. These lists are changed without a lock, so the calls
 * have to come from one thread.
 */
#include "desktop/services.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/url.h"

// Handed to each child, so that a launched program sees the same display and session variables as
// the game.
extern char** environ;

namespace desk {
namespace {

using nlohmann::json;

// "#rrggbb" of a colour's channels.
std::string HexColor(const eng::Color& c) {
  // Clamping comes first so that a channel outside 0..1 still fills just two hex digits and the
  // text fits buf. For example 0.5 becomes 127.5, rounds to 128 and is written as 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

// By default dump throws on text that is not valid UTF-8; here the bad bytes are replaced, so a
// strange string cannot stop a record. Indent -1 keeps the result on one line.
std::string Dump(const json& j) {
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Only s is lowered, so the prefix has to be passed in lower case.
bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// Tries the program in each PATH directory in turn. Empty entries, which a shell reads as the
// current directory, are skipped.
bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view rest(path);
  while (!rest.empty()) {
    auto colon = rest.find(':');
    std::string dir(rest.substr(0, colon));
    if (!dir.empty() && access((dir + "/").append(program).c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return false;
}

}  // namespace

bool OpenableUrl(const std::string& url) {
  // Control characters and spaces have no place in an address and could confuse the opener.
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
    return false;
  // A bare scheme is refused: "mailto:" is seven characters, so something must follow it, and the
  // same goes for the web schemes below.
  if (StartsWithNoCase(url, "mailto:")) return url.size() > 7;
  for (std::string_view scheme : {"http://", "https://"})
    if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
  return false;
}

std::string MailtoUrl(const std::string& to, const std::string& subject, const std::string& body) {
  return "mailto:" + eng::EscapeUrlComponent(to) + "?subject=" + eng::EscapeUrlComponent(subject) +
         "&body=" + eng::EscapeUrlComponent(body);
}

// The journal and the clock are held by reference and must outlive this object.
DesktopServices::DesktopServices(Journal& journal, const eng::Clock& clock, ServiceOptions options)
    : journal_(journal), clock_(clock), options_(std::move(options)) {}

DesktopServices::~DesktopServices() {
  // WNOHANG reaps those that have already ended without making the game's exit wait for a browser
  // that is still open.
  for (pid_t pid : children_) waitpid(pid, nullptr, WNOHANG);
}

// Needs at least the program name in argv. The pointers in args refer to argv's own strings, which
// stay alive until the spawn call returns; the null at the end marks the end of the list. Each
// argument reaches the program as it is, so quotes or semicolons in it have no special meaning
// here.
void DesktopServices::Launch(const std::vector<std::string>& argv) {
  if (!options_.launchPrograms) return;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0)
    children_.push_back(pid);
  else
    eng::LogWarning("cannot start " + argv[0]);
}

void DesktopServices::OpenUrl(const std::string& url) {
  // OpenableUrl also accepts mailto, which has its own way out through OpenMail, so it is ruled
  // out here. A refused address is still recorded, marked as refused.
  const bool ok = OpenableUrl(url) && !StartsWithNoCase(url, "mailto:");
  json e{{"kind", "url"}, {"url", url}};
  if (!ok) e["refused"] = true;
  journal_.Record(Dump(e));
  if (!ok) {
    eng::LogWarning("not opening " + url + ": only http and https addresses are opened");
    return;
  }
  Launch({"xdg-open", url});
}

void DesktopServices::OpenMail(const std::string& to, const std::string& subject,
                               const std::string& body) {
  // Recorded before Launch, which returns at once when launchPrograms is off, so the record does
  // not depend on a program starting.
  journal_.Record(Dump({{"kind", "mail"}, {"to", to}, {"subject", subject}, {"body", body}}));
  Launch({"xdg-open", MailtoUrl(to, subject, body)});
}

void DesktopServices::Share(const std::string& text, const std::filesystem::path& picture) {
  SetClipboard(text);
  json e{{"kind", "share"}, {"text", text}};
  if (!picture.empty()) {
    std::error_code ec;
    // This result is not checked by itself: copy_file sets ec anew, and it fails too if the
    // directory could not be made.
    std::filesystem::create_directories(options_.pictureDir, ec);
    // Whole seconds alone would let two shares in one second overwrite each other, so a counter
    // follows: at 1000.7 the first two names of a run end in 1000-1.png and 1000-2.png.
    auto kept = options_.pictureDir /
                ("velmora-" + std::to_string(static_cast<long long>(clock_.WallTime())) + "-" +
                 std::to_string(++sharedPictures_) + ".png");
    std::filesystem::copy_file(picture, kept, std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (ec) {
      eng::LogWarning("shared picture not kept: " + ec.message());
    } else {
      e["picture"] = kept.string();
      eng::LogInfo("shared picture kept as " + kept.string());
    }
  }
  journal_.Record(Dump(e));
}

void DesktopServices::SetClipboard(const std::string& text) {
  // Kept in memory even when the system clipboard is used, as Clipboard falls back to it when
  // SDL's video is not running or reports no text.
  clipboard_ = text;
  if (options_.systemClipboard && SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string DesktopServices::Clipboard() const {
  if (options_.systemClipboard && SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
    // SDL hands over a buffer that the caller must release with SDL_free, hence the copy into a
    // string first.
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
  }
  return clipboard_;
}

void DesktopServices::Vibrate() {
  journal_.Record(Dump({{"kind", "vibration"}}));
}

void DesktopServices::ScheduleNotification(const eng::LocalNotification& n) {
  // A new notification with the id of a pending one replaces it, as on a phone.
  std::erase_if(pending_, [&](auto& p) { return p.id == n.id; });
  pending_.push_back(n);
  journal_.Record(Dump({{"kind", "notification"},
                        {"id", n.id},
                        {"channel", n.channel},
                        {"title", n.title},
                        {"text", n.text},
                        {"at", n.fireAtWallTime},
                        {"small_icon", n.smallIcon},
                        {"large_icon", n.largeIcon},
                        {"number", n.number},
                        {"color", HexColor(n.color)}}));
}

void DesktopServices::CancelAllNotifications() {
  pending_.clear();
  journal_.Record(Dump({{"kind", "notifications_cancelled"}}));
}

void DesktopServices::RegisterNotificationChannel(const eng::NotificationChannel& channel) {
  channels_[channel.id] = channel;
}

void DesktopServices::Track(const std::string& service, const std::string& event,
                            const std::string& paramsJson) {
  // Parsing with exceptions off yields a discarded value for bad JSON; the raw text is then kept
  // as a plain string, so the event is not lost.
  json params = json::parse(paramsJson, nullptr, false);
  if (params.is_discarded()) params = paramsJson;
  json e{{"kind", "analytics"}, {"service", service}, {"event", event}, {"params", params}};
  journal_.Record(Dump(e));
  // The same object serves for the local line, which has no kind but carries the time.
  e.erase("kind");
  e["at"] = clock_.WallTime();
  journal_.WriteLocal(Dump(e));
}

void DesktopServices::OnPushMessage(std::function<void(const std::string&)> handler) {
  pushHandler_ = std::move(handler);
  if (!pushHandler_) return;
  // The queue is moved out before the handler runs, so a message delivered from inside the handler
  // cannot change the list being walked. Messages are handed over in the order they arrived.
  // Passing an empty handler leaves the queue alone, and new messages collect again.
  auto waiting = std::move(waitingPushes_);
  waitingPushes_.clear();
  for (auto& m : waiting) pushHandler_(m);
}

void DesktopServices::DeliverPush(const std::string& dataJson) {
  // The journal line holds parsed JSON where possible and the plain text otherwise, while the
  // handler gets the text as it came.
  journal_.WriteLocal(Dump(
      {{"service", "push"},
       {"event", "received"},
       {"params", json::parse(dataJson, nullptr, false).is_discarded() ? json(dataJson)
                                                                       : json::parse(dataJson)},
       {"at", clock_.WallTime()}}));
  if (pushHandler_)
    pushHandler_(dataJson);
  else
    waitingPushes_.push_back(dataJson);
}

double DesktopServices::NextNotificationTime() const {
  // Negative means nothing found yet, so the first entry is taken whatever its time: with 50 and
  // 20 pending, next goes from -1 to 50 to 20.
  double next = -1;
  for (auto& n : pending_)
    if (next < 0 || n.fireAtWallTime < next) next = n.fireAtWallTime;
  return next;
}

void DesktopServices::Show(const eng::LocalNotification& n) {
  eng::LogInfo("notification: " + n.title + " / " + n.text);
  if (!options_.launchPrograms) return;
  // PATH is searched once, for the first notification that gets this far, and the answer holds for
  // the rest of the process.
  static const bool haveNotifier = OnPath("notify-send");
  // The "--" ends the options, so a title that begins with a dash is still taken as text.
  if (haveNotifier) Launch({"notify-send", "--app-name=Velmora", "--", n.title, n.text});
}

void DesktopServices::Poll() {
  const double now = clock_.WallTime();
  // Due entries are collected first and shown after the erase, so pending_ is already settled when
  // Show runs. A time equal to now counts as due.
  std::vector<eng::LocalNotification> due;
  std::erase_if(pending_, [&](auto& n) {
    if (n.fireAtWallTime > now) return false;
    due.push_back(n);
    return true;
  });
  for (auto& n : due) Show(n);
  // waitpid gives 0 while the child runs, its pid once it has ended and -1 when there is nothing
  // to wait for; the last two both drop the entry.
  std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace desk
