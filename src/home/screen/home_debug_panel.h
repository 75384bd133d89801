// The home screen's panel of test buttons in a debug build: EXP in several sizes, the daily
// quests reset, High & Low and chance time on demand, the login roulette, a live balloon count and
// a switch that folds the panel away. A release build has no panel at all: it is destroyed.
#pragma once

class Home;

class HomeDebugPanel {
 public:
  explicit HomeDebugPanel(Home& home) : h(home) {}

  // Wires the panel's buttons, or destroys the panel outside a debug build.
  void InitDebugButoons();

 private:
  void Bind(const char* child, void (HomeDebugPanel::*press)());
  void ExpFullPlus();
  void ExpLvPlus();
  void ExpPlus();
  void InitDailyQuest();
  void HighLow();
  void ChanceTime();
  void LoginRoulette();
  void SwitchVisible();
  void UpdateBalloonCount();

  Home& h;
};
