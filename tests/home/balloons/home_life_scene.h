// A small stand-in for the home screen, for the tests and pictures of its living parts: the
// background, the mini character's area, the balloon layer and the EXP pop-ups in the layers the
// home screen's template gives them, a call-out button and a lower group for the tutorial, and a
// dialog canvas. It is built from the same templates the home screen includes.
#pragma once

#include <string>

#include "backend/backend_components.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/framework_components.h"
#include "home/balloons/balloon_manager.h"
#include "home/effects/exp_effect_manager.h"
#include "home/minichara/mini_character_manager.h"
#include "home/tutorial/home_life_components.h"
#include "services/services_hooks.h"
#include "story/characters/character_components.h"

struct HomeLifeScene {
  eng::Object* canvas = nullptr;
  eng::Object* screen = nullptr;
  BalloonManager* balloons = nullptr;
  MiniCharacterManager* mini = nullptr;
  ExpEffectManager* effects = nullptr;
  eng::ui::Button* callOut = nullptr;
  eng::ui::CanvasGroup* footer = nullptr;

  static void Register(eng::Engine& engine) {
    RegisterFrameworkComponents(engine.registry());
    RegisterServicesComponents(engine.registry());
    RegisterBackendComponents(engine.registry());
    RegisterStoryCharacterComponents(engine.registry());
    RegisterHomeLifeComponents(engine.registry());
  }

  static eng::Object* Stretch(eng::Object* o) {
    o->transform().SetAnchors({0, 0}, {1, 1});
    o->transform().SetSizeDelta({0, 0});
    return o;
  }

  void Build(const std::string& background = "Sprites/Home/bg_home_1") {
    canvas = eng::CreateObject("RootCanvas");
    canvas->SetTag("RootCanvas");
    canvas->AddComponent<eng::ui::Canvas>();
    screen = Stretch(eng::CreateObject("Home", canvas));
    auto* bg = Stretch(eng::CreateObject("_imgBg", screen))->AddComponent<eng::ui::Image>();
    bg->SetSprite(eng::Assets::Current().LoadSprite(background));
    bg->SetRaycastTarget(false);
    mini =
        eng::Templates::Instantiate<MiniCharacterManager>("Prefabs/Home/MiniCharacterArea", screen);
    balloons = eng::Templates::Instantiate<BalloonManager>("Prefabs/Home/BalloonLayer", screen);
    effects = eng::Templates::Instantiate<ExpEffectManager>("Prefabs/Home/ExpEffectLayer", screen);
    eng::Object* footerObject = Stretch(eng::CreateObject("_cgFooter", screen));
    footer = footerObject->AddComponent<eng::ui::CanvasGroup>();
    eng::Object* tap = eng::CreateObject("_btnTap", footerObject);
    tap->transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    tap->transform().SetAnchoredPosition({0, 330});
    tap->transform().SetSizeDelta({260, 260});
    tap->AddComponent<eng::ui::Image>()->SetSprite(
        eng::Assets::Current().ResolveSprite("SpriteAtlas/Home:tap_button"));
    callOut = tap->AddComponent<eng::ui::Button>();
    eng::Object* dialogs = eng::CreateObject("DialogCanvas");
    dialogs->SetTag("DialogCanvas");
    dialogs->AddComponent<eng::ui::Canvas>()->SetSortingOrder(20);
  }
};
