/*
 * Lets the player pick one of several options from a list that is built from a template on opening
 * and destroyed on closing. Show makes the catcher and the list with one toggle per option;
 * picking a row runs SetValue and then Hide, while a tap on the catcher only runs Hide. Set clamps
 * the value, refreshes the caption and tells the listeners.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_world.h"

namespace eng::ui {

namespace {
// The open list and the catcher behind it lie above every other canvas.
constexpr int kListOrder = 30000;
}  // namespace

void Dropdown::Awake() {
  Selectable::Awake();
  if (Object* t = _template.get()) t->SetActive(false);
  Set(_value, false);
}

void Dropdown::SetCaptionAndTemplate(Text* caption, Object* listTemplate) {
  _captionText = Ref<Text>(caption);
  _template = Ref<Object>(listTemplate);
  if (listTemplate) listTemplate->SetActive(false);
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // The catcher hangs below the root canvas, not below this object, so it would otherwise stay
  // behind.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::SetValue(int v) {
  Set(v, true);
}
void Dropdown::SetValueWithoutNotify(int v) {
  Set(v, false);
}

void Dropdown::Set(int v, bool notify) {
  // With three options 7 becomes 2 and -1 becomes 0; with none the value is 0.
  int last = std::max(0, static_cast<int>(_options.size()) - 1);
  v = std::clamp(v, 0, last);
  bool changed = v != _value;
  _value = v;
  // Done even for an unchanged value, because SetOptions may have put a new text at the same
  // index.
  RefreshShownValue();
  if (changed && notify) onValueChanged_.Invoke(v);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  // Keeps the choice where possible and stays silent: value 4 with two new options becomes 1.
  Set(_value, false);
}
void Dropdown::AddOptions(const std::vector<std::string>& options) {
  _options.insert(_options.end(), options.begin(), options.end());
  // Appending cannot push the value out of range, but the caption may have been empty until now.
  RefreshShownValue();
}
void Dropdown::ClearOptions() {
  _options.clear();
  _value = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* t = _captionText.get())
    t->SetText(_value < static_cast<int>(_options.size()) ? _options[static_cast<size_t>(_value)]
                                                          : std::string());
}

void Dropdown::OnPointerClick(PointerEvent&) {
  if (!IsInteractable()) return;
  if (isShown())
    Hide();
  else
    Show();
}

void Dropdown::Show() {
  Object* tmpl = _template.get();
  Canvas* canvas = GeometryOf(object()).root;
  if (!tmpl || !canvas || isShown()) return;
  Object& root = canvas->object();

  // A transparent catcher over the whole screen closes the list when tapped beside it.
  Object* blocker = CreateObject("Blocker", &root);
  blocker->transform().SetAnchors({0, 0}, {1, 1});
  blocker->transform().SetSizeDelta({0, 0});
  auto* bc = blocker->AddComponent<Canvas>();
  bc->SetOverrideSorting(true);
  bc->SetSortingLayer(SortingLayer::Dialog);
  // One below the list, so the catcher covers the other canvases but not the rows.
  bc->SetSortingOrder(kListOrder - 1);
  blocker->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  blocker->AddComponent<Button>()->OnClick(this, [this] { Hide(); });
  blocker_ = Ref<Object>(blocker);

  Object* list = Instantiate(*tmpl, tmpl->parent());
  list->SetName("Dropdown List");
  auto* lc = list->AddComponent<Canvas>();
  lc->SetOverrideSorting(true);
  lc->SetSortingLayer(SortingLayer::Dialog);
  lc->SetSortingOrder(kListOrder);
  // The first toggle in the copied list is the pattern for the rows; it is hidden once they are
  // made.
  Toggle* item = list->GetComponentInChildren<Toggle>(true);
  if (item) {
    Object& itemObject = item->object();
    for (size_t i = 0; i < _options.size(); ++i) {
      Object* copy = Instantiate(itemObject, itemObject.parent());
      copy->SetName("Item " + std::to_string(i) + ": " + _options[i]);
      copy->SetActive(true);
      if (Text* label = copy->GetComponentInChildren<Text>(true)) label->SetText(_options[i]);
      Toggle* t = copy->GetComponent<Toggle>();
      // Set silently and before the listener is added, so marking the current row does not pick
      // it.
      t->SetIsOnWithoutNotify(static_cast<int>(i) == _value);
      int index = static_cast<int>(i);
      // The new state is ignored: a tap that turns the current row off also closes the list, and
      // SetValue then reports no change.
      t->onValueChanged().AddListener(this, [this, index](bool) {
        SetValue(index);
        Hide();
      });
    }
    itemObject.SetActive(false);
  }
  list->SetActive(true);
  list_ = Ref<Object>(list);
}

// Does nothing when no list is open.
void Dropdown::Hide() {
  if (Object* l = list_.get()) Destroy(l);
  if (Object* b = blocker_.get()) Destroy(b);
  list_.reset();
  blocker_.reset();
}

}  // namespace eng::ui
