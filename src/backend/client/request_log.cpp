// The log of point adds in the preferences: every add is written before it is sent, so that an
// add whose answer never came is sent again, with the same key, at a later start.
#include "backend/client/zarn_manager.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "storage/prefs/player_prefs_utility.h"

namespace {

long long IntOf(const PlayerPrefsUtility::Dict& d, const std::string& key) {
  auto it = d.find(key);
  if (it == d.end()) return 0;
  if (auto* v = std::get_if<long long>(&it->second)) return *v;
  return 0;
}

std::string TextOf(const PlayerPrefsUtility::Dict& d, const std::string& key) {
  auto it = d.find(key);
  if (it == d.end()) return "";
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return "";
}

std::string RecordKey(const std::string& key) {
  return std::string(ZarnManager::REQUEST_RECORD_PREFIX) + key;
}

}  // namespace

void ZarnManager::CreateRequestLog2(int useFlg, const std::string& key, const std::string& pointKey,
                                    int freeCount, int reason, int giftID) {
  auto list = PlayerPrefsUtility::LoadList(REQUEST_LIST_KEY);
  list.push_back(key);
  PlayerPrefsUtility::SaveList(REQUEST_LIST_KEY, list);
  PlayerPrefsUtility::SaveDict(RecordKey(key), {{"complete", 0LL},
                                                {"point_key", pointKey},
                                                {"reason", static_cast<long long>(reason)},
                                                {"gift_id", static_cast<long long>(giftID)},
                                                {"free_count", static_cast<long long>(freeCount)},
                                                {"use_flg", static_cast<long long>(useFlg)}});
  eng::Engine::Current().platform().preferences->Flush();
}

void ZarnManager::SetRequestComplete(const std::string& key) {
  auto record = PlayerPrefsUtility::LoadDict(RecordKey(key));
  record["complete"] = 1LL;
  PlayerPrefsUtility::SaveDict(RecordKey(key), record);
  UpdateRequestListCheck();
  auto& prefs = *eng::Engine::Current().platform().preferences;
  prefs.Delete(RecordKey(key));
  prefs.Delete(RecordKey(key) + "_str");
  prefs.Flush();
}

bool ZarnManager::IsRequestComplete(const std::string& key) const {
  return IntOf(PlayerPrefsUtility::LoadDict(RecordKey(key)), "complete") == 1;
}

void ZarnManager::UpdateRequestListCheck() {
  auto list = PlayerPrefsUtility::LoadList(REQUEST_LIST_KEY);
  PlayerPrefsUtility::List kept;
  bool dropped = false;
  for (const std::string& key : list) {
    if (!key.empty() && IsRequestComplete(key)) {
      dropped = true;
      continue;
    }
    if (!key.empty()) kept.push_back(key);
  }
  if (dropped) PlayerPrefsUtility::SaveList(REQUEST_LIST_KEY, kept);
}

void ZarnManager::ReRequestCheck2() {
  for (const std::string& key : PlayerPrefsUtility::LoadList(REQUEST_LIST_KEY)) {
    if (key.empty() || IsRequestComplete(key)) continue;
    auto record = PlayerPrefsUtility::LoadDict(RecordKey(key));
    // A key whose record is gone has nothing left to send.
    if (record.empty()) continue;
    if (IntOf(record, "use_flg") == 1) return;
    int kind = GetEnumZarnPoint(TextOf(record, "point_key"));
    int before = GetFreePoint(kind);
    AddPoint(ZarnDelegate(this,
                          [this, kind, before] {
                            int after = GetFreePoint(kind);
                            CustomDialogManager* dialog = DialogManager::Instance().CreateDialog(
                                Dialog::Name::ZarnReRequestComplete);
                            if (!dialog || !dialog->Texts() || dialog->Texts()->childCount() == 0)
                              return;
                            auto* text = dialog->Texts()->child(0)->GetComponent<eng::ui::Text>();
                            if (!text) return;
                            text->SetText(eng::FormatText(
                                text->text(), {GetPoint(kind).Name, static_cast<long long>(before),
                                               static_cast<long long>(after)}));
                          }),
             false, kind, key, static_cast<int>(IntOf(record, "free_count")),
             static_cast<int>(IntOf(record, "reason")), static_cast<int>(IntOf(record, "gift_id")),
             true);
    return;
  }
}
