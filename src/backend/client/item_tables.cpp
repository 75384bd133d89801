// The point and item tables that the first scene hands over, and the local item ledger: the
// counts of each item in the player's save.
#include "backend/client/zarn_manager.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "storage/save/save_manager.h"

namespace {
std::string ItemKey(int id) {
  return SaveKey::GetSaveKey(SaveKey::Common::zarn_item_no, {id});
}

// The `field` of the first row of `rows` whose `key` is `wanted`; empty when none is.
template <class Row, class Key>
std::string Lookup(const std::optional<std::vector<Row>>& rows, Key Row::*key, const Key& wanted,
                   std::string Row::*field) {
  if (rows)
    for (const Row& row : *rows)
      if (row.*key == wanted) return row.*field;
  return "";
}
}  // namespace

void ZarnManager::SetPointData(std::vector<PointData> data) {
  eng::LogInfo("SetPointData");
  _pointData = std::move(data);
}

void ZarnManager::SetItemData(std::vector<ItemData> data) {
  _itemData = std::move(data);
}

ZarnManager::PointData ZarnManager::GetPoint(int no) const {
  if (!_pointData || no < 0 || no >= static_cast<int>(_pointData->size())) return {};
  return (*_pointData)[no];
}

ZarnManager::ItemData ZarnManager::GetItem(int no) const {
  if (!_itemData || no < 0 || no >= static_cast<int>(_itemData->size())) return {};
  return (*_itemData)[no];
}

int ZarnManager::GetEnumZarnItem(int itemID) const {
  int found = -1;
  for (auto& [item, name] : eng::EnumEntries<Zarn::Item>())
    if (item != Zarn::Item::None && GetItem(static_cast<int>(item)).ID == itemID && itemID != 0)
      found = static_cast<int>(item);
  return found;
}

int ZarnManager::GetEnumZarnPoint(int) const {
  return 0;  // Zarn::Point has no member but None: every kind is the table's first entry
}

int ZarnManager::GetEnumZarnPoint(const std::string&) const {
  return 0;
}

std::string ZarnManager::GetItemName(int itemID) const {
  return Lookup(_itemData, &ItemData::ID, itemID, &ItemData::Name);
}

std::string ZarnManager::GetItemFileName(int itemID) const {
  return Lookup(_itemData, &ItemData::ID, itemID, &ItemData::FileName);
}

std::string ZarnManager::GetPointName(int pointID) const {
  return Lookup(_pointData, &PointData::ID, pointID, &PointData::Name);
}

std::string ZarnManager::GetPointName(const std::string& pointKey) const {
  return Lookup(_pointData, &PointData::PointKey, pointKey, &PointData::Name);
}

std::string ZarnManager::GetPointFileName(int pointID) const {
  return Lookup(_pointData, &PointData::ID, pointID, &PointData::FileName);
}

int ZarnManager::GetPointIDByPointKey(const std::string& pointKey) const {
  if (_pointData)
    for (const auto& p : *_pointData)
      if (p.PointKey == pointKey) return p.ID;
  return 0;
}

std::string ZarnManager::GetPointKeyByPointID(int pointID) const {
  return Lookup(_pointData, &PointData::ID, pointID, &PointData::PointKey);
}

int ZarnManager::GetItemCount(int enmNo) {
  int id = GetItem(enmNo).ID;
  if (id == 0) {
    eng::LogError("GetItemCount ITEMID: 空っぽ" + std::to_string(id));
    ShowZarnErrorDialog();
  }
  return SaveManager::Instance().GetInt(SaveKey::SaveFileName::player, ItemKey(id));
}

void ZarnManager::SetItemCount(int enmNo, int val) {
  auto& save = SaveManager::Instance();
  save.SetInt(SaveKey::SaveFileName::player, ItemKey(GetItem(enmNo).ID), val);
  save.Save(SaveKey::SaveFileName::player);
}

int ZarnManager::AddItemCount(int enmNo, int addVal) {
  int value = GetItemCount(enmNo) + addVal;
  SetItemCount(enmNo, value);
  return value;
}

int ZarnManager::MinusItemCount(int enmNo, int minusVal) {
  int count = GetItemCount(enmNo);
  if (count >= minusVal) SetItemCount(enmNo, count - minusVal);
  return count - minusVal;
}
