/*
 * Connects the debug panel's child buttons by name to handlers that change EXP, quests and events
 * through the same managers the game uses. The EXP buttons take two routes: one publishes at once,
 * the others store first and publish when a particle effect finishes. The balloon label is redrawn
 * on each ZarnManager update while the screen is active.
 */
#include "home/screen/home_debug_panel.h"

#include <cmath>
#include <string>

#include "backend/client/zarn_manager.h"
#include "engine/core/format.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/app_services/common_manager.h"
#include "framework/framework_hooks.h"
#include "home/effects/particle_diamond.h"
#include "home/exp/exp_manager.h"
#include "home/home_hooks.h"
#include "home/player/player_manager.h"
#include "home/room/room_hooks.h"
#include "home/screen/home.h"
#include "home/taps/home_taps.h"

namespace {

// These colours also hold the panel's state: SwitchVisible compares the switch image with kShown
// to decide whether to fold or unfold, so InitDebugButoons must set kShown first.
constexpr eng::Color kShown{1, 1, 1, 0.5f};
constexpr eng::Color kFolded{1, 1, 1, 0};
constexpr const char* kSwitchName = "btnDebugVisibleSwitch";

// The EXP is stored silently; the gauge hears of it once the particle has flown.
void AddExpWithParticle(int exp) {
  ExpManager::AddExp(exp, false);
  ParticleDiamond::Create([] { PublishStoredExp(); }, ParticleDiamond::Type::GetExp);
}

}  // namespace

void HomeDebugPanel::InitDebugButoons() {
  if (!h._debugs) return;
  if (!CommonManager::IsDebugBuild()) {
    eng::Destroy(h._debugs.get());
    return;
  }
  Bind("ExpFullPlus", &HomeDebugPanel::ExpFullPlus);
  Bind("ExpLvPlus", &HomeDebugPanel::ExpLvPlus);
  Bind("ExpPlus", &HomeDebugPanel::ExpPlus);
  Bind("InitDailyQuest", &HomeDebugPanel::InitDailyQuest);
  Bind("HighLow", &HomeDebugPanel::HighLow);
  Bind("ChanceTime", &HomeDebugPanel::ChanceTime);
  if (h._btnDebugLoginRoulette) h._btnDebugLoginRoulette->OnClick([this] { LoginRoulette(); }, 100);
  if (h._btnDebugVisibleSwitch) {
    if (auto* image = h._btnDebugVisibleSwitch->object().GetComponent<eng::ui::Image>())
      image->SetColor(kShown);
    h._btnDebugVisibleSwitch->OnClick([this] { SwitchVisible(); }, 100);
  }
  if (h._debugs->Find("BalloonCountTxt")) {
    UpdateBalloonCount();
    // The subscription belongs to the Home component, which also owns this object, so the captured
    // pointer does not outlive its target.
    ZarnManager::OnUpdate().Subscribe(&h, [this] { UpdateBalloonCount(); });
  }
}

// A child that is absent or has no BaseButton is skipped silently, so a panel may carry only some
// of the buttons; a misspelt name shows up only as a button that does nothing.
void HomeDebugPanel::Bind(const char* child, void (HomeDebugPanel::*press)()) {
  eng::Object* o = h._debugs->Find(child);
  auto* button = o ? o->GetComponent<BaseButton>() : nullptr;
  if (button) button->OnClick([this, press] { (this->*press)(); }, 100);
}

void HomeDebugPanel::ExpFullPlus() {
  ExpManager::AddExp(800, true);
}

void HomeDebugPanel::ExpLvPlus() {
  // Up to the target the gauge shows, as a whole number the way the label writes it.
  const int target = static_cast<int>(std::lround(h._tmpDenominator));
  // For a gauge target of 150 and 110 EXP stored, this adds the remaining 40.
  AddExpWithParticle(target - ExpManager::GetExp());
}

void HomeDebugPanel::ExpPlus() {
  AddExpWithParticle(1);
}

void HomeDebugPanel::InitDailyQuest() {
  // The quests' own reset, the one a new login day runs.
  if (auto& init = FrameworkHooks::Get().initDailyQuest) init();
}

void HomeDebugPanel::HighLow() {
  auto* mini = h.MiniChara();
  // Refused while High & Low is already running, without a mini character, or while its type is
  // Lv02 or lower.
  if (h._isHighLow || !mini || mini->GetMiniCharaType() <= MiniCharaType::Lv02) return;
  // Starts the tap count afresh, so taps made before this offer do not count towards the next one.
  h._tempHighLowTapCount = 0;
  h._taps->OfferHighLow();
}

void HomeDebugPanel::ChanceTime() {
  HomeHooks::ShowChanceTimeConfirm();
}

void HomeDebugPanel::LoginRoulette() {
  HomeHooks::ShowLoginRoulette({});
}

void HomeDebugPanel::SwitchVisible() {
  auto* image = h._btnDebugVisibleSwitch->object().GetComponent<eng::ui::Image>();
  if (!image) return;
  const bool fold = image->color() == kShown;
  image->SetColor(fold ? kFolded : kShown);
  // The switch itself is left out, since deactivating it would remove the way to bring the panel
  // back.
  for (eng::Object* child : h._debugs->children())
    if (child->name() != kSwitchName) child->SetActive(!fold);
}

void HomeDebugPanel::UpdateBalloonCount() {
  // Updates may arrive while the screen is hidden; the label is then left as it was until a later
  // update finds the screen active.
  if (!h._debugs || !h.object().activeInHierarchy()) return;
  eng::Object* o = h._debugs->Find("BalloonCountTxt");
  auto* text = o ? o->GetComponent<eng::ui::Text>() : nullptr;
  if (!text) return;
  auto* balloons = h.Balloons();
  const bool max = balloons && balloons->IsMaxBalloonProperty().Value();
  text->SetText(eng::Format("max:{0},\nフキダシ:{1},\nよびかけ:{2}", max ? "True" : "False",
                            PlayerManager::GetSerifBalloonCount(),
                            PlayerManager::GetCallOutBalloonCount()));
}
