#include "story/characters/brelon_eye_setting.h"

#include <array>

#include "story/characters/layered_character.h"

namespace {

using Frames = std::vector<std::string>;

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// How each eye code opens (after the "S" frame, the closed eye the change starts from), blinks
// and closes. An empty opening means the eye shows no frames on a change.
struct EyeRow {
  Frames opening;  // frames after S
  Frames blink;
  Frames closing;
};

const std::array<EyeRow, 11>& Rows() {
  static const std::array<EyeRow, 11> rows{{
      {},  // none
      {{"eye02", "eye01"}, {"eye01", "eye02", "eye05", "eye02", "eye01"}, {"eye01", "eye02"}},
      {{"eye09", "eye02"}, {"eye02", "eye09", "eye05", "eye09", "eye02"}, {"eye02", "eye09"}},
      {{"eye04", "eye03"}, {"eye03", "eye04", "eye05", "eye04", "eye03"}, {"eye03", "eye04"}},
      {{"eye10", "eye04"}, {"eye04", "eye10", "eye05", "eye10", "eye04"}, {"eye04", "eye10"}},
      {},  // eye05 and eye06 are the closed eyes, handled apart
      {},
      {{"eye02", "eye07"}, {}, {"eye07", "eye02"}},
      {{"eye04", "eye08"}, {}, {"eye08", "eye04"}},  // only ミカド's tearful eye moves
      {},
      {},
  }};
  return rows;
}

}  // namespace

int BrelonEyeSetting::EyeCode(std::string_view eyeName) {
  static constexpr std::array<std::string_view, 10> kCodes = {
      "eye01", "eye02", "eye03", "eye04", "eye05", "eye06", "eye07", "eye08", "eye09", "eye10"};
  for (size_t i = 0; i < kCodes.size(); ++i)
    if (Contains(eyeName, kCodes[i])) return static_cast<int>(i) + 1;
  return 0;
}

std::string BrelonEyeSetting::FrameSpriteName(std::string_view eyePartName,
                                              std::string_view frame) {
  return LayeredCharacter::GetImageCharacterText(eyePartName) + "_" + std::string(frame);
}

BrelonEyeSetting::BrelonEyeSetting(std::string eyeName, std::string beforeEyeName, int characterId)
    : _characterId(characterId),
      _strNowEyeName(std::move(eyeName)),
      _strBeforeEyeName(std::move(beforeEyeName)) {
  SetEyeList(_strNowEyeName, _strBeforeEyeName);
}

void BrelonEyeSetting::SetEyeList(const std::string& eyeName, const std::string& beforeEyeName) {
  const bool fromSmile = Contains(beforeEyeName, "eye06");
  const std::string start = fromSmile ? "eye06" : "eye05";
  const int code = EyeCode(eyeName);
  _listFirstAnimations.clear();
  _listNormalAnimations.clear();
  if (code == 5) {
    _listFirstAnimations = {"eye05"};
    return;
  }
  if (code == 6) {
    if (!fromSmile) _listFirstAnimations = {"eye06"};
    return;
  }
  if (code == 8 && _characterId != 3) return;
  const EyeRow& row = Rows()[static_cast<size_t>(code)];
  if (row.opening.empty()) return;
  _listFirstAnimations.push_back(start);
  _listFirstAnimations.insert(_listFirstAnimations.end(), row.opening.begin(), row.opening.end());
  _listNormalAnimations = row.blink;
}

std::vector<std::string> BrelonEyeSetting::GetLastEyes(std::string_view nextEyeName) const {
  const int code = EyeCode(_strBeforeEyeName);
  // From one closed eye to the other the lids open half-way on the way.
  if (code == 5)
    return Contains(nextEyeName, "eye06") ? Frames{"eye05", "eye02", "eye01", "eye02"} : Frames{};
  if (code == 6)
    return Contains(nextEyeName, "eye05") ? Frames{"eye05", "eye02", "eye01", "eye02"} : Frames{};
  if (code == 8 && _characterId != 3) return {};
  return Rows()[static_cast<size_t>(code)].closing;
}
