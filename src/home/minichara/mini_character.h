// The mini character: the raised hero, two and a half heads tall, in jointed parts. It is built
// from its stage's sprite set, plays the stage's clips, shows face patterns from one of two face
// atlases and bursts a few sparkles at a tap. The home screen's manager, the EXP tank, High & Low
// and the collection profile drive it through these operations; each returns how long it takes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/assets/sprite.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/render/clip_player.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "home/exp/mini_chara_type.h"

namespace figure_rig {
struct Rig;
}

class MiniCharacter : public eng::Component {
  ENG_COMPONENT(MiniCharacter, eng::Component)

 public:
  enum class MiniCharaStatus { None = 0, Wait, Walk, WaitAction, TapAction, HighLow };

  void SetActionJson(const eng::JsonValue& json);
  void ChangeCharacter(MiniCharaType type, int facePatternId);
  void ChangeCharacter(const std::string& typeName, int facePatternId);
  void ChangePsb(MiniCharaType type) { ChangePsb(std::string(eng::EnumName(type))); }
  void ChangePsb(const std::string& typeName);
  void Face(const std::string& id) { FaceParts(id); }
  void FaceParts(int facePatternId) { FaceParts(std::to_string(facePatternId)); }
  void FaceParts(const std::string& facePatternId);
  float Motion(const std::string& id);
  void DefaultMotion();
  int GetMotionCount() const { return _waitActionCount + _tapActionCount; }
  float OlderMotion(int num);
  float Wait();
  float Walk(float to_x, float to_y);
  float Walk(float to_x, float to_y, float speed, std::function<void()> comp);
  float WaitAction(int id);
  float TapAction(int id);
  float HighLow(float to_x, float to_y);
  float Move(float to_x, float to_y, float speed, std::function<void()> comp);
  void Turn(bool value);
  void Stop();
  void InvertArmUnderLeft(const std::string& label);
  void InvertArmUnderRight(const std::string& label);

  MiniCharaType Type() const { return _type; }
  MiniCharaStatus Status() const { return _status; }
  eng::ParticleSystem* Particle() const { return _particle.get(); }
  eng::ClipPlayer* Clips() const { return _clips.get(); }
  const std::string& CurrentFace() const { return _face; }
  const std::string& StageName() const { return _stage; }

  void Awake() override;
  void Update() override;

 private:
  void ArmsToBase();
  void KillMoves();
  eng::Vec2 Position() const;

  bool _isDialog = false;
  MiniCharaType _type = MiniCharaType::Lv02;
  std::string _atlasNelkoFace = "Psb/FaceNelko", _atlasYorinFace = "Psb/FaceYorin";
  eng::OptRef<eng::ParticleSystem> _particle;
  ENG_FIELDS(_isDialog, _type, _atlasNelkoFace, _atlasYorinFace, _particle)

  MiniCharaStatus _status = MiniCharaStatus::None;
  bool _isNelko = true;
  // The face atlas in use, kept so that a change of face does not read its table again.
  eng::AtlasPtr _faceAtlas;
  std::string _faceAtlasPath;
  eng::JsonValue _jsonAction, _jsonFace;
  eng::JsonValue _jsonArrayWaitAction, _jsonArrayTapAction;
  int _waitActionCount = 0, _tapActionCount = 0;
  std::string _waitMotionID = "1", _waitFaceID = "1", _walkMotionID = "2", _walkFaceID = "1";
  eng::TweenHandle _seq, _move, _highLow;
  std::shared_ptr<const figure_rig::Rig> _rig;
  eng::Ref<eng::Object> _rigRoot;
  eng::Ref<eng::ClipPlayer> _clips;
  std::vector<eng::Ref<eng::SpriteRenderer>> _sprFaceParts;
  std::string _stage, _face, _lastClip;
  size_t _nextFaceEvent = 0;
  float _lastClipTime = 0;
};
ENG_ENUM(MiniCharacter::MiniCharaStatus, None, Wait, Walk, WaitAction, TapAction, HighLow)
