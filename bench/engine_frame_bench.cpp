// One frame of a 500-object scene in which 50 tweens run, without drawing. The engine promises
// at most 50 microseconds for it.
#include <benchmark/benchmark.h>

#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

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
  for (int i = 0; i < 50; ++i)
    eng::Tween(leaves[i * 8], leaves[i * 8]->transform().MoveLocalY(100, 1s))
        .Loops(-1, eng::LoopType::Yoyo);
  engine.Frame(1.0 / 60);
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.counters["tweens"] = 50;
}
BENCHMARK(BM_FrameOf500ObjectsWith50Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
