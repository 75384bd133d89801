// The home screen on the driver, with the main scene and small stand-ins for what other folders
// build: a balloon layer with one balloon that is always there (the fever is counted down here),
// a story player that plays until the test closes it (saving what a first play saves), and empty
// screens for the footer's other tabs.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
#include "services/services_hooks.h"
#include "storage/clock/date_time_server.h"
#include "story/progress/story_manager.h"
#include "test_game.h"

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

struct SavedStart {
  StoryBranch branch = StoryBranch::Lv02_0;
  int exp = 0;
  float gauge = 0;
  bool tutorialDone = true;
  int colas = 0, megaphones = 0;
};

class HomeGame {
 public:
  explicit HomeGame(SavedStart start = {}, vtest::GameOptions options = {})
      : game(std::move(options)) {
    Boot(&start);
  }

  void Restart() {
    game.Restart();
    Boot(nullptr);
  }
  Home& home() { return *ScreenManager::Instance().Get<Home>(ScreenState::Home); }
  TestBalloons& balloons() {
    return *home().object().GetComponentInChildren<TestBalloons>();
  }
  void TapBalloon() { game.Tap("TestBalloons._btnBalloon"); }
  // The story player the home opened last, and closing it as a first play ends.
  std::vector<StoryPlayRequest> stories;
  void FinishStory() {
    ASSERT_FALSE(stories.empty());
    StoryPlayRequest r = stories.back();
    StoryManager::SaveHomeStoryBranch(r.branch);
    StoryManager::ResetInterruptionStoryBranch();
    _playing = false;
    if (r.onStoryFinished) r.onStoryFinished();
    game.Step(0.1);
  }
  static int Items(Zarn::Item item) { return ZarnManager::Instance().GetItemCount(item); }

  vtest::TestGame game;

 private:
  bool _playing = false;
  void Boot(const SavedStart* start) {
    auto& registry = game.engine().registry();
    RegisterFrameworkComponents(registry);
    RegisterShellComponents(registry);
    RegisterServicesComponents(registry);
    RegisterHomeComponents(registry);
    registry.Add<TestBalloons>();
    InstallShell();
    InstallServices();
    auto& up = FrameworkHooks::Get();
    up.getItemCount = [](Zarn::Item i) { return ZarnManager::Instance().GetItemCount(i); };
    up.addItemCount = [](Zarn::Item i, int n) {
      ZarnManager::Instance().AddItemCount(static_cast<int>(i), n);
    };
    up.minusItemCount = [](Zarn::Item i, int n) {
      ZarnManager::Instance().MinusItemCount(static_cast<int>(i), n);
    };
    auto& hooks = HomeHooks::Get();
    hooks.playStory = [this](StoryPlayRequest r) {
      stories.push_back(std::move(r));
      _playing = true;
    };
    hooks.isStoryShown = [this] { return _playing; };
    ZarnManager::Instance().SetItemData(ZarnTables::LocalServerItems());
    ParseTemplates();
    DateTimeServer::ApplyZarnServerTime("2025-04-01 12:00:00");
    DateTimeServer::SetTodays();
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
    }
    eng::SceneManager::LoadScene("MainScene");
    game.Step(0.1);
  }
  // The real home template, with the stand-in balloon layer in its balloon area.
  static void ParseTemplates() {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/resources/Prefabs/Screen/Home.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string xml = text.str();
    const std::string area = "<Object name=\"BalloonArea\"";
    const size_t at = xml.find(area);
    ASSERT_NE(at, std::string::npos);
    xml.replace(at, area.size(), "<Object name=\"_balloonManager\"");
    xml.replace(xml.find("/>", at), 2,
                "><TestBalloons/><Object name=\"_btnBalloon\" anchored=\"0 200\" size=\"400 200\">"
                "<Image sprite=\"SpriteAtlas/Common:balloon_line\" type=\"Sliced\"/><Button/>"
                "</Object></Object>");
    std::string error;
    ASSERT_TRUE(eng::Templates::Parse("Prefabs/Screen/Home", xml, &error)) << error;
    for (const char* name : {"Story", "Collection", "Shop", "MyPage"})
      ASSERT_TRUE(eng::Templates::Parse(
          std::string("Prefabs/Screen/") + name,
          std::string("<Template><Object name=\"") + name +
              "\" anchorMin=\"0 0\" anchorMax=\"1 1\" size=\"0 0\"><Canvas/><ScreenBase "
              "_screenState=\"" + name + "\"/></Object></Template>",
          &error))
          << error;
    ASSERT_TRUE(eng::Templates::Parse(
        "Prefabs/UI/Footer",
        "<Template><Object name=\"Footer\" anchorMin=\"0 0\" anchorMax=\"1 0\" pivot=\"0.5 0\" "
        "size=\"0 187\"><BaseUI/><CanvasGroup/><Image sprite=\"SpriteAtlas/Common:footer_bar\" "
        "type=\"Sliced\"/></Object></Template>",
        &error))
        << error;
    ASSERT_TRUE(eng::Templates::Parse("Scenes/ZarnTitleScene",
                                      "<Scene><Object name=\"Title\"/></Scene>", &error))
        << error;
  }
};
