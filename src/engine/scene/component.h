// Components give objects their behaviour. The engine calls the lifecycle hooks below; a component
// overrides the ones it needs.
//
//   Awake      inside the call that creates the object (Instantiate, AddComponent), once the whole
//              template is bound, and only when the object is active in the hierarchy; otherwise
//              at its first activation.
//   OnEnable   after Awake and at every later activation.
//   Start      before the component's first frame, so a caller can call Init in between.
//   Update, LateUpdate every frame; FixedUpdate on the fixed step of 0.02 s.
//   OnDisable  at deactivation and before destruction.  OnDestroy  once, at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/scene/fields.h"

namespace eng {

class Object;
class Transform;

class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  Object& object() const { return *object_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool ActiveAndEnabled() const;
  // The registered class name ("Home", "Image").
  virtual std::string_view TypeName() const = 0;
  // Reflection of the fields that templates bind and copies carry over.
  virtual const FieldTable& Fields() const = 0;
  static const FieldTable& StaticFields() {
    static const FieldTable table{};
    return table;
  }

  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class SceneGraph;
  friend class Cloner;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
  int slot_ = -1;  // index in the scene graph's list of live components
};

}  // namespace eng

// Declares a component class: its name, its base and its reflection. Use once in the class body,
// followed by ENG_FIELDS with the members that templates may set and copies carry over.
//
//   class Home : public ScreenBase {
//     ENG_COMPONENT(Home, ScreenBase)
//     ...
//    private:
//     Ref<Button> _btnTap;
//     float _speed = 1;
//     ENG_FIELDS(_btnTap, _speed)
//   };
#define ENG_COMPONENT(Class, Base)                      \
 public:                                                \
  using Self = Class;                                   \
  using Super = Base;                                   \
  static constexpr std::string_view kTypeName = #Class; \
  static std::unique_ptr<::eng::Component> Create() {   \
    if constexpr (std::is_abstract_v<Class>)            \
      return nullptr;                                   \
    else                                                \
      return std::make_unique<Class>();                 \
  }                                                     \
  std::string_view TypeName() const override {          \
    return kTypeName;                                   \
  }                                                     \
  const ::eng::FieldTable& Fields() const override {    \
    return StaticFields();                              \
  }                                                     \
                                                        \
 private:
