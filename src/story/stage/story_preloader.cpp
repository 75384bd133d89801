#include "story/stage/story_preloader.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "story/scenario/event_json_const.h"
#include "story/stage/story_stage.h"

namespace K = EventJsonConst;

void StoryPreloader::Want(const eng::JsonValue& cell, const eng::JsonValue& bgs,
                          const eng::JsonValue& patterns) {
  const auto& ids = cell[K::BG_ID];
  auto fileOf = [&](const eng::JsonValue& id) {
    return StoryStage::TrimExtension(bgs[id.ToString()][K::FILE_NAME].ToString());
  };
  if (ids.Count() > 0) {
    const std::string name = fileOf(ids[0]);
    if (!name.empty()) {
      Sprite("Sprites/Story/Background/" + name);
      const std::string filter = StoryStage::FilterOf(name);
      if (!filter.empty()) Sprite("Sprites/Story/Fillter/" + filter);
    }
    for (size_t k = 1; k < ids.Count(); ++k) Sprite("Sprites/Story/Filter/" + fileOf(ids[k]));
  }
  if (cell[K::EVENT][K::EVENT_TREE_SHADOW].ToString() == "true")
    Sprite("Sprites/Story/Fillter/filter04");
  const auto& characters = cell[K::CHARACTER];
  for (size_t i = 0; i < characters.Count(); ++i) {
    const int id = static_cast<int>(characters[i][K::CHARACTER_ID].ToInt());
    if (id <= 0) continue;
    if (id <= 4) {
      Atlas("SpriteAtlas/Story/Character0" + std::to_string(id));
      continue;
    }
    // A still comes from its numbered atlas, or else from one picture per part.
    const std::string atlas = "SpriteAtlas/Story/Still_" + std::to_string(id - 100);
    if (eng::Assets::Current().LoadAtlas(atlas)) {
      Atlas(atlas);
      continue;
    }
    const auto& patternIds = characters[i][K::PATTERN_IDS];
    for (size_t p = 0; p < patternIds.Count(); ++p) {
      const auto& parts = patterns[std::to_string(id)][patternIds[p].ToString()];
      for (size_t n = 0; n < parts.Count(); ++n)
        Sprite("Sprites/Story/Still/" + eng::WithoutPictureExtension(parts[n].ToString()));
    }
  }
}

void StoryPreloader::Want(const eng::SpritePtr& sprite) {
  if (sprite) Hold(sprite->name, sprite, sprite->texture);
}

void StoryPreloader::Sprite(const std::string& path) {
  if (auto s = eng::Assets::Current().FindSprite(path)) Hold(path, s, s->texture);
}

void StoryPreloader::Atlas(const std::string& path) {
  auto atlas = eng::Assets::Current().LoadAtlas(path);
  if (atlas && !atlas->sprites().empty())
    Hold(path, atlas, atlas->sprites().begin()->second->texture);
}

void StoryPreloader::Hold(std::string key, std::shared_ptr<const void> owner,
                          std::shared_ptr<eng::Texture> texture) {
  if (!texture) return;
  auto same = std::find_if(_held.begin(), _held.end(), [&](const Held& h) { return h.key == key; });
  if (same != _held.end()) {
    // Wanted again: it moves to the young end and stays longer.
    Held h = std::move(*same);
    _held.erase(same);
    _held.push_back(std::move(h));
    return;
  }
  _held.push_back({std::move(key), std::move(owner), std::move(texture)});
  while (_held.size() > kHeld) _held.pop_front();
}

bool StoryPreloader::Step() {
  // Every wanted picture decodes on a worker at once; one a frame goes to the GPU, the oldest
  // first, since those are the pictures the next cells need soonest. A frame never waits for a
  // decode: the player holds a cell back until its pictures are ready.
  for (Held& h : _held) h.texture->Prefetch();
  for (Held& h : _held) {
    if (h.texture->loaded() || h.texture->failed() || !h.texture->decoded()) continue;
    h.texture->Id();
    return true;
  }
  return false;
}

bool StoryPreloader::Ready() const {
  // Without a GPU (a driver with no offscreen display) nothing is ever uploaded.
  if (!eng::Assets::Current().gpu()) return true;
  return std::all_of(_held.begin(), _held.end(),
                     [](const Held& h) { return h.texture->loaded() || h.texture->failed(); });
}
