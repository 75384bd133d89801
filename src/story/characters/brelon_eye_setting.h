// The frame table of the character eye animations: for a change from one eye part to another, the
// frames that open the new eye, the frames of one blink of it and the frames that close the old
// eye before the parts are redrawn. Frames are the codes "eye01" to "eye10".
#pragma once

#include <string>
#include <string_view>
#include <vector>

class BrelonEyeSetting {
 public:
  BrelonEyeSetting() = default;
  BrelonEyeSetting(std::string eyeName, std::string beforeEyeName, int characterId);

  // Shown once when the eye changes.
  const std::vector<std::string>& FirstAnimations() const { return _listFirstAnimations; }
  // One blink; empty when the eye never blinks.
  const std::vector<std::string>& NormalAnimations() const { return _listNormalAnimations; }
  // The closing frames of the before eye, on the way to `nextEyeName`.
  std::vector<std::string> GetLastEyes(std::string_view nextEyeName) const;

  // The eye code (1 to 10) that an eye part name contains first in code order, or 0.
  static int EyeCode(std::string_view eyeName);
  // The sprite of frame `frame` for the eye part `eyePartName`: "chara02_eye05" for the frame
  // eye05 of chara02_eye01.
  static std::string FrameSpriteName(std::string_view eyePartName, std::string_view frame);

 private:
  void SetEyeList(const std::string& eyeName, const std::string& beforeEyeName);

  std::vector<std::string> _listFirstAnimations;
  std::vector<std::string> _listNormalAnimations;
  int _characterId = 0;
  std::string _strNowEyeName, _strBeforeEyeName;
};
