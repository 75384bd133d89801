// A drawing engine with a small resources folder of its own for the character tests: an atlas of
// one-colour squares for ネルコ (two stacking colours, mouths, a shadow and every eye frame, each
// frame its own shade of blue at alpha 0.8), a still picture and a pattern table over them.
#pragma once

#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "render/scene_fixture.h"
#include "story/characters/character_components.h"
#include "story/characters/layered_character.h"
#include "tests/story/characters/character_entry.h"

namespace story_test {

constexpr int kSquare = 16;  // pixels per sprite, at ppu 0.1: 160 units across

inline constexpr const char* kPatterns = R"({
  "1": {
    "1": ["chara01_red.png", "chara01_green.png"],
    "2": ["chara01_green.png", "chara01_red.png"],
    "5": ["chara01_green.png", "chara01_red.png", "chara01_green.png", "chara01_red.png",
          "chara01_green.png"],
    "6": ["chara01_green.png", "chara01_sleeve.png"],
    "101": ["chara01_eye01.png", "chara01_mouth_a.png"],
    "103": ["chara01_eye03.png", "chara01_mouth_b.png"],
    "900": ["chara01_shadow.png"]
  },
  "105": {"1": ["cg_a.png"]},
  "107": {"1": ["cg_a.png", "cg_b.png", "cg_c.png"], "2": ["cg_a.png", "cg_d.png"]}
})";

class CharacterScene : public eng::test::SceneDraw {
 protected:
  void SetUp() override {
    SceneDraw::SetUp();
    RegisterStoryCharacterComponents(engine->registry());
    eng::Random::Seed(11);
    for (const char* t : {"EventCharacter", "CharacterGraphic"}) {
      const std::string path = std::string("Prefabs/Story/Characters/") + t + ".xml";
      std::filesystem::create_directories((root / path).parent_path());
      std::filesystem::copy_file(std::filesystem::path(VELMORA_SOURCE_RESOURCES) / path,
                                 root / path);
    }
    names_ = {"chara01_red", "chara01_green", "chara01_mouth_a", "chara01_mouth_b",
              "chara01_shadow"};
    for (int i = 1; i <= 10; ++i)
      names_.push_back("chara01_eye" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    WriteAtlas();
    WriteText("infos/pravik/conf_character.json", kPatterns);
    for (const char* still : {"cg_a", "cg_b", "cg_c", "cg_d"})
      WritePicture(std::string("Sprites/Story/Still/") + still, 4, 4, {200, 200, 200, 255});
    // The graphic's own place is 490 units up; the stage puts that in the middle of the view.
    stage = eng::CreateObject("Stage");
    stage->transform().SetLocalPosition({0, -490, 0});
  }

  // A slot as the story screen's template makes it: a UI object under the stage.
  template <class G>
  G* MakeSlot(const std::string& name = "Slot") {
    eng::Object* o = eng::CreateObject(name, stage);
    o->transform().SetRectLayout(true);
    return o->AddComponent<G>();
  }
  // A slot made from its template (with its eye animator).
  template <class G>
  G* SlotFromTemplate(const std::string& templateName) {
    eng::Object* o = eng::Templates::Instantiate("Prefabs/Story/Characters/" + templateName, stage);
    return o ? o->GetComponent<G>() : nullptr;
  }

  // The eye's sprite each time it changes, with the time since the start, over `seconds`.
  struct Change {
    double at;
    std::string shown;
  };
  std::vector<Change> WatchEye(const LayeredCharacter& g, double seconds, double dt = 0.01) {
    std::vector<Change> out{{0, EyeShown(g)}};
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 1; i <= frames; ++i) {
      engine->Frame(dt);
      if (EyeShown(g) != out.back().shown) out.push_back({i * dt, EyeShown(g)});
    }
    return out;
  }
  static std::vector<std::string> Shown(const std::vector<Change>& changes) {
    std::vector<std::string> out;
    out.reserve(changes.size());
    for (auto& c : changes) out.push_back(c.shown.substr(c.shown.size() - 5));
    return out;
  }

  static std::vector<std::string> SpriteNames(const LayeredCharacter& g) {
    std::vector<std::string> out;
    for (eng::SpriteRenderer* r : g.PartRenderers())
      out.push_back(r && r->sprite() ? r->sprite()->name : "-");
    return out;
  }
  static std::string EyeShown(const LayeredCharacter& g) {
    eng::SpriteRenderer* r = g.EyeRenderer();
    return r && r->sprite() ? r->sprite()->name : "-";
  }

  // The colour drawn at the middle of the screen, where a centred character's squares lie.
  eng::test::Rgba Middle() {
    DrawFrame();
    return At(width / 2, height / 2);
  }

  eng::Object* stage = nullptr;

 private:
  void WriteAtlas() {
    const int n = static_cast<int>(names_.size());
    auto colour = [&](int x, int) -> std::array<uint8_t, 4> {
      const std::string& name = names_[static_cast<size_t>(x / kSquare)];
      if (name == "chara01_red") return {255, 0, 0, 255};
      if (name == "chara01_green") return {0, 255, 0, 255};
      if (name == "chara01_shadow") return {40, 0, 40, 128};
      if (name.find("mouth") != std::string::npos) return {255, 255, 255, 0};  // invisible
      const int code = std::stoi(name.substr(name.size() - 2));
      return {0, static_cast<uint8_t>(code * 10), 255, 204};
    };
    WritePicture("SpriteAtlas/Story/Character01", n * kSquare, kSquare, {0, 0, 0, 0});
    eng::Image image = eng::test::MakeImage(n * kSquare, kSquare, colour);
    ASSERT_TRUE(decoder.WritePng(image, (root / "SpriteAtlas/Story/Character01.png").c_str()));
    std::string sprites;
    for (int i = 0; i < n; ++i) {
      if (i) sprites += ",";
      sprites += "\"" + names_[static_cast<size_t>(i)] + "\": {\"rect\": [" +
                 std::to_string(i * kSquare) +
                 ", 0, 16, 16], \"ppu\": 0.1, \"pivot\": [0.5, 0.5]," +
                 " \"border\": [0, 0, 0, 0], \"size\": [16, 16]}";
    }
    WriteText(
        "SpriteAtlas/Story/Character01.atlas.json",
        "{\"size\": [" + std::to_string(n * kSquare) + ", 16], \"sprites\": {" + sprites + "}}");
  }
  std::vector<std::string> names_;
};

}  // namespace story_test
