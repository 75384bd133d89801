// Reflection of component fields: what a template may set by attribute, which references it
// binds by name, and what Instantiate copies (with references inside the copy remapped).
//
// Supported member types: bool, int, float, double, std::string, Vec2, Vec3, Color, enums that
// have ENG_ENUM names, Ref<Object>, Ref<T> of a component, OptRef<...> (not required), asset
// references, and std::vector of any of these. A Ref field is required unless it is an OptRef:
// the loader refuses a template that leaves a required field unbound.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;
class Component;
class Trackable;

// Maps an object or component of the original tree to its copy (identity outside the tree).
using RemapFn = std::function<Trackable*(Trackable*)>;

struct FieldInfo {
  std::string_view name;
  bool isReference = false;  // binds to objects or components
  bool required = false;
  bool isList = false;
  // Sets a value from template text ("12", "0.5 1", "#ff63a1", "Home", "Sprites/UI/x").
  bool (*setText)(Component& self, std::string_view text, std::string* error) = nullptr;
  // Binds a reference field to an object (or the component of the right type on it); a list
  // field appends. False with an error when the object carries no such component.
  bool (*bind)(Component& self, Object* target, std::string* error) = nullptr;
  bool (*isBound)(const Component& self) = nullptr;
  void (*copy)(Component& to, const Component& from, const RemapFn& remap) = nullptr;
  // The objects this field points at, for the driver's `look`.
  void (*targets)(const Component& self, std::vector<const Object*>& out) = nullptr;
};

struct FieldTable {
  const FieldTable* base = nullptr;
  std::vector<FieldInfo> fields;
  std::string_view className;  // the class that declares these fields (the driver's "Home._btnTap")
  // Own fields first, then the base's, outermost last.
  template <class F>
  void ForEach(F&& f) const {
    for (auto& i : fields) f(i);
    if (base) base->ForEach(f);
  }
  // The same, with the table (and so the class) each field comes from.
  template <class F>
  void ForEachWithTable(F&& f) const {
    for (auto& i : fields) f(*this, i);
    if (base) base->ForEachWithTable(f);
  }
};

}  // namespace eng

#include "engine/scene/fields_impl.h"  // MakeField<&C::member>(name), ENG_FOR_EACH

#define ENG_FIELD_ENTRY(f) ::eng::MakeField<&Self::f>(#f),
#define ENG_FIELDS(...)                                                                   \
 public:                                                                                  \
  static const ::eng::FieldTable& StaticFields() {                                        \
    static const ::eng::FieldTable table{                                                 \
        &Super::StaticFields(), {ENG_FOR_EACH(ENG_FIELD_ENTRY, __VA_ARGS__)}, kTypeName}; \
    return table;                                                                         \
  }                                                                                       \
                                                                                          \
 private:
#define ENG_NO_FIELDS                                                            \
 public:                                                                         \
  static const ::eng::FieldTable& StaticFields() {                               \
    static const ::eng::FieldTable table{&Super::StaticFields(), {}, kTypeName}; \
    return table;                                                                \
  }                                                                              \
                                                                                 \
 private:
