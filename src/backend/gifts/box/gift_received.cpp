/*
 * Fills the dialog that tells the player what was received. Behaviour adds the component to the
 * dialog and calls SetDialog at once, which takes the gift's table from the shared board, writes
 * name and count into the first line and adds a frame and a picture through AddPicture. The board
 * must therefore be filled before the dialog is created. Start brings the unreceived-gift badge up
 * to date.
 */
#include "backend/gifts/box/gift_received.h"

#include "backend/client/zarn_manager.h"
#include "backend/gifts/gift_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace {
constexpr const char* kItemAtlas = "SpriteAtlas/Item";
constexpr const char* kFrameAtlas = "SpriteAtlas/GachaSpriteAtlas";
// A sticker is one of the album's pictures.
constexpr const char* kStickerAtlas = "SpriteAtlas/Collection";

// Gives null when the dialog has no texts or too few of them, so users of the two lines test them
// before writing.
eng::ui::Text* Line(eng::Object* texts, int index) {
  if (!texts || index >= texts->childCount()) return nullptr;
  return texts->child(index)->GetComponent<eng::ui::Text>();
}
}  // namespace

DialogBehaviour GiftReceived::Behaviour() {
  return {[](CustomDialogManager& dialog) {
            dialog.object().AddComponent<GiftReceived>()->SetDialog();
          },
          false};
}

void GiftReceived::Start() {
  eng::LogInfo("GiftReceived Start");
  GiftManager::Instance().CheckUnReceiveGift();
}

void GiftReceived::SetDialog() {
  dialogManager = DialogPart();
  if (!dialogManager) return;
  text = Line(dialogManager->Texts(), 0);
  text2 = Line(dialogManager->Texts(), 1);
  images = dialogManager->Images();

  auto& board = DialogManager::Instance().HashParams();
  auto it = board.find(kBoardKey);
  // Without an entry only the references above are set; no name, count or picture is filled in.
  if (it == board.end()) {
    eng::LogWarning("Hashtableにギフト情報がありません");
    return;
  }
  parametor = it->second;
  // Erased after the copy, since erasing ends the iterator. Taking the entry away keeps a later
  // dialog from showing this gift again.
  board.erase(it);

  // The first of item id, point id, item and point kind that the table gives names the gift.
  auto& z = ZarnManager::Instance();
  std::string name, file;
  // An id of 0 counts as not given: a table with itemID 0 and pointID 5 goes on to the next branch
  // and shows point 5.
  if (const int itemID = static_cast<int>(parametor["itemID"].ToInt())) {
    name = z.GetItemName(itemID);
    file = z.GetItemFileName(itemID);
  } else if (const int pointID = static_cast<int>(parametor["pointID"].ToInt())) {
    name = z.GetPointName(pointID);
    file = z.GetPointFileName(pointID);
  } else if (parametor.Has("itemNo")) {
    const auto item = z.GetItem(static_cast<int>(parametor["itemNo"].ToInt()));
    name = item.Name;
    file = item.FileName;
  } else if (parametor.Has("pointNo")) {
    const auto point = z.GetPoint(static_cast<int>(parametor["pointNo"].ToInt()));
    name = point.Name;
    file = point.FileName;
  } else {
    // Name and file stay empty here. The count is still written, and AddPicture skips the empty
    // file name.
    eng::LogWarning("そんなアイテムしらんで？ ::");
  }
  // The definition's first line is the format: {0} the name, {1} the count.
  if (text)
    text->SetText(
        eng::Format(text->text(), name, eng::Format("{0:#,0}", parametor["count"].ToInt())));

  if (parametor.Has("frameImage"))
    SetGiftImageFrame(kFrameAtlas);
  else
    SetGiftImageFrame(kItemAtlas);
  // A sticker replaces the item's picture; the file found above is then not used.
  if (parametor.Has("stickerImage"))
    SetGiftImage(kStickerAtlas, parametor["stickerImage"].ToString());
  else
    SetGiftImage(kItemAtlas, file);
}

void GiftReceived::SetGiftImageFrame(const std::string& atlas) {
  // Only the gacha atlas takes its frame name from the table; with the item atlas the frame is the
  // fixed "item_box".
  AddPicture(atlas, atlas == kFrameAtlas ? parametor["frameImage"].ToString() : "item_box");
}

void GiftReceived::SetGiftImage(const std::string& atlas, const std::string& fileName) {
  AddPicture(atlas, fileName);
}

void GiftReceived::SetNotice(const std::string& notice) {
  if (text2) text2->SetText(notice);
}

// A copy of the dialog's picture piece, at its sprite's own size, above the text.
void GiftReceived::AddPicture(const std::string& atlas, const std::string& fileName) {
  if (!dialogManager || !images || fileName.empty()) return;
  eng::JsonValue picture = eng::JsonValue::Object();
  picture.Set("SpriteAtlas", atlas);
  picture.Set("FileName", fileName);
  picture.Set("PosY", 38);
  picture.Set("Scale", 1);
  // SetImages takes a list, so the single picture is wrapped in an array.
  eng::JsonValue pictures = eng::JsonValue::Array();
  pictures.Push(picture);
  dialogManager->SetImages(pictures, images.get(), false);
}
