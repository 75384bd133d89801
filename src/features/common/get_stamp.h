// The "cleared" stamp that pops onto a quest row or notice: it drops in tilted and large, settles
// with a small bounce and then hands over to the caller.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

class GetStamp : public eng::Component {
  ENG_COMPONENT(GetStamp, eng::Component)

 public:
  static constexpr const char* kSound = "Sounds/se_ui_gacha1";

  // Plays the pop-in, ending at `scale` in size and alpha, holds half a second, then `callback`.
  void RunAnime(std::function<void()> callback, float scale);

 private:
  eng::Ref<eng::ui::Image> _image;
  ENG_FIELDS(_image)
};
