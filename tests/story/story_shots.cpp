// Draws the story's screens offscreen and writes PNGs into the folder given first, at the height
// given second (1218 or 1001), for looking at them.
//   SDL_VIDEODRIVER=offscreen build/asan/bin/story_shots /tmp/shots 1218
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/framework_components.h"
#include "story/effects/story_multi_effect.h"
#include "story/ending/end_result_screen.h"
#include "story/episodes/story_list_screen.h"
#include "story/player/story_screen.h"
#include "story/progress/story_manager.h"
#include "story/prologue/prologue_screen.h"
#include "story/story_components.h"
#include "tests/support/data_dir.h"
#include "tests/support/offscreen_shots.h"

namespace {

using B = StoryBranch;

// Holds what every picture needs. `screen` is declared before `engine`, so the engine is destroyed
// first, while the screen it draws to still exists.
struct Shots {
  vtest::OffscreenShots screen;
  std::unique_ptr<eng::Engine> engine;
  eng::Object* canvas = nullptr;
  std::string dir;
  int height = 1218;

  // Runs whole frames of 1/60 s and drops the remainder: 0.06 s is 3.6 frames and runs 3. Anything
  // shorter than one frame runs none.
  void Step(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine->Frame(1.0 / 60);
  }
  // The height is part of the file name, as in dialogue_1218.png, so runs at both heights can
  // share a folder.
  void Shot(const std::string& name) {
    const std::string path = dir + "/" + name + "_" + std::to_string(height) + ".png";
    screen.Write(*engine, path);
    std::printf("%s\n", path.c_str());
  }
  // Starts an episode under the dialog canvas and lets 6 s pass, so that the opening is over
  // before the caller taps.
  StoryScreen* Open(B branch, bool replay) {
    StoryScreen* s = StoryScreen::CreateStoryScreen();
    s->object().SetParent(canvas, false);
    s->Init(branch, replay, false, {}, {});
    Step(6);
    return s;
  }
  // Searches the object and everything below it for a sprite whose name holds "_eye05", and stops
  // at the first. One figure with shut eyes is enough.
  static bool Shut(eng::Object* o) {
    if (auto* r = o->GetComponent<eng::SpriteRenderer>();
        r && r->sprite() && r->sprite()->name.find("_eye05") != std::string::npos)
      return true;
    for (eng::Object* c : o->children())
      if (Shut(c)) return true;
    return false;
  }
  bool EyesShut() {
    eng::Object* stage = eng::SceneManager::Active().Find("Stage");
    return stage && Shut(stage);
  }
  // Presses a button of the dialog on top, as a tap on it would.
  bool Press(const char* name) {
    // The lookup is by name under the canvas. Without such a button it returns false and no time
    // passes; otherwise the second stepped here lets the next dialog come up.
    eng::Object* o = canvas->FindDeep(name);
    auto* b = o ? o->GetComponent<eng::ui::Button>() : nullptr;
    if (!b) return false;
    b->onClick().Invoke();
    Step(1);
    return true;
  }
  // Looks at the current cell before each tap, so a cell already wanted costs no tap. The limit of
  // 400 ends the loop when no cell matches, and the caller then goes on from wherever the story
  // stands.
  void TapUntil(StoryScreen* s, const std::function<bool(const eng::JsonValue&)>& want) {
    for (int i = 0; i < 400 && !want(s->Cell()); ++i) {
      s->OnClickProgressButton();
      Step(0.3);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: story_shots OUTDIR HEIGHT\n");
    return 2;
  }
  Shots s;
  s.dir = argv[1];
  s.height = std::atoi(argv[2]);
  std::filesystem::create_directories(s.dir);
  // Exit code 1 means that the offscreen screen could not be opened, 2 that arguments were
  // missing.
  if (!s.screen.Open(s.height)) return 1;
  const auto data = std::filesystem::temp_directory_path() / "velmora-story-shots";
  // The folder has a fixed name and is emptied at each start, so progress saved by an earlier run
  // cannot change the pictures.
  vtest::MakeDataDir(data);
  eng::Platform p;
  vtest::PlaceDevice(p, data);
  s.screen.Place(p);
  // The width is the same for both heights. It has to be set before the engine is built from this
  // platform.
  p.screenWidth = 563;
  p.screenHeight = s.height;
  s.engine = std::make_unique<eng::Engine>(p);
  // The components must be registered before the first template that uses them is instantiated.
  RegisterFrameworkComponents(s.engine->registry());
  RegisterStoryComponents(s.engine->registry());
  s.canvas = eng::CreateObject("DialogCanvas");
  s.canvas->SetTag("DialogCanvas");
  // As the main scene's dialog canvas: on the layer above the story's own.
  auto* dialogCanvas = s.canvas->AddComponent<eng::ui::Canvas>();
  dialogCanvas->SetSortingLayer(eng::SortingLayer::Dialog);
  dialogCanvas->SetSortingOrder(20);

  // A dialogue, the mark, the back-log and a choice.
  StoryScreen* player = s.Open(B::Lv03_0, true);
  player->OnClickProgressButton();
  s.Step(0.3);
  player->OnClickProgressButton();
  s.Step(1.2);
  s.Shot("dialogue");
  // A blink: the frame in which a figure's eyes are shut.
  for (int i = 0; i < 60 * 8 && !s.EyesShut(); ++i) s.Step(1.0 / 60);
  s.Shot("blink");
  player->OpenLog();
  s.Step(0.3);
  s.Shot("backlog");
  eng::Destroy(&player->object());
  s.Step(0.5);
  player = s.Open(B::Lv03_0, true);
  // Stops at the first cell that offers answers and leaves it unanswered.
  s.TapUntil(player, [](const eng::JsonValue& c) { return c["choice"].Count() > 0; });
  s.Step(1);
  s.Shot("choice");

  // Each effect over a plain dialogue.
  eng::Destroy(&player->object());
  s.Step(0.5);
  player = s.Open(B::Lv04_0, true);
  player->OnClickProgressButton();
  s.Step(2);
  // Belongs to this player, so it may be used only until the player is destroyed after the loop.
  StoryMultiEffect* fx = player->Effects();
  // One picture: `on` starts the effect, `wait` is the time until the shot, and `off` undoes it
  // for the next one.
  struct Effect {
    const char* name;
    std::function<void()> on, off;
    double wait;
  };
  // The waits pick the moment to draw. Both eye pictures start with the same call: at 0.35 s, 21
  // frames in, the lids are still moving, and at 1.5 s they are closed. The flashes are caught
  // after 3 frames, before they fade.
  const Effect effects[] = {
      {"fx_sepia", [&] { fx->SetSepia(8); }, [&] { fx->SetSepia(9); }, 0.2},
      {"fx_veil_black", [&] { fx->SetHalfInvisible(11); }, [&] { fx->SetHalfInvisible(31); }, 0.8},
      {"fx_veil_red", [&] { fx->SetHalfInvisible(50); }, [&] { fx->SetHalfInvisible(31); }, 0.2},
      {"fx_flash_white", [&] { fx->FlashWhite(27); }, [] {}, 0.05},
      {"fx_flash_red", [&] { fx->FlashRed(24); }, [] {}, 0.05},
      {"fx_blur", [&] { fx->SetBgBlur(55); }, [&] { fx->SetBgBlur(56); }, 0.2},
      {"fx_sleep", [&] { fx->SleepFade(57); }, [&] { fx->SleepFade(58); }, 3.5},
      {"fx_light", [&] { fx->ParticleLight(59, &fx->object()); },
       [&] { fx->ParticleLight(60, &fx->object()); }, 1.5},
      {"fx_eyes_half", [&] { fx->Eyes(7); }, [&] { fx->Eyes(6); }, 0.35},
      {"fx_eyes_close", [&] { fx->Eyes(7); }, [&] { fx->Eyes(6); }, 1.5},
      {"fx_shake", [&] { fx->ShakeScreen(3, &fx->object()); }, [] {}, 0.06},
  };
  for (const Effect& e : effects) {
    e.on();
    s.Step(e.wait);
    s.Shot(e.name);
    e.off();
    // The flashes and the shake have an empty `off`, so this pause alone keeps them out of the
    // next picture.
    s.Step(4);
  }

  // A still.
  eng::Destroy(&player->object());
  s.Step(0.5);
  player = s.Open(B::Lv02_0, true);
  // The count is tested first because a cell may have no character to index. Only the first
  // character's id decides.
  s.TapUntil(player, [](const eng::JsonValue& c) {
    return c["character"].Count() > 0 && c["character"][0]["character_id"].ToInt() > 4;
  });
  s.Step(1.5);
  s.Shot("still");
  eng::Destroy(&player->object());
  s.Step(0.5);

  // The prologue.
  auto* prologue = PrologueScreen::Create(true, {});
  s.Step(3);
  // The calls are 0.6 s apart because the prologue ignores one that follows too soon. The two
  // pictures come after 4 and 10 of them.
  for (int i = 0; i < 4; ++i) {
    prologue->OnStoryProgress();
    s.Step(0.6);
  }
  s.Shot("prologue");
  for (int i = 0; i < 6; ++i) {
    prologue->OnStoryProgress();
    s.Step(0.6);
  }
  s.Shot("prologue_layer");
  eng::Destroy(&prologue->object());
  s.Step(0.5);

  // The episode list.
  for (B b : {B::Lv01, B::tutorial, B::Lv02_0, B::Lv02_30, B::Lv03_0})
    StoryManager::SaveUnlockStory(b, true);
  // The unlocks are saved before the list is shown, so that it has open rows beside locked ones.
  auto* list = eng::Templates::Instantiate<Story>("Prefabs/Screen/Story", s.canvas);
  list->Show();
  s.Step(0.5);
  s.Shot("episodes");
  eng::Destroy(&list->object());
  s.Step(0.5);

  // The end roll and an ending.
  auto* roll = EndResultScreen::Create(s.canvas);
  roll->Init(B::End1, false);
  s.Step(14);
  s.Shot("endroll");
  eng::Destroy(&roll->object());
  s.Step(0.5);
  // With End1 marked as seen, End4 is no longer the first ending, and the dialog drawn is the
  // share offer instead of the question about enjoying the game.
  StoryManager::SaveIsAlreadyShowEndResultg(B::End1, true);
  auto* end = EndResultScreen::Create(s.canvas);
  end->Init(B::End4, false);
  s.Step(11);
  s.Shot("ending_dialog");
  eng::Destroy(&end->object());
  s.Step(0.5);

  // An ending read in the story, the first one reached: the result over the story, then its
  // dialogs, the share and the megaphone it brings.
  StoryManager::SaveIsAlreadyShowEndResultg(B::End1, false);
  // Read as a first play, since a replayed ending queues no dialogs.
  player = s.Open(B::End2, false);
  // Taps on until the result screen appears under the canvas, at most 400 times.
  for (int i = 0; i < 400 && !s.canvas->FindDeep("EndResultScreen"); ++i) {
    player->OnClickProgressButton();
    s.Step(0.3);
  }
  // The result is drawn at 7 s. The 4 s after that make up the 11 s it needs to reach its first
  // dialog.
  s.Step(7);
  s.Shot("story_ending");
  s.Step(4);
  s.Shot("story_ending_enjoy");
  // The order of presses matters, as the dialogs share their button names: right says yes to
  // enjoying the game, left puts off the review, and right then shares.
  s.Press("RightInDialog");
  s.Shot("story_ending_review");
  s.Press("LeftInDialog");
  s.Shot("story_ending_clear");
  s.Press("RightInDialog");
  s.Step(1.5);
  s.Shot("story_ending_share");
  return 0;
}
