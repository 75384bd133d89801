// Draws the story's characters offscreen at 563x1218 and writes PNGs into the folder given as
// the first argument, for looking at them: each character in several faces on a story
// background, two at once with one in grey, the frames of a blink, one face drawn with the parts
// below the eye cut and uncut, and the portrait.
//   SDL_VIDEODRIVER=offscreen build/asan/bin/character_shots /tmp/shots
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "story/characters/character_components.h"
#include "story/characters/character_ui.h"
#include "story/characters/event_character_graphic.h"
#include "tests/story/characters/character_entry.h"
#include "tests/support/offscreen_shots.h"

namespace {

struct Shots {
  vtest::OffscreenShots* screen;
  eng::Engine* engine;
  std::string dir;

  void Frames(int n, double each = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine->Frame(each);
  }
  void Shoot(const std::string& name) {
    const std::string path = dir + "/" + name + ".png";
    screen->Write(*engine, path);
    std::printf("%s\n", path.c_str());
  }
};

// No entrance: the figure is there at once.
eng::JsonValue Entry(int character, const std::vector<int>& patterns, int position,
                     bool grey = false) {
  return CharacterEntry(character, patterns, position, 0, 0.5f, grey);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: character_shots OUTDIR\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  vtest::OffscreenShots screen;
  if (!screen.Open()) return 1;
  eng::Platform p;
  screen.Place(p);
  eng::Engine engine(p);
  RegisterStoryCharacterComponents(engine.registry());
  eng::Random::Seed(3);
  Shots shots{&screen, &engine, argv[1]};

  eng::Object* bg = eng::CreateObject("Background");
  auto* bgSprite = bg->AddComponent<eng::SpriteRenderer>();
  bgSprite->SetSprite(engine.assets().LoadSprite("Sprites/Story/Background/event_bg01"));
  // The figure's frame ends at the bottom of the screen, its centre 490 above the stage.
  eng::Object* stage = eng::CreateObject("Stage");
  stage->transform().SetLocalPosition({0, -1218 + 800 - 490, 0});
  auto slot = [&](const char* name) {
    eng::Object* o = eng::Templates::Instantiate("Prefabs/Story/Characters/EventCharacter", stage);
    o->SetName(name);
    return o->GetComponent<EventCharacterGraphic>();
  };
  EventCharacterGraphic* left = slot("Left");
  EventCharacterGraphic* right = slot("Right");
  auto show = [&](EventCharacterGraphic* g, const eng::JsonValue& e) {
    g->SetPatternParts(e, RendererType::Sprite2D);
  };

  // Two faces of each character side by side, outfit 1.
  const int faces[][2] = {{101, 102}, {104, 106}, {105, 108}, {107, 109}, {103, 110}};
  for (int c = 1; c <= 4; ++c)
    for (auto& f : faces) {
      if (c >= 3 && (f[0] == 105 || f[0] == 103)) continue;
      show(left, Entry(c, {1, f[0]}, 1));
      show(right, Entry(c, {1, f[1]}, 3));
      shots.Frames(2);
      shots.Shoot("chara0" + std::to_string(c) + "_" + std::to_string(f[0]) + "_" +
                  std::to_string(f[1]));
      show(left, eng::JsonValue());
      show(right, eng::JsonValue());
      shots.Frames(1);
    }
  // Two characters, the one who is not speaking in grey; then in gloom.
  show(left, Entry(1, {4, 102}, 1));
  show(right, Entry(2, {2, 101}, 3, true));
  shots.Frames(2);
  shots.Shoot("pair_grey");
  show(left, Entry(1, {4, 105, 900}, 1));
  show(right, Entry(2, {2, 106, 900}, 3));
  shots.Frames(40);  // the same two: their faces change once their eyes have closed
  shots.Shoot("pair_shadow");
  show(right, eng::JsonValue());
  show(left, eng::JsonValue());
  shots.Frames(1);

  // The same face drawn twice: the parts below the eye cut by its mask, then uncut.
  show(left, Entry(1, {1, 101}, 2));
  shots.Frames(2);
  shots.Shoot("mask_cut");
  show(left, Entry(1, {1, 101}, 2));
  shots.Frames(2);
  shots.Shoot("mask_uncut");

  // A blink: every frame the eye shows.
  std::string last = left->EyeRenderer()->sprite()->name;
  for (int i = 0, n = 0; i < 600 && n < 5; ++i) {
    shots.Frames(1, 0.01);
    const std::string now = left->EyeRenderer()->sprite()->name;
    if (now != last) shots.Shoot("blink_" + std::to_string(++n) + "_" + now);
    last = now;
  }
  // A change of face: closing, redraw, opening.
  show(left, Entry(1, {1, 104}, 2));
  for (int i = 0; i < 5; ++i) {
    shots.Shoot("change_" + std::to_string(i) + "_" + left->EyeRenderer()->sprite()->name);
    shots.Frames(8, 0.01);
  }
  show(left, eng::JsonValue());
  bg->SetActive(false);
  shots.Frames(1);

  // The portrait, as the collection's profile makes it.
  eng::Object* canvas = eng::CreateObject("Canvas");
  canvas->AddComponent<eng::ui::Canvas>();
  eng::Object* paper = eng::CreateObject("Paper", canvas);
  paper->transform().SetAnchors({0, 0}, {1, 1});
  paper->transform().SetSizeDelta({0, 0});
  paper->AddComponent<eng::ui::Image>()->SetColor({0.98f, 0.89f, 0.93f, 1});
  eng::JsonValue ids = eng::JsonValue::Array();
  ids.Push(1);
  ids.Push(102);
  CharacterUICreator::CreateMultiPattern(canvas, 2, ids, 1, 0, 0, 0, 0);
  shots.Frames(2);
  shots.Shoot("portrait");
  return 0;
}
