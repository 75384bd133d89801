// The scenario tool's exports: every story file, the speaker, background and sound tables and
// the character part patterns, parsed once at first access and kept for the life of the process.
#pragma once

#include "engine/core/json.h"
#include "engine/scene/component.h"

class PravikManager : public eng::Component {
  ENG_COMPONENT(PravikManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr const char* KEY_CHARACTER_NAME = "name";
  static constexpr const char* KEY_BACKGROUND_NAME = "bg";
  static constexpr const char* KEY_VOICE = "voice";
  static constexpr const char* KEY_BGM = "bgm";
  static constexpr const char* KEY_SE = "se";

  static PravikManager& Instance();
  void Initialize();
  bool IsLoadCompleted() const { return _isLoadCompleted; }

  const eng::JsonValue& GetStoryJson() const { return _nodeStorys; }
  const eng::JsonValue& GetSettingJson() const { return _nodeSettings; }
  const eng::JsonValue& GetCharacterPatternJson() const { return _nodePattern; }

  // The cells of one chapter; an empty array when the file or chapter is missing.
  const eng::JsonValue& Chapter(const std::string& file, int chapter) const;

 private:
  eng::JsonValue _nodeStorys = eng::JsonValue::Object();
  eng::JsonValue _nodeSettings = eng::JsonValue::Object();
  eng::JsonValue _nodePattern;
  bool _isLoadCompleted = false;
};
