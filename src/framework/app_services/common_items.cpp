// The item counters that mirror the backend client's ledger, the rule for debug features, the
// network check and the developer stopwatch.
#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/scene/singleton.h"
#include "framework/app_services/common_manager.h"
#include "framework/framework_hooks.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"

namespace {

constexpr int kServerNone = 0, kServerProduction = 1, kServerTest = 2, kServerLocalhost = 3;
constexpr int kUserDebugMode = 3;
constexpr const char* kDebugModeTestServer = "debugModeTestServer";

// Until the backend client is wired in, the counts live in memory for the run.
struct MemoryLedger {
  std::map<Zarn::Item, int> counts;
};

// The hook's count wins when one is set. Otherwise the in-memory map answers, and an item it has
// not seen yet starts at 0.
int LedgerCount(Zarn::Item item) {
  if (auto& get = FrameworkUpcalls::Get().getItemCount) return get(item);
  return eng::Engine::Current().Global<MemoryLedger>().counts[item];
}

struct Stopwatch {
  std::chrono::steady_clock::time_point start;
  long long lapMark = 0;
  bool running = false;
  // Reads 0 while the watch is stopped, so a lap without a start logs 0 ms instead of a time
  // measured from an unset start point.
  long long Elapsed() const {
    if (!running) return 0;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
  }
};

}  // namespace

// The empty counter map marks an instance that hasn't been set up yet. A new instance therefore
// fills its counters from the ledger on first use, whoever asks first.
CommonManager& CommonManager::Instance() {
  auto& m = eng::Singleton<CommonManager>::Instance(/*persistent=*/false);
  if (m._dicItemCount.empty()) m.Initialized();
  return m;
}

// Makes one counter for each item except None. That gap is what makes ItemCountProperty return
// null for None, and the add and minus calls refuse it.
void CommonManager::Initialized() {
  for (auto& [item, name] : eng::EnumEntries<Zarn::Item>()) {
    if (item == Zarn::Item::None) continue;
    _dicItemCount[item] = std::make_unique<eng::ObservableValue<int>>(LedgerCount(item));
  }
}

// The pointer belongs to the current instance, so don't keep it beyond that instance's life; ask
// again instead.
eng::ObservableValue<int>* CommonManager::ItemCountProperty(Zarn::Item item) {
  auto& counters = Instance()._dicItemCount;
  auto it = counters.find(item);
  return it == counters.end() ? nullptr : it->second.get();
}

// Writes to the ledger first and then copies the resulting count to the counter. With sync false
// the counter keeps its old value until a later synced change or a new instance reads the ledger.
void CommonManager::AddItemCount(Zarn::Item item, int addCount, bool sync) {
  auto* counter = ItemCountProperty(item);
  if (!counter) {
    eng::LogWarning("数えられないアイテムです");
    return;
  }
  if (auto& add = FrameworkUpcalls::Get().addItemCount)
    add(item, addCount);
  else
    eng::Engine::Current().Global<MemoryLedger>().counts[item] += addCount;
  AudioManager::Instance().PlaySEOneShot(SoundKeys::SE_UI_ITEM_GET);
  if (sync) counter->SetValue(LedgerCount(item));
}

void CommonManager::MinusItemCount(Zarn::Item item, int minusCount, bool sync) {
  auto* counter = ItemCountProperty(item);
  if (!counter) {
    eng::LogWarning("数えられないアイテムです");
    return;
  }
  // The use is reported before the count is lowered, and whether or not the in-memory ledger can
  // cover it.
  if (auto& send = FrameworkUpcalls::Get().sendItemUse) send(item, minusCount);
  if (auto& minus = FrameworkUpcalls::Get().minusItemCount) {
    minus(item, minusCount);
  } else {
    int& held = eng::Engine::Current().Global<MemoryLedger>().counts[item];
    // The in-memory count never drops below zero through this call: with 3 held, taking 5 leaves
    // 3, while taking 2 leaves 1.
    if (held >= minusCount) held -= minusCount;
  }
  if (sync) counter->SetValue(LedgerCount(item));
}

// The order of the tests decides the result. No server kind, or a development build, turns debug
// on at once; after that, production looks at the user's state and the test and localhost servers
// look at the stored switch.
bool CommonManager::IsDebugBuild() {
  auto& up = FrameworkUpcalls::Get();
  const int kind = up.serverKind ? up.serverKind() : kServerNone;
  if (kind == kServerNone) return true;
  if (eng::Engine::Current().platform().identity.developmentBuild) return true;
  if (kind == kServerProduction)
    return up.clientUserState && up.clientUserState() == kUserDebugMode;
  if (kind == kServerTest || kind == kServerLocalhost) return IsTestServerBuildDebugMode();
  return false;
}

bool CommonManager::IsZarnProductionServer() {
  auto& up = FrameworkUpcalls::Get();
  return up.serverKind && up.serverKind() == kServerProduction;
}

// Production is ruled out before the preference is read, so a switch left on from a test server
// has no effect there. Only the stored text "1" counts as on.
bool CommonManager::IsTestServerBuildDebugMode() {
  if (IsZarnProductionServer()) return false;
  auto* prefs = eng::Engine::Current().platform().preferences;
  if (!prefs) return false;
  auto value = prefs->Get(kDebugModeTestServer);
  return value && *value == "1";
}

void CommonManager::SwitchTestServerBuildDebugMode() {
  auto* prefs = eng::Engine::Current().platform().preferences;
  if (!prefs) return;
  prefs->Set(kDebugModeTestServer, IsTestServerBuildDebugMode() ? "0" : "1");
  // Flushed at once so that the switch doesn't wait for some later write of the preferences.
  prefs->Flush();
}

bool CommonManager::IsNetworkConnecting() {
  auto* http = eng::Engine::Current().platform().http;
  return http && http->Reachable();
}

void CommonManager::StartWatch() {
  auto& w = eng::Engine::Current().Global<Stopwatch>();
  w.start = std::chrono::steady_clock::now();
  w.lapMark = 0;
  w.running = true;
}

// Logs the time since the previous lap, not since the start: laps taken at 120 ms and 200 ms log
// 120 and 80.
void CommonManager::LapTime(const std::string& label) {
  auto& w = eng::Engine::Current().Global<Stopwatch>();
  const long long now = w.Elapsed();
  eng::LogInfo("Lap-" + label + ":" + std::to_string(now - w.lapMark) + "ms");
  w.lapMark = now;
}

void CommonManager::StopWatch() {
  auto& w = eng::Engine::Current().Global<Stopwatch>();
  // The elapsed time must be read before running is cleared, since Elapsed gives 0 for a stopped
  // watch.
  const long long elapsed = w.Elapsed();
  w.running = false;
  w.lapMark = 0;
  eng::LogInfo("Time:" + std::to_string(elapsed) + "ms");
}
