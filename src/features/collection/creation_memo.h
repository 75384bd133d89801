// The creation memo: a paged viewer of the makers' notes. Each page has its own layout template,
// numbered after the page, whose text fields take the page's texts; arrows turn the pages and a
// row of marks shows the open one.
#pragma once

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/ui/base_button.h"

class CreationMemo : public eng::Component {
  ENG_COMPONENT(CreationMemo, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/Collection/CreationMemo/CreationMemo";
  static CreationMemo* CreateDialog(const eng::JsonValue& arrayCreationMemos);
  void Init(const eng::JsonValue& array);
  void Apply();
  int CurrentPage() const { return _currentContentNo; }

  void Awake() override;

 private:
  int PageCount() const { return static_cast<int>(_arrayCreationMemos.Count()); }

  eng::Ref<eng::Object> _content;
  eng::Ref<eng::ui::Text> _txtTitle;
  eng::Ref<BaseButton> _btnRight, _btnLeft;
  eng::Ref<eng::Object> _objPages;
  eng::Ref<BaseButton> _btnClose;
  eng::Ref<eng::Object> _transImgBase;
  ENG_FIELDS(_content, _txtTitle, _btnRight, _btnLeft, _objPages, _btnClose, _transImgBase)

  int _currentContentNo = 1;
  eng::JsonValue _arrayCreationMemos = eng::JsonValue::Array();
};
