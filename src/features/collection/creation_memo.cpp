/*
 * Shows the memo one page at a time, with _currentContentNo as the single record of where the
 * reader is. The arrows move that number within its bounds and Apply rebuilds the whole page from
 * it.
 */
#include "features/collection/creation_memo.h"

#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "framework/common/common.h"
#include "framework/routines/utility.h"
#include "framework/ui/resolution_manager.h"

CreationMemo* CreationMemo::CreateDialog(const eng::JsonValue& arrayCreationMemos) {
  eng::ui::Canvas* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  auto* memo =
      eng::Templates::Instantiate<CreationMemo>(kTemplate, canvas ? &canvas->object() : nullptr);
  if (memo) memo->Init(arrayCreationMemos);
  return memo;
}

void CreationMemo::Awake() {
  _btnRight->OnClick(
      [this] {
        // Pages run from 1 to PageCount(), so a tap at the last page just redraws it.
        if (_currentContentNo < PageCount()) ++_currentContentNo;
        Apply();
      },
      100);
  _btnLeft->OnClick(
      [this] {
        if (_currentContentNo > 1) --_currentContentNo;
        Apply();
      },
      100);
  // The close button sits in the free space under the memo on a tall display, near the bottom
  // edge on a short one.
  const float h = ResolutionManager::DisplayAreaSize().y;
  // With a display height of 1000, a memo of 700 and a button of 100, free is 300, above 200, so y
  // is -450 + 124.35 = -325.65. With a memo of 850, free is 150 and y is -442.
  const float free = h - _transImgBase->transform().rect().height;
  const float buttonHeight = _btnClose->transform().rect().height;
  const float bottom = buttonHeight / 2 - h / 2;
  auto& t = _btnClose->transform();
  const eng::Vec3 at = t.localPosition();
  t.SetLocalPosition({at.x, free > 2 * buttonHeight ? bottom + free * 0.4145f : bottom + 8, at.z});
  _btnClose->OnClick([this] { eng::Destroy(&object()); }, 100);
}

void CreationMemo::Init(const eng::JsonValue& array) {
  _arrayCreationMemos = array;
  Apply();
}

void CreationMemo::Apply() {
  // The previous page's layout has to go first, or the two would lie on top of each other.
  Utility::ChildAllDestroy(*_content);
  _btnRight->button()->SetInteractable(_currentContentNo < PageCount());
  _btnLeft->button()->SetInteractable(_currentContentNo > 1);
  // Page numbers start at 1 and the array at 0.
  const eng::JsonValue& page = _arrayCreationMemos[static_cast<size_t>(_currentContentNo - 1)];
  _txtTitle->SetText(page["Title"].ToString());
  if (eng::Object* layout =
          eng::Templates::Instantiate(kTemplate + std::to_string(_currentContentNo), &*_content))
    if (eng::Object* texts = layout->Find("texts")) {
      const eng::JsonValue& entries = page["Texts"];
      // Walks the layout's fields, not the texts: with three fields and two texts the third is
      // blanked, and surplus texts are left out.
      for (int i = 0; i < texts->childCount(); ++i)
        if (auto* text = texts->child(i)->GetComponent<eng::ui::Text>())
          text->SetText(static_cast<size_t>(i) < entries.Count()
                            ? entries[static_cast<size_t>(i)].ToString()
                            : "");
    }
  for (int i = 0; i < _objPages->childCount(); ++i)
    if (eng::Object* mark = _objPages->child(i)->Find("Image"))
      mark->SetActive(i + 1 == _currentContentNo);
}
