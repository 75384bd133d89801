// The game on the driver with the main scene and small stand-ins for the screens and the footer
// of later layers: a footer with two tabs and screens whose one button counts taps.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "framework/framework_components.h"
#include "framework/framework_hooks.h"
#include "framework/screens/screen_base.h"
#include "framework/screens/screen_manager.h"
#include "framework/screens/shell_components.h"
#include "framework/ui/base_ui.h"
#include "main_scene_stand_ins.h"
#include "services/services_hooks.h"
#include "storage/clock/date_time_server.h"
#include "test_game.h"

// A screen of a later layer: one button that counts the taps that reach it.
class CountingScreen : public ScreenBase {
  ENG_COMPONENT(CountingScreen, ScreenBase)
 public:
  int taps = 0;
  void Awake() override {
    _btnCount->OnClick(this, [this] { ++taps; });
  }

 private:
  eng::Ref<eng::ui::Button> _btnCount;
  ENG_FIELDS(_btnCount)
};

// The footer of a later layer: two tabs.
class StubFooter : public BaseUI {
  ENG_COMPONENT(StubFooter, BaseUI)
 public:
  void Awake() override {
    _btnHome->OnClick(this, [] { ScreenManager::Instance().Change(ScreenState::Home); });
    _btnMyPage->OnClick(this, [] { ScreenManager::Instance().Change(ScreenState::MyPage); });
  }

 private:
  eng::Ref<eng::ui::Button> _btnHome, _btnMyPage;
  ENG_FIELDS(_btnHome, _btnMyPage)
};

class ShellGame {
 public:
  explicit ShellGame(vtest::GameOptions options = {}) : game(vtest::Bare(std::move(options))) {
    Boot();
  }

  // Closes the game and starts it again on the same data: the main scene once more.
  void Restart() {
    game.Restart();
    Boot();
  }
  int Taps(ScreenState s) {
    auto* screen = ScreenManager::Instance().Get<CountingScreen>(s);
    return screen ? screen->taps : -1;
  }

  vtest::TestGame game;

 private:
  static std::string Screen(const std::string& name, const std::string& colour) {
    return "<Template><Object name=\"" + name +
           "\" anchorMin=\"0 0\" anchorMax=\"1 1\" size=\"0 0\"><Canvas/>"
           "<CountingScreen _screenState=\"" +
           name + "\"/><Image color=\"" + colour +
           "\"/><Object name=\"_btnCount\" size=\"600 200\"><Image color=\"#ff63a1\"/><Button/>"
           "</Object></Object></Template>";
  }
  void Boot() {
    auto& registry = game.engine().registry();
    RegisterFrameworkComponents(registry);
    RegisterShellComponents(registry);
    RegisterServicesComponents(registry);
    registry.Add<CountingScreen>();
    registry.Add<StubFooter>();
    InstallShell();
    InstallServices();
    std::string error;
    for (auto [name, colour] : {std::pair{"Home", "#fff0f6"},
                                {"Story", "#f0f0ff"},
                                {"Collection", "#f0fff0"},
                                {"Shop", "#fffbe0"},
                                {"MyPage", "#e8f4ff"}})
      ASSERT_TRUE(eng::Templates::Parse(std::string("Prefabs/Screen/") + name, Screen(name, colour),
                                        &error))
          << error;
    ASSERT_TRUE(eng::Templates::Parse(
        "Prefabs/UI/Footer",
        "<Template><Object name=\"Footer\" anchorMin=\"0 0\" anchorMax=\"1 0\" pivot=\"0.5 0\" "
        "size=\"0 200\"><StubFooter/><Image color=\"#434656\"/>"
        "<Object name=\"_btnHome\" anchored=\"-300 0\" size=\"300 160\"><Image/><Button/></Object>"
        "<Object name=\"_btnMyPage\" anchored=\"300 0\" size=\"300 160\"><Image/><Button/>"
        "</Object></Object></Template>",
        &error))
        << error;
    vtest::ParseStandInTitle();
    vtest::StartOnFirstDay();
    eng::SceneManager::LoadScene("MainScene");
    game.Step(0.1);
  }
};
