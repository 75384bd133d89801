/*
 * Finds, makes, shows and drops UI pieces through one map from state to object. Lookups go through
 * IsExistUI, which checks the recorded object first and then searches the canvas's children by
 * name, recording a match; GetUI instantiates the template when both fail.
 */
#include "framework/ui/ui_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/singleton.h"
#include "engine/scene/templates.h"
#include "framework/ui/base_ui.h"

namespace {
std::string NameOf(UI::State s) {
  return std::string(eng::EnumName(s));
}
}  // namespace

UIManager& UIManager::Instance() {
  return eng::Singleton<UIManager>::Instance(/*persistent=*/false);
}

eng::Object* UIManager::Recorded(UI::State state) const {
  auto it = _uiDictionary.find(state);
  if (it == _uiDictionary.end() || !it->second || it->second->destroyed()) return nullptr;
  return it->second.get();
}

bool UIManager::IsExistUI(UI::State state) {
  if (Recorded(state)) return true;
  eng::Object* canvas = eng::SceneManager::FindWithTag(kCanvasTag);
  // True without a canvas keeps GetUI from making a piece that has no parent. Recorded then gives
  // null, so callers must check the piece even after a true answer.
  if (!canvas) return true;
  for (eng::Object* child : canvas->children()) {
    if (child->destroyed() || child->name() != NameOf(state)) continue;
    _uiDictionary[state] = child;
    return true;
  }
  return false;
}

eng::Object* UIManager::GetUI(UI::State state) {
  if (IsExistUI(state)) return Recorded(state);
  eng::Object* canvas = eng::SceneManager::FindWithTag(kCanvasTag);
  eng::Object* piece = eng::Templates::Instantiate(kPrefabDirectory + NameOf(state), canvas);
  if (!piece) return nullptr;
  // The name lets IsExistUI adopt this piece again after ClearAll has emptied the map.
  piece->SetName(NameOf(state));
  // Recorded before Init, so that a GetUI for the same state from within Init finds this piece
  // instead of making a second.
  _uiDictionary[state] = piece;
  if (auto* ui = piece->GetComponent<BaseUI>()) ui->Init();
  return piece;
}

void UIManager::Create(UI::State state) {
  if (eng::Object* piece = GetUI(state)) piece->SetActive(true);
}

void UIManager::Hide(UI::State state) {
  if (IsExistUI(state))
    if (eng::Object* piece = Recorded(state)) piece->SetActive(false);
}

void UIManager::Remove(UI::State state) {
  if (!IsExistUI(state)) return;
  if (eng::Object* piece = Recorded(state)) eng::Destroy(piece);
  _uiDictionary.erase(state);
}

void UIManager::Apply(UI::State state) {
  // Unlike Hide and Remove, this makes a missing piece.
  eng::Object* piece = GetUI(state);
  auto* ui = piece ? piece->GetComponent<BaseUI>() : nullptr;
  if (!ui) {
    eng::LogWarning("BaseUI のない UI です: " + NameOf(state));
    return;
  }
  ui->Apply();
}
