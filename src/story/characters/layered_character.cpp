/*
 * Looks up the part names of an entry's patterns and draws them in table order into a list of
 * renderers that is reused by index. AddCharacterParts drives each part through colour, sprite,
 * mask and appearance effect, in that order, because the later steps read what the earlier ones
 * set. Subclasses call ReadEntry first, since the grey setting, animation id and duration are
 * taken from members rather than passed along. Blur copies live under a separate child object, so
 * replacing the parts leaves them alone.
 */
#include "story/characters/layered_character.h"

#include <array>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/object.h"
#include "story/scenario/event_json_const.h"
#include "story/scenario/pravik_manager.h"

namespace {

constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr eng::Color kBlack{0, 0, 0, 1};
constexpr eng::Color kClear{0, 0, 0, 0};

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Exact comparison is enough to recognise kGrey, which is assigned as it stands; a part in the
// middle of a colour tween does not match.
bool SameColour(eng::Color a, eng::Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A tween that first sets a colour when it begins, as the silhouettes and fade-outs start from a
// colour of their own rather than from the part's.
eng::TweenSpec StartingFrom(eng::SpriteRenderer& r, eng::Color start, eng::TweenSpec motion) {
  auto inner = std::move(motion.begin);
  eng::Ref<eng::SpriteRenderer> ref(&r);
  // The start colour is set before inner() runs, so anything inner() reads from the renderer
  // already reflects it.
  motion.begin = [ref, start, inner]() {
    if (ref) ref->SetColor(start);
    return inner();
  };
  return motion;
}

}  // namespace

bool LayeredCharacter::IsEffecting() const {
  // Both tests are needed: the flag is cleared on completion, and the handles catch tweens that
  // died without completing, for example with their part.
  if (!_isEffecting) return false;
  for (const eng::TweenHandle& t : effectTweens_)
    if (t.Alive()) return true;
  return false;
}

std::string LayeredCharacter::GetSpriteAtlasName(int characterId) const {
  eng::LogInfo("キャラid:" + std::to_string(characterId));
  return rules_.atlasName(characterId);
}

eng::AtlasPtr LayeredCharacter::GetSpriteAtlas(const std::string& atlasName) const {
  return eng::Assets::Current().LoadAtlas("SpriteAtlas/Story/" + atlasName);
}

std::string LayeredCharacter::GetImageCharacterText(std::string_view text) {
  // Order in this list decides, not order in the text: "chara03 chara01" gives "chara01".
  static constexpr std::array<std::string_view, 4> kNames = {"chara01", "chara02", "chara03",
                                                             "chara04"};
  for (std::string_view n : kNames)
    if (Contains(text, n)) return std::string(n);
  return "";
}

std::vector<eng::SpriteRenderer*> LayeredCharacter::PartRenderers() const {
  std::vector<eng::SpriteRenderer*> out;
  for (const auto& r : _partRenderers) out.push_back(r.get());
  return out;
}

eng::Object* LayeredCharacter::SpecialEffects() {
  // Tries the cached object, then a living child of that name (the last one if there are several),
  // and creates one only when both fail.
  if (!_trSpecialEffects) {
    eng::Object* found = nullptr;
    for (eng::Object* c : object().children())
      if (c->name() == SPECIAL_EFFECTS_NAME && !c->destroyed()) found = c;
    _trSpecialEffects = found ? found : eng::CreateObject(SPECIAL_EFFECTS_NAME, &object());
  }
  return _trSpecialEffects.get();
}

std::vector<std::string> LayeredCharacter::PatternParts(int characterId, int patternId) {
  // Both ids are used as string keys, and the order of the names found is the stacking order.
  const eng::JsonValue& pattern =
      PravikManager::Instance()
          .GetCharacterPatternJson()[std::to_string(characterId)][std::to_string(patternId)];
  std::vector<std::string> names;
  for (const eng::JsonValue& v : pattern.Elements()) names.push_back(v.ToString());
  return names;
}

// Works from the table alone and draws nothing, so the caller can learn the new part count and eye
// name while the old figure is still up. With no eye among the parts, eyeName is left as it was.
int LayeredCharacter::CountParts(int characterId, const std::vector<int>& patternIds,
                                 std::string* eyeName) {
  int count = 0;
  for (int id : patternIds)
    for (const std::string& name : PatternParts(characterId, id)) {
      ++count;
      if (eyeName && Contains(name, JSON_EYE)) *eyeName = eng::WithoutPictureExtension(name);
    }
  return count;
}

void LayeredCharacter::ReadEntry(const CharacterEntry& entry) {
  _isGrayScale = entry.grayscale;
  _position = entry.position;
  _animationId = entry.animation;
  _duration = entry.duration;
}

void LayeredCharacter::PlaceHorizontally(int position) {
  namespace k = EventJsonConst;
  static constexpr std::array<float, 3> kX = {
      k::CHARACTER_POSITION_LEFT, k::CHARACTER_POSITION_CENTER, k::CHARACTER_POSITION_RIGHT};
  // Positions 1, 2 and 3 map to kX[0], kX[1] and kX[2]; with any other number the character stays
  // where it is.
  if (position < 1 || position > 3) return;
  eng::Vec3 p = transform().localPosition();
  p.x = kX[static_cast<size_t>(position - 1)];
  transform().SetLocalPosition(p);
}

void LayeredCharacter::ClearParts() {
  eng::Object* effects = _trSpecialEffects.get();
  for (eng::Object* child : object().children()) {
    // The name test also covers a container that SpecialEffects() has not cached yet; without it
    // the blur copies would be destroyed along with the parts.
    if (child == effects || child->name() == SPECIAL_EFFECTS_NAME) continue;
    eng::Destroy(child);
  }
  _partRenderers.clear();
}

void LayeredCharacter::RemoveParts(int count) {
  // Trims from the end so that the remaining indexes stay valid: with 7 renderers and a count of
  // 5, indexes 6 and 5 go. A count at or above the size changes nothing.
  while (static_cast<int>(_partRenderers.size()) > count) {
    if (eng::SpriteRenderer* r = _partRenderers.back().get()) eng::Destroy(&r->object());
    _partRenderers.pop_back();
  }
}

// A slot whose renderer has been destroyed gets a new one in the same place. Otherwise the new
// renderer is appended, so index must not exceed the list's size; AddCharacterParts ensures this
// by counting up from 0.
eng::SpriteRenderer& LayeredCharacter::RendererAt(int index) {
  if (index < static_cast<int>(_partRenderers.size()))
    if (eng::SpriteRenderer* r = _partRenderers[static_cast<size_t>(index)].get()) return *r;
  eng::Object* part = eng::CreateObject(PARTS_NAME, &object());
  auto* r = part->AddComponent<eng::SpriteRenderer>();
  r->SetSortingLayerName(SORTING_LAYER_NAME);
  if (index < static_cast<int>(_partRenderers.size()))
    _partRenderers[static_cast<size_t>(index)] = r;
  else
    _partRenderers.emplace_back(r);
  return *r;
}

void LayeredCharacter::ApplyColour(eng::SpriteRenderer& r) {
  if (_isGrayScale) {
    // A part already grey keeps its order, so a grey character that was sorted back stays so.
    if (!SameColour(r.color(), kGrey)) r.SetSortingOrder(BACK_SORTING_LAYER_ID);
    // The appearance tweens use _colorBase as their start or end colour, so it has to be set
    // before SetEffect_Sprite runs.
    _colorBase = kGrey;
  } else {
    _colorBase = kWhite;
    r.SetSortingOrder(_isStill ? STILL_SORTING_LAYER_ID : FRONT_SORTING_LAYER_ID);
  }
  // Comes after the grey test above, which depends on the renderer's previous colour.
  r.SetColor(_colorBase);
  // A slot whose template sorts it as one keeps its figure whole where two characters overlap.
  if (auto* group = GetComponent<eng::SortingGroup>()) group->SetSortingOrder(r.sortingOrder());
}

void LayeredCharacter::Recolour() {
  for (const auto& ref : _partRenderers)
    if (eng::SpriteRenderer* r = ref.get()) ApplyColour(*r);
}

eng::SpritePtr LayeredCharacter::PartSprite(const std::string& partName) const {
  // Without an atlas the result is null and no complaint is made.
  if (!_spriteAtlasCharacter) return nullptr;
  eng::SpritePtr s = _spriteAtlasCharacter->GetSprite(partName);
  if (!s)
    eng::Assets::Current().ComplainOnce(
        _spriteAtlasCharacter->name() + ":" + partName,
        "character part " + partName + " is no sprite of " + _spriteAtlasCharacter->name());
  return s;
}

// Must follow OnEyePart, because the mask copies the sprite the renderer shows at that moment.
void LayeredCharacter::ApplyEyeMask(eng::SpriteRenderer& r) {
  auto* mask = r.GetComponent<eng::SpriteMask>();
  if (!mask) mask = r.object().AddComponent<eng::SpriteMask>();
  mask->SetAlphaCutoff(EYE_MASK_CUTOFF);
  // The range from 3 to 5 spans the orders 4 and 5 used by grey and normal characters; stills at
  // 50 and blur copies at 40 lie outside it.
  mask->SetCustomRange(true);
  mask->SetFrontSorting(eng::SortingLayer::Event, 5);
  mask->SetBackSorting(eng::SortingLayer::Event, 3);
  mask->SetSprite(r.sprite());
  r.SetMaskInteraction(eng::MaskInteraction::None);
}

void LayeredCharacter::ApplyPartMask(eng::SpriteRenderer& r, bool eyePlaced) {
  // A part drawn before the eye goes from None to VisibleOutsideMask on its first pass and back to
  // None on the next. Parts after the eye are left uncut.
  const bool wasCut = r.maskInteraction() == eng::MaskInteraction::VisibleOutsideMask;
  r.SetMaskInteraction(wasCut || eyePlaced ? eng::MaskInteraction::None
                                           : eng::MaskInteraction::VisibleOutsideMask);
  // Renderers are reused by index, so this one may have held the eye in an earlier pattern and
  // still carry its mask.
  if (auto* mask = r.GetComponent<eng::SpriteMask>()) eng::Destroy(mask);
}

void LayeredCharacter::FadeInNewShadow(eng::SpriteRenderer& r, const std::string& partName) {
  if (!Contains(partName, "shadow")) return;
  // The renderer still shows its previous sprite here. If that was a shadow too, the shadow is not
  // new and stays fully visible; a renderer with no sprite yet counts as new.
  if (r.sprite() && Contains(r.sprite()->name, "shadow")) return;
  r.SetColor({1, 1, 1, 0});
  eng::Tween(this, r.FadeTo(1, eng::Seconds(0.25f)));
  eng::LogInfo("影アニメ");
}

void LayeredCharacter::AddCharacterParts(int characterId, const std::vector<int>& patternIds,
                                         bool isDrawStart) {
  const std::string atlasName = GetSpriteAtlasName(characterId);
  _spriteAtlasCharacter = GetSpriteAtlas(atlasName);
  if (!_spriteAtlasCharacter)
    eng::LogInfo("キャラパーツ作成失敗:SpriteAtlasがありません→" + atlasName);
  bool eyePlaced = false;
  int index = 0;
  for (int patternId : patternIds) {
    for (const std::string& file : PatternParts(characterId, patternId)) {
      const std::string name = eng::WithoutPictureExtension(file);
      const bool shadow = Contains(name, "shadow");
      // With lastPartDecidesShadow, a shadow part followed by a plain one ends with the flag
      // false; without it only shadow parts write the flag, so it ends true.
      if (rules_.lastPartDecidesShadow || shadow) {
        _isOnShadow = shadow;
        OnShadowChanged(shadow);
      }
      // Other renderer types still update the shadow flag but get no sprite renderers.
      if (_rendererType != RendererType::Sprite2D) {
        ++index;
        continue;
      }
      eng::SpriteRenderer& r = RendererAt(index++);
      eng::Vec3 p = r.transform().localPosition();
      // Depth follows the child order: sibling index 3 gives z = -3, which puts later parts in
      // front.
      r.transform().SetLocalPosition({p.x, p.y, -static_cast<float>(r.object().siblingIndex())});
      ApplyColour(r);
      if (!_spriteAtlasCharacter) {
        // With no atlas, each part is loaded as a single image under its own name.
        r.SetSprite(eng::Assets::Current().LoadSprite("Sprites/Story/Still/" + name));
      } else if (Contains(name, JSON_EYE)) {
        OnEyePart(r, name, isDrawStart);
        ApplyEyeMask(r);
        eyePlaced = true;
      } else {
        ApplyPartMask(r, eyePlaced);
        // Has to run before SetSprite, since it judges by the old sprite whether the shadow is
        // new.
        if (rules_.fadeInNewShadow) FadeInNewShadow(r, name);
        r.SetSprite(PartSprite(name));
      }
      SetEffect_Sprite(r);
    }
    OnPatternDrawn();
  }
  // Blur copies are made once for the whole figure, not once more for every part drawn.
  const auto type = static_cast<AnimationType>(_animationId);
  if (type == AnimationType::CharacterBlurOn) SetBlur();
  if (type == AnimationType::CharacterBlurOff) RemoveSpecialEffect();
}

void LayeredCharacter::TrackEffect(eng::TweenHandle tween, std::function<void()> then) {
  // Dropping finished handles here keeps the list from growing with every entry.
  std::erase_if(effectTweens_, [](const eng::TweenHandle& t) { return !t.Alive(); });
  tweenAnimation = tween;
  _isEffecting = true;
  tween.OnComplete([this, then = std::move(then)] {
    _isEffecting = false;
    tweenAnimation = {};
    // Runs last, so an effect started from `then` does not have its busy flag and handle reset
    // straight afterwards.
    if (then) then();
  });
  effectTweens_.push_back(std::move(tween));
}

void LayeredCharacter::SetEffect_Sprite(eng::SpriteRenderer& r) {
  tweenAnimation = {};
  const eng::Seconds d(_duration);
  const auto type = static_cast<AnimationType>(_animationId);
  switch (type) {
    case AnimationType::None:
      // Drops the busy state at once, even if a tween from an earlier entry is still running.
      _isEffecting = false;
      return;
    case AnimationType::FadeIn:
      // Fades colour and alpha together, from transparent black to the base colour.
      r.SetColor(kClear);
      TrackEffect(eng::Tween(this, r.ColorTo(_colorBase, d)));
      break;
    case AnimationType::FadeOut:
      TrackEffect(eng::Tween(this, StartingFrom(r, _colorBase, r.FadeTo(0, d))));
      break;
    case AnimationType::SilhouetteIn:
      // Only alpha moves, from (0,0,0,0) to (0,0,0,1), so the part ends as a black silhouette and
      // not in its own colours.
      TrackEffect(eng::Tween(this, StartingFrom(r, kClear, r.FadeTo(1, d))));
      break;
    case AnimationType::SilhouetteOut:
      TrackEffect(eng::Tween(this, StartingFrom(r, kBlack, r.ColorTo(_colorBase, d))));
      break;
    case AnimationType::SilhouetteOn:
      r.SetColor(kBlack);
      return;
    case AnimationType::SilhouetteOff:
      r.SetColor(_colorBase);
      return;
    case AnimationType::SilhouetteFadeOut:
      // Ends tweens still running on this renderer, which would otherwise write its colour against
      // the fade.
      eng::Tweens::KillTarget(&r, true);
      TrackEffect(eng::Tween(this, StartingFrom(r, kBlack, r.FadeTo(0, d))));
      break;
    case AnimationType::CharacterBlurOn:  // once per figure, after its parts
    case AnimationType::CharacterBlurOff:
    case AnimationType::CharacterShakeOn:  // the story's multi effect shakes characters
    default:
      return;
  }
  eng::LogInfo("Animation ID:" + std::to_string(_animationId));
}

void LayeredCharacter::SetBlur() {
  if (_rendererType != RendererType::Sprite2D) return;
  eng::Object* effects = SpecialEffects();
  for (const auto& ref : _partRenderers) {
    // A slot whose renderer has been destroyed has nothing to copy.
    eng::SpriteRenderer* part = ref.get();
    if (!part) continue;
    eng::Object* copy = eng::Instantiate(part->object(), effects);
    // A copied eye mask would keep the eye's shape while the eye blinks and cut holes below.
    if (auto* mask = copy->GetComponent<eng::SpriteMask>()) eng::Destroy(mask);
    eng::Vec3 p = copy->transform().localPosition();
    copy->transform().SetLocalPosition({p.x, p.y, 0});
    auto* r = copy->GetComponent<eng::SpriteRenderer>();
    r->SetMaterial(_matBlur ? _matBlur : eng::Material::Blur());
    r->SetColor({1, 1, 1, 0});
    // Order 40 puts the copies above the character parts at 4 and 5 but below a still at 50.
    r->SetSortingOrder(BLUR_SORTING_ORDER);
    eng::Tweens::KillTarget(r, false);
    eng::Tween(this, r->FadeTo(1, eng::Seconds(_duration)));
  }
}

void LayeredCharacter::RemoveSpecialEffect() {
  // Creates the container if there is none, in which case the loop has nothing to do.
  eng::Object* effects = SpecialEffects();
  for (eng::Object* child : effects->children()) {
    if (child->destroyed()) continue;
    auto* r = child->GetComponent<eng::SpriteRenderer>();
    if (!r) {
      // A child without a sprite renderer cannot fade, so it goes immediately.
      eng::Destroy(child);
      continue;
    }
    // The copy may be destroyed by other means during the fade, so the callback checks the
    // reference first. The fade lasts for the _duration of the entry read last.
    eng::Ref<eng::Object> target(child);
    eng::Tween(this, r->FadeTo(0, eng::Seconds(_duration))).OnComplete([target] {
      if (target) eng::Destroy(target.get());
    });
  }
}
