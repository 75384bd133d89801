// Page dots with previous and next buttons, put into a generic dialog to page its texts, images
// and buttons: page n shows the n-th child of each of the three areas.
//
//   auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::HomeHelps);
//   DialogPager::Create(5, d, /*lastPageShowBtnClose=*/true);
#pragma once

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "framework/ui/base_button.h"

class CustomDialogManager;

enum class DialogPagerType { PageLinkage = 0, Custom = 1 };
ENG_ENUM(DialogPagerType, PageLinkage, Custom)

class DialogPager : public eng::Component {
  ENG_COMPONENT(DialogPager, eng::Component)

 public:
  static constexpr const char* PrefabPath = "Prefabs/Dialog/DialogPager";
  static constexpr const char* PointPrefabPath = "Prefabs/Dialog/DialogPagerPoint";

  // Puts a pager into `customDialog`'s base panel and shows page 1. With
  // `lastPageShowBtnClose` the dialog's close button shows on the last page only.
  static DialogPager* Create(int pageCount, CustomDialogManager* customDialog,
                             bool lastPageShowBtnClose);

  int CurrentPage() const { return _iCurrentPage; }
  int MaxPage() const { return _iMaxPage; }
  BaseButton* BtnRight() const { return _btnRight.get(); }
  BaseButton* BtnLeft() const { return _btnLeft.get(); }

  void Awake() override;

 private:
  void Init(int pageCount, CustomDialogManager* customDialog, bool lastPageShowBtnClose);
  void Apply();

  eng::Ref<BaseButton> _btnRight;
  eng::Ref<BaseButton> _btnLeft;
  eng::Ref<eng::Object> _pagerPoints;
  eng::Ref<eng::Object> _transActivePage;
  DialogPagerType _dialogPagerType = DialogPagerType::PageLinkage;
  ENG_FIELDS(_btnRight, _btnLeft, _pagerPoints, _transActivePage, _dialogPagerType)

  int _iMaxPage = 1;
  int _iCurrentPage = 1;
  eng::Ref<CustomDialogManager> _customDialog;
  bool _lastPageShowBtnClose = false;
};
