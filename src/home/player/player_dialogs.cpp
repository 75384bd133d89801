// The item dialogs that several screens open through the player record.
#include "backend/client/zarn_manager.h"
#include "engine/core/format.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/routines/utility.h"
#include "framework/screens/screen_manager.h"
#include "home/player/player_manager.h"
#include "home/screen/dialog_children.h"

using namespace dialog_children;

namespace {
std::string Count(Zarn::Item item) {
  return "×" + eng::Format("{0:#,0}", ZarnManager::Instance().GetItemCount(item));
}
}  // namespace

CustomDialogManager* PlayerManager::ShowItemGetDialog(const std::string& name,
                                                      const std::string& fileName, int addValue,
                                                      int afterCount) {
  auto* d =
      DialogManager::Instance().CreateDialog(Dialog::Name::ShopTransactionCompleteChangedAmount);
  if (!d) return nullptr;
  if (auto* img = Image(d, 0)) Utility::SetImage(*img, fileName, "Item", true);
  FormatOwn(Text(d, 0), name + eng::Format("×{0}", addValue));
  FormatOwn(Text(d, 1), afterCount - addValue, afterCount);
  return d;
}

CustomDialogManager* PlayerManager::ShowItemGetDialog(Zarn::Item item, int addValue) {
  auto& z = ZarnManager::Instance();
  const auto data = z.GetItem(item);
  return ShowItemGetDialog(data.Name, data.FileName, addValue, z.GetItemCount(item));
}

void PlayerManager::ShowBelongingDialog() {
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::Belongings);
  if (!d) return;
  if (auto* t = Text(d, 2)) t->SetText(Count(Zarn::Item::Dia));
  FormatOwn(Text(d, 4), 150);
  if (auto* t = Text(d, 5)) t->SetText(Count(Zarn::Item::ExpCola));
  FormatOwn(Text(d, 7), 10);
  if (auto* t = Text(d, 8)) t->SetText(Count(Zarn::Item::FeverMegaphone));
  if (auto* b = Button(d, 0))
    if (auto* label = b->Find("Wrapper/Text"))
      if (auto* text = label->GetComponent<eng::ui::Text>()) text->SetFontSize(44);
  d->AddAction([d] { d->HideDialog([] { ScreenManager::Instance().Change(ScreenState::Shop); }); },
               {}, {}, {});
}
