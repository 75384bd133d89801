// The game on the driver with the story's components, and a story player opened over it as the
// home screen or the episode list opens one. Plays an episode by taps, as the player reads it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "framework/framework_components.h"
#include "story/choices/choice_button.h"
#include "story/ending/end_result_screen.h"
#include "story/player/story_screen.h"
#include "story/story_components.h"
#include "test_game.h"
#include "tests/storage/delivered_cache.h"

class StoryGame {
 public:
  explicit StoryGame(bool pixels = false) : game({.bare = true, .pixels = pixels}) {
    // The app does not wire the layers' components yet; the test does.
    RegisterFrameworkComponents(game.engine().registry());
    RegisterStoryComponents(game.engine().registry());
    // The endings' music and pictures come with the first download, which a bare stage skips.
    std::string error;
    EXPECT_TRUE(UnpackDeliveredCacheFiles(VELMORA_RESOURCES_DIR,
                                          game.engine().platform().folders.cache, error))
        << error;
  }

  StoryScreen* Open(StoryBranch branch, bool isReplay = false) {
    StoryScreen* s = StoryScreen::CreateStoryScreen();
    if (!s) return nullptr;
    eng::Object* canvas = eng::SceneManager::FindWithTag("DialogCanvas");
    if (!canvas) canvas = eng::SceneManager::Active().roots().front();
    s->object().SetParent(canvas, false);
    s->Init(
        branch, isReplay, false, [this] { ++beforeFadeFinished; }, [this] { ++finished; });
    return s;
  }
  static StoryScreen* Player() {
    eng::Object* o = eng::SceneManager::FindWithTag("StoryScreen");
    return o ? o->GetComponent<StoryScreen>() : nullptr;
  }
  // The answers on screen, by their value.
  static ChoiceButton* Answer(int value) {
    eng::Object* o = eng::SceneManager::FindWithTag("StoryScreen");
    ChoiceButton* found = nullptr;
    std::function<void(eng::Object*)> walk = [&](eng::Object* n) {
      if (auto* b = n->GetComponent<ChoiceButton>(); b && b->GetParam() == value) found = b;
      for (eng::Object* c : n->children()) walk(c);
    };
    if (o) walk(o);
    return found;
  }
  // Taps through the episode, answering each choice with `value` (or the first selectable one),
  // until the player has closed. Returns the number of taps.
  int ReadToTheEnd(int value, int maxTaps = 1500) {
    int taps = 0;
    game.Step(6);  // the opening
    while (Player() && taps < maxTaps) {
      if (auto* b = Answer(value); b && b->BtnChocie()->interactable()) {
        TapText(b->Message());
        game.Step(6);
      } else if (auto* any = Answer(1 - value)) {
        TapText(any->Message());
        game.Step(6);
      } else if (EndingOnScreen()) {
        // The result fades in (after the end roll, the first time) and its dialogs are
        // answered "later" until the screen waits for the tap that closes it.
        game.Step(2);
        if (auto left = game.Find("LeftInDialog"); left && left->tap) {
          game.Tap(left->tap->x, left->tap->y);
        } else if (auto close = game.Find("EndResultScreen._btnScreen"); close && close->tap) {
          game.Tap(close->tap->x, close->tap->y);
          game.Step(3);
        }
      } else if (Player()->IsClosing() || Player()->IsSkipping()) {
        game.Step(0.5);
      } else {
        // The stage above the text window is the progress button.
        game.Tap(281, 500);
        game.Step(StepAfterTap);
      }
      ++taps;
    }
    EXPECT_LT(taps, maxTaps) << "the episode did not end";
    game.Step(3);
    return taps;
  }
  static bool EndingOnScreen() {
    eng::Object* o = eng::SceneManager::FindWithTag("StoryScreen");
    eng::Object* canvas = o ? o->parent() : nullptr;
    if (!canvas) return false;
    for (eng::Object* c : canvas->children())
      if (c->GetComponent<EndResultScreen>()) return true;
    return false;
  }
  void TapText(const std::string& text) {
    for (auto& o : game.Look())
      if (o.text && *o.text == text && o.tap) {
        game.Tap(o.tap->x, o.tap->y);
        return;
      }
    for (auto& o : game.Look())
      if (o.text && *o.text == text && o.rect) {
        game.Tap(o.rect->x + o.rect->width / 2, o.rect->y + o.rect->height / 2);
        return;
      }
    ADD_FAILURE() << "no answer on screen: " << text;
  }

  vtest::TestGame game;
  double StepAfterTap = 0.35;
  int beforeFadeFinished = 0, finished = 0;
};
