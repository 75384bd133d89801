/*
 * Fills the body of the tank room and keeps it current. Init wires the help button and subscribes
 * to the tank timer, whose notices drive the time text, the gauge and, when the amount changes,
 * the EXP balloon. A timer value of MAX sets _isTankMax, and its subscription shows the label and
 * starts the flash. The comment is chosen by how full the gauge is and brings the mini character's
 * face with it.
 */
#include "home/tank/exp_tank_contents.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/colors.h"
#include "framework/routines/utility.h"
#include "home/exp/exp_manager.h"
#include "home/minichara/mini_character.h"
#include "home/minichara/mini_character_manager.h"
#include "home/player/player_manager.h"
#include "home/room/room_hooks.h"
#include "home/tank/exp_tank.h"
#include "home/tank/tank_rules.h"
#include "storage/assets/json_manager.h"

using namespace std::chrono_literals;

// UpdateComments goes by the fill the gauge has at that moment, so it belongs after the
// subscription whose callback sets the gauge.
void ExpTankContents::Init() {
  _btnHelp->OnClick(
      [this] {
        // The callback holds a Ref because the help dialog may close after this body has been
        // destroyed.
        ExpTank::ShowHelpDialog([self = eng::Ref<ExpTankContents>(this)] {
          if (self) self->ShowMiniChara();
        });
        HideMiniChara();
      },
      100);
  UpdateBalloonExp();
  ExpManager::ExpTankTimerProperty().Subscribe(this, [this](const std::string& value) {
    UpdateTimer(value);
    UpdateTankGauge();
  });
  _isTankMax.Subscribe(this, [this](const bool& max) { ExpTankMax(max); });
  UpdateComments();
  Utility::SetImage(*_tankBase, "exptank_1_8h", "ExpTank", true);
  InitDebugButtons();
}

void ExpTankContents::InitDebugButtons() {
  if (!_debugButtons) return;
  if (!CommonManager::IsDebugBuild()) {
    eng::Destroy(_debugButtons.get());
    return;
  }
  struct Entry {
    const char* name;
    int retries, minutes;
  };
  // An entry changes either the retry count or the clock, never both; a nonzero retry step decides
  // which.
  constexpr std::array<Entry, 6> kButtons{{{"LvDown", -1, 0},
                                           {"LvUp", 1, 0},
                                           {"-1h", 0, -60},
                                           {"+1h", 0, 60},
                                           {"+15m", 0, 15},
                                           {"+1m", 0, 1}}};
  for (const Entry& e : kButtons) {
    eng::Object* o = _debugButtons->Find(e.name);
    auto* b = o ? o->GetComponent<BaseButton>() : nullptr;
    if (!b) continue;
    // The entry is captured by value, since the table is local to this method and gone when a tap
    // comes.
    b->OnClick(
        [e] {
          if (e.retries != 0) {
            // Below no retries there is no tank level, and the tank would pay negative EXP.
            if (PlayerManager::GetRetryCount() + e.retries < 0) return;
            return PlayerManager::AddRetryCount(e.retries);
          }
          // The minutes are subtracted from the saved moment of the last emptying: +1h passes 60
          // and makes the tank an hour fuller, -1h passes -60 and does the reverse.
          ExpManager::MinusLatestGetExpTankDatetime(e.minutes);
          ExpManager::Instance().StartExpTankTimer();
        },
        100);
  }
}

// Keeps the amount it shows in _tmpCanGetExp, which UpdateTankGauge compares to spare needless
// rewrites. At zero the whole balloon is hidden and its text left alone.
void ExpTankContents::UpdateBalloonExp() {
  _tmpCanGetExp = ExpManager::CanGetTankExp();
  _balloonExp->object().SetActive(_tmpCanGetExp != 0);
  if (_tmpCanGetExp != 0) _expValue->SetText(eng::Format("EXP {0}", _tmpCanGetExp));
}

// The timer sends either a time or the word MAX. MAX is turned into the limit as a time, so a
// limit of 8 hours reads 8:00:00 in its own colour.
void ExpTankContents::UpdateTimer(const std::string& timeStr) {
  std::string shown = timeStr;
  if (timeStr == "MAX") {
    _isTankMax.SetValue(true);
    shown = eng::Format("{0}:00:00", ExpManager::GetExpTankLimitHour());
    _timer->SetColor(Colors::YorinRoomElapsedTime);
  } else {
    _timer->SetColor({1, 1, 1, 1});
  }
  _timer->SetText(eng::Format("経過時間\n{0}", shown));
}

void ExpTankContents::UpdateTankGauge() {
  _tankGauge->SetFillAmount(ConvertExpToTankGaugeAmount());
  if (_tmpCanGetExp != ExpManager::CanGetTankExp()) UpdateBalloonExp();
}

float ExpTankContents::ConvertExpToTankGaugeAmount() {
  // Cast before dividing so that the fraction survives: 30 of 120 gives 0.25, where whole numbers
  // would give 0.
  const float ratio = static_cast<float>(ExpManager::GetTankExp()) /
                      static_cast<float>(ExpManager::GetTankGaugeLimit(-1));
  return TankGaugeAmount(ratio);
}

// The flash needs two images under _flashFull; with fewer only the label appears.
void ExpTankContents::ExpTankMax(bool isTankMax) {
  _maxLabel->object().SetActive(isTankMax);
  if (!isTankMax || _flashFull->childCount() < 2) return;
  _flashFull->SetActive(true);
  auto* a = _flashFull->child(0)->GetComponent<eng::ui::Image>();
  auto* b = _flashFull->child(1)->GetComponent<eng::ui::Image>();
  if (!a || !b) return;
  // The two images take turns in four steps of 0.1 seconds, so one round lasts 0.4 seconds, and it
  // repeats without end.
  _flash = eng::Sequence(this)
               .Append(a->FadeTo(0.5f, 0.1s).Ease(eng::Ease::Linear))
               .Append(b->FadeTo(1, 0.1s).Ease(eng::Ease::Linear))
               .Append(b->FadeTo(0.5f, 0.1s).Ease(eng::Ease::Linear))
               .Append(a->FadeTo(1, 0.1s).Ease(eng::Ease::Linear));
  _flash.Loops(-1, eng::LoopType::Restart);
}

// Keys are the lowest fill at which their entries apply, and the last one not above the fill wins.
// With keys 0, 0.3 and 0.6, a fill of 0.5 picks those of 0.3. The table must be in ascending
// order, because the search stops at the first key above the fill.
void ExpTankContents::UpdateComments() {
  const eng::JsonValue* table = JsonManager::Instance().Load("ExpTankComments");
  eng::JsonValue chosen;
  if (table) {
    const float fill = _tankGauge->fillAmount();
    for (const auto& [key, entries] : table->Members()) {
      // Has to be skipped by name: strtod would read its leading 0.5 and take it for an ordinary
      // threshold.
      if (key == "0.5_max") continue;
      // A key that is not a number is a slip in the table: it is passed over, not trusted.
      char* end = nullptr;
      const double threshold = std::strtod(key.c_str(), &end);
      if (end == key.c_str()) continue;
      if (threshold > fill) break;
      chosen = entries;
    }
  }
  eng::JsonValue entry;
  if (chosen.Count() > 0)
    entry = chosen[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(chosen.Count())))];
  const std::string text = entry["comments"].ToString();
  _comments->SetText(text);
  // Only the right padding changes, to 10, and only from a row of 13 characters on; 12 still keeps
  // the layout's own value.
  if (Utility::GetRowMaxLength(text) > 12) {
    auto& g = *_balloonVerticalLayoutGroup;
    g.SetPadding(g.paddingLeft(), 10, g.paddingTop(), g.paddingBottom());
  }
  UpdateMiniChara(static_cast<int>(entry["face_id"].ToInt()));
}

// Adds a new figure under _transMiniCharacter on each call and removes none, so it is meant to run
// once per body. The face comes from the chosen comment's entry, so the two match.
void ExpTankContents::UpdateMiniChara(int faceID) {
  // In his own room he is always the grown ヨリン-route figure, whatever the story's stage.
  constexpr const char* kStage = "Lv07Bb";
  auto* chara = eng::Templates::Instantiate<MiniCharacter>(MiniCharacterManager::kTemplate,
                                                           _transMiniCharacter.get());
  if (!chara) return;
  _miniCharacter = chara;
  if (const eng::JsonValue* actions = JsonManager::Instance().Load("MiniCharacterActions"))
    chara->SetActionJson((*actions)[kStage]);
  chara->ChangeCharacter(kStage, 1);
  chara->ChangePsb(kStage);
  chara->transform().SetLocalPosition({-15, -370, 0});
  chara->transform().SetLocalScale({1.08f, 1.08f, 1});
  chara->Motion("1");
  chara->FaceParts(faceID);
}

// Switches the parent object, so the figure itself is kept and ShowMiniChara need not build it
// again.
void ExpTankContents::HideMiniChara() {
  _transMiniCharacter->SetActive(false);
}

void ExpTankContents::ShowMiniChara() {
  _transMiniCharacter->SetActive(true);
}
