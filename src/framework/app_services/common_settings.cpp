// The player's settings and once-only flags, each written to its save file the moment it changes.
#include <algorithm>
#include <array>

#include "framework/app_services/common_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/save/save_key.h"
#include "storage/save/save_manager.h"

namespace {

using File = SaveKey::SaveFileName;
using Key = SaveKey::Common;

// Indexed by the volume step, so each table needs an entry for every step from 0 to 4. Music tops
// out at 0.75, while effects and voice reach 1.0.
constexpr std::array<float, 5> kBgmVolume{0, 0.1875f, 0.375f, 0.5625f, 0.75f};
constexpr std::array<float, 5> kSeVolume{0, 0.25f, 0.5f, 0.75f, 1.0f};
constexpr std::array<float, 5> kVoiceVolume{0, 0.25f, 0.5f, 0.75f, 1.0f};

std::string K(Key key) {
  return SaveKey::GetSaveKey(key);
}

// A step from an edited or damaged file still names one of the five volumes.
int Step(Key key, int def) {
  // The tables are indexed with this result unchecked, so the clamp is what keeps the access
  // inside them: a stored 9 reads as 4 and a stored -1 as 0.
  return std::clamp(SaveManager::Instance().GetInt(File::common, K(key), def), 0, 4);
}

// The step is clamped and saved before SetVolume is called, because that call is told only which
// kind of sound changed and not the new step.
void SaveStep(Key key, int scale, Sounds kind) {
  SaveManager::Instance().SetInt(File::common, K(key), std::clamp(scale, 0, 4)).Save(File::common);
  AudioManager::Instance().SetVolume(kind);
}

bool GetFlag(File file, const std::string& key, bool def) {
  return SaveManager::Instance().GetBool(file, key, def);
}

// Saves the same file it has just written to, so a flag isn't left waiting in memory for another
// setting to be saved.
void SetFlag(File file, const std::string& key, bool value) {
  SaveManager::Instance().SetBool(file, key, value).Save(file);
}

// Builds one key per dialog, and per option when there is one: ShopAttention without an option
// ends in "_ShopAttention", and an option adds "_" and its text. Reading and saving must pass the
// same option, or they use different flags.
std::string BrowsedKey(Dialog::Name dialogName, const std::optional<std::string>& option) {
  std::string key = K(Key::DialogBrowsed) + "_" + std::string(eng::EnumName(dialogName));
  if (option) key += "_" + *option;
  return key;
}

}  // namespace

float CommonManager::GetBgmVolume() {
  return kBgmVolume[GetBgmVolumeScale()];
}
// A player who never set this gets step 2, which the music table turns into 0.375.
int CommonManager::GetBgmVolumeScale() {
  return Step(Key::SoundBgmVol, 2);
}
void CommonManager::SaveBgmVolume(int scale) {
  SaveStep(Key::SoundBgmVol, scale, Sounds::Bgm);
}

float CommonManager::GetSEVolume() {
  return kSeVolume[GetSEVolumeScale()];
}
int CommonManager::GetSEVolumeScale() {
  return Step(Key::SoundSEVol, 2);
}
void CommonManager::SaveSEVolume(int scale) {
  SaveStep(Key::SoundSEVol, scale, Sounds::SE);
}

float CommonManager::GetVoiceVolume() {
  return kVoiceVolume[GetVoiceVolumeScale()];
}
// The default here is step 3, or 0.75, one step above the default for music and effects.
int CommonManager::GetVoiceVolumeScale() {
  return Step(Key::SoundVoiceVol, 3);
}
void CommonManager::SaveVoiceVolume(int scale) {
  SaveStep(Key::SoundVoiceVol, scale, Sounds::Voice);
}

// Unlike the volumes, the speed is a free factor with no steps and no clamp; it is 1.0 until one
// has been saved.
float CommonManager::GetTextSpeed() {
  return SaveManager::Instance().GetFloat(File::common, K(Key::TextSpeedMagnification), 1.0f);
}
void CommonManager::SaveTextSpeed(float speed) {
  SaveManager::Instance()
      .SetFloat(File::common, K(Key::TextSpeedMagnification), speed)
      .Save(File::common);
}

// Both notice settings count as on until the player turns them off, because a missing key reads as
// true.
bool CommonManager::IsLocalNotice() {
  return GetFlag(File::common, K(Key::IsLocalNotice), true);
}
void CommonManager::SaveIsLocalNotice(bool isPermit) {
  SetFlag(File::common, K(Key::IsLocalNotice), isPermit);
}
bool CommonManager::IsMidnightNotice() {
  return GetFlag(File::common, K(Key::IsMidnightNotice), true);
}
void CommonManager::SaveIsMidnightNotice(bool isPermit) {
  SetFlag(File::common, K(Key::IsMidnightNotice), isPermit);
}

// The agreement and the browsed flags live in the player file, not in the common file that holds
// the settings above. Moving them would make the stored answers read as false.
bool CommonManager::IsAgreeTermsOfService() {
  return GetFlag(File::player, K(Key::IsAgreeTermsOfService), false);
}
void CommonManager::AgreeTermsOfService(bool flg) {
  SetFlag(File::player, K(Key::IsAgreeTermsOfService), flg);
}

// A dialog that was never recorded reads as not browsed, so once-only dialogs such as the one in
// ShowShopAttention appear the first time.
bool CommonManager::IsBrowsedDialog(Dialog::Name dialogName,
                                    const std::optional<std::string>& option) {
  return GetFlag(File::player, BrowsedKey(dialogName, option), false);
}
void CommonManager::SaveDialogBrowsed(Dialog::Name dialogName,
                                      const std::optional<std::string>& option, bool browsed) {
  SetFlag(File::player, BrowsedKey(dialogName, option), browsed);
}

int CommonManager::GetShareCount() {
  return SaveManager::Instance().GetInt(File::common, K(Key::ShareCount), 0);
}
