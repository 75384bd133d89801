// A scrolling block of long text (terms of service, privacy policy) that openers place into a
// generic dialog's texts area or base panel and fill through Text.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

class DialogBigInnerScrollView : public eng::Component {
  ENG_COMPONENT(DialogBigInnerScrollView, eng::Component)

 public:
  static constexpr const char* PrefabPath = "Prefabs/Dialog/DialogBigInnerScrollView";

  const std::string& Text() const { return _text->text(); }
  void SetText(std::string text) { _text->SetText(std::move(text)); }

 private:
  eng::Ref<eng::ui::Text> _text;
  ENG_FIELDS(_text)
};
