/*
 * Builds the running game from a HostConfig and takes it down again. Create makes the parts in
 * order of need: directories and lock, settings, journal, video, clock, sound and services, then
 * the engine on top of them and last the game's setup. All of them live in one Parts object, and
 * the engine is given raw pointers into it, so their owners have to outlive the engine.
 * SetBackground and Shutdown share the flags in Parts, which keep a pause or a quit from being
 * repeated.
 */
#include "app/host.h"

#include "desktop/window_images.h"

#include <malloc.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>

#include "app/settings.h"
#include "desktop/audio.h"
#include "desktop/clock.h"
#include "desktop/http.h"
#include "desktop/identity.h"
#include "desktop/instance_lock.h"
#include "desktop/journal.h"
#include "desktop/main_loop.h"
#include "desktop/preferences.h"
#include "desktop/sdl_video.h"
#include "desktop/services.h"
#include "desktop/text_input.h"
#include "desktop/window.h"
#include "engine/core/log.h"

#ifndef VELMORA_RESOURCES_DIR
#error "the build defines VELMORA_RESOURCES_DIR"
#endif

namespace app {
namespace {

// Next to the program (build/bin/../resources) when it is there, else where the build put them.
std::filesystem::path ResourcesDir(const std::filesystem::path& chosen) {
  // A folder chosen by option is taken as it is, even when it does not exist.
  if (!chosen.empty()) return chosen;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // For /opt/game/bin/velmora the two parent steps give /opt/game, so /opt/game/resources is
    // tried.
    auto beside = exe.parent_path().parent_path() / "resources";
    if (std::filesystem::is_directory(beside, ec)) return beside;
  }
  return VELMORA_RESOURCES_DIR;
}

// A directory that is already there is no error to create_directories, so a later start with the
// same data directory passes.
bool MakeDirs(const std::filesystem::path& dir, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!ec) return true;
  *error = "cannot create " + dir.string() + ": " + ec.message();
  return false;
}

}  // namespace

// Members are destroyed in reverse order of declaration. What the destructor does not reset by
// hand follows that order, so the lock is let go only after the journal is closed.
struct GameHost::Parts {
  HostConfig config;
  desk::InstanceLock lock;
  eng::JsonValue settings;
  // True once video has started, even if no window came of it; the destructor stops video by this
  // flag.
  bool sdlVideo = false;
  std::unique_ptr<desk::Window> window;
  desk::SdlImageDecoder images;
  std::unique_ptr<desk::Journal> journal;
  std::shared_ptr<void> logListener;
  std::unique_ptr<eng::Clock> clock;
  // Borrowed from `clock` under its concrete type; null when the clock is the real one.
  desk::VirtualClock* virtualClock = nullptr;
  std::unique_ptr<eng::AudioDevice> audio;
  std::unique_ptr<desk::CurlHttp> http;
  std::unique_ptr<desk::FilePreferences> preferences;
  std::unique_ptr<desk::DesktopServices> services;
  std::unique_ptr<eng::TextInputHost> textInput;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<GameContext> game;
  bool background = false;
  bool shutDown = false;
};

GameHost::GameHost() : p_(std::make_unique<Parts>()) {}

// This also runs for a host that Create gave up on half way, so parts may still be null. The
// engine goes first because its platform points at the services, sound, HTTP and graphics released
// below.
GameHost::~GameHost() {
  Shutdown();
  p_->engine.reset();
  // The listener holds a raw pointer to the journal, so it is dropped while the journal still
  // exists.
  p_->logListener.reset();
  p_->services.reset();
  p_->preferences.reset();
  p_->textInput.reset();
  // What the game embeds (its server) goes after the engine and the client that talk to it: a
  // connection the client still keeps open would hold the server's stop for its idle timeout.
  p_->http.reset();
  if (p_->game) p_->game->held.clear();
  p_->audio.reset();
  // A driver library may have come in after the context was made (a shader compiler at its first
  // use); it is pinned too before the context goes.
  if (p_->sdlVideo) desk::KeepGraphicsDriversLoaded();
  // The window belongs to SDL's video system and has to be gone before that is stopped.
  p_->window.reset();
  if (p_->sdlVideo) desk::StopVideo();
}

// An early return destroys the half-built host, which releases just the parts made so far. The
// status stays 1 until the last step, except for the 2 of bad settings.
std::unique_ptr<GameHost> GameHost::Create(const HostConfig& config, std::string* error,
                                           int* status) {
  // Pictures decode into buffers of many megabytes, on worker threads. With the C library's
  // sliding threshold such buffers come from the heap once the first is freed, and what they
  // leave stays resident; a fixed threshold maps each one and hands it back when it goes.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<GameHost> host(new GameHost());
  Parts& p = *host->p_;
  // Copied first, because `o` and later the game's context are taken from the host's own copy and
  // not from the caller's object.
  p.config = config;
  const AppOptions& o = p.config.options;
  *status = 1;

  const auto& dir = o.dataDir;
  for (auto sub : {"files", "cache", "server"})
    if (!MakeDirs(dir / sub, error)) return nullptr;
  // Taken before the journal and the preferences are opened, so a second process on the same
  // directory stops here without touching them.
  if (!p.lock.Acquire(dir, error)) return nullptr;

  const auto resources = ResourcesDir(o.resources);
  auto settings = LoadSettings(resources / "settings.toml", o.settings);
  if (!settings.ok) {
    *error = "settings: " + settings.error;
    *status = 2;
    return nullptr;
  }
  p.settings = std::move(settings.settings);

  p.journal = std::make_unique<desk::Journal>(dir / "journal.jsonl");
  p.journal->SetCapturing(config.driver);
  // Complaints are what a player would see as a defect; the driver's journal reports them.
  p.logListener =
      eng::SubscribeLog([journal = p.journal.get()](eng::LogLevel level, std::string_view text) {
        // The replace handler keeps dump from throwing on text that is not valid UTF-8; the
        // exception would otherwise surface in whatever code was logging.
        if (level == eng::LogLevel::Complaint)
          journal->Record(nlohmann::json{{"kind", "complaint"}, {"text", text}}.dump(
              -1, ' ', false, nlohmann::json::error_handler_t::replace));
      });

  int width = o.screenWidth ? o.screenWidth : 563;
  int height = o.screenHeight ? o.screenHeight : 1218;
  // A window run must get both video and a window or it fails. A driver with pixels tries for them
  // and goes on without, and a driver without pixels skips the block.
  if (!config.driver || config.pixels) {
    std::string why;
    if (!desk::StartVideo(config.driver, &why)) {
      if (!config.driver) {
        *error = why;
        return nullptr;
      }
      eng::LogWarning(why + "; screenshots are off");
    } else {
      p.sdlVideo = true;
      // A size given with --screen is kept, and the driver's size never depends on the desktop it
      // runs on.
      if (!config.driver && !o.screenWidth) desk::FitPortrait(width, height);
      p.window =
          desk::Window::Open({.width = width, .height = height, .visible = !config.driver}, &why);
      if (!p.window) {
        if (!config.driver) {
          *error = why;
          return nullptr;
        }
        eng::LogWarning("no offscreen drawing, screenshots are off: " + why);
      } else {
        desk::KeepGraphicsDriversLoaded();
        // The engine is told the size the window reports, which need not be the one asked for.
        width = p.window->width();
        height = p.window->height();
      }
    }
  }

  if (config.driver) {
    // Without --now the virtual clock starts at the present moment, so runs that must agree on the
    // time have to pass it.
    double start = o.now ? *o.now : desk::RealClock().WallTime();
    auto clock = std::make_unique<desk::VirtualClock>(start);
    p.virtualClock = clock.get();
    p.clock = std::move(clock);
  } else {
    p.clock = std::make_unique<desk::RealClock>();
  }
  // The driver's sound follows its virtual clock, so it is always the silent device.
  p.audio = desk::OpenAudio(p.journal.get(), config.driver);
  p.http = std::make_unique<desk::CurlHttp>();
  p.preferences = std::make_unique<desk::FilePreferences>(dir / "preferences.json");
  // The services take the journal and the clock by reference, so both must exist by now.
  p.services = std::make_unique<desk::DesktopServices>(
      *p.journal, *p.clock,
      desk::ServiceOptions{.launchPrograms = !config.driver,
                           .systemClipboard = !config.driver,
                           .pictureDir = dir / "pictures"});
  if (config.driver)
    p.textInput = std::make_unique<desk::NullTextInput>();
  else
    p.textInput = std::make_unique<desk::SdlTextInput>();

  eng::Platform platform;
  platform.clock = p.clock.get();
  platform.http = p.http.get();
  platform.audio = p.audio.get();
  platform.preferences = p.preferences.get();
  platform.services = p.services.get();
  platform.textInput = p.textInput.get();
  // Null when the driver runs without pixels or its offscreen window could not be opened.
  platform.graphics = p.window ? &p.window->graphics() : nullptr;
  platform.images = &p.images;
  platform.identity = desk::DesktopIdentity(o.debug);
  platform.folders = {.files = dir / "files",
                      .cache = dir / "cache",
                      .persistent = dir,
                      .resources = resources,
                      .streamingAssets = resources / "StreamingAssets"};
  // The driver takes --seed, 0 by default, so that a run can be repeated; a window run draws a new
  // seed each time.
  platform.seed = config.driver ? o.seed : std::random_device{}();
  platform.screenWidth = width;
  platform.screenHeight = height;
  p.engine = std::make_unique<eng::Engine>(std::move(platform));

  p.game = std::make_unique<GameContext>(
      GameContext{*p.engine, p.config.options, p.settings, config.driver, {}});
  if (config.beforeSetup) config.beforeSetup(*p.engine);
  // A named scene wins over bareStage, and bareStage over the full game.
  const bool ok = !o.scene.empty() ? SceneOnlySetup(*p.game, o.scene, error)
                  : o.bareStage    ? BareStageSetup(*p.game)
                                   : GameSetup(*p.game, error);
  if (!ok) return nullptr;
  *status = 0;
  return host;
}

eng::Engine& GameHost::engine() {
  return *p_->engine;
}
const HostConfig& GameHost::config() const {
  return p_->config;
}
desk::Journal& GameHost::journal() {
  return *p_->journal;
}
desk::CurlHttp& GameHost::http() {
  return *p_->http;
}
desk::DesktopServices& GameHost::services() {
  return *p_->services;
}
desk::FilePreferences& GameHost::preferences() {
  return *p_->preferences;
}
desk::VirtualClock* GameHost::virtualClock() {
  return p_->virtualClock;
}
desk::Window* GameHost::window() {
  return p_->window.get();
}
const eng::JsonValue& GameHost::settings() const {
  return p_->settings;
}

int GameHost::RunWindow() {
  // The cast holds because Create makes an SdlTextInput whenever `driver` is false. A driver host
  // must not come here, and it may have no window either.
  auto& text = static_cast<desk::SdlTextInput&>(*p_->textInput);
  desk::LoopHooks hooks{
      .poll = [this] { p_->services->Poll(); },
      .nextWake = [this] { return p_->services->NextNotificationTime(); },
      .flush = [this] { p_->preferences->Flush(); },
      .wallTime = [this] { return p_->clock->WallTime(); },
  };
  const int status = desk::RunWindowLoop(*p_->engine, *p_->window, text, hooks);
  // Keeps the Shutdown in the destructor from pausing and quitting the engine a second time.
  p_->shutDown = true;  // the loop went to the background and quit
  return status;
}

void GameHost::SetBackground(bool background) {
  // Repeated values are dropped, so the engine hears of changes only, and of nothing after the
  // quit.
  if (p_->shutDown || background == p_->background) return;
  p_->background = background;
  p_->engine->SetPaused(background);
  // Flushed after the pause, so that preferences the game writes in answer to it are saved too.
  if (background) p_->preferences->Flush();
}

void GameHost::Shutdown() {
  // Without an engine Create failed early, and the preferences used below may be missing as well.
  if (p_->shutDown || !p_->engine) return;
  // Has to come before `shutDown` is set, since SetBackground does nothing afterwards.
  SetBackground(true);
  p_->engine->Quit();
  // A second flush, for what was written while quitting; the one in SetBackground came too early
  // for that.
  p_->preferences->Flush();
  p_->shutDown = true;
}

}  // namespace app
