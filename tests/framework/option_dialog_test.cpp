// The options dialog as a player uses it: the sliders change the sound at once, the switches
// change what is stored, and everything is there again after the game is closed and opened.
#include <gtest/gtest.h>

#include "framework/app_services/common_manager.h"
#include "framework/app_services/option_dialog.h"
#include "screens_shell_game.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"

namespace {

// Drags a slider's knob to its left end (step 0) or its right end (step 4).
void DragSlider(vtest::TestGame& game, const std::string& field, bool toRight) {
  auto slider = game.Find("OptionDialog." + field);
  ASSERT_TRUE(slider && slider->rect) << field;
  const eng::Rect r = *slider->rect;
  const float y = r.y + r.height / 2;
  const float from = r.x + r.width * 0.5f;
  game.Drag({from, y}, {toRight ? r.x + r.width + 20 : r.x - 20, y}).Step(0.1);
}

std::string TextOf(vtest::TestGame& game, const std::string& field) {
  auto o = game.Find(field);
  return o && o->text ? *o->text : "";
}

float MusicVolume() {
  return AudioManager::Instance().bgmSource().volume();
}

}  // namespace

TEST(OptionDialogTest, SlidersChangeTheSoundAtOnceAndEverythingOutlivesARestart) {
  ShellGame shell;
  auto& game = shell.game;
  AudioManager::Instance().PlayBgm(SoundKeys::BGM_UI_HOME_NORMAL);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.375f);  // a fresh installation's step 2

  bool closed = false;
  OptionDialog::Show()->SetOnComplete([&] { closed = true; });
  game.Step(0.3);
  EXPECT_EQ(TextOf(game, "OptionDialog._txtTextSpeedScale"), "×1.00");

  DragSlider(game, "_sliderBgm", true);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.75f) << "the playing music follows the slider";
  DragSlider(game, "_sliderSe", false);
  EXPECT_EQ(CommonManager::GetSEVolumeScale(), 0);
  EXPECT_FLOAT_EQ(AudioManager::Instance().seOneShotSource().volume(), 0);
  DragSlider(game, "_sliderTextSpeed", true);
  EXPECT_EQ(TextOf(game, "OptionDialog._txtTextSpeedScale"), "×2.00");

  // Page 2: notifications off grey out the night switch, which keeps what it held.
  game.Tap("OptionDialog._btnRight").Step(0.3);
  game.Tap("OptionDialog._btnNoticeOff").Step(0.3);
  EXPECT_FALSE(CommonManager::IsLocalNotice());
  EXPECT_TRUE(CommonManager::IsMidnightNotice());
  auto night = game.Find("OptionDialog._btnMidnightNoticeOff");
  ASSERT_TRUE(night);
  EXPECT_FALSE(night->tap) << "the night switch cannot be changed while notices are off";

  game.Tap("OptionDialog._btnClose").Step(0.4);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(game.Find("OptionDialog._btnClose"));

  shell.Restart();
  AudioManager::Instance().PlayBgm(SoundKeys::BGM_UI_HOME_NORMAL);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.75f);
  EXPECT_EQ(CommonManager::GetBgmVolumeScale(), 4);
  EXPECT_EQ(CommonManager::GetSEVolumeScale(), 0);
  EXPECT_FLOAT_EQ(CommonManager::GetTextSpeed(), 2.0f);
  EXPECT_FALSE(CommonManager::IsLocalNotice());
  OptionDialog::Show();
  game.Step(0.3);
  EXPECT_EQ(TextOf(game, "OptionDialog._txtTextSpeedScale"), "×2.00");
  EXPECT_FLOAT_EQ(MusicVolume(), 0.75f) << "opening the dialog keeps the stored volume";
}
