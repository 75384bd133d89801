// The shop played by taps: the exchange dialog trades within what the diamonds cover and at most
// ten at a time, pays once however often OK is tapped, and a video gives one megaphone a day.
#include <fstream>
#include <sstream>

#include "engine/scene/scene.h"
#include "features/shop/shop_components.h"
#include "features/shop/shop_exchange_confirm.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/framework_hooks.h"
#include "games_game.h"
#include "tests/support/data_dir.h"

namespace {

std::string Source(const std::string& path) {
  return vtest::ReadFile(std::string(VELMORA_SOURCE_DIR) + "/resources/" + path);
}

class ShopGame : public GamesGame {
 public:
  explicit ShopGame(int dias) : GamesGame(SavedStart{.dias = dias}) {
    RegisterShopComponents(game.engine().registry());
    FrameworkHooks::Get().dialogBehaviours[67] = ShopExchangeConfirm::Behaviour();
    std::string error;
    for (const char* t :
         {"Prefabs/Screen/Shop", "Prefabs/Shop/ShopFeverMegaphone", "Prefabs/Shop/ShopExchange"})
      EXPECT_TRUE(eng::Templates::Parse(t, Source(std::string(t) + ".xml"), &error)) << error;
    // The footer's screens are built with the scene: load it again over the real shop.
    eng::SceneManager::LoadScene("MainScene");
    game.Step(0.5);
  }
  // Taps a dialog button while it can be tapped; false when it is disabled.
  bool Press(const char* name) {
    auto o = game.Find(name);
    if (!o || !o->tap) return false;
    game.Tap(o->tap->x, o->tap->y);
    return true;
  }
  // Dialog 67 for an exchange in hand, as a row opens it once the backend has answered.
  void OpenExchange(Zarn::Item item, int price) {
    ShopExchangeConfirm::HandOver(item, price);
    DialogManager::Instance().CreateDialog(Dialog::Name::ShopExchangeConfirm);
    game.Step(0.3);
  }
};

TEST(ShopExchange, TradesWithinTheDiamondsAndTenAtMostAndPaysOnce) {
  struct Case {
    int dias, price, plusTaps, expectDias, expectItems;
  };
  // 14 cannot pay one; 44 stops at two; 200 stops at ten.
  for (Case c : {Case{14, 15, 3, 14, 0}, Case{44, 15, 5, 14, 2}, Case{200, 15, 12, 50, 10},
                 Case{45, 20, 3, 5, 2}}) {
    SCOPED_TRACE(c.dias);
    ShopGame g(c.dias);
    const Zarn::Item item = c.price == 20 ? Zarn::Item::ExpCola : Zarn::Item::FeverMegaphone;
    const int before = HomeGame::Items(item);
    g.OpenExchange(item, c.price);
    for (int i = 0; i < c.plusTaps; ++i) {
      g.Press("RightInDialogArrow");
      g.game.Step(0.15);
    }
    EXPECT_EQ(g.Press("CenterInDialog"), c.expectItems > 0);
    g.Press("CenterInDialog");
    g.game.Step(0.6);
    EXPECT_EQ(HomeGame::Items(Zarn::Item::Dia), c.expectDias);
    EXPECT_EQ(HomeGame::Items(item), before + c.expectItems);
    if (c.expectItems > 0) {
      // What was received stays on show until its OK is pressed.
      EXPECT_TRUE(g.Press("CenterInDialog"));
      g.game.Step(0.6);
      EXPECT_FALSE(g.game.Find("CenterInDialog"));
    }
  }
}

TEST(ShopExchange, ADialogWithoutAnExchangeInHandIsDisabled) {
  ShopGame g(100);
  DialogManager::Instance().CreateDialog(Dialog::Name::ShopExchangeConfirm);
  g.game.Step(0.3);
  EXPECT_FALSE(g.Press("CenterInDialog"));
  EXPECT_FALSE(g.Press("RightInDialogArrow"));
  g.game.Step(0.6);
  EXPECT_EQ(HomeGame::Items(Zarn::Item::Dia), 100);
}

TEST(ShopMegaphone, AVideoGivesOneMegaphoneADay) {
  ShopGame g(0);
  g.WaitForVideo();
  ScreenManager::Instance().Change(ScreenState::Shop, ScreenTransition::Fade, {}, 0.1f, false);
  g.game.Step(0.5);
  // The shop's one-time notice comes first.
  EXPECT_TRUE(g.Press("CenterInDialog"));
  g.game.Step(0.5);
  const int before = HomeGame::Items(Zarn::Item::FeverMegaphone);
  g.game.Tap("ShopFeverMegaphone._btnMovie");
  g.WatchVideo();
  EXPECT_EQ(HomeGame::Items(Zarn::Item::FeverMegaphone), before + 1);
  // The received megaphone is shown until its OK closes it; the row is then in reach.
  EXPECT_TRUE(g.Press("CenterInDialog"));
  g.game.Step(0.6);
  EXPECT_FALSE(g.game.Find("CenterInDialog"));
  EXPECT_TRUE(g.game.Find("ShopFeverMegaphone._btnChange")->tap);
  g.WaitForVideo();
  EXPECT_FALSE(g.Press("_btnMovie"));
  g.game.Step(6);
  EXPECT_EQ(HomeGame::Items(Zarn::Item::FeverMegaphone), before + 1);
}

}  // namespace
