/*
 * Draws a tutorial character from an entry's pattern ids and runs its blinking. SetPatternParts
 * resets the state kept from the last entry and hands the ids to the inherited part drawing.
 * OnEyePart compares the eye part with the last one and restarts the SetEyeAnimation routine when
 * the eye or the character has changed. SetPattern_Fade is a separate path: it lays a transparent
 * new layer over each part that differs, and ReplaceLayer swaps it into _partRenderers when the
 * old layer has faded out.
 */
#include "story/characters/character_graphic.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/object.h"
#include "story/characters/brelon_eye_setting.h"

namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Up to 100 the tutorial names an atlas per character; above, a still atlas without "_".
std::string TutorialAtlasName(int characterId) {
  // The zero is a fixed prefix, not padding: 3 gives "Character03" and 12 gives "Character012".
  // Above 100 the hundred is taken off, so 107 gives "Still7".
  if (characterId <= 100) return "Character0" + std::to_string(characterId);
  eng::LogInfo("スチルです:" + std::to_string(characterId));
  return "Still" + std::to_string(characterId - 100);
}

// Cuts out every "(Clone)", however often it occurs, so that the name of a loaded sprite can be
// compared with a bare part name.
std::string WithoutClone(std::string name) {
  static constexpr std::string_view kClone = "(Clone)";
  for (size_t at; (at = name.find(kClone)) != std::string::npos;) name.erase(at, kClone.size());
  return name;
}

}  // namespace

CharacterGraphic::CharacterGraphic()
    : LayeredCharacter({.atlasName = &TutorialAtlasName,
                        .lastPartDecidesShadow = false,
                        .fadeInNewShadow = false}) {}

void CharacterGraphic::SetPatternParts(const eng::JsonValue& nodeCharacter,
                                       RendererType rendererType) {
  if (nodeCharacter.IsNull()) {
    // The id and the eye names survive, so a following entry for the same character does not count
    // as a change of character.
    ClearParts();
    return;
  }
  SetPatternParts(CharacterEntry::FromJson(nodeCharacter), rendererType);
}

void CharacterGraphic::SetPatternParts(const CharacterEntry& entry, RendererType rendererType) {
  // Taken before _characterId is overwritten; the comparison below would otherwise find no change.
  const int previousId = _characterId;
  _rendererType = rendererType;
  _isOnShadow = false;
  transform().SetLocalScale({1, 1, 1});
  ReadEntry(entry);
  _characterId = entry.characterId;
  if (entry.IsStill()) {
    eng::LogInfo("コルーチンストップ");
    // The blink routine belongs to this component, so this stops it before a still is drawn. Only
    // the height is reset here; PlaceHorizontally handles the entry's position.
    eng::StopAllRoutines(this);
    transform().SetAnchoredPosition({transform().anchoredPosition().x, 0});
    _isStill = true;
  } else {
    _isStill = false;  // the tutorial places its characters itself
  }
  PlaceHorizontally(entry.position);
  if (_characterId != previousId) {
    ClearParts();
    // Without this the blink routine would take the other character's eye for the before eye.
    // bodyChanged_ makes OnEyePart start a routine whatever the part is called.
    _strBeforeEyeName.clear();
    _strNowEyeName.clear();
    bodyChanged_ = true;
  }
  RemoveParts(CountParts(_characterId, entry.patternIds, nullptr));
  // Each draw starts again at 4 and OnPatternDrawn adds one; without the reset the order would
  // climb from entry to entry.
  _iOrderInLayer = 4;
  AddCharacterParts(_characterId, entry.patternIds, true);
}

void CharacterGraphic::OnEyePart(eng::SpriteRenderer& r, const std::string& partName,
                                 bool /*isDrawStart*/) {
  _eyeRenderer = &r;
  if (partName != _strNowEyeName || bodyChanged_) {
    eng::LogInfo("まばたき:" + partName + " 前:" + _strNowEyeName);
    // The old name has to move to the before name first, because SetEyeAnimation builds its frame
    // table from the pair. The running routine is stopped so that two of them never draw on one
    // renderer.
    _strBeforeEyeName = _strNowEyeName;
    _strNowEyeName = partName;
    eng::StopAllRoutines(this);
    eng::StartRoutine(this, SetEyeAnimation(partName));
    // Gives an empty renderer a picture even when the routine ends without showing a frame, as it
    // does for ids above 4.
    if (!r.sprite()) r.SetSprite(PartSprite(partName));
    bodyChanged_ = false;
    return;
  }
  eng::LogInfo("シカト:" + partName);
  // The eye is the same, so its routine goes on. A sprite with "eye" in its name may be a frame of
  // a running blink and is left alone; anything else is replaced by the part's own picture.
  if (!r.sprite() || !Contains(r.sprite()->name, "eye")) r.SetSprite(PartSprite(partName));
}

void CharacterGraphic::SetSprite(eng::SpriteRenderer* renderer, const eng::SpritePtr& sprite) {
  if (!renderer || !sprite) return;
  renderer->SetSprite(sprite);
  if (auto* mask = renderer->GetComponent<eng::SpriteMask>()) mask->SetSprite(sprite);
}

eng::SpritePtr CharacterGraphic::FrameSprite(const std::string& eyeName,
                                             const std::string& frame) const {
  if (!_spriteAtlasCharacter) return nullptr;
  return _spriteAtlasCharacter->GetSprite(BrelonEyeSetting::FrameSpriteName(eyeName, frame));
}

// The name is taken by value because the routine goes on after OnEyePart has returned; a reference
// could dangle after the first wait.
eng::Routine CharacterGraphic::SetEyeAnimation(std::string eyeName) {
  const BrelonEyeSetting setting(eyeName, _strBeforeEyeName, _characterId);
  const float frameTime = _isDebugEyeAnimation ? 1.5f : 0.08f;
  if (_characterId > 4) co_return;
  if (!_eyeRenderer) {
    eng::LogInfo("強制終了");
    co_return;
  }
  bool shown = false;
  // Shows one frame; false (after the log line) when the renderer or the frame is missing.
  auto show = [this, &eyeName](const std::string& frame) {
    // Renderer and sprite are checked for each frame, since either can be missing after a wait; a
    // false result ends the whole routine.
    eng::SpritePtr sprite = FrameSprite(eyeName, frame);
    if (!_eyeRenderer || !sprite) {
      eng::LogInfo("失敗画像:sprite " + frame + " " +
                   BrelonEyeSetting::FrameSpriteName(eyeName, frame));
      return false;
    }
    SetSprite(_eyeRenderer.get(), sprite);
    return true;
  };
  for (const std::string& frame : setting.GetLastEyes(eyeName)) {
    eng::LogInfo("前まばたき(" + std::to_string(_characterId) + "):" + frame);
    if (!show(frame)) co_return;
    shown = true;
    co_await eng::Wait(eng::Seconds(frameTime));
  }
  for (const std::string& frame : setting.FirstAnimations()) {
    if (!show(frame)) co_return;
    shown = true;
    co_await eng::Wait(eng::Seconds(frameTime));
  }
  // The pause separates the opening of the eye from the first blink. When no frame was shown there
  // is nothing to separate, and the first blink starts at once.
  if (shown) co_await eng::Wait(eng::Seconds(eng::Random::Range(3.f, 5.f)));
  // The shadow flag is read only between blinks, so a blink under way is finished and its pause of
  // 3 to 5 seconds runs out before the loop ends.
  while (!setting.NormalAnimations().empty() && !_isOnShadow) {
    for (const std::string& frame : setting.NormalAnimations()) {
      if (!show(frame)) co_return;
      co_await eng::Wait(eng::Seconds(frameTime));
    }
    co_await eng::Wait(eng::Seconds(eng::Random::Range(3.f, 5.f)));
  }
  while (!_eyeRenderer) co_await eng::NextFrame();
  // Reached when the eye does not blink or has stopped blinking: the part's own picture takes the
  // place of the last frame, if the atlas has it.
  if (_spriteAtlasCharacter)
    if (eng::SpritePtr own = _spriteAtlasCharacter->GetSprite(eyeName))
      _eyeRenderer->SetSprite(own);
}

void CharacterGraphic::SetPattern_Fade(int character, int patternId) {
  eng::Tweens::KillAll(true);
  _spriteAtlasCharacter = GetSpriteAtlas(GetSpriteAtlasName(character));
  const std::vector<std::string> parts = PatternParts(character, patternId);
  // Brings the list to one renderer for each part, one step a turn: with 5 renderers and 3 parts
  // two are dropped, with 2 and 3 one empty renderer is added. An empty list is not filled, and
  // the check below then returns.
  while (!_partRenderers.empty() && _partRenderers.size() != parts.size()) {
    if (_partRenderers.size() > parts.size()) {
      // The layer's object stays as an empty child.
      if (eng::SpriteRenderer* r = _partRenderers.back().get()) eng::Destroy(r);
      _partRenderers.pop_back();
    } else {
      eng::Object* add = eng::CreateObject("CharacterParts_AddLayer", &object());
      _partRenderers.emplace_back(add->AddComponent<eng::SpriteRenderer>());
    }
  }
  std::string listed;
  for (const std::string& p : parts) listed += p + " ";
  eng::LogInfo(listed);
  if (parts.empty() || _partRenderers.empty()) return;

  // The sorting order also advances for parts that are skipped, so a part's order depends on its
  // place in the list and not on how many layers changed.
  for (size_t i = 0; i < parts.size(); ++i, ++_iOrderInLayer) {
    const std::string name = eng::WithoutPictureExtension(parts[i]);
    eng::Ref<eng::SpriteRenderer> oldLayer = _partRenderers[i];
    if (!oldLayer) continue;
    const std::string shown = oldLayer->sprite() ? WithoutClone(oldLayer->sprite()->name) : "";
    if (shown == name) continue;
    eng::Object* layerObject = eng::CreateObject("CharacterParts_newLayer", &object());
    auto* layer = layerObject->AddComponent<eng::SpriteRenderer>();
    eng::LogInfo("cg名:" + name);
    layer->SetSprite(eng::Assets::Current().LoadSprite("Sprites/Story/Still/" + name));
    layer->SetSortingLayerName("");
    layer->SetSortingOrder(_iOrderInLayer);
    // One still keeps its hair over the new layer while the layers cross.
    if (character == 107 && Contains(shown, "atama")) {
      auto* mask = oldLayer->object().AddComponent<eng::SpriteMask>();
      mask->SetSprite(layer->sprite());
      mask->SetAlphaCutoff(1);
    }
    layer->SetColor({1, 1, 1, 0});
    eng::Tweens::KillTarget(layer, true);
    eng::Tween(this, layer->ColorTo({1, 1, 1, 1}, eng::Seconds(kFadeSeconds)));
    eng::Tweens::KillTarget(oldLayer.get(), true);
    eng::Ref<eng::SpriteRenderer> newLayer(layer);
    const int index = static_cast<int>(i);
    // The references and the index are captured by value because the callback can run after this
    // loop has ended.
    TrackEffect(eng::Tween(this, oldLayer->FadeTo(0, eng::Seconds(kFadeSeconds))),
                [this, index, oldLayer, newLayer] { ReplaceLayer(index, oldLayer, newLayer); });
  }
}

// Finds the old layer by its reference and puts the new one at the part's index: with A, B, C and
// index 1, B is erased and N inserted, giving A, N, C. The index is limited to the list's size, so
// a list that has become shorter gets the layer at its end.
void CharacterGraphic::ReplaceLayer(int index, const eng::Ref<eng::SpriteRenderer>& oldLayer,
                                    const eng::Ref<eng::SpriteRenderer>& newLayer) {
  if (newLayer) newLayer->object().SetSiblingIndex(index);
  auto at = std::find(_partRenderers.begin(), _partRenderers.end(), oldLayer);
  if (at != _partRenderers.end()) _partRenderers.erase(at);
  if (oldLayer) eng::Destroy(&oldLayer->object());
  const size_t slot = std::min(static_cast<size_t>(index), _partRenderers.size());
  _partRenderers.insert(_partRenderers.begin() + static_cast<std::ptrdiff_t>(slot), newLayer);
}
