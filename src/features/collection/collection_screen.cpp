/*
 * Builds the album's cells and rows once from the collection data, then shows one tab at a time.
 * Opening the screen, tapping a tab and ShowTab all end in ApplyTab, which redraws from
 * _activeTab. Badges take a separate path: a notice refreshes those of the mini characters and
 * stills, and a flipped property has the special one recounted from its rows.
 */
#include "features/collection/collection_screen.h"

#include "engine/scene/object.h"
#include "features/collection/collection_cells.h"
#include "features/collection/collection_manager.h"
#include "features/collection/collection_special_row.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/colors.h"
#include "framework/common/constant.h"
#include "framework/routines/rect_transform_extension.h"
#include "framework/ui/ui_manager.h"

using namespace std::chrono_literals;

void Collection::Awake() {
  ScreenBase::Awake();
  MessageCenter::Instance().AddObserver(this, CollectionManager::kTabBadgeNotice);
  _btnTabMiniChara->OnClick([this] { OnTab(CollectionActiveTab::MiniChara); }, 100);
  _btnTabStill->OnClick([this] { OnTab(CollectionActiveTab::Still); }, 100);
  _btnTabSpecial->OnClick([this] { OnTab(CollectionActiveTab::Special); }, 100);

  CollectionManager& data = CollectionManager::Instance();
  // An entry whose cell cannot be created is skipped, so a position in these vectors need not
  // match the position in the data.
  for (const eng::JsonValue& info : data.ArrayMiniCharaInfos().Elements())
    if (auto* cell =
            CollectionGridLayout::Create(info, CollectionType::MiniChara, &*_contentMiniChara))
      _miniCells.emplace_back(cell->object().GetComponent<CollectionMiniCharaGrid>());
  for (const eng::JsonValue& info : data.ArrayStillInfos().Elements())
    if (auto* cell = CollectionGridLayout::Create(info, CollectionType::Still, &*_contentStill))
      _stillCells.emplace_back(cell->object().GetComponent<CollectionStillGrid>());
  for (const eng::JsonValue& info : data.ArraySpecialInfos().Elements())
    if (auto* row = CollectionSpecialRow::Create(info, &*_contentSpecial))
      _specialRows.emplace_back(row);
  ApplyTab();
  if (_objDebugs) _objDebugs->SetActive(CommonManager::IsDebugBuild());
}

void Collection::Initialize() {
  ScreenBase::Initialize();
  auto& titles = Constant::HeaderTitle();
  if (auto it = titles.find(ScreenState::Collection); it != titles.end())
    _txtHeaderTitle->SetText(it->second);
  // The value is ignored. A row flips it after being read, and the change alone is the signal to
  // recount.
  CollectionManager::SpecialStoryBadgeProperty().Subscribe(
      this, [this](const bool&) { UpdateSpecialBadge(); });
}

// ApplyTab refreshes the special rows only when their tab is open. Otherwise the special badge
// counts them as their last Apply left them, at the latest the one at the end of their Init.
void Collection::Show() {
  ScreenBase::Show();
  // The lists end above the footer; their left edges are alike in the template.
  for (auto tab :
       {CollectionActiveTab::MiniChara, CollectionActiveTab::Still, CollectionActiveTab::Special})
    RectTransformExtension::Bottom(Scroll(tab).transform(), 200);
  UpdateCollectionTabBadge();
  ApplyTab();
  UpdateSpecialBadge();
}

// Rewinds the three lists, so a scroll position does not carry over to the next Show.
void Collection::Hide() {
  ScreenBase::Hide();
  for (auto tab :
       {CollectionActiveTab::MiniChara, CollectionActiveTab::Still, CollectionActiveTab::Special})
    Scroll(tab).SetNormalizedPosition({0, 1});
}

// Taps are dropped while the marker is still sliding from the last change. ShowTab has no such
// check, so code can switch tabs in the middle of a slide.
void Collection::OnTab(CollectionActiveTab tab) {
  if (_tweener.Alive() || tab == _activeTab) return;
  _activeTab = tab;
  ApplyTab();
}

void Collection::ShowTab(CollectionActiveTab collectionActive) {
  if (collectionActive == _activeTab) return;
  _activeTab = collectionActive;
  ApplyTab();
}

// Refreshes the content of the open tab alone; the other tabs catch up when they are opened. None
// asks a cell or row for its own state rather than a forced one.
void Collection::ApplyTab() {
  for (auto tab :
       {CollectionActiveTab::MiniChara, CollectionActiveTab::Still, CollectionActiveTab::Special}) {
    if (eng::Object* label = TabButton(tab).object().Find("Text"))
      if (auto* text = label->GetComponent<eng::ui::Text>())
        text->SetColor(tab == _activeTab ? Colors::DialogHeader : Colors::DialogBody);
    Scroll(tab).object().SetActive(tab == _activeTab);
  }
  switch (_activeTab) {
    case CollectionActiveTab::MiniChara:
      for (auto& cell : _miniCells)
        if (cell) cell->Apply(CollectionState::None);
      break;
    case CollectionActiveTab::Still:
      for (auto& cell : _stillCells)
        if (cell) cell->Apply(CollectionState::None);
      break;
    case CollectionActiveTab::Special:
      for (auto& row : _specialRows)
        if (row) row->Apply(CollectionSpecialState::None);
      break;
  }
  // The target is the button's local x, so the marker and the buttons have to share one parent
  // space. OnTab watches this handle.
  _tweener = eng::Tween(this, _imgMenuActive->transform().MoveLocalX(
                                  TabButton(_activeTab).transform().localPosition().x, 0.3s));
}

void Collection::UpdateCollectionTabBadge(const Notification&) {
  _objBadgeMiniChara->SetActive(CollectionManager::IsThereMiniCharaNewState());
  _objBadgeStill->SetActive(CollectionManager::IsThereStillNewState());
}

// Reads the New badge objects themselves, not the saved flags, so a row must have updated its
// badge before this runs. The result also goes to the album badge property outside this screen.
void Collection::UpdateSpecialBadge() {
  bool any = false;
  for (auto& row : _specialRows)
    if (row && row->NewBadge()->activeSelf()) any = true;
  _objBadgeSpecial->SetActive(any);
  UIManager::IsAlbumBadgeProperty().SetValue(any);
}

// The default case covers MiniChara, so a reference comes back for whatever value is passed.
BaseButton& Collection::TabButton(CollectionActiveTab tab) const {
  switch (tab) {
    case CollectionActiveTab::Still:
      return *_btnTabStill;
    case CollectionActiveTab::Special:
      return *_btnTabSpecial;
    default:
      return *_btnTabMiniChara;
  }
}

eng::ui::ScrollRect& Collection::Scroll(CollectionActiveTab tab) const {
  switch (tab) {
    case CollectionActiveTab::Still:
      return *_scrollStill;
    case CollectionActiveTab::Special:
      return *_scrollSpecial;
    default:
      return *_scrollMiniChara;
  }
}
