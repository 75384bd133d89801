/*
 * Connects the mini-games to the rest of the app, by registering component types and by filling
 * the home's hooks with calls that open the dialogs.
 */
#include "features/games_components.h"

#include "engine/scene/registry.h"
#include "features/chancetime/chance_time_dialog.h"
#include "features/chancetime/chance_time_gauge.h"
#include "features/common/blink.h"
#include "features/highlow/high_low_dialog.h"
#include "features/roulette/login_roulette.h"
#include "home/home_hooks.h"

void RegisterGamesComponents(eng::ComponentRegistry& registry) {
  registry.Add<Blink>();
  registry.Add<LoginRoulette>();
  registry.Add<ChanceTimeGauge>();
  registry.Add<HighLowDialog>();
}

// Each assignment replaces what the hook held, so calling this again leaves the same result.
void InstallGamesHooks() {
  auto& hooks = HomeHooks::Get();
  hooks.showLoginRoulette = [](std::function<void()> onClose) {
    LoginRoulette::ShowLoginRoulette(std::move(onClose));
  };
  hooks.showChanceTimeConfirm = [] { ChanceTimeDialog::ShowConfirmDialog(); };
  hooks.createHighLow = [] { HighLowDialog::Open(); };
}
