/*
 * Builds a jointed figure from a stage's rig and turns motion and face ids from an action table
 * into clips and sprites on it. SetActionJson supplies the ids, ChangeCharacter picks the body and
 * the face table, and the action methods set _status, start a clip and return seconds that a
 * caller can wait before the next action. Three tween handles carry what outlasts a call: _seq for
 * chained clips, _move for travel and _highLow for the pose after it. Update runs alongside and
 * lets face events of the current clip replace the face an action chose.
 */
#include "home/minichara/mini_character.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "home/minichara/figure_rig.h"
#include "storage/assets/json_manager.h"
#include "story/scenario/pravik_manager.h"

using namespace std::chrono_literals;

namespace {
constexpr const char* kRigName = "Rig";
constexpr float kCrossFade = 0.00125f;
}  // namespace

// Without _isDialog nothing is set up here, and the owner has to call SetActionJson and
// ChangeCharacter itself.
void MiniCharacter::Awake() {
  if (!_isDialog) return;
  if (const eng::JsonValue* table = JsonManager::Instance().Load("MiniCharacterActions"))
    SetActionJson((*table)[eng::EnumName(_type)]);
  ChangeCharacter(_type, 1);
  DefaultMotion();
}

// The counts bound the random picks in WaitAction and TapAction. An empty "Wait" or "Walk" list
// keeps the ids already held, which start as motions "1" and "2" with face "1".
void MiniCharacter::SetActionJson(const eng::JsonValue& json) {
  _jsonAction = json;
  _jsonArrayWaitAction = json["WaitAction"];
  _jsonArrayTapAction = json["TapAction"];
  _waitActionCount = static_cast<int>(_jsonArrayWaitAction.Count());
  _tapActionCount = static_cast<int>(_jsonArrayTapAction.Count());
  if (json["Wait"].Count() > 0) {
    _waitMotionID = json["Wait"][0]["motion"].ToString();
    _waitFaceID = json["Wait"][0]["face"].ToString();
  }
  if (json["Walk"].Count() > 0) {
    _walkMotionID = json["Walk"][0]["motion"].ToString();
    _walkFaceID = json["Walk"][0]["face"].ToString();
  }
}

// The body comes before the face: ChangePsb makes new face renderers, and the FaceParts call at
// the end of the second overload then fills them from the right table. Types other than Lv01 are
// rebuilt even when the stage is unchanged.
void MiniCharacter::ChangeCharacter(MiniCharaType type, int facePatternId) {
  _type = type;
  // The tutorial figure keeps the body its template built.
  if (type != MiniCharaType::Lv01 || !_rig) ChangePsb(type);
  ChangeCharacter(std::string(eng::EnumName(type)), facePatternId);
}

void MiniCharacter::ChangeCharacter(const std::string& typeName, int facePatternId) {
  // "Lv07Bb" uses pattern "8" and _atlasYorinFace; other names use "7" and _atlasNelkoFace. This
  // flag must be set before FaceParts, which chooses the atlas by it.
  _isNelko = typeName != "Lv07Bb";
  _jsonFace = PravikManager::Instance().GetCharacterPatternJson()[_isNelko ? "7" : "8"];
  FaceParts(facePatternId);
}

// Replaces the whole part tree under this object. A rig that fails to load returns before anything
// is touched, so the old body stays.
void MiniCharacter::ChangePsb(const std::string& typeName) {
  auto rig = figure_rig::Load(typeName);
  if (!rig) return;
  // Read from the old player before it is replaced, so that the new body carries on with the same
  // clip.
  const std::string keepClip = _clips ? _clips->currentState() : _waitMotionID;
  if (_rigRoot) {
    // Destruction waits for the frame's end; the old parts must not answer to their paths.
    _rigRoot->SetName("RigOld");
    eng::Destroy(_rigRoot.get());
  }
  _rig = rig;
  _stage = typeName;
  eng::Object* root = eng::CreateObject(kRigName, &object());
  root->transform().SetRectLayout(false);
  auto* library = root->AddComponent<eng::SpriteLibrary>();
  std::map<std::string, eng::Object*> made;
  for (const figure_rig::Node& n : rig->nodes) {
    const auto slash = n.path.rfind('/');
    // Nodes come parents first, so the parent is already in the map: "torso/arm_upper_left" is
    // looked up for "torso/arm_upper_left/arm_under_left", and the part is named "arm_under_left".
    // A path whose parent was not made hangs from the root.
    eng::Object* parent = slash == std::string::npos ? root : made[n.path.substr(0, slash)];
    eng::Object* part = eng::CreateObject(
        slash == std::string::npos ? n.path : n.path.substr(slash + 1), parent ? parent : root);
    part->transform().SetRectLayout(false);
    part->transform().SetLocalPosition({n.x, n.y, 0});
    auto* r = part->AddComponent<eng::SpriteRenderer>();
    r->SetSortingOrder(n.order);
    r->SetAlpha(n.alpha);
    if (n.category.empty()) {
      r->SetSprite(rig->sprites->GetSprite("", n.sprite));
    } else {
      auto* resolver = part->AddComponent<eng::SpriteResolver>();
      // A slot named by a node needs an entry with at least one label; the first one is the base
      // look.
      resolver->SetCategoryAndLabel(n.category, rig->categories.at(n.category).front());
    }
    made[n.path] = part;
  }
  library->SetSpriteSet(rig->sprites);
  // The old renderers belong to the discarded tree. Index i here matches entry i of a face
  // pattern.
  _sprFaceParts.clear();
  if (eng::Object* faceNode = made.count(rig->faceNode) ? made[rig->faceNode] : nullptr)
    for (size_t i = 0; i < rig->faceOrders.size(); ++i) {
      eng::Object* f = eng::CreateObject("face" + std::to_string(i), faceNode);
      f->transform().SetRectLayout(false);
      auto* r = f->AddComponent<eng::SpriteRenderer>();
      r->SetSortingOrder(rig->faceOrders[i]);
      _sprFaceParts.emplace_back(r);
    }
  auto* clips = root->AddComponent<eng::ClipPlayer>();
  clips->SetClips(rig->clips);
  _clips = clips;
  _rigRoot = root;
  // An empty name differs from the clip about to play, so Update starts its face events from the
  // first.
  _lastClip.clear();
  clips->Play(keepClip.empty() ? _waitMotionID : keepClip);
  // The new renderers have no sprites yet, so the face last asked for is put on again.
  if (!_face.empty()) FaceParts(_face);
}

void MiniCharacter::FaceParts(const std::string& facePatternId) {
  _face = facePatternId;
  const eng::JsonValue& parts = _jsonFace[facePatternId];
  const std::string& atlasName = _isNelko ? _atlasNelkoFace : _atlasYorinFace;
  // A null atlas is asked for again at the next face change, even if the path is the same.
  if (!_faceAtlas || _faceAtlasPath != atlasName) {
    _faceAtlas = eng::Assets::Current().LoadAtlas(atlasName);
    _faceAtlasPath = atlasName;
  }
  const eng::AtlasPtr& atlas = _faceAtlas;
  for (size_t i = 0; i < _sprFaceParts.size(); ++i) {
    if (!_sprFaceParts[i]) continue;
    eng::SpritePtr sprite;
    // A pattern with fewer entries than renderers clears the rest, so no piece of the previous
    // face remains.
    if (i < parts.Count() && atlas) {
      std::string name = parts[i].ToString();
      // Cuts the last four characters, so "eye_1.png" would be looked up as "eye_1"; names of four
      // characters or fewer are used whole.
      if (name.size() > 4) name.resize(name.size() - 4);
      sprite = atlas->GetSprite(name);
    }
    _sprFaceParts[i]->SetSprite(std::move(sprite));
  }
}

// Returns the clip's length for callers to wait on, or 0 before a body has been built.
float MiniCharacter::Motion(const std::string& id) {
  if (!_clips) return 0;
  _clips->CrossFade(id, kCrossFade);
  return _clips->ClipLength(id);
}

void MiniCharacter::DefaultMotion() {
  Motion(_waitMotionID);
  FaceParts(_waitFaceID);
}

// Treats wait and tap actions as one list, wait actions first: with 3 wait actions, 4 becomes
// TapAction(1). GetMotionCount gives the list's length.
float MiniCharacter::OlderMotion(int num) {
  if (num < _waitActionCount) return WaitAction(num);
  return TapAction(num - _waitActionCount);
}

float MiniCharacter::Wait() {
  eng::LogInfo(eng::Format("待機 : {0} - 表情 : {1}", _waitMotionID, _waitFaceID));
  ArmsToBase();
  _status = MiniCharaStatus::Wait;
  Motion(_waitMotionID);
  FaceParts(_waitFaceID);
  // A random pause of 1 to 3 seconds, unrelated to the length of the wait clip.
  return eng::Random::Range(1.0f, 3.0f);
}

float MiniCharacter::Walk(float to_x, float to_y) {
  eng::LogInfo(eng::Format("歩き : {0} - 表情 : {1}", _walkMotionID, _walkFaceID));
  _status = MiniCharaStatus::Walk;
  Motion(_walkMotionID);
  FaceParts(_walkFaceID);
  // The extra quarter second lets the walk finish before the caller's next step: 300 units at
  // speed 100 give 3.25 seconds.
  return Move(to_x, to_y, 100, {}) + 0.25f;
}

float MiniCharacter::Walk(float to_x, float to_y, float speed, std::function<void()> comp) {
  _status = MiniCharaStatus::Walk;
  Motion(_walkMotionID);
  return Move(to_x, to_y, speed, std::move(comp));
}

// A negative id picks a random entry. The result covers the full action, including the chained
// clips of motion "10".
float MiniCharacter::WaitAction(int id) {
  if (_waitActionCount == 0) return 0;
  _status = MiniCharaStatus::WaitAction;
  if (id < 0) id = eng::Random::Range(0, _waitActionCount);
  const eng::JsonValue& entry = _jsonArrayWaitAction[static_cast<size_t>(id)];
  const std::string motion = entry["motion"].ToString(), face = entry["face"].ToString();
  FaceParts(face);
  eng::LogInfo(eng::Format("放置モーション : {0} - 表情 : {1}", motion, face));
  // Motion "10" has three stages: its own clip, "10_2" held for a random 1.5 to 3 seconds, then
  // "10_3". Clips of 2 and 1 seconds around a 2 second hold return 5.
  if (motion != "10") return Motion(motion);
  const float first = Motion("10");
  const float doze = eng::Random::Range(1.5f, 3.0f);
  _seq.Kill();
  _seq = eng::Sequence(this)
             .Wait(std::chrono::duration<float>(first))
             .Then([this] { Motion("10_2"); })
             .Wait(std::chrono::duration<float>(doze))
             .Then([this] { Motion("10_3"); });
  return first + doze + (_clips ? _clips->ClipLength("10_3") : 0);
}

float MiniCharacter::TapAction(int id) {
  // Both are cancelled even when there is no tap action to play. Otherwise a walk would go on
  // sliding the figure, or a queued "10_2" or "10_3" would cut the reaction short.
  _seq.Kill();
  KillMoves();
  if (_tapActionCount == 0) return 0;
  _status = MiniCharaStatus::TapAction;
  if (id < 0) id = eng::Random::Range(0, _tapActionCount);
  const eng::JsonValue& entry = _jsonArrayTapAction[static_cast<size_t>(id)];
  const std::string motion = entry["motion"].ToString(), face = entry["face"].ToString();
  eng::LogInfo(eng::Format("タップモーション : {0} - 表情 : {1}", motion, face));
  FaceParts(face);
  return Motion(motion);
}

// Returns the travel time alone; the pose on arrival, motion "4" with face "5", runs after that.
float MiniCharacter::HighLow(float to_x, float to_y) {
  ArmsToBase();
  _status = MiniCharaStatus::HighLow;
  _seq.Kill();
  KillMoves();
  FaceParts(_walkFaceID);
  Motion(_walkMotionID);
  return Move(to_x, to_y, 200, [this] {
    FaceParts("5");
    const float pose = Motion("4");
    _highLow = eng::DelayedCall(this, std::chrono::duration<float>(pose), [this] {
      // Wait and Walk do not kill _highLow, so the status check stops this late step from
      // overriding them.
      if (_status != MiniCharaStatus::HighLow) return;
      FaceParts("8");
      Motion(_waitMotionID);
    });
  });
}

eng::Vec2 MiniCharacter::Position() const {
  return transform().anchoredPosition();
}

// Travels in a straight line at constant speed: from (0, 0) to (30, 40) at 100 takes 0.5 seconds.
// A speed of zero or less gives duration 0.
float MiniCharacter::Move(float to_x, float to_y, float speed, std::function<void()> comp) {
  const eng::Vec2 from = Position();
  Turn(to_x > from.x);
  const float dx = to_x - from.x, dy = to_y - from.y;
  const float duration = speed > 0 ? std::sqrt(dx * dx + dy * dy) / speed : 0;
  _move.Kill();
  _move =
      eng::Tween(this, transform().AnchorPos({to_x, to_y}, std::chrono::duration<float>(duration)))
          .Ease(eng::Ease::Linear)
          .OnComplete([comp = std::move(comp)] {
            if (comp) comp();
          });
  return duration;
}

// True mirrors the figure with a negative x scale. Taking the absolute value first means repeated
// calls do not flip it back, and the size is kept.
void MiniCharacter::Turn(bool value) {
  eng::Vec3 s = transform().localScale();
  s.x = value ? -std::abs(s.x) : std::abs(s.x);
  transform().SetLocalScale(s);
}

// Leaves _seq running; callers that must also end a chained motion kill it themselves.
void MiniCharacter::KillMoves() {
  _move.Kill();
  _highLow.Kill();
}

// Leaves the figure where the walk had got to, in its wait clip. Status None is what lets the
// manager's StartLoopAction begin a new loop.
void MiniCharacter::Stop() {
  _status = MiniCharaStatus::None;
  if (_clips) _clips->Play(_waitMotionID);
  ArmsToBase();
  _seq.Kill();
  KillMoves();
}

void MiniCharacter::ArmsToBase() {
  InvertArmUnderLeft("");
  InvertArmUnderRight("");
}

// The label is a suffix to the part's name, and "" selects the base drawing. A body without this
// part or its resolver is left alone.
void MiniCharacter::InvertArmUnderLeft(const std::string& label) {
  if (!_rigRoot) return;
  if (eng::Object* o = _rigRoot->Find("torso/arm_upper_left/arm_under_left"))
    if (auto* r = o->GetComponent<eng::SpriteResolver>()) r->SetLabel("arm_under_left" + label);
}

void MiniCharacter::InvertArmUnderRight(const std::string& label) {
  if (!_rigRoot) return;
  if (eng::Object* o = _rigRoot->Find("torso/arm_upper_right/arm_under_right"))
    if (auto* r = o->GetComponent<eng::SpriteResolver>()) r->SetLabel("arm_under_right" + label);
}

void MiniCharacter::Update() {
  // The clips' face changes: from each event's time on, its face shows.
  if (!_clips || !_rig) return;
  const std::string& clip = _clips->currentState();
  const float t = _clips->time();
  // Time running backwards means that the clip looped or was started again, so its events are due
  // once more.
  if (clip != _lastClip || t < _lastClipTime) {
    _lastClip = clip;
    _nextFaceEvent = 0;
  }
  _lastClipTime = t;
  auto it = _rig->faces.find(clip);
  if (it == _rig->faces.end()) return;
  // Events must be in time order, as the loop stops at the first one still ahead. If a frame jumps
  // from 0.4 to 1.3, events at 0.5 and 1.2 both run and the later face stays.
  while (_nextFaceEvent < it->second.size() && it->second[_nextFaceEvent].time <= t)
    FaceParts(it->second[_nextFaceEvent++].face);
}
