// One mechanism that turns enum members into names and back, since names are stored in saves,
// sent to the backend and used as resource names.
//
//   enum class ScreenState { None = -1, Home = 0, Collection, Shop };
//   ENG_ENUM(ScreenState, None, Home, Collection, Shop)
//   EnumName(ScreenState::Shop) == "Shop";  EnumFromName<ScreenState>("Home") == Home
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/preprocessor.h"  // ENG_FOR_EACH

namespace eng {

template <class E>
struct EnumTable;  // specialised by ENG_ENUM: static std::span<const std::pair<E,
                   // std::string_view>> Entries()

template <class E>
std::string_view EnumName(E value) {
  for (auto& [v, n] : EnumTable<E>::Entries())
    if (v == value) return n;
  return {};
}
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (auto& [v, n] : EnumTable<E>::Entries())
    if (n == name) return v;
  return std::nullopt;
}
template <class E>
std::span<const std::pair<E, std::string_view>> EnumEntries() {
  return EnumTable<E>::Entries();
}

}  // namespace eng

#define ENG_ENUM_ENTRY_(E, m) std::pair{E::m, std::string_view(#m)},
// Must be used at namespace scope (global or eng-free namespaces); E is the fully qualified type.
#define ENG_ENUM(E, ...)                                               \
  template <>                                                          \
  struct eng::EnumTable<E> {                                           \
    static std::span<const std::pair<E, std::string_view>> Entries() { \
      static constexpr std::pair<E, std::string_view> k[] = {          \
          ENG_FOR_EACH_ARG(ENG_ENUM_ENTRY_, E, __VA_ARGS__)};          \
      return k;                                                        \
    }                                                                  \
  };
