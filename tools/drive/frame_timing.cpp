/*
 * Measures a frame in elapsed and thread CPU time and logs it with notes on what was special about
 * it. Begin keeps the state that End compares with, so the two belong in pairs around one frame.
 */
#include "drive/frame_timing.h"

#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "framework/screens/screen_fade.h"

namespace drive {

void FrameTiming::Begin(eng::Engine& engine) {
  if (!on()) return;
  scene_ = &engine.scenes().active();
  fadeBefore_ = Fading();
  start_ = desk::MonotonicSeconds();
  startCpu_ = desk::ThreadCpuSeconds();
}

void FrameTiming::End(eng::Engine& engine) {
  if (!on()) return;
  const desk::FrameLog::Cost cost{.update = desk::MonotonicSeconds() - start_,
                                  .updateCpu = desk::ThreadCpuSeconds() - startCpu_};
  std::string notes;
  auto add = [&notes](const char* word) {
    if (!notes.empty()) notes += ',';
    notes += word;
  };
  // Compared by address alone, since the old scene may be gone by now.
  if (&engine.scenes().active() != scene_) add("load");
  // Looking on both sides catches the frames where a fade starts or ends.
  if (fadeBefore_ || Fading()) add("fade");
  if (mark_) add(mark_);
  mark_ = nullptr;
  log_.Frame(cost, false, 0, engine.scenes().active().name(), notes);
}

bool FrameTiming::Fading() {
  eng::Object* o = eng::SceneManager::FindWithTag(ScreenFade::kTag);
  if (!o || !o->activeInHierarchy()) return false;
  auto* image = o->GetComponent<eng::ui::Image>();
  return image && image->alpha() > 0;
}

}  // namespace drive
