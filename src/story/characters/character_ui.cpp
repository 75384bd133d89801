/*
 * Builds a portrait as a stack of child images, from a JSON table that leads from character id and
 * pattern id to part names, and from the character's atlas. CharacterUICreator finds or makes the
 * component, then calls Init to load the table and Change to choose the atlas and build the parts.
 * Init has to come first because Change looks the patterns up in _characterNode. Change remembers
 * the character and a key of the patterns, so a repeated call with the same values builds nothing.
 * Fades and SetAlpha work on the object's CanvasGroup and do nothing without one.
 */
#include "story/characters/character_ui.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "storage/assets/file_manager.h"

void CharacterUI::Init() {
  auto text = eng::Assets::Current().LoadText(CharaJsonResourceUrl);
  // This text is logged when the resource is missing; a failed parse is given the same string to
  // report its own error. In both cases the table and _isInit stay as they were.
  std::string error = "no such resource";
  std::optional<eng::JsonValue> parsed;
  if (text) parsed = eng::JsonValue::Parse(*text, &error);
  if (!parsed) {
    eng::LogError(CharaJsonResourceUrl + "読み込み失敗 : " + error);
    return;
  }
  _characterNode = std::move(*parsed);
  _isInit = true;
}

void CharacterUI::Change(int characterId, const eng::JsonValue& patternIds, int spriteAtlasId) {
  if (!object().activeSelf()) object().SetActive(true);
  if (characterId != _characterId) {
    // With the default path, character 3 and spriteAtlasId 0 load "SpriteAtlas/Story/Character03";
    // a spriteAtlasId of 12 loads "SpriteAtlas/Story/Character012" instead.
    const int atlas = spriteAtlasId != 0 ? spriteAtlasId : characterId;
    _characterAtlas =
        FileManager::Instance().GetSpriteAtlas(CharaAtlasResourceUrl + std::to_string(atlas));
    if (!_characterAtlas)
      eng::LogError("SpriteAtlas/Character" + std::to_string(characterId) +
                    " SpriteAtlas読み込み失敗 : no such atlas");
    _characterId = characterId;
    // The parts on screen come from the previous character's atlas, so equal pattern ids must not
    // count as already shown.
    _strPatternIds.clear();
  }
  std::string key;
  // The separator keeps lists apart that would otherwise run together: 1, 12 gives "1_12_" and 11,
  // 2 gives "11_2_". Order counts as well, as it decides the stacking.
  for (const eng::JsonValue& id : patternIds.Elements()) key += id.Dump() + "_";
  if (key != _strPatternIds) {
    for (eng::Object* child : object().children()) eng::Destroy(child);
    for (const eng::JsonValue& id : patternIds.Elements()) {
      const eng::JsonValue& pattern = _characterNode[std::to_string(characterId)][id.ToString()];
      if (pattern.IsNull())
        eng::LogError("Not character" + std::to_string(characterId) + " pattern" + id.ToString());
      else
        SetParts(pattern);
    }
  }
  // Stored even when a pattern was not found, so the same request is not tried and logged again on
  // each call.
  _strPatternIds = key;
}

void CharacterUI::SetParts(const eng::JsonValue& pattern) {
  const std::vector<eng::JsonValue> names = pattern.Elements();
  for (size_t i = 0; i < names.size(); ++i) {
    std::string name = names[i].ToString();
    // Cuts a four-character file extension: "body.png" becomes "body". A name of four characters
    // or fewer becomes empty.
    name = name.size() > 4 ? name.substr(0, name.size() - 4) : "";
    eng::SpritePtr sprite = _characterAtlas ? _characterAtlas->GetSprite(name) : nullptr;
    if (!sprite) {
      eng::Assets::Current().ComplainOnce("portrait:" + name,
                                          "portrait part " + name + " is in no atlas");
      continue;
    }
    const eng::Vec2 size = sprite->worldSize();
    // The first part gives the whole portrait its size. With several patterns each one's first
    // part sets it again, so the last pattern decides.
    if (i == 0) transform().SetSizeDelta(size);
    eng::Object* part = eng::CreateObject("imgParts" + std::to_string(i), &object());
    part->transform().SetRectLayout(true);
    // Every part's pivot marks the same point of the figure, so parts placed at one point
    // stack exactly.
    part->transform().SetPivot(sprite->pivot);
    part->transform().SetLocalPosition({0, 0, 0});
    part->transform().SetLocalScale({1, 1, 1});
    auto* image = part->AddComponent<eng::ui::Image>();
    image->SetRaycastTarget(false);
    image->SetSprite(sprite);
    image->SetNativeSize();
    // SetNativeSize has to run first, as its result is read back here and divided by 100: 512 by
    // 1024 becomes 5.12 by 10.24.
    const eng::Vec2 native = part->transform().sizeDelta();
    part->transform().SetSizeDelta({native.x / 100.f, native.y / 100.f});
  }
}

void CharacterUI::SetAnimation(AnimationType type, float duration) {
  if (type == AnimationType::FadeIn)
    eng::StartRoutine(this, FadeAtEndOfFrame(1, duration));
  else if (type == AnimationType::FadeOut)
    eng::StartRoutine(this, FadeAtEndOfFrame(0, duration));
}

eng::Routine CharacterUI::FadeAtEndOfFrame(float target, float duration) {
  co_await eng::NextFrame();
  auto* group = GetComponent<eng::ui::CanvasGroup>();
  if (!group) co_return;
  // The id is built from the object's name, so a new fade finds the one still running and ends it;
  // otherwise both would drive the same group's alpha.
  const std::string id = "Fade" + object().name();
  if (eng::Tweens::IsTweening(id)) eng::Tweens::Kill(id, true);
  eng::Tween(this, group->FadeTo(target, eng::Seconds(duration))).Id(id);
}

void CharacterUI::SetAlpha(float alpha) {
  if (auto* group = GetComponent<eng::ui::CanvasGroup>()) group->SetAlpha(alpha);
}

void CharacterUI::SetColor(float r, float g, float b, float /*a*/) {
  for (eng::ui::Image* image : object().GetComponentsInChildren<eng::ui::Image>())
    image->SetColor({r, g, b, image->color().a});
}

void CharacterUI::SetPivot(float x, float y) {
  transform().SetPivot({x, y});
}

void CharacterUI::SetAnchor(float x, float y) {
  // Both anchor corners get the same point, so the portrait keeps its size when the parent is
  // resized.
  transform().SetAnchors({x, y}, {x, y});
}

void CharacterUI::Hide() {
  // Change activates the object again, so a hidden portrait comes back with the next call to it.
  object().SetActive(false);
}

CharacterUI* CharacterUICreator::Create(eng::Object* target, int characterId, int patternId,
                                        int spriteAtlasId) {
  // One pattern is wrapped in an array so that single and multiple patterns take the same path.
  eng::JsonValue ids = eng::JsonValue::Array();
  ids.Push(patternId);
  return CreateMultiPattern(target, characterId, ids, spriteAtlasId);
}

CharacterUI* CharacterUICreator::CreateMultiPattern(eng::Object* target, int characterId,
                                                    const eng::JsonValue& patternIds,
                                                    int spriteAtlasId) {
  target->SetName("character");
  target->transform().SetLocalScale({1, 1, 1});
  auto* ui = target->GetComponent<CharacterUI>();
  // The target must already carry a CharacterUI. If it does not, the result is null, with the name
  // and scale already changed.
  if (!ui) return nullptr;
  ui->Init();
  ui->Change(characterId, patternIds, spriteAtlasId);
  return ui;
}

CharacterUI* CharacterUICreator::Create(eng::Object* parent, int characterId, int patternId,
                                        float scale, float x, float y, float z, int spriteAtlasId) {
  eng::JsonValue ids = eng::JsonValue::Array();
  ids.Push(patternId);
  return CreateMultiPattern(parent, characterId, ids, scale, x, y, z, spriteAtlasId);
}

CharacterUI* CharacterUICreator::CreateMultiPattern(eng::Object* parent, int characterId,
                                                    const eng::JsonValue& patternIds, float scale,
                                                    float x, float y, float z, int spriteAtlasId) {
  eng::Object* o = eng::CreateObject("character", parent);
  o->transform().SetRectLayout(true);
  o->transform().SetLocalScale({1, 1, 1});
  // SetAlpha and SetAnimation need this group. With raycasts off, the portrait does not catch
  // input meant for what lies behind it.
  o->AddComponent<eng::ui::CanvasGroup>()->SetBlocksRaycasts(false);
  auto* ui = o->AddComponent<CharacterUI>();
  ui->Init();
  ui->Change(characterId, patternIds, spriteAtlasId);
  o->transform().SetLocalPosition({x, y, z});
  o->transform().SetLocalScale({scale, scale, 1});
  return ui;
}
