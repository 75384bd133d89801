/*
 * Connects the engine's frame to the UI: input events go to the event system, and the canvases are
 * laid out when the engine calls for layout. Both paths first pass on the platform's current
 * screen size and text input host. The layout step compares the scene graph's two counters with
 * those it last saw, so that an unchanged scene asks for no new work.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/engine.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace eng {

EventSystem& Engine::events() {
  return Global<EventSystem>();
}

namespace {

class UiSystem final : public FrameSystem {
 public:
  explicit UiSystem(Engine& engine) : engine_(engine) {}
  void OnInput(const InputEvent& e) override {
    // Done here as well as before layout, because an event may arrive after the screen has changed
    // and before the next layout.
    Prepare();
    engine_.events().Handle(e);
  }
  void Layout() override {
    Prepare();
    ui::UiWorld& w = engine_.events().world();
    // Anything that moved, appeared or went in the scenes may change the layout.
    const SceneGraph& scenes = engine_.scenes();
    // The two counters lead to different work: a new version brings a full pass with the layout
    // controllers, while moves alone only place the rectangles and gather the graphics again.
    if (scenes.version() != seenVersion_) w.MarkDirty();
    if (scenes.moves() != seenMoves_) w.MarkMoved();
    w.Layout();
    // Read after the layout, so that changes the pass itself made to the scenes do not start
    // another one next frame.
    seenVersion_ = scenes.version();
    seenMoves_ = scenes.moves();
  }

 private:
  void Prepare() {
    EventSystem& es = engine_.events();
    es.SetScreenSize(engine_.platform().screenWidth, engine_.platform().screenHeight);
    es.SetTextInputHost(engine_.platform().textInput);
  }
  Engine& engine_;
  // All bits set, a value the counters do not start from, so the first layout marks the world both
  // dirty and moved.
  uint64_t seenVersion_ = ~uint64_t{0};
  uint64_t seenMoves_ = ~uint64_t{0};
};

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<ui::Canvas>();
  registry.Add<ui::CanvasGroup>();
  registry.Add<ui::RectMask2D>();
  registry.Add<ui::Image>();
  registry.Add<ui::Text>();
  registry.Add<ui::Button>();
  registry.Add<ui::Toggle>();
  registry.Add<ui::ToggleGroup>();
  registry.Add<ui::Dropdown>();
  registry.Add<ui::Slider>();
  registry.Add<ui::ScrollRect>();
  registry.Add<ui::InputField>();
  registry.Add<ui::InputCaret>();
  registry.Add<ui::HorizontalLayoutGroup>();
  registry.Add<ui::VerticalLayoutGroup>();
  registry.Add<ui::GridLayoutGroup>();
  registry.Add<ui::ContentSizeFitter>();
  registry.Add<ui::LayoutElement>();
}

void AttachUi(Engine& engine) {
  engine.AddSystem(std::make_unique<UiSystem>(engine));
}

}  // namespace eng
