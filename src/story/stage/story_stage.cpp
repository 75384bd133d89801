/*
 * Puts the contents of a story cell on the stage: background, overlays, filter, tree shadow,
 * figures, fades and sound. Ids from the cell are looked up in the background table, and colour
 * changes run as ColorTo tweens on _owner. Background cross-fades and wall fades raise the shared
 * *_busy flag until they finish. The current background name and music id are remembered, so that
 * a cell repeating them restarts nothing. Backgrounds have to be set before SetCharacters, which
 * gives the backdrop its final tint.
 */
#include "story/stage/story_stage.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "storage/assets/file_manager.h"
#include "storage/audio/audio_manager.h"
#include "story/scenario/event_json_const.h"
#include "story/scenario/pravik_manager.h"

namespace K = EventJsonConst;
using namespace std::chrono_literals;

namespace {

constexpr eng::Color kWhite{1, 1, 1, 1}, kClear{0, 0, 0, 0}, kBlack{0, 0, 0, 1};
// Transparent white keeps a fade to white pure: halfway it is white at alpha 0.5, while starting
// from kClear would pass through grey.
constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1}, kClearWhite{1, 1, 1, 0};

struct FilterRow {
  const char* bg;
  const char* filter;
};
// Matched against the whole name without its extension; a background not listed has no filter.
constexpr std::array<FilterRow, 6> kFilters = {{{"event_bg02", "filter01"},
                                                {"event_bg03", "filter01"},
                                                {"event_bg05", "filter01"},
                                                {"event_bg06", "filter01"},
                                                {"event_bg12", "filter03"},
                                                {"event_bg13", "filter02"}}};

eng::SpritePtr Picture(const std::string& path) {
  return FileManager::Instance().GetSpriteFromFile(path);
}

// The sorting order decides what covers what: overlays use 5 and so lie above the cross-fade layer
// at 3.
eng::SpriteRenderer* NewLayer(eng::Object* holder, const std::string& name, int order,
                              float scale) {
  eng::Object* o = eng::CreateObject(name, holder);
  o->transform().SetLocalScale({scale, scale, 1});
  auto* r = o->AddComponent<eng::SpriteRenderer>();
  r->SetSortingLayer(eng::SortingLayer::Event);
  r->SetSortingOrder(order);
  return r;
}

}  // namespace

// Removes the endings wherever they occur, not just at the end, so a.png.jpg becomes a. Both are
// four characters long, hence the 4; the match is case-sensitive.
std::string StoryStage::TrimExtension(std::string name) {
  for (const char* ext : {".png", ".jpg"})
    for (auto at = name.find(ext); at != std::string::npos; at = name.find(ext)) name.erase(at, 4);
  return name;
}

std::string StoryStage::FilterOf(const std::string& bgName) {
  for (const FilterRow& row : kFilters)
    if (bgName == row.bg) return row.filter;
  return "";
}

std::string StoryStage::FileNameOf(const eng::JsonValue& id) const {
  return _nodeBgs[id.ToString()][K::FILE_NAME].ToString();
}

// The first child is kept and all later ones go. Tweens hold the raw renderer pointer, so they are
// killed before its object is destroyed.
void StoryStage::RemoveOverlays() {
  auto children = _parts.bgHolder->children();
  std::vector<eng::Object*> extra(children.begin() + (children.empty() ? 0 : 1), children.end());
  for (eng::Object* o : extra) {
    if (auto* r = o->GetComponent<eng::SpriteRenderer>()) eng::Tweens::KillTarget(r, true);
    eng::Destroy(o);
  }
}

void StoryStage::SetBackgrounds(const eng::JsonValue& bgIds, float fade) {
  const size_t n = bgIds.Count();
  // A cell without overlays clears those left by earlier cells.
  if (n <= 1 && _parts.bgHolder->children().size() != 1) RemoveOverlays();
  for (size_t k = 1; k < n; ++k) {
    // Overlays are drawn at 1/100 of a unit per pixel and scaled up to the screen.
    eng::SpriteRenderer* layer = NewLayer(_parts.bgHolder, "bg" + std::to_string(k + 1), 5, 110);
    layer->SetSprite(Picture("Sprites/Story/Filter/" + TrimExtension(FileNameOf(bgIds[k]))));
  }
  SetBackGroundSprite(n == 0 ? "" : FileNameOf(bgIds[0]), fade);
}

void StoryStage::SetBackGroundSprite(const std::string& path, float fade) {
  const std::string name = TrimExtension(path);
  eng::SpritePtr image = name.empty() ? nullptr : Picture("Sprites/Story/Background/" + name);
  if (!image) {
    // The tint that follows sets the colour again, so the picture before stays in view.
    _parts.bg->SetColor(kBlack);
    return;
  }
  // Returns before the filter is touched too. The name is stored before the fade ends, so asking
  // for the same picture mid-fade does not start a second one.
  if (name == _strNowBgName) return;
  _strNowBgName = name;
  if (!_parts.bg->sprite() || fade <= 0) {
    _parts.bg->SetSprite(image);
    _parts.bg->SetColor(kWhite);
  } else {
    *_busy = true;
    // The new picture fades in on a layer above the old one. The base takes it over only at the
    // end, just before the layer goes, so the backdrop never shows a gap.
    eng::SpriteRenderer* img = NewLayer(_parts.bgHolder, "bg_fade", 3, 1.1f);
    eng::Object* layer = &img->object();
    img->SetSprite(image);
    img->SetColor(kClearWhite);
    eng::Tween(_owner, ColorTo(img, kWhite, std::chrono::duration<float>(fade)))
        .OnComplete([this, image, layer] {
          *_busy = false;
          _parts.bg->SetSprite(image);
          _parts.bg->SetColor(kWhite);
          eng::Destroy(layer);
        });
  }
  // The filter changes at once, even while the background is still fading.
  AddFilter(name);
}

void StoryStage::AddFilter(const std::string& name) {
  const std::string filter = FilterOf(name);
  // Colour filters are read from Fillter and overlays from Filter; the two paths are not
  // interchangeable.
  eng::SpritePtr sprite = filter.empty() ? nullptr : Picture("Sprites/Story/Fillter/" + filter);
  if (!filter.empty()) eng::LogInfo("フィルター:" + filter + " :" + (sprite ? "True" : "False"));
  if (sprite) {
    _parts.filter->SetSprite(sprite);
    _parts.filter->SetColor(kWhite);
  } else {
    _parts.filter->SetColor(kClear);
  }
}

void StoryStage::TreeShadow(const eng::JsonValue& event, float duration) {
  // A cell without the key leaves the shadow as it is.
  if (!event.Has(K::EVENT_TREE_SHADOW)) return;
  const std::string v = event[K::EVENT_TREE_SHADOW].ToString();
  const auto d = std::chrono::duration<float>(duration);
  if (v == "true") {
    _parts.subFilter->SetColor(kClear);
    _parts.subFilter->SetSprite(Picture("Sprites/Story/Fillter/filter04"));
    eng::Tween(_owner, ColorTo(_parts.subFilter, kWhite, d));
  } else if (v == "false") {
    eng::Tween(_owner, ColorTo(_parts.subFilter, kClear, d));
  }
}

// Sounds with state 0 start here; those with 1 or 2 are returned for the caller to play later.
// While skipping, nothing is played or returned.
std::vector<eng::JsonValue> StoryStage::CheckSE(const eng::JsonValue& se, bool skipping) {
  std::vector<eng::JsonValue> pending;
  if (skipping) return pending;
  for (size_t i = 0; i < se.Count(); ++i) {
    const int state = static_cast<int>(se[i][K::PLAY_STATE].ToInt());
    if (state == 0) PlaySe(se[i]);
    if (state == 1 || state == 2) pending.push_back(se[i]);
  }
  return pending;
}

void StoryStage::PlaySe(const eng::JsonValue& entry) {
  const int id = static_cast<int>(entry[K::SE_ID].ToInt());
  if (entry[K::REPEAT_FLG].ToBool())
    AudioManager::Instance().PlaySE(id);
  else
    AudioManager::Instance().PlaySEOneShot(id);
  eng::LogInfo("SE再生");
}

void StoryStage::PlayBgm(const eng::JsonValue& cell) {
  auto& audio = AudioManager::Instance();
  const int id = static_cast<int>(cell[K::BGM_ID].ToInt());
  if (cell[K::BGM_OFF].ToBool()) {
    audio.StopBgm(cell[K::EFFECT_DURATION].ToFloat());
    // Forgetting the id lets the same music start again later; without this, a cell asking for it
    // after a stop would be ignored.
    _iBgmId = -1;
  } else if (cell[K::BGM_FADEOUT].ToBool()) {
    audio.StopBgm(cell[K::BGM_FADEOUT_DURATION].ToFloat());
    _iBgmId = -1;
  } else if (id > 0 && id != _iBgmId) {
    _iBgmId = id;
    audio.PlayBgm(id);
  }
}

// Runs a progress value from 0 to 1 and mixes the two colours by it: from 0.5 to 1, a channel is
// 0.75 halfway. The start colour is read through the getter, not when the spec is built. Both
// callbacks outlive this call, so they share it on the heap.
eng::TweenSpec StoryStage::ColorTo(eng::SpriteRenderer* r, eng::Color to, eng::Seconds d) {
  auto from = std::make_shared<eng::Color>();
  auto t = std::make_shared<float>(0);
  return eng::To(
      r,
      [r, from, t] {
        *from = r->color();
        *t = 0;
        return 0.f;
      },
      [r, from, to, t](float k) {
        *t = k;
        r->SetColor({from->r + (to.r - from->r) * k, from->g + (to.g - from->g) * k,
                     from->b + (to.b - from->b) * k, from->a + (to.a - from->a) * k});
      },
      1, d);
}

void StoryStage::SetCharacters(eng::JsonValue& characters, bool hasEvent) {
  // Ids above 4 are stills. Only the first entry as received counts, before sorting, and it turns
  // the backdrop grey.
  const bool firstIsStill = characters.Count() > 0 && characters[0][K::CHARACTER_ID].ToInt() > 4;
  const eng::Color tint = firstIsStill ? kGrey : kWhite;
  if (!(_parts.bg->color() == tint)) _parts.bg->SetColor(tint);

  // Neighbours swap while out of order, so equal places keep their order.
  std::vector<eng::JsonValue> entries = characters.Elements();
  // Positions 3, 1, 2 become 1, 3, 2 and then 1, 2, 3 in the first pass; the second swaps nothing
  // and ends the loop.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
      if (entries[i][K::POSITION].ToInt() > entries[i + 1][K::POSITION].ToInt()) {
        eng::LogInfo("入れ替え 前:" + entries[i][K::CHARACTER_ID].ToString() +
                     " 後:" + entries[i + 1][K::CHARACTER_ID].ToString());
        std::swap(entries[i], entries[i + 1]);
        swapped = true;
      }
    }
  }
  eng::JsonValue sorted = eng::JsonValue::Array();
  for (auto& e : entries) sorted.Push(e);
  // The caller's list is reordered too, so its indexes match the slots afterwards.
  characters = sorted;

  bool still = false;
  const eng::JsonValue none;
  for (size_t i = 0; i < _parts.characters.size(); ++i) {
    EventCharacterGraphic* slot = _parts.characters[i];
    // Slots beyond the entries are emptied, so figures from the cell before do not linger.
    if (i >= entries.size()) {
      slot->SetPatternParts(none, _parts.rendererType);
      continue;
    }
    if (!hasEvent) slot->RemoveSpecialEffect();
    if (entries[i][K::CHARACTER_ID].ToInt() > 4) {
      // A still leaves its own slot empty and is drawn by the shared still graphic; with two
      // stills the later one wins.
      slot->SetPatternParts(none, RendererType::Sprite2D);
      if (_parts.still) _parts.still->SetPatternParts(entries[i], _parts.rendererType);
      still = true;
    } else {
      slot->SetPatternParts(entries[i], _parts.rendererType);
    }
  }
  if (!still && _parts.still) _parts.still->SetPatternParts(none, _parts.rendererType);
}

bool StoryStage::IsCharacterEffecting() const {
  for (EventCharacterGraphic* slot : _parts.characters)
    if (slot->IsEffecting()) return true;
  return false;
}

void StoryStage::SetFadeEffect(int effectId, float duration) {
  static constexpr std::array<std::pair<eng::Color, eng::Color>, 4> kFades = {{
      {kClear, kBlack},
      {kBlack, {0, 0, 0, 0}},
      {kClearWhite, kWhite},
      {kWhite, kClearWhite},
  }};
  // 1 fades to black, 2 from black, 3 to white and 4 from white. Other ids return before *_busy is
  // raised.
  if (effectId < 1 || effectId > 4) return;
  const auto& [from, to] = kFades[effectId - 1];
  // ColorTo starts from the wall's current colour, so the start colour has to be set first.
  _parts.effectWall->SetColor(from);
  *_busy = true;
  eng::Tween(_owner, ColorTo(_parts.effectWall, to, std::chrono::duration<float>(duration)))
      .OnComplete([this] { *_busy = false; });
}

// Only registers the cell's pictures; StoryPreloader::Step decodes and uploads them.
void StoryStage::Preload(const eng::JsonValue& cell) {
  _preloader.Want(cell, _nodeBgs, PravikManager::Instance().GetCharacterPatternJson());
}
