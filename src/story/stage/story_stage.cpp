#include "story/stage/story_stage.h"

#include <array>
#include <utility>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "storage/assets/file_manager.h"
#include "storage/audio/audio_manager.h"
#include "story/scenario/event_json_const.h"

namespace K = EventJsonConst;
using namespace std::chrono_literals;

namespace {

constexpr eng::Color kWhite{1, 1, 1, 1}, kClear{0, 0, 0, 0}, kBlack{0, 0, 0, 1};
constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1}, kClearWhite{1, 1, 1, 0};

struct FilterRow {
  const char* bg;
  const char* filter;
};
constexpr std::array<FilterRow, 6> kFilters = {{{"event_bg02", "filter01"},
                                                {"event_bg03", "filter01"},
                                                {"event_bg05", "filter01"},
                                                {"event_bg06", "filter01"},
                                                {"event_bg12", "filter03"},
                                                {"event_bg13", "filter02"}}};

eng::SpritePtr Picture(const std::string& path) {
  return FileManager::Instance().GetSpriteFromFile(path);
}

eng::Object* NewLayer(eng::Object* holder, const std::string& name) {
  eng::Object* o = eng::CreateObject(name, holder);
  auto& t = o->transform();
  t.SetRectLayout(true);
  t.SetAnchors({0, 0}, {1, 1});
  t.SetSizeDelta({0, 0});
  auto* img = o->AddComponent<eng::ui::Image>();
  img->SetRaycastTarget(false);
  img->SetPreserveAspect(true);
  return o;
}

}  // namespace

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

void StoryStage::RemoveOverlays() {
  auto children = _parts.bgHolder->children();
  std::vector<eng::Object*> extra(children.begin() + (children.empty() ? 0 : 1), children.end());
  for (eng::Object* o : extra) {
    if (auto* img = o->GetComponent<eng::ui::Image>()) eng::Tweens::KillTarget(img, true);
    eng::Destroy(o);
  }
}

void StoryStage::SetBackgrounds(const eng::JsonValue& bgIds, float fade) {
  const size_t n = bgIds.Count();
  if (n <= 1 && _parts.bgHolder->children().size() != 1) RemoveOverlays();
  for (size_t k = 1; k < n; ++k) {
    eng::Object* layer = NewLayer(_parts.bgHolder, "bg" + std::to_string(k + 1));
    layer->GetComponent<eng::ui::Image>()->SetSprite(
        Picture("Sprites/Story/Filter/" + TrimExtension(FileNameOf(bgIds[k]))));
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
  if (name == _strNowBgName) return;
  _strNowBgName = name;
  if (!_parts.bg->sprite() || fade <= 0) {
    _parts.bg->SetSprite(image);
    _parts.bg->SetColor(kWhite);
  } else {
    *_busy = true;
    eng::Object* layer = NewLayer(_parts.bgHolder, "bg_fade");
    auto* img = layer->GetComponent<eng::ui::Image>();
    img->SetSprite(image);
    img->SetColor(kClearWhite);
    eng::Tween(_owner, img->ColorTo(kWhite, std::chrono::duration<float>(fade)))
        .OnComplete([this, image, layer] {
          *_busy = false;
          _parts.bg->SetSprite(image);
          _parts.bg->SetColor(kWhite);
          eng::Destroy(layer);
        });
  }
  AddFilter(name);
}

void StoryStage::AddFilter(const std::string& name) {
  const std::string filter = FilterOf(name);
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
  if (!event.Has(K::EVENT_TREE_SHADOW)) return;
  const std::string v = event[K::EVENT_TREE_SHADOW].ToString();
  const auto d = std::chrono::duration<float>(duration);
  if (v == "true") {
    _parts.subFilter->SetColor(kClear);
    _parts.subFilter->SetSprite(Picture("Sprites/Story/Fillter/filter04"));
    eng::Tween(_owner, _parts.subFilter->ColorTo(kWhite, d));
  } else if (v == "false") {
    eng::Tween(_owner, _parts.subFilter->ColorTo(kClear, d));
  }
}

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
    _iBgmId = -1;
  } else if (cell[K::BGM_FADEOUT].ToBool()) {
    audio.StopBgm(cell[K::BGM_FADEOUT_DURATION].ToFloat());
    _iBgmId = -1;
  } else if (id > 0 && id != _iBgmId) {
    _iBgmId = id;
    audio.PlayBgm(id);
  }
}

void StoryStage::SetCharacters(const eng::JsonValue& characters) {
  const bool firstIsStill = characters.Count() > 0 && characters[0][K::CHARACTER_ID].ToInt() > 4;
  const eng::Color tint = firstIsStill ? kGrey : kWhite;
  if (!(_parts.bg->color() == tint)) _parts.bg->SetColor(tint);
  eng::SpritePtr still;
  for (size_t i = 0; i < characters.Count() && !still; ++i) {
    const auto& e = characters[i];
    const int64_t id = e[K::CHARACTER_ID].ToInt();
    if (id <= 4) continue;
    const auto& pattern = _nodePatterns[std::to_string(id)][e[K::PATTERN_IDS][0].ToString()];
    still = Picture("Sprites/Story/Still/" + TrimExtension(pattern[0].ToString()));
  }
  if (!_parts.still) return;
  _parts.still->SetSprite(still);
  _parts.still->SetColor(still ? kWhite : kClear);
}

void StoryStage::SetFadeEffect(int effectId, float duration) {
  static constexpr std::array<std::pair<eng::Color, eng::Color>, 4> kFades = {{
      {kClear, kBlack},
      {kBlack, {0, 0, 0, 0}},
      {kClearWhite, kWhite},
      {kWhite, kClearWhite},
  }};
  if (effectId < 1 || effectId > 4) return;
  const auto& [from, to] = kFades[effectId - 1];
  _parts.effectWall->SetColor(from);
  *_busy = true;
  eng::Tween(_owner, _parts.effectWall->ColorTo(to, std::chrono::duration<float>(duration)))
      .OnComplete([this] { *_busy = false; });
}

void StoryStage::Preload(const eng::JsonValue& cell) {
  const auto& ids = cell[K::BG_ID];
  if (ids.Count() > 0) {
    const std::string name = TrimExtension(FileNameOf(ids[0]));
    if (!name.empty()) {
      if (auto s = Picture("Sprites/Story/Background/" + name)) _preloaded.push_back(s);
    }
  }
  // Only the last few are held; the asset cache keeps them while they are in use.
  if (_preloaded.size() > 8) _preloaded.erase(_preloaded.begin());
}
