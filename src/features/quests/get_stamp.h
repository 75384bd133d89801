// The stamp that lands on a quest when it is cleared or its reward is taken: it drops in tilted
// and large, settles with a small bounce, holds, and then hands over to the caller.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

class GetStamp : public eng::Component {
  ENG_COMPONENT(GetStamp, eng::Component)

 public:
  static constexpr const char* kSound = "Sounds/se_ui_gacha1";
  // Ends at `scale` and at that alpha, then runs `callback` (when given).
  void RunAnime(std::function<void()> callback, float scale);
  eng::ui::Image& image() const { return *_image; }

 private:
  eng::Ref<eng::ui::Image> _image;
  ENG_FIELDS(_image)
};
