/*
 * Places a pointing hand on the dialog canvas and moves it in an endless loop. Create gives it a
 * canvas with its own sorting and stores the place before calling Run, which picks the motion from
 * it.
 */
#include "home/tutorial/arrow_hand.h"

#include "engine/anim/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

using namespace std::chrono_literals;

ArrowHand* ArrowHand::Create(Place place) {
  eng::Object* canvas = eng::SceneManager::FindWithTag("DialogCanvas");
  if (!canvas) return nullptr;
  auto* hand = eng::Templates::Instantiate<ArrowHand>(kTemplate, canvas);
  if (!hand) return nullptr;
  auto* c = hand->object().GetComponent<eng::ui::Canvas>();
  if (!c) c = hand->object().AddComponent<eng::ui::Canvas>();
  c->SetOverrideSorting(true);
  c->SetSortingLayer(eng::SortingLayer::Dialog);
  c->SetSortingOrder(25);  // over the dialogs (20), under the error dialogs (30)
  hand->_place = place;
  hand->Run();
  return hand;
}

void ArrowHand::Run() {
  eng::Transform& t = _arrow->transform();
  if (_place == Place::InDialog) {
    t.SetLocalRotation(25);
    // The hand jumps instead of gliding: 0.12 s at the first point, 1 s at the second.
    eng::Sequence(this)
        .Then([&t] {
          t.SetAnchoredPosition({150, 50});
        })
        .Wait(0.12s)
        .Then([&t] {
          t.SetAnchoredPosition({132, 70});
        })
        .Wait(1s)
        .Loops(-1);
    return;
  }
  t.SetAnchoredPosition({171, 800});
  // Yoyo plays the move backwards too, so the hand swings between 800 and 820 without a jump.
  eng::Tween(this, t.AnchorPosY(820, 0.5s))
      .Loops(-1, eng::LoopType::Yoyo)
      .Ease(eng::Ease::InOutQuad);
}
