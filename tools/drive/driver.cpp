/*
 * Runs the game frame by frame on a virtual clock and lets a caller steer it by C++ calls or JSON
 * requests. Handle checks a request's arguments and then calls the same public methods. Game time
 * passes through Frame, except in Background, which moves the clock without running the game.
 * Input is handed to the engine before the frame that carries it, and Frame waits for transfers,
 * saves and picture decodes, so that results do not depend on the machine's speed. Once Quit has
 * run, Step does nothing and Handle answers with errors.
 */
#include "drive/driver.h"

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "desktop/clock.h"
#include "desktop/http.h"
#include "desktop/journal.h"
#include "desktop/services.h"
#include "drive/screenshot.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/singleton.h"
#include "engine/ui/event_system.h"
#include "storage/save/save_manager.h"

namespace drive {
namespace {

using json = nlohmann::ordered_json;

// The longest a single request may run the game, so that a typo cannot hang a test for days.
constexpr double kLongestStep = 24 * 3600;

// Bytes that are not valid UTF-8 are replaced, where the default handler would throw; the indent
// of -1 keeps the answer on one line.
std::string Dump(const json& j) {
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Error(const std::string& why) {
  return Dump({{"ok", false}, {"error", why}});
}

// A request's field, with the reason when it is missing or of the wrong kind.
struct Fields {
  // Held by reference, so the request must outlive this struct, as it does in Handle.
  const json& request;
  std::string error;

  // When an optional key is missing this returns true and leaves *out as the caller set it, which
  // is how Seconds keeps its fallback.
  bool Number(const char* key, double* out, bool required = true) {
    auto it = request.find(key);
    if (it == request.end()) {
      if (required) error = std::string("'") + key + "' is missing";
      return !required;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
      error = std::string("'") + key + "' must be a number";
      return false;
    }
    *out = it->get<double>();
    return true;
  }
  bool Point(const char* key, float* x, float* y) {
    auto it = request.find(key);
    if (it == request.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number()) {
      error = std::string("'") + key + "' must be [x, y]";
      return false;
    }
    *x = (*it)[0].get<float>();
    *y = (*it)[1].get<float>();
    return true;
  }
  bool Seconds(double* out, double fallback) {
    *out = fallback;
    if (!Number("seconds", out, false)) return false;
    // Both ends are allowed: 0 and 86400 pass, -1 and 86401 do not.
    if (*out < 0 || *out > kLongestStep) {
      error = "'seconds' must be between 0 and 86400";
      return false;
    }
    return true;
  }
};

}  // namespace

std::unique_ptr<Driver> Driver::Create(app::HostConfig config, std::string* error, int* status) {
  config.driver = true;
  auto host = app::GameHost::Create(config, error, status);
  if (!host) return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<Driver>(new Driver(std::move(host)));
}

Driver::~Driver() {
  Quit();
}

void Driver::Frame() {
  // An answer always arrives in the next frame: no frame begins while a transfer is in flight.
  auto& http = host_->http();
  while (http.InFlight()) http.Wait(100);
  // The clock moves by the same amount the engine is told below, which keeps the date and the
  // frame time in step.
  host_->virtualClock()->Advance(kFrame);
  // The timing covers the engine's frame and the services; the waits for transfers, saves and
  // decodes lie outside it and do not count as frame cost.
  timing_.Begin(engine());
  engine().Frame(kFrame);
  host_->services().Poll();
  timing_.End(engine());
  // The game writes its saves in the background; a request's answer, and the next frame, come
  // once the files are whole, as they do for a transfer in flight.
  if (auto* saves = eng::Singleton<SaveManager>::Find()) saves->WaitForWrites();
  // Pictures decode on workers while frames go on; the driver's frames take no real time, so it
  // lets them finish here, and a run is the same on a fast machine and a loaded one.
  engine().assets().FinishDecodes();
}

void Driver::Step(double seconds) {
  // Rounded to the nearest whole frame: 0.3 seconds are 18 frames, while 0.005 seconds are 0.3 of
  // a frame and run none.
  const long frames = std::lround(seconds / kFrame);
  for (long i = 0; i < frames && !quit_; ++i) Frame();
}

void Driver::Tap(float x, float y) {
  // Press and release get a frame each, so the game sees the pointer held down in between; a tap
  // takes 1/30 second of game time.
  engine().Input(eng::PointerDown{x, y});
  timing_.Mark("down");
  Frame();
  engine().Input(eng::PointerUp{x, y});
  timing_.Mark("up");
  Frame();
}

void Driver::Drag(float x0, float y0, float x1, float y1, double seconds) {
  engine().Input(eng::PointerDown{x0, y0});
  Frame();
  // At least one move is made, so a drag of 0 seconds still reaches its end. With the frames for
  // press and release, a drag of 0.3 seconds runs 20 frames.
  const long frames = std::max(1L, std::lround(seconds / kFrame));
  for (long i = 1; i <= frames; ++i) {
    // Counting from 1 skips the point already pressed and makes t exactly 1 at the end. From x 0
    // to 180 in 18 frames the moves go to 10, 20 and so on up to 180.
    const float t = static_cast<float>(i) / frames;
    engine().Input(eng::PointerMove{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t});
    Frame();
  }
  engine().Input(eng::PointerUp{x1, y1});
  Frame();
}

bool Driver::Type(const std::string& text, std::string* error) {
  // Text goes to the field that was tapped last, so a tap must come first; if that field has since
  // been hidden, the call fails without running a frame.
  eng::Object* field = engine().events().lastTextField();
  if (!field || !field->activeInHierarchy()) {
    *error = "no input field has been tapped";
    return false;
  }
  engine().Input(eng::ReplaceText{text});
  Frame();
  return true;
}

// The whole absence is one jump of the clock with no frames in between; the game first runs again
// in the next Frame.
void Driver::Background(double seconds) {
  timing_.Note("background");
  host_->SetBackground(true);
  host_->virtualClock()->Advance(seconds);
  // Notifications fall due while the game sleeps, as they would on the phone.
  host_->services().Poll();
  host_->SetBackground(false);
}

void Driver::SetNetwork(bool up) {
  host_->http().SetReachable(up);
}

void Driver::Push(const std::string& dataJson) {
  host_->services().DeliverPush(dataJson);
}

std::string Driver::SceneName() {
  return engine().scenes().active().name();
}

std::vector<LookObject> Driver::Look(bool all) {
  return LookAt(engine(), all);
}

bool Driver::Screenshot(const std::string& path, ScreenshotResult* result, std::string* error) {
  if (!host_->window()) {
    *error = "screenshots need an offscreen display (SDL_VIDEODRIVER=offscreen with EGL)";
    return false;
  }
  // Only the drawing is measured; reading the picture back and writing the file come after. No
  // frame runs, so the virtual time stands still.
  const auto start = std::chrono::steady_clock::now();
  engine().Draw(/*force=*/true);
  result->drawMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  result->drawCalls = engine().drawCalls();
  return WriteScreenshot(*host_->window(), path, error);
}

std::vector<std::string> Driver::Journal() {
  return host_->journal().Take();
}

void Driver::Quit() {
  if (quit_) return;
  // Set before the shutdown, so that a second call, such as the destructor's after an explicit
  // quit, returns at once.
  quit_ = true;
  host_->Shutdown();
}

std::string Driver::Handle(std::string_view line) {
  // Without exceptions a line that does not parse gives a discarded value; "[1]" does parse and is
  // refused by the next check instead.
  json request = json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (request.is_discarded()) return Error("not a JSON object");
  if (!request.is_object()) return Error("a request is a JSON object");
  auto what = request.find("do");
  if (what == request.end() || !what->is_string()) return Error("'do' names the request");
  if (quit_) return Error("the game has quit");
  const std::string verb = what->get<std::string>();
  Fields f{request, {}};
  json answer{{"ok", true}};

  if (verb == "step") {
    double seconds = 0;
    if (!f.Seconds(&seconds, kFrame)) return Error(f.error);
    Step(seconds);
  } else if (verb == "tap") {
    double x = 0, y = 0;
    if (!f.Number("x", &x) || !f.Number("y", &y)) return Error(f.error);
    Tap(static_cast<float>(x), static_cast<float>(y));
  } else if (verb == "drag") {
    float x0, y0, x1, y1;
    double seconds = 0;
    if (!f.Point("from", &x0, &y0) || !f.Point("to", &x1, &y1) || !f.Seconds(&seconds, 0.3))
      return Error(f.error);
    Drag(x0, y0, x1, y1, seconds);
  } else if (verb == "type") {
    auto text = request.find("text");
    if (text == request.end() || !text->is_string()) return Error("'text' must be a string");
    std::string why;
    if (!Type(text->get<std::string>(), &why)) return Error(why);
  } else if (verb == "background") {
    double seconds = 0;
    // Number rather than Seconds, because the limit on a step is there for the frames it runs and
    // an absence runs none: three days, 259200 seconds, are allowed here.
    if (!f.Number("seconds", &seconds)) return Error(f.error);
    if (seconds < 0) return Error("'seconds' must not be negative");
    Background(seconds);
  } else if (verb == "network") {
    auto up = request.find("up");
    if (up == request.end() || !up->is_boolean()) return Error("'up' must be true or false");
    SetNetwork(up->get<bool>());
  } else if (verb == "push") {
    auto data = request.find("data");
    if (data == request.end() || !data->is_object()) return Error("'data' must be an object");
    Push(Dump(*data));
  } else if (verb == "look") {
    auto all = request.find("all");
    if (all != request.end() && !all->is_boolean()) return Error("'all' must be true or false");
    answer["scene"] = SceneName();
    json objects = json::array();
    // LookJson returns text, so it is parsed again to nest as an object in the answer and not as a
    // quoted string.
    for (auto& o : Look(all != request.end() && all->get<bool>()))
      objects.push_back(json::parse(LookJson(o)));
    answer["objects"] = std::move(objects);
  } else if (verb == "screenshot") {
    auto path = request.find("path");
    if (path == request.end() || !path->is_string() || path->get<std::string>().empty())
      return Error("'path' must name a file");
    ScreenshotResult r;
    std::string why;
    if (!Screenshot(path->get<std::string>(), &r, &why)) return Error(why);
    answer["draw_calls"] = r.drawCalls;
    answer["draw_ms"] = r.drawMs;
  } else if (verb == "journal") {
    json events = json::array();
    for (auto& e : Journal()) events.push_back(json::parse(e, nullptr, false));
    answer["events"] = std::move(events);
  } else if (verb == "quit") {
    // This request is still answered with ok; the ones after it are refused.
    Quit();
  } else {
    return Error("unknown request '" + verb + "'");
  }
  return Dump(answer);
}

}  // namespace drive
