#include "framework/dialog/dialog_pager.h"

#include "engine/scene/templates.h"
#include "engine/ui/layout_group.h"
#include "framework/dialog/custom_dialog_manager.h"

DialogPager* DialogPager::Create(int pageCount, CustomDialogManager* customDialog,
                                 bool lastPageShowBtnClose) {
  if (!customDialog || !customDialog->ImgDialogBase()) return nullptr;
  auto* pager = eng::Templates::Instantiate<DialogPager>(PrefabPath, customDialog->ImgDialogBase());
  if (!pager) return nullptr;
  pager->Init(pageCount, customDialog, lastPageShowBtnClose);
  return pager;
}

void DialogPager::Awake() {
  _btnRight->OnClick(
      [this] {
        if (_iCurrentPage < _iMaxPage) ++_iCurrentPage;
        Apply();
      },
      100);
  _btnLeft->OnClick(
      [this] {
        if (_iCurrentPage > 1) --_iCurrentPage;
        Apply();
      },
      100);
}

void DialogPager::Init(int pageCount, CustomDialogManager* customDialog,
                       bool lastPageShowBtnClose) {
  _iMaxPage = pageCount;
  _customDialog = eng::Ref<CustomDialogManager>(customDialog);
  for (int i = 0; i < pageCount; ++i)
    eng::Templates::Instantiate(PointPrefabPath, _pagerPoints.get());

  float dotWidth = 0;
  if (_pagerPoints->childCount() > 0) dotWidth = _pagerPoints->child(0)->transform().sizeDelta().x;
  float spacing = 0;
  if (auto* row = _pagerPoints->GetComponent<eng::ui::HorizontalLayoutGroup>())
    spacing = row->spacing();
  eng::Transform& points = _pagerPoints->transform();
  auto p = points.localPosition();
  points.SetLocalPosition({-0.5f * (dotWidth * static_cast<float>(pageCount) +
                                    spacing * static_cast<float>(pageCount - 1)),
                           p.y, p.z});
  _iCurrentPage = 1;
  _lastPageShowBtnClose = lastPageShowBtnClose;
  if (BaseButton* close = customDialog->BtnClose())
    close->object().SetActive(!lastPageShowBtnClose);
  Apply();

  // The row's layout has not placed the new dots yet (they all stand at 0), so the marker's first
  // place adds half its width to land on the centre of the first dot.
  eng::Transform& marker = _transActivePage->transform();
  auto m = marker.localPosition();
  float firstDotX =
      _pagerPoints->childCount() > 0 ? _pagerPoints->child(0)->transform().localPosition().x : 0;
  marker.SetLocalPosition(
      {0.5f * marker.sizeDelta().x + points.localPosition().x + firstDotX, m.y, m.z});
}

void DialogPager::Apply() {
  _btnRight->button()->SetInteractable(_iCurrentPage < _iMaxPage);
  _btnLeft->button()->SetInteractable(_iCurrentPage > 1);

  eng::Transform& marker = _transActivePage->transform();
  auto m = marker.localPosition();
  float dotX = 0;
  if (_iCurrentPage >= 1 && _iCurrentPage <= _pagerPoints->childCount())
    dotX = _pagerPoints->child(_iCurrentPage - 1)->transform().localPosition().x;
  marker.SetLocalPosition({_pagerPoints->transform().localPosition().x + dotX, m.y, m.z});

  CustomDialogManager* dialog = _customDialog.get();
  if (!dialog) return;
  if (_dialogPagerType == DialogPagerType::PageLinkage) {
    for (eng::Object* area : {dialog->Texts(), dialog->Images(), dialog->Buttons()}) {
      if (!area) continue;
      for (int n = 1; n <= area->childCount(); ++n)
        area->child(n - 1)->SetActive(n == _iCurrentPage);
    }
  }
  if (_lastPageShowBtnClose)
    if (BaseButton* close = dialog->BtnClose())
      close->object().SetActive(_iCurrentPage == _iMaxPage);
}
