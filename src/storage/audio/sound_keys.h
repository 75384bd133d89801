// The resource paths of the game's music and sound effects.
#pragma once

// Each value is a full path without extension, and it already begins with the same "Sounds/" that
// AudioManager has as BGMPath and SEPath. The value finds the sound and the constant's name does
// not, so unusual spellings such as "cansel", "daiachange" and "loginbornus" have to match the
// resources letter for letter. Compare keys as text: equal literals need not share one address.
struct SoundKeys {
  static constexpr const char* BGM_STORY_PROLOGUE = "Sounds/bgm_prologue";
  static constexpr const char* BGM_UI_HOME_NORMAL = "Sounds/bgm_ui_home1";
  static constexpr const char* BGM_UI_HOME_YORIN = "Sounds/bgm_ui_home2";
  static constexpr const char* BGM_UI_YORIN_ROOM = "Sounds/bgm_ui_yorin";
  static constexpr const char* BGM_UI_FEVER = "Sounds/bgm_ui_fever";
  static constexpr const char* BGM_UI_TITLE = "Sounds/bgm_ui_title";
  static constexpr const char* BGM_ENDROLL = "Sounds/bgm_endroll";
  static constexpr const char* BGM_END1 = "Sounds/bgm_end1";
  // From here the numbers in name and value part ways: END2 and END3 both play "bgm_comical", and
  // END4 plays "bgm_end3".
  static constexpr const char* BGM_END2 = "Sounds/bgm_comical";
  static constexpr const char* BGM_END3 = "Sounds/bgm_comical";  // the same music as the second
  static constexpr const char* BGM_END4 = "Sounds/bgm_end3";
  static constexpr const char* SE_UI_BUTTON = "Sounds/se_ui_button";
  static constexpr const char* SE_UI_CANCEL = "Sounds/se_ui_cansel";
  static constexpr const char* SE_UI_FUKIDASHI = "Sounds/se_ui_fukidashi";
  static constexpr const char* SE_UI_TAP = "Sounds/se_ui_tap";
  static constexpr const char* SE_UI_DIA_CHANGE = "Sounds/se_ui_daiachange";
  static constexpr const char* SE_UI_DIA_DROP = "Sounds/se_ui_daia";
  static constexpr const char* SE_UI_ITEM_GET = "Sounds/se_ui_item";
  static constexpr const char* SE_UI_FUKIDASHI_TAP = "Sounds/se_ui_fukidashi_tap";
  static constexpr const char* SE_UI_LOGIN_BONUS_ROULETTE = "Sounds/se_ui_loginbornus";
  static constexpr const char* SE_UI_LOGIN_BONUS_ROULETTE_STOP = "Sounds/se_ui_loginbornusstop";
  static constexpr const char* SE_UI_LEVEL_UP = "Sounds/se_ui_lvup";
  static constexpr const char* SE_UI_USE_COLA = "Sounds/se_ui_cola";
  static constexpr const char* SE_UI_TAP_TO_START = "Sounds/se_ui_taptostart";
  static constexpr const char* SE_HIGHLOW_RESULT = "Sounds/se_ui_highlow_result";
  static constexpr const char* SE_HIGHLOW_CARD_OPEN = "Sounds/se_pera";
  static constexpr const char* SE_HIGHLOW_START_ICON = "Sounds/se_ui_highlow";
  static constexpr const char* SE_SELECT_LAYER_START = "Sounds/se_ui_select1";
  static constexpr const char* SE_SELECT_TOUCH_CHOICE = "Sounds/se_ui_select2";
  // A prefix: the caller appends "1" or "2".
  static constexpr const char* SE_SELECT_CHOICE_CHARACTER = "Sounds/se_ui_select3_";
};

// The choice layer's three sounds under shorter names.
struct EventSoundKeys {
  // These reuse the pointers above, so a path changed in SoundKeys changes here too, and SoundKeys
  // has to be declared first.
  static constexpr const char* SELECT_LAYER_START = SoundKeys::SE_SELECT_LAYER_START;
  static constexpr const char* SELECT_TOUCH_CHOICE = SoundKeys::SE_SELECT_TOUCH_CHOICE;
  // Still a prefix: std::string(SELECT_CHOICE_CHARACTER) + "1" gives "Sounds/se_ui_select3_1". The
  // std::string is needed because two C strings cannot be added.
  static constexpr const char* SELECT_CHOICE_CHARACTER = SoundKeys::SE_SELECT_CHOICE_CHARACTER;
};
