// How each supported member type is read from template text, bound, copied and listed. Included by
// fields.h; game code uses ENG_FIELDS and never this file directly.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/preprocessor.h"
#include "engine/core/ref.h"

namespace eng {

// RemapFn is not declared in this header: fields.h defines it and FieldInfo before including this
// one, and that order must stay.
struct FieldInfo;
class Object;
class Component;
class Trackable;

// Plain functions behind the templates below (scene/fields.cpp), so that this header needs neither
// Object nor Component complete.
namespace fields {
bool ParseBool(std::string_view text, bool& out);
bool ParseInt(std::string_view text, int& out);
bool ParseDouble(std::string_view text, double& out);
bool ParseVec2(std::string_view text, Vec2& out);
bool ParseVec3(std::string_view text, Vec3& out);
bool ParseColor(std::string_view text, Color& out);
// Splits a list attribute at commas, trimming blanks.
std::vector<std::string_view> SplitList(std::string_view text);
Trackable* AsTrackable(Object* o);
Object* AsObject(Trackable* t);
Object* ObjectOf(const Component* c);
// The components of an object, in order.
std::vector<Component*> ComponentsOf(Object* o);
const Object* TargetObject(const Trackable* t);  // an object itself, or a component's object
std::string Describe(const Object* o);
}  // namespace fields

// Sprites, fonts, clips and other assets are named in templates by their resource name and
// resolved by the library that owns the asset type (the renderer fills the sprite resolver).
template <class A>
struct AssetResolver {
  // Null until the owning library sets it, with one separate pointer per asset type. The
  // shared_ptr field type checks it before calling.
  static inline std::shared_ptr<A> (*resolve)(std::string_view name, std::string* error) = nullptr;
};

// The second parameter lets a specialisation apply by condition, as the one for enums does.
template <class T, class = void>
struct FieldType;  // no specialisation: the member's type is not supported by templates

// Defaults for plain values: copied by assignment, always counted as bound, pointing at no
// objects. Specialisations replace members by hiding them, not by virtual calls, so a replacement
// must keep the same call shape for MakeField.
template <class T>
struct FieldTypeBase {
  static constexpr bool kReference = false;
  static constexpr bool kRequired = false;
  static constexpr bool kList = false;
  // The message is written without a check, so `error` must not be null. The same holds for the
  // other failing paths below that write a message.
  static bool Bind(T&, Object*, std::string* error) {
    *error = "is not a reference";
    return false;
  }
  static bool IsBound(const T&) { return true; }
  static void Copy(T& to, const T& from, const RemapFn&) { to = from; }
  static void Targets(const T&, std::vector<const Object*>&) {}
};

template <>
struct FieldType<bool> : FieldTypeBase<bool> {
  static bool Set(bool& v, std::string_view t, std::string*) { return fields::ParseBool(t, v); }
};
template <>
struct FieldType<int> : FieldTypeBase<int> {
  static bool Set(int& v, std::string_view t, std::string*) { return fields::ParseInt(t, v); }
};
template <>
struct FieldType<float> : FieldTypeBase<float> {
  static bool Set(float& v, std::string_view t, std::string*) {
    double d = 0;
    // Parsed as double and then narrowed; on bad text `v` keeps its old value.
    if (!fields::ParseDouble(t, d)) return false;
    v = static_cast<float>(d);
    return true;
  }
};
template <>
struct FieldType<double> : FieldTypeBase<double> {
  static bool Set(double& v, std::string_view t, std::string*) { return fields::ParseDouble(t, v); }
};
template <>
struct FieldType<std::string> : FieldTypeBase<std::string> {
  static bool Set(std::string& v, std::string_view t, std::string*) {
    // Taken as it stands, blanks included. Inside a list the blanks around each element are
    // already gone, because SplitList trims them.
    v = std::string(t);
    return true;
  }
};
template <>
struct FieldType<Vec2> : FieldTypeBase<Vec2> {
  static bool Set(Vec2& v, std::string_view t, std::string*) { return fields::ParseVec2(t, v); }
};
template <>
struct FieldType<Vec3> : FieldTypeBase<Vec3> {
  static bool Set(Vec3& v, std::string_view t, std::string*) { return fields::ParseVec3(t, v); }
};
template <>
struct FieldType<Color> : FieldTypeBase<Color> {
  static bool Set(Color& v, std::string_view t, std::string*) { return fields::ParseColor(t, v); }
};

template <class E>
struct FieldType<E, std::enable_if_t<std::is_enum_v<E>>> : FieldTypeBase<E> {
  static bool Set(E& v, std::string_view t, std::string* error) {
    // The text must be one of the enum's registered names; otherwise `v` is left unchanged.
    if (auto e = EnumFromName<E>(t)) {
      v = *e;
      return true;
    }
    *error = "no such member";
    return false;
  }
};

// Ref<Object> binds to the object; Ref<C> to the first C on it.
template <class T>
struct RefFieldType {
  static constexpr bool kReference = true;
  static constexpr bool kList = false;
  static T* Cast(Trackable* t) {
    if constexpr (std::is_same_v<T, Object>)
      return fields::AsObject(t);
    else
      return dynamic_cast<T*>(t);
  }
  // Text alone cannot fill a reference, since it needs an object to point at; Bind does that.
  static bool Set(Ref<T>&, std::string_view, std::string* error) {
    *error = "is a reference";
    return false;
  }
  static bool Bind(Ref<T>& v, Object* target, std::string* error) {
    // A Ref<Object> takes whatever target it gets, so this branch cannot fail.
    if constexpr (std::is_same_v<T, Object>) {
      v = Ref<T>(target);
      return true;
    } else {
      // The cast also accepts classes derived from T, and the first match in component order wins.
      // A null target has no components, so it ends in the error "has no ... on nothing", and `v`
      // stays as it was.
      for (Component* c : fields::ComponentsOf(target))
        if (auto* t = dynamic_cast<T*>(c)) {
          v = Ref<T>(t);
          return true;
        }
      *error = "has no " + std::string(T::kTypeName) + " on " + fields::Describe(target);
      return false;
    }
  }
  static bool IsBound(const Ref<T>& v) { return static_cast<bool>(v); }
  static void Copy(Ref<T>& to, const Ref<T>& from, const RemapFn& remap) {
    // An empty reference stays empty. Otherwise remap decides: a button inside the copied tree
    // becomes the copy's button, one outside it stays the same button.
    T* p = from.get();
    // Object is incomplete here, so the compiler cannot convert it to or from Trackable; the
    // helpers in fields.cpp do that. A component type T must be complete where this is
    // instantiated.
    if constexpr (std::is_same_v<T, Object>)
      to = Ref<T>(p ? fields::AsObject(remap(fields::AsTrackable(p))) : nullptr);
    else
      to = Ref<T>(p ? dynamic_cast<T*>(remap(p)) : nullptr);
  }
  static void Targets(const Ref<T>& v, std::vector<const Object*>& out) {
    // Empty references add nothing, and a component is listed as the object that carries it.
    if (T* p = v.get()) {
      if constexpr (std::is_same_v<T, Object>)
        out.push_back(p);
      else
        out.push_back(fields::TargetObject(p));
    }
  }
};
template <class T>
struct FieldType<Ref<T>> : RefFieldType<T> {
  static constexpr bool kRequired = true;
};
// Differs from Ref<T> only in not being required. The members forward to the shared code, which
// works on the Ref<T> part of an OptRef<T>.
template <class T>
struct FieldType<OptRef<T>> : RefFieldType<T> {
  static constexpr bool kRequired = false;
  static bool Set(OptRef<T>& v, std::string_view t, std::string* e) {
    return RefFieldType<T>::Set(v, t, e);
  }
  static bool Bind(OptRef<T>& v, Object* o, std::string* e) {
    return RefFieldType<T>::Bind(v, o, e);
  }
  static bool IsBound(const OptRef<T>& v) { return RefFieldType<T>::IsBound(v); }
  static void Copy(OptRef<T>& to, const OptRef<T>& from, const RemapFn& remap) {
    RefFieldType<T>::Copy(to, from, remap);
  }
  static void Targets(const OptRef<T>& v, std::vector<const Object*>& out) {
    RefFieldType<T>::Targets(v, out);
  }
};

// An asset held by shared pointer and named in text.
template <class A>
struct FieldType<std::shared_ptr<A>> : FieldTypeBase<std::shared_ptr<A>> {
  static bool Set(std::shared_ptr<A>& v, std::string_view t, std::string* error) {
    // Empty text clears the asset and succeeds. This is tested before the resolver, so clearing
    // works even when none is set.
    if (t.empty()) {
      v.reset();
      return true;
    }
    if (!AssetResolver<A>::resolve) {
      *error = "no asset resolver for this kind of asset";
      return false;
    }
    // A failed lookup leaves the field null; the former asset is not kept.
    v = AssetResolver<A>::resolve(t, error);
    return v != nullptr;
  }
};

// Lists: values are comma-separated in text; a reference list appends what it binds.
template <class T>
struct FieldType<std::vector<T>> {
  using Elem = FieldType<T>;
  // A list is a reference field when its elements are, so a list of Ref<T> is filled by Bind and
  // not by text.
  static constexpr bool kReference = Elem::kReference;
  // Even a list of required references may stay empty, which is why IsBound below always says yes.
  static constexpr bool kRequired = false;
  static constexpr bool kList = true;
  static bool Set(std::vector<T>& v, std::string_view text, std::string* error) {
    // Elements are collected aside, so one bad element leaves the old list whole: for ints, "1, 2,
    // x" fails at "x" and changes nothing. Success replaces the list, and blank text empties it.
    std::vector<T> out;
    for (auto part : fields::SplitList(text)) {
      T e{};
      if (!Elem::Set(e, part, error)) return false;
      out.push_back(std::move(e));
    }
    v = std::move(out);
    return true;
  }
  // Unlike Set, this adds to the list: binding three targets in turn gives three entries in that
  // order. A target that does not fit adds none.
  static bool Bind(std::vector<T>& v, Object* target, std::string* error) {
    T e{};
    if (!Elem::Bind(e, target, error)) return false;
    v.push_back(std::move(e));
    return true;
  }
  static bool IsBound(const std::vector<T>&) { return true; }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const RemapFn& remap) {
    // Elements are copied one at a time, because assigning the whole vector would leave references
    // pointing into the original tree.
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) Elem::Copy(to[i], from[i], remap);
  }
  static void Targets(const std::vector<T>& v, std::vector<const Object*>& out) {
    for (auto& e : v) Elem::Targets(e, out);
  }
};

// Splits a pointer-to-member type into its parts: `float Home::*` gives Class Home and Type float.
template <class M>
struct MemberTraits;
template <class C, class T>
struct MemberTraits<T C::*> {
  using Class = C;
  using Type = T;
};

// The reflection entry of one member, e.g. MakeField<&Home::_btnTap>("_btnTap").
template <auto Member>
FieldInfo MakeField(std::string_view name) {
  using C = typename MemberTraits<decltype(Member)>::Class;
  using T = typename MemberTraits<decltype(Member)>::Type;
  using F = FieldType<T>;
  // Member is a template argument, so the lambdas below capture nothing and can convert to the
  // plain function pointers that FieldInfo holds.
  FieldInfo info;
  // Only a view is stored, so the characters must live as long as the table; ENG_FIELDS passes
  // string literals.
  info.name = name;
  info.isReference = F::kReference;
  info.required = F::kRequired;
  info.isList = F::kList;
  info.setText = [](Component& self, std::string_view text, std::string* error) {
    // The cast is unchecked: `self` must be a C or derive from it. That holds when the entry comes
    // from the component's own Fields().
    return F::Set(static_cast<C&>(self).*Member, text, error);
  };
  info.bind = [](Component& self, Object* target, std::string* error) {
    return F::Bind(static_cast<C&>(self).*Member, target, error);
  };
  info.isBound = [](const Component& self) {
    return F::IsBound(static_cast<const C&>(self).*Member);
  };
  info.copy = [](Component& to, const Component& from, const RemapFn& remap) {
    // Both components must be of class C. Cloner meets this by creating the copy under the
    // original's type name.
    F::Copy(static_cast<C&>(to).*Member, static_cast<const C&>(from).*Member, remap);
  };
  info.targets = [](const Component& self, std::vector<const Object*>& out) {
    F::Targets(static_cast<const C&>(self).*Member, out);
  };
  return info;
}

}  // namespace eng
