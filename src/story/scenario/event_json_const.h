// The key names of the scenario tool's story cells, and the stage places they stand for.
#pragma once

namespace EventJsonConst {

// The values must match the exported files letter for letter.
inline constexpr const char* AUTO = "auto";
inline constexpr const char* TEXT = "text";
inline constexpr const char* SCALE = "scale";
inline constexpr const char* NAME_ID = "name_id";
inline constexpr const char* BGM_ID = "bgm_id";
// StoryStage::PlayBgm tests this before bgm_fadeout and bgm_id, so a cell with several of them
// only stops the music. The stop takes effect_duration, not bgm_fadeout_duration.
inline constexpr const char* BGM_OFF = "bgm_off";
inline constexpr const char* BGM_FADEOUT = "bgm_fadeout";
inline constexpr const char* BGM_FADEOUT_DURATION = "bgm_fadeout_duration";
inline constexpr const char* EFFECT_ID = "effect_id";
inline constexpr const char* EFFECT_DURATION = "effect_duration";
inline constexpr const char* IS_BOX_VISIBLE = "is_box_visible";
inline constexpr const char* VOICES = "voice";
inline constexpr const char* SE = "se";
// A list: the first id is the background, the rest are overlays on top of it.
inline constexpr const char* BG_ID = "bg_id";
inline constexpr const char* CHOICE = "choice";
inline constexpr const char* NEXT_SCENE_INDEX = "next_scene_index";
inline constexpr const char* CHARACTER = "character";
inline constexpr const char* EVENT = "event";
inline constexpr const char* MULTI_EFFECT = "multi_effect";

// Sound entry
inline constexpr const char* SE_ID = "se_id";
// In StoryStage::CheckSE 0 plays at once, 1 and 2 go back to the caller for later, and other
// values are dropped.
inline constexpr const char* PLAY_STATE = "play_state";
inline constexpr const char* PLAY_TIMING = "play_timing";
inline constexpr const char* REPEAT_FLG = "repeat_flg";

// Choice entry
inline constexpr const char* TITLE = "title";
inline constexpr const char* FLAGS = "flags";
inline constexpr const char* NEXT_SCENE_IDS = "next_scene_ids";

// Character entry
inline constexpr const char* CHARACTER_ID = "character_id";
// Each id picks a list of parts under the character's id in the pattern table.
inline constexpr const char* PATTERN_IDS = "pattern_ids";
inline constexpr const char* PATTERN_ID = "pattern_id";
// StoryStage sorts figures by this, lowest first, and fills its slots in that order.
inline constexpr const char* POSITION = "position";
inline constexpr const char* ANIMATION = "animation";
inline constexpr const char* DURATION = "duration";
inline constexpr const char* GRAYSCALE = "grayscale";
// Left and right are not mirror images, so neither can be had by negating the other.
inline constexpr float CHARACTER_POSITION_LEFT = -340;
inline constexpr float CHARACTER_POSITION_CENTER = 0;
inline constexpr float CHARACTER_POSITION_RIGHT = 320;
inline constexpr float CHARACTER_POSITION_Y_NOT_STILL = 490;
inline constexpr float CHARACTER_POSITION_Y_STILL = 0;

// Event object
inline constexpr const char* EVENT_TREE_SHADOW = "tree_shadow";
inline constexpr const char* EVENT_TAP_WAIT_TIME = "tap_wait_time";
inline constexpr const char* EVENT_TEXT_ANIM_SKIP = "text_anim_skip";
inline constexpr const char* EVENT_DELAY_EFFECT = "delay_effect";
// The word order differs from delay_effect; the key has to stay as the files spell it.
inline constexpr const char* EVENT_DELAY_SE = "se_delay";

// Effect entry
inline constexpr const char* ID = "id";
inline constexpr const char* VALUE_ID = "value_id";

// Settings tables
inline constexpr const char* NAME = "name";
// May carry .png or .jpg, which the stage trims before it builds a sprite path.
inline constexpr const char* FILE_NAME = "file_name";

}  // namespace EventJsonConst
