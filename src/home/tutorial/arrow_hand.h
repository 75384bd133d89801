// A pointing hand that can be shown over dialogs: it taps at a button inside a dialog, or bobs
// under the header.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

class ArrowHand : public eng::Component {
  ENG_COMPONENT(ArrowHand, eng::Component)

 public:
  enum class Place { Header = 0, InDialog = 1 };
  static constexpr const char* kTemplate = "Prefabs/Common/ArrowHand";

  // Null when there is no dialog canvas.
  static ArrowHand* Create(Place place);
  void Run();

 private:
  eng::Ref<eng::ui::Image> _arrow;
  Place _place = Place::InDialog;
  ENG_FIELDS(_arrow, _place)
};
ENG_ENUM(ArrowHand::Place, Header, InDialog)
