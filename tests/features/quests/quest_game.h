// The quests on the driver, with the main scene, the real quest screen, banner and daily-quest
// rows, and small stand-ins for what other folders build: a home whose one button opens the
// daily-quest dialog (as the home's daily-quest button does), a My page whose one button opens
// the quest screen, and empty screens for the footer's other tabs.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "backend/backend_hooks.h"
#include "backend/client/zarn_manager.h"
#include "backend/client/zarn_tables.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "features/quests/daily_quest_dialog.h"
#include "features/quests/quest_components.h"
#include "features/quests/quest_manager.h"
#include "features/quests/quest_notice_manager.h"
#include "framework/framework_components.h"
#include "framework/framework_hooks.h"
#include "framework/screens/screen_base.h"
#include "framework/screens/screen_manager.h"
#include "framework/screens/shell_components.h"
#include "framework/ui/base_button.h"
#include "home/home_components.h"
#include "home/room/room_hooks.h"
#include "main_scene_stand_ins.h"
#include "services/services_hooks.h"
#include "storage/clock/date_time_server.h"
#include "storage/save/save_manager.h"
#include "test_game.h"

// The home's daily-quest button, and what the dialog reported when it closed.
class TestHome : public ScreenBase {
  ENG_COMPONENT(TestHome, ScreenBase)
 public:
  int closed = 0;
  bool expTaken = false;
  void Awake() override {
    // Through the same seam as the real home's button, so the quests must have filled it.
    _btnDailyQuest->OnClick(
        [this] {
          RoomHooks::ShowDailyQuests([this](bool exp) {
            ++closed;
            expTaken = exp;
          });
        },
        100);
  }

 private:
  eng::Ref<BaseButton> _btnDailyQuest;
  ENG_FIELDS(_btnDailyQuest)
};

// My page's quest entry.
class TestMyPage : public ScreenBase {
  ENG_COMPONENT(TestMyPage, ScreenBase)
 public:
  void Awake() override {
    _btnQuest->OnClick([] { ScreenManager::Instance().Change(ScreenState::Quest); }, 100);
  }

 private:
  eng::Ref<BaseButton> _btnQuest;
  ENG_FIELDS(_btnQuest)
};

// The registrations, hooks, stand-in templates and the main scene, on a running engine.
inline void BootQuestGame(eng::Engine& engine);

class QuestGame {
 public:
  explicit QuestGame(vtest::GameOptions options = {}) : game(vtest::Bare(std::move(options))) {
    Boot();
  }

  void Restart() {
    game.Restart();
    Boot();
  }
  static int Items(Zarn::Item item) { return ZarnManager::Instance().GetItemCount(item); }
  static void SetCounter(SaveKey::SaveFileName file, const std::string& key, int value) {
    SaveManager::Instance().SetInt(file, key, value).Save(file);
  }
  static int Counter(SaveKey::SaveFileName file, const std::string& key) {
    return SaveManager::Instance().GetInt(file, key, 0);
  }
  // The text an object shows; "" when it is not there or not shown.
  std::string Text(std::string_view target) {
    auto o = game.Find(target);
    return o && o->text ? *o->text : "";
  }
  void OpenQuests() {
    ScreenManager::Instance().Change(ScreenState::MyPage);
    game.Step(0.5).Tap("TestMyPage._btnQuest").Step(0.5);
  }

  vtest::TestGame game;

 private:
  void Boot() {
    BootQuestGame(game.engine());
    game.Step(0.1);
  }
};

namespace quest_game_detail {
inline std::string Screen(const std::string& name, const std::string& body) {
  return "<Template><Object name=\"" + name +
         "\" anchorMin=\"0 0\" anchorMax=\"1 1\" size=\"0 0\"><Canvas/>" + body +
         "<Image color=\"#fff4f8\" raycastTarget=\"false\"/></Object></Template>";
}
inline std::string Button(const std::string& name, const std::string& label) {
  return "<Object name=\"" + name +
         "\" size=\"600 150\"><Image sprite=\"SpriteAtlas/Common:button_pink\" type=\"Sliced\"/>"
         "<Button/><BaseButton/><Object name=\"Label\" anchorMin=\"0 0\" anchorMax=\"1 1\" "
         "size=\"0 0\"><Text fontSize=\"40\" alignment=\"MiddleCenter\" color=\"#ffffff\" "
         "text=\"" +
         label + "\"/></Object></Object>";
}
}  // namespace quest_game_detail

inline void BootQuestGame(eng::Engine& engine) {
  using quest_game_detail::Button;
  using quest_game_detail::Screen;
  auto& registry = engine.registry();
  RegisterFrameworkComponents(registry);
  RegisterShellComponents(registry);
  RegisterServicesComponents(registry);
  RegisterHomeComponents(registry);
  RegisterQuestComponents(registry);
  registry.Add<TestHome>();
  registry.Add<TestMyPage>();
  InstallShell();
  InstallServices();
  InstallQuestHooks();
  ConnectFrameworkToBackend();
  ZarnManager::Instance().SetItemData(ZarnTables::LocalServerItems());
  std::string error;
  const std::pair<std::string, std::string> screens[] = {
      {"Home", "<TestHome _screenState=\"Home\"/>" + Button("_btnDailyQuest", "デイリー")},
      {"MyPage", "<TestMyPage _screenState=\"MyPage\"/>" + Button("_btnQuest", "クエスト")},
      {"Story", "<ScreenBase _screenState=\"Story\"/>"},
      {"Collection", "<ScreenBase _screenState=\"Collection\"/>"},
      {"Shop", "<ScreenBase _screenState=\"Shop\"/>"},
  };
  for (const auto& [name, body] : screens)
    ASSERT_TRUE(eng::Templates::Parse("Prefabs/Screen/" + name, Screen(name, body), &error))
        << error;
  vtest::ParseStandInFooter();
  vtest::ParseStandInTitle();
  vtest::StartOnFirstDay();
  eng::SceneManager::LoadScene("MainScene");
}
