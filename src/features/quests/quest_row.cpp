/*
 * Fills one quest row and switches its parts on and off by two flags, cleared and received. Init
 * reads the received flag from the save and the caller sets the cleared one with SetClear;
 * UpdateRow turns the pair into what is visible, so it has to run after both, and again when
 * either changes.
 */
#include "features/quests/quest_row.h"

#include <array>

#include "engine/core/format.h"
#include "engine/scene/object.h"
#include "features/quests/get_stamp.h"
#include "storage/assets/file_manager.h"

namespace {
// Indexed by item number, so the order matters: item 1 gives item_cola at scale 0.85.
constexpr std::array<QuestRow::ItemIcon, 3> kIcons{{
    {"item_dia", 1.0f},
    {"item_cola", 0.85f},
    {"item_megaphone", 0.75f},
}};
}  // namespace

QuestRow::ItemIcon QuestRow::IconOf(int item) {
  // Tested first, since 100 lies outside the table and would come back as no picture.
  if (item == kExpIcon) return {"item_exp", 0.85f};
  if (item < 0 || item >= static_cast<int>(kIcons.size())) return {"", 1.0f};
  return kIcons[static_cast<size_t>(item)];
}

QuestRow& QuestRow::Init(int questID, bool isDaily) {
  _questID = questID;
  _isReceived =
      isDaily ? QuestManager::IsDailyReceived(questID) : QuestManager::IsReceived(questID);
  return *this;
}

void QuestRow::UpdateGauge(const QuestProgress& result) {
  // A target of 0 gives an empty gauge instead of a division by zero.
  _progressGauge->SetFillAmount(result.target > 0 ? result.current / result.target : 0);
  ProgressText(
      eng::Format("{0}/{1}", static_cast<int>(result.current), static_cast<int>(result.target)));
}

void QuestRow::SetImage(int item) {
  const ItemIcon icon = IconOf(item);
  if (!*icon.sprite) {
    _item->SetSprite(nullptr);
    _item->object().transform().SetLocalScale({icon.scale, icon.scale, 1});
    return;
  }
  if (auto atlas = FileManager::Instance().GetSpriteAtlas("SpriteAtlas/Item"))
    _item->SetSprite(atlas->GetSprite(icon.sprite));
  // Takes its size from the sprite, so it has to follow SetSprite.
  _item->SetNativeSize();
  _item->object().transform().SetLocalScale({icon.scale, icon.scale, 1});
}

void QuestRow::UpdateRow(bool isDaily, bool autoHideMultiRow) {
  _btnGet->object().SetActive(_isClear && !_isReceived);
  _progressText->object().SetActive(!_isClear);
  // Daily rows stop at the return below: their frame stays on once received, and the stamp and a
  // dimmed cover mark that state in place of the date and the grey layer.
  if (isDaily) {
    _progressFrame->object().SetActive(true);
    _clearText->object().SetActive(_isClear);
    _getStamp->object().SetActive(_isReceived);
    if (_cover) _cover->SetAlpha(_isReceived ? 0.3f : 1.0f);
    return;
  }
  _progressFrame->object().SetActive(!_isReceived);
  _clearText->object().SetActive(_isClear && !_isReceived);
  GetDatetime(eng::Format("獲得日時{0}", QuestManager::GetReceivedDatetime(_questID)));
  _getDatetime->object().SetActive(_isReceived);
  _grayScale->object().SetActive(_isReceived);
  if (_isReceived && autoHideMultiRow) HideMultiRow();
}

void QuestRow::HideMultiRow() {
  _multiRow->object().SetActive(false);
}

void QuestRow::HideButton() {
  _btnGet->object().SetActive(false);
}

void QuestRow::OnClick(std::function<void()> action) {
  _btnGet->OnClick(std::move(action), 100);
}

void QuestRow::GetStampAnimation(std::function<void()> callback) {
  _getStamp->RunAnime(std::move(callback), 1);
}
