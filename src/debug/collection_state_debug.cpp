/*
 * Steps the album's debug buttons through the forced looks. Awake puts a state component on each
 * button, and OnEnable sets them back to None. A press goes to Force, which opens the button's
 * tab, advances the button's state and applies the result to the cells or rows under the album.
 * The state lives only in the components on the buttons.
 */
#include "debug/collection_state_debug.h"

#include <array>
#include <string_view>

#include "debug/debug_only.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "features/collection/collection_cells.h"
#include "features/collection/collection_screen.h"
#include "features/collection/collection_special_row.h"

namespace {

// A button without a "Text" child, or whose child has no text component, is left as it is.
void Label(eng::Component& button, std::string_view text) {
  if (auto* o = button.object().Find("Text"))
    if (auto* t = o->GetComponent<eng::ui::Text>()) t->SetText(std::string(text));
}

// Both tables are indexed by the numeric value of their state, so their order must follow the
// enums. The special table has no "New" entry.
constexpr std::array<std::string_view, 4> kLabels = {"データ通り", "ロック", "New", "解放"};
constexpr std::array<std::string_view, 3> kSpecialLabels = {"データ通り", "ロック", "解放"};

}  // namespace

CollectionState CollectionStateDebug::ChangeState(bool forceNone) {
  // The modulo wraps after the fourth state: value 3 gives 4 % 4 = 0, which is None again.
  _collectionState =
      forceNone ? CollectionState::None
                : static_cast<CollectionState>((static_cast<int>(_collectionState) + 1) % 4);
  ApplyText();
  return _collectionState;
}

void CollectionStateDebug::ApplyText() {
  Label(*this, kLabels[static_cast<int>(_collectionState)]);
}

CollectionSpecialState CollectionSpecialStateDebug::ChangeState(bool forceNone) {
  // Three states here, so value 2 wraps to 0.
  _collectionSpecialState = forceNone ? CollectionSpecialState::None
                                      : static_cast<CollectionSpecialState>(
                                            (static_cast<int>(_collectionSpecialState) + 1) % 3);
  ApplyText();
  return _collectionSpecialState;
}

void CollectionSpecialStateDebug::ApplyText() {
  Label(*this, kSpecialLabels[static_cast<int>(_collectionSpecialState)]);
}

void CollectionDebugs::Awake() {
  // When this is false the state components below are never added, so OnEnable must check _alive
  // before it asks for them.
  _alive = DebugOnly(*this);
  if (!_alive) return;
  _btnDebugMiniChara->object().AddComponent<CollectionStateDebug>()->ApplyText();
  _btnDebugStill->object().AddComponent<CollectionStateDebug>()->ApplyText();
  _btnDebugSpecial->object().AddComponent<CollectionSpecialStateDebug>()->ApplyText();
  _btnDebugMiniChara->OnClick([this] { Force(CollectionActiveTab::MiniChara); }, 0);
  _btnDebugStill->OnClick([this] { Force(CollectionActiveTab::Still); }, 0);
  _btnDebugSpecial->OnClick([this] { Force(CollectionActiveTab::Special); }, 0);
}

void CollectionDebugs::OnEnable() {
  if (!_alive) return;
  _btnDebugMiniChara->GetComponent<CollectionStateDebug>()->ChangeState(true);
  _btnDebugStill->GetComponent<CollectionStateDebug>()->ChangeState(true);
  _btnDebugSpecial->GetComponent<CollectionSpecialStateDebug>()->ChangeState(true);
}

void CollectionDebugs::Force(CollectionActiveTab tab) {
  auto* album = object().GetComponentInParent<Collection>();
  if (album && album->ActiveTab() != tab) album->ShowTab(tab);
  if (tab == CollectionActiveTab::Special) {
    const auto state =
        _btnDebugSpecial->GetComponent<CollectionSpecialStateDebug>()->ChangeState(false);
    if (album)
      for (auto* row : album->object().GetComponentsInChildren<CollectionSpecialRow>(true))
        row->Apply(state);
    return;
  }
  BaseButton& button = tab == CollectionActiveTab::Still ? *_btnDebugStill : *_btnDebugMiniChara;
  // The state and label advance even when no album is found above this object; only the cells are
  // then left out.
  const auto state = button.GetComponent<CollectionStateDebug>()->ChangeState(false);
  if (!album) return;
  if (tab == CollectionActiveTab::Still)
    for (auto* cell : album->object().GetComponentsInChildren<CollectionStillGrid>(true))
      cell->Apply(state);
  else
    for (auto* cell : album->object().GetComponentsInChildren<CollectionMiniCharaGrid>(true))
      cell->Apply(state);
}
