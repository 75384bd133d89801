// One frame of a 500-object scene in which 50 tweens run, without drawing. The engine promises
// at most 50 microseconds for it.
#include <benchmark/benchmark.h>

#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

using namespace std::chrono_literals;

// Stands for the game's components: a little work every frame.
class Spinner : public eng::Component {
  ENG_COMPONENT(Spinner, eng::Component)
 public:
  float angle = 0;
  void Update() override { angle += 0.5f; }
  ENG_NO_FIELDS
};

void BM_FrameOf500ObjectsWith50Tweens(benchmark::State& state) {
  eng::SetLogEcho(false);
  eng::Engine engine{eng::Platform{}};
  std::vector<eng::Object*> leaves;
  for (int r = 0; r < 100; ++r) {
    eng::Object* row = eng::CreateObject("Row" + std::to_string(r));
    row->AddComponent<Spinner>();
    for (int c = 0; c < 4; ++c) {
      eng::Object* leaf = eng::CreateObject("Cell" + std::to_string(c), row);
      leaf->AddComponent<Spinner>();
      leaves.push_back(leaf);
    }
  }
  for (size_t i = 0; i < 50; ++i)
    eng::Tween(leaves[i * 8], leaves[i * 8]->transform().MoveLocalY(100, 1s))
        .Loops(-1, eng::LoopType::Yoyo);
  engine.Frame(1.0 / 60);
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.counters["tweens"] = 50;
}
BENCHMARK(BM_FrameOf500ObjectsWith50Tweens)->Unit(benchmark::kMicrosecond);

// The same on a canvas: 100 panels of an image and four labelled images each, 50 of them moving.
void BM_FrameOf500UiObjectsWith50Moving(benchmark::State& state) {
  eng::SetLogEcho(false);
  eng::Engine engine{eng::Platform{}};
  eng::Object* root = eng::CreateObject("Canvas");
  root->AddComponent<eng::ui::Canvas>();
  std::vector<eng::Object*> leaves;
  for (int r = 0; r < 100; ++r) {
    eng::Object* panel = eng::CreateObject("Panel" + std::to_string(r), root);
    panel->AddComponent<eng::ui::Image>();
    panel->transform().SetSizeDelta({500, 80});
    for (int c = 0; c < 4; ++c) {
      eng::Object* leaf = eng::CreateObject("Cell" + std::to_string(c), panel);
      leaf->AddComponent<eng::ui::Image>();
      leaf->transform().SetSizeDelta({100, 60});
      leaves.push_back(leaf);
    }
  }
  for (size_t i = 0; i < 50; ++i)
    eng::Tween(leaves[i * 8], leaves[i * 8]->transform().AnchorPosY(100, 1s))
        .Loops(-1, eng::LoopType::Yoyo);
  engine.Frame(1.0 / 60);
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.counters["moving"] = 50;
}
BENCHMARK(BM_FrameOf500UiObjectsWith50Moving)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
