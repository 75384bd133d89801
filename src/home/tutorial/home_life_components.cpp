/*
 * Connects the home screen's living parts to the engine and to the tutorial factory.
 * RegisterHomeLifeComponents adds the component types to the registry it is given.
 * InstallHomeTutorial just stores a function; the parent's Home and its parts are looked up when
 * that function is called, so they have to exist by then.
 */
#include "home/tutorial/home_life_components.h"

#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "home/balloons/balloon.h"
#include "home/balloons/balloon_manager.h"
#include "home/effects/exp_effect.h"
#include "home/effects/exp_effect_manager.h"
#include "home/effects/particle_diamond.h"
#include "home/minichara/figure_graphic.h"
#include "home/minichara/mini_character.h"
#include "home/minichara/mini_character_manager.h"
#include "home/screen/home.h"
#include "home/tutorial/arrow_hand.h"
#include "home/tutorial/home_tutorial.h"

void RegisterHomeLifeComponents(eng::ComponentRegistry& registry) {
  registry.Add<Balloon>();
  registry.Add<BalloonManager>();
  registry.Add<ExpEffect>();
  registry.Add<ExpEffectManager>();
  registry.Add<ParticleDiamond>();
  registry.Add<DiaCountUp>();
  registry.Add<FigureGraphic>();
  registry.Add<MiniCharacter>();
  registry.Add<MiniCharacterManager>();
  registry.Add<ArrowHand>();
  registry.Add<HomeTutorial>();
}

void InstallHomeTutorial() {
  HomeTutorialFactory::Get().create = [](eng::Object* parent,
                                         std::function<void()> onFinished) -> HomeTutorialBase* {
    Home* home = parent ? parent->GetComponent<Home>() : nullptr;
    if (!home) return nullptr;
    // The call-out button and the lower group are the home screen's own; they are found by the
    // names its template gives them (the lower group's canvas group sits on "_rectFooter").
    eng::Object* tap = parent->FindDeep("_btnTap");
    eng::Object* footer = parent->FindDeep("_rectFooter");
    // A missing button or footer is passed on as null and does not stop the tutorial. The cast
    // also gives null if Balloons() is not a BalloonManager, and HomeTutorial::Init then leaves
    // the balloon callbacks unset.
    return HomeTutorial::Create(parent, tap ? tap->GetComponent<eng::ui::Button>() : nullptr,
                                footer ? footer->GetComponent<eng::ui::CanvasGroup>() : nullptr,
                                dynamic_cast<BalloonManager*>(home->Balloons()), home->ExpEffects(),
                                home->MiniChara(), std::move(onFinished));
  };
}
