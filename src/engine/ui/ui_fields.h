// Field lists of the UI components. Members are named `_color`, `_sprite` and so on; templates
// name them without the underscore (`<Image sprite="..." color="#ffffff"/>`).
#pragma once

#include <string_view>

#include "engine/scene/fields.h"

#define ENG_UI_FIELD_ENTRY(f) ::eng::MakeField<&Self::f>(std::string_view(#f).substr(1)),
#define ENG_UI_FIELDS(...)                                                                 \
 public:                                                                                   \
  static const ::eng::FieldTable& StaticFields() {                                         \
    static const ::eng::FieldTable table{&Super::StaticFields(),                           \
                                         {ENG_FOR_EACH(ENG_UI_FIELD_ENTRY, __VA_ARGS__)}}; \
    return table;                                                                          \
  }                                                                                        \
                                                                                           \
 private:
