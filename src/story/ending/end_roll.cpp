/*
 * Loads the roll from its prefab; showing it restarts the clip with its music and returns the
 * clip's length for timing.
 */
#include "story/ending/end_roll.h"

#include "engine/scene/templates.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"

EndRoll* EndRoll::Create(eng::Object* parent) {
  return eng::Templates::Instantiate<EndRoll>("Prefabs/Story/EndRoll", parent);
}

float EndRoll::Show() {
  _animation->Restart("EndRoll", 1);
  AudioManager::Instance().PlayBgm(SoundKeys::BGM_ENDROLL, true, false, 2);
  return _animation->ClipLength("EndRoll");
}
