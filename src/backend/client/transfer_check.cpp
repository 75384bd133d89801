// The moved-away check: before points change, a device that issued a transfer password asks
// whether its save has moved to another device, and wipes itself when it has.
#include "backend/client/zarn_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "storage/save/save_manager.h"

namespace {
constexpr const char* kDataReset = "zarn_inheri_comp_and_d_r_akr2n4";
}

void ZarnManager::CheckInheritancedRequest(ZarnDelegate func, bool DebugeMode,
                                           bool checkInheritance, bool isAutoClose) {
  if (GetUserKey().empty()) {
    eng::LogInfo("引継ぎチェック：ユーザーIDなし");
    return;
  }
  std::string password = GetPassword();
  if (!checkInheritance || password.empty()) {
    eng::LogInfo(checkInheritance ? "引継ぎコード発行してない" : "引継ぎコードチェックしない");
    func();
    return;
  }
  isDebug = DebugeMode;
  _isGiftReceiving = true;
  ZarnRequest req;
  req.type = isAutoClose ? Zarn::RequestType::CheckInheritance
                         : Zarn::RequestType::CheckInheritanceNotAutoClose;
  req.url = Url(SERVER_CHECK_COMPLETE_URL, {_uniqueId, std::to_string(_platformId), _versionNo});
  req.form = {{"user_key", GetUserKey()}, {"client_password", password}};
  req.transport = ZarnRequest::Transport::RunCallback;
  req.neverFails = true;
  req.callback = std::move(func);
  req.handle = [this](const eng::JsonValue&, int status) {
    if (status == Zarn::StatusCode::COMPLETE_INHERITANCE) {
      eng::LogError("Zarn:引っ越し完了してるので元はデータ削除");
      WipeMovedSave(false);
    }
    return ZarnOutcome::Success();
  };
  req.released = [this] { _isGiftReceiving = false; };
  StartRequest(std::move(req));
}

void ZarnManager::WipeMovedSave(bool resetKeysFirst) {
  auto& save = SaveManager::Instance();
  auto& prefs = *eng::Engine::Current().platform().preferences;
  save.ClearAll();
  save.SetInt(SaveKey::SaveFileName::player, "test", 1);
  if (resetKeysFirst) {
    ResetUserKey();
    prefs.Set(CLIENT_PASSWORD_KEY, "");
    prefs.DeleteAll();
  }
  save.SetInt(SaveKey::SaveFileName::player, kDataReset, 1);
  save.SaveAll(false);
  if (!resetKeysFirst) {
    ResetUserKey();
    prefs.Set(CLIENT_PASSWORD_KEY, "");
    prefs.DeleteAll();
  }
  prefs.Flush();
}
