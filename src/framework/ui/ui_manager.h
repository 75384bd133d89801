// Keeps the persistent UI pieces of a scene, one per UI::State, made from "Prefabs/UI/<state>"
// under the canvas tagged "UICanvas" on first use (or adopted from the scene by name), and the
// collection badge flag that the footer shows. One manager per scene.
#pragma once

#include <map>

#include "engine/core/observable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "framework/ui/ui_state.h"

class UIManager : public eng::Component {
  ENG_COMPONENT(UIManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr const char* kPrefabDirectory = "Prefabs/UI/";
  static constexpr const char* kCanvasTag = "UICanvas";

  static UIManager& Instance();
  static eng::ObservableValue<bool>& IsAlbumBadgeProperty() { return Instance()._isAlbumBadge; }

  void Create(UI::State state);
  // The piece, made when missing; null when the scene has no UI canvas or no template for it.
  eng::Object* GetUI(UI::State state);
  template <class T>
  T* Get(UI::State state) {
    eng::Object* o = GetUI(state);
    return o ? o->GetComponent<T>() : nullptr;
  }
  void Hide(UI::State state);
  void Remove(UI::State state);
  void Apply(UI::State state);
  // Forgets every piece without destroying any (the title scene's start).
  void ClearAll() { _uiDictionary.clear(); }
  bool IsExistUI(UI::State state);

 private:
  eng::Object* Recorded(UI::State state) const;
  std::map<UI::State, eng::Ref<eng::Object>> _uiDictionary;
  eng::ObservableValue<bool> _isAlbumBadge{false};
};
