// The album screen: the mini characters and the stills in two grids, the special contents in a
// list, one tab at a time, with a badge on each tab that holds something new.
#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "features/collection/collection_types.h"
#include "framework/messaging/message_center.h"
#include "framework/screens/screen_base.h"
#include "framework/ui/base_button.h"

class CollectionMiniCharaGrid;
class CollectionStillGrid;
class CollectionSpecialRow;

// Receives notices as well as being a screen: ENG_NOTIFICATIONS ties UpdateCollectionTabBadge to
// the observer registered in Awake.
class Collection : public ScreenBase, public NotificationReceiver {
  ENG_COMPONENT(Collection, ScreenBase)
  ENG_NOTIFICATIONS(Collection, UpdateCollectionTabBadge)

 public:
  void Awake() override;
  void Initialize() override;
  void Show() override;
  void Hide() override;

  // For callers outside the screen. It does nothing when the tab is already open, and unlike a tap
  // it does not wait for the marker to stop.
  void ShowTab(CollectionActiveTab collectionActive);
  // Can be repeated at will, since it redraws from _activeTab and changes no choice.
  void ApplyTab();
  // The default argument lets Show call this directly, without a notice.
  void UpdateCollectionTabBadge(const Notification& = {});
  void UpdateSpecialBadge();
  CollectionActiveTab ActiveTab() const { return _activeTab; }

 private:
  void OnTab(CollectionActiveTab tab);
  BaseButton& TabButton(CollectionActiveTab tab) const;
  eng::ui::ScrollRect& Scroll(CollectionActiveTab tab) const;

  eng::Ref<eng::ui::Text> _txtHeaderTitle;
  eng::Ref<BaseButton> _btnTabMiniChara, _btnTabStill, _btnTabSpecial;
  eng::Ref<eng::ui::Image> _imgMenuActive;
  eng::Ref<eng::ui::ScrollRect> _scrollMiniChara, _scrollStill, _scrollSpecial;
  eng::Ref<eng::Object> _contentMiniChara, _contentStill, _contentSpecial;
  eng::Ref<eng::Object> _objBadgeMiniChara, _objBadgeStill, _objBadgeSpecial;
  // Optional, so it is tested before use; the plain Ref fields above are used without a test and
  // must be bound.
  eng::OptRef<eng::Object> _objDebugs;
  ENG_FIELDS(_txtHeaderTitle, _btnTabMiniChara, _btnTabStill, _btnTabSpecial, _imgMenuActive,
             _scrollMiniChara, _scrollStill, _scrollSpecial, _contentMiniChara, _contentStill,
             _contentSpecial, _objBadgeMiniChara, _objBadgeStill, _objBadgeSpecial, _objDebugs)

  CollectionActiveTab _activeTab = CollectionActiveTab::MiniChara;
  // Alive while the marker slides, which is when OnTab ignores taps.
  eng::TweenHandle _tweener;
  // The three vectors are filled once in Awake, and their entries are tested before each use.
  std::vector<eng::Ref<CollectionMiniCharaGrid>> _miniCells;
  std::vector<eng::Ref<CollectionStillGrid>> _stillCells;
  std::vector<eng::Ref<CollectionSpecialRow>> _specialRows;
};
