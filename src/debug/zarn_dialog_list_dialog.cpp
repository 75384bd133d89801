#include "debug/zarn_dialog_list_dialog.h"

#include <algorithm>
#include <string>

#include "debug/debug_only.h"
#include "engine/core/enum.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/ui/base_button.h"

namespace {

// An id without a definition keeps its row, greyed: it opens nothing.
constexpr eng::Color kUndefined{0.3f, 0.3f, 0.3f, 0.45f};

}  // namespace

ZarnDialogListDialog* ZarnDialogListDialogCreator::CreateDialog(eng::Object* parent) {
  auto* dialog =
      eng::Templates::Instantiate<ZarnDialogListDialog>(ZarnDialogListDialog::PrefabPath, parent);
  if (dialog) dialog->object().SetActive(true);
  return dialog;
}

void ZarnDialogListDialog::Awake() {
  DebugOnly(*this);
}

void ZarnDialogListDialog::Start() {
  _btnClose->OnClick(this, [this] { eng::Destroy(&object()); });
  _prefabListButton->SetActive(false);
  auto& manager = DialogManager::Instance();
  manager.LoadDialogInfos();
  const eng::JsonValue& infos = manager.DialogInfos();
  // Counting rows by the number of definitions would leave the dialogs with higher ids out, as
  // the ids have gaps; the list runs to the highest id that has a definition instead.
  int last = 0;
  for (auto& [value, name] : eng::EnumEntries<Dialog::Name>())
    if (infos.Has(name)) last = std::max(last, static_cast<int>(value));
  for (int id = 1; id <= last; ++id) {
    eng::Object* row = eng::Instantiate(*_prefabListButton, _dialogs.get());
    row->SetActive(true);
    auto name = Common::ConvertEnumToName<Dialog::Name>(id);
    const bool defined = name && infos.Has(*name);
    if (auto* t = row->Find("Wrapper/Text"))
      t->GetComponent<eng::ui::Text>()->SetText(std::to_string(id));
    if (auto* r = row->Find("Wrapper/Remark")) {
      auto* remark = r->GetComponent<eng::ui::Text>();
      remark->SetText(name ? std::string(*name) : std::to_string(id));
      if (!defined) remark->SetColor(kUndefined);
    }
    row->GetComponent<BaseButton>()->OnClick(
        [id] {
          auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
          // An id without a definition opens nothing; CreateDialog answers null for it.
          auto* dialog = DialogManager::Instance().CreateDialog(
              static_cast<Dialog::Name>(id), canvas ? &canvas->object() : nullptr);
          // Without its usual opener a dialog's own buttons may do nothing; the close button
          // is always the way back to the list.
          if (dialog && dialog->BtnClose()) dialog->BtnClose()->object().SetActive(true);
        },
        100);
  }
}
