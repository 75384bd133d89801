// The home screen on the driver, with the main scene and small stand-ins for what other folders
// build: a balloon layer with one balloon that is always there (the fever is counted down here),
// a story player that plays until the test closes it (saving what a first play saves; another
// is refused meanwhile), and empty
// screens for the footer's other tabs.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backend/backend_hooks.h"
#include "backend/client/zarn_manager.h"
#include "backend/client/zarn_tables.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "framework/app_services/common_manager.h"
#include "framework/framework_components.h"
#include "framework/framework_hooks.h"
#include "framework/screens/screen_manager.h"
#include "framework/screens/shell_components.h"
#include "home/exp/exp_manager.h"
#include "home/home_components.h"
#include "home/home_hooks.h"
#include "home/player/player_manager.h"
#include "home/screen/home.h"
#include "home/screen/home_parts.h"
#include "main_scene_stand_ins.h"
#include "services/services_hooks.h"
#include "storage/clock/date_time_server.h"
#include "story/progress/story_manager.h"
#include "test_game.h"
#include "tests/support/data_dir.h"

class TestBalloons : public BalloonManagerBase {
  ENG_COMPONENT(TestBalloons, BalloonManagerBase)
 public:
  int started = 0;
  float feverStartedWith = -1;
  void Awake() override {
    _btnBalloon->OnClick(this, [this] {
      if (_tap) _tap({0, 0}, 6);
    });
  }
  void Update() override {
    if (!_fever) return;
    _left -= eng::Time::deltaTime();
    if (_left > 0) return PlayerManager::SetFeverRemainingTime(_left);
    _fever = false;
    PlayerManager::SetFeverRemainingTime(0);
    if (_finish) _finish();
  }
  void Initialize(TapAction tap, std::function<void()> finish, eng::ui::Text*) override {
    _tap = std::move(tap);
    _finish = std::move(finish);
  }
  void StartUpdate() override {}
  void StartAdd() override { ++started; }
  void StopAdd() override {}
  void PauseAdd() override {}
  void RestartAdd() override {}
  void StartAddFever(float seconds) override {
    feverStartedWith = seconds;
    _left = seconds;
    _fever = true;
  }
  void AddCallOutBalloon() override {}
  void AddTutorialBalloon(BalloonType) override {}
  void AddMaxBalloons(BalloonType) override {}
  void UpdateBalloon(MiniCharaType) override {}
  void ClearBalloonPool() override {}
  void SetTapAction(TapAction tap) override { _tap = std::move(tap); }
  eng::ObservableValue<bool>& IsMaxBalloonProperty() override { return _max; }
  bool IsLostBalloon() const override { return false; }
  bool IsFever() const override { return _fever; }

 private:
  eng::Ref<eng::ui::Button> _btnBalloon;
  ENG_FIELDS(_btnBalloon)
  TapAction _tap;
  std::function<void()> _finish;
  eng::ObservableValue<bool> _max{false};
  bool _fever = false;
  float _left = 0;
};

// The tutorial's stand-in: it ends when the test says so.
class TestTutorial : public HomeTutorialBase {
  ENG_COMPONENT(TestTutorial, HomeTutorialBase)
  ENG_NO_FIELDS
 public:
  std::function<void()> onFinished;
  int scenarios = 0;
  void StartScenario() override { ++scenarios; }
};

struct SavedStart {
  StoryBranch branch = StoryBranch::Lv02_0;
  int exp = 0;
  float gauge = 0;
  bool tutorialDone = true;
  int colas = 0, megaphones = 0, dias = 0;
  // ヨリン's room is open, its introduction over, and the tank emptied at the start.
  bool tankOpen = false;
  // The real footer and My page instead of their stand-ins.
  bool realShell = false;
};

// What the stand-ins saw: the story players asked for and the tutorial made.
struct HomeStage {
  std::vector<StoryPlayRequest> stories;
  bool playing = false;
  TestTutorial* tutorial = nullptr;
  bool realShell = false;
};

// The real home template, with the stand-in balloon layer in its balloon area.
inline void ParseHomeTemplates(bool realShell = false) {
  std::string xml =
      vtest::ReadFile(std::string(VELMORA_SOURCE_DIR) + "/resources/Prefabs/Screen/Home.xml");
  const std::string layer =
      "<Include template=\"Prefabs/Home/BalloonLayer\" name=\"_balloonManager\"/>";
  const size_t at = xml.find(layer);
  ASSERT_NE(at, std::string::npos);
  xml.replace(
      at, layer.size(),
      "<Object name=\"_balloonManager\" anchorMin=\"0 0\" anchorMax=\"1 1\" anchored=\"0 60\" "
      "size=\"0 -900\"><TestBalloons/><Object name=\"_btnBalloon\" anchored=\"0 200\" "
      "size=\"400 200\"><Image sprite=\"SpriteAtlas/Common:balloon_line\" type=\"Sliced\"/>"
      "<Button/></Object></Object>");
  std::string error;
  ASSERT_TRUE(eng::Templates::Parse("Prefabs/Screen/Home", xml, &error)) << error;
  for (const char* name : {"Story", "Collection", "Shop", "MyPage"}) {
    if (realShell && std::string(name) == "MyPage") continue;
    ASSERT_TRUE(eng::Templates::Parse(
        std::string("Prefabs/Screen/") + name,
        std::string("<Template><Object name=\"") + name +
            "\" anchorMin=\"0 0\" anchorMax=\"1 1\" size=\"0 0\"><Canvas/><ScreenBase "
            "_screenState=\"" +
            name + "\"/></Object></Template>",
        &error))
        << error;
  }
  if (!realShell) vtest::ParseStandInFooter();
  vtest::ParseStandInTitle();
}

// Wires the layers and the stand-ins into a started engine, lays down the saved start (none on a
// restart) and loads the main scene.
inline void BootHome(eng::Engine& engine, const SavedStart* start, HomeStage& stage) {
  auto& registry = engine.registry();
  RegisterFrameworkComponents(registry);
  RegisterShellComponents(registry);
  RegisterServicesComponents(registry);
  RegisterHomeComponents(registry);
  registry.Add<TestBalloons>();
  InstallShell();
  InstallServices();
  ConnectFrameworkToBackend();
  auto& up = FrameworkHooks::Get();
  up.playerName = [] { return PlayerManager::Instance().Name(); };
  up.savePlayerName = [](const std::string& name) { PlayerManager::SaveName(name); };
  auto& hooks = HomeHooks::Get();
  hooks.playStory = [&stage](StoryPlayRequest r) {
    // As the real player does, a second one is refused while one plays.
    if (stage.playing) return;
    stage.stories.push_back(std::move(r));
    stage.playing = true;
  };
  hooks.isStoryShown = [&stage] { return stage.playing; };
  HomeTutorialFactory::Get().create = [&stage](eng::Object* parent, std::function<void()> done) {
    auto* t = eng::CreateObject("TestTutorial", parent)->AddComponent<TestTutorial>();
    t->onFinished = std::move(done);
    stage.tutorial = t;
    return t;
  };
  ZarnManager::Instance().SetItemData(ZarnTables::LocalServerItems());
  ParseHomeTemplates(stage.realShell);
  vtest::StartOnFirstDay();
  CommonManager::SaveGetLoginBonusLastDate();
  if (start) {
    StoryManager::SaveNowStoryBranch(start->branch);
    StoryManager::SaveHomeStoryBranch(start->branch);
    StoryManager::SaveExpGaugeAmount(start->gauge);
    ExpManager::SetExp(start->exp, false);
    PlayerManager::TutorialFinish(start->tutorialDone);
    ZarnManager::Instance().SetItemCount(static_cast<int>(Zarn::Item::ExpCola), start->colas);
    ZarnManager::Instance().SetItemCount(static_cast<int>(Zarn::Item::FeverMegaphone),
                                         start->megaphones);
    ZarnManager::Instance().SetItemCount(static_cast<int>(Zarn::Item::Dia), start->dias);
    if (start->tankOpen) {
      StoryManager::SaveUnlockStory(StoryBranch::Lv02_60, true);
      PlayerManager::ExpTankTutorialFinish(true);
      ExpManager::SaveLatestGetExpTankDatetime();
    }
  }
  eng::SceneManager::LoadScene("MainScene");
}

class HomeGame {
 public:
  explicit HomeGame(SavedStart start = {}, vtest::GameOptions options = {})
      : game(vtest::Bare(std::move(options))) {
    _stage.realShell = start.realShell;
    BootHome(game.engine(), &start, _stage);
    game.Step(0.1);
  }

  void Restart() {
    game.Restart();
    // A new run shows no story player, whatever was playing when the game was closed.
    _stage.playing = false;
    _stage.tutorial = nullptr;
    BootHome(game.engine(), nullptr, _stage);
    game.Step(0.1);
  }
  Home& home() { return *ScreenManager::Instance().Get<Home>(ScreenState::Home); }
  TestBalloons& balloons() { return *home().object().GetComponentInChildren<TestBalloons>(); }
  void TapBalloon() { game.Tap("TestBalloons._btnBalloon"); }
  // Closes the story player opened last, saving what a first play saves.
  void FinishStory() {
    ASSERT_FALSE(stories.empty());
    StoryPlayRequest r = stories.back();
    StoryManager::SaveHomeStoryBranch(r.branch);
    StoryManager::ResetInterruptionStoryBranch();
    _stage.playing = false;
    if (r.onStoryFinished) r.onStoryFinished();
    game.Step(0.1);
  }
  static int Items(Zarn::Item item) { return ZarnManager::Instance().GetItemCount(item); }

  vtest::TestGame game;

 private:
  HomeStage _stage;

 public:
  std::vector<StoryPlayRequest>& stories = _stage.stories;
  TestTutorial*& tutorial = _stage.tutorial;
};
