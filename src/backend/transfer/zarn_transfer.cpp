/*
 * Builds the transfer requests and acts on their answers. Each sender fills a ZarnRequest with
 * address, form and a handle function and gives it to StartRequest; handle stores what the answer
 * brings, posts notifications where a listener has to react, and returns the outcome. The id and
 * password typed by the player are kept in the preferences between SendReceiveRequest and
 * SendCompleteRequest. Without a user key none of the senders starts a request.
 */
#include "backend/transfer/zarn_transfer.h"

#include <fstream>

#include "backend/client/zarn_manager.h"
#include "backend/transfer/save_restore.h"
#include "backend/transfer/transfer_payload.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/messaging/message_center.h"
#include "storage/save/save_manager.h"

namespace ZarnTransfer {
namespace {

eng::Preferences& Prefs() {
  return *eng::Engine::Current().platform().preferences;
}
void Post(const char* name) {
  MessageCenter::Instance().PostNotification(&ZarnManager::Instance(), name);
}
// Fills the template with the unique id, the platform id and the version, in that order.
std::string Query(ZarnManager& z, const std::string& templ) {
  return z.Url(templ, {z._uniqueId, std::to_string(z._platformId), z._versionNo});
}

// The zip stays on disk only until it has been read: it is deleted before the bytes are encoded. A
// failed Zip gives an empty string.
std::string PackSaves() {
  auto& save = SaveManager::Instance();
  if (!save.Zip()) return "";
  std::ifstream in(save.GetZipFileFullPath(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::error_code ec;
  std::filesystem::remove(save.GetZipFileFullPath(), ec);
  return transfer::EncodePayload(bytes);
}

}  // namespace

void SendSaveData(ZarnDelegate func, bool DebugeMode, const std::string& backUpType) {
  auto& z = ZarnManager::Instance();
  if (z.GetUserKey().empty()) return;
  ZarnManager::isDebug = DebugeMode;
  auto& save = SaveManager::Instance();
  save._isServerBackUping = true;
  // The saves are written out before PackSaves zips them further down, so the upload holds the
  // current state.
  save.SaveAllSync();
  ZarnRequest spec;
  // The silent reupload set in Install is the caller that passes an empty backUpType.
  spec.type =
      backUpType.empty() ? Zarn::RequestType::SendSecretGameData : Zarn::RequestType::SendGameData;
  spec.url = Query(z, z.SERVER_BASE_URL);
  spec.form = {{"client_password", backUpType}, {"user_key", z.GetUserKey()}};
  // A code issued earlier goes along, so the server can answer that it has already been used
  // (COMPLETE_INHERITANCE below).
  if (z.IsPasswordStored()) spec.form.push_back({"issued_client_password", z.GetPassword()});
  spec.form.push_back({"savedata", PackSaves()});
  spec.finish = ZarnRequest::Finish::OnceAtEnd;
  spec.logBody = false;
  spec.callback = std::move(func);
  spec.handle = [&z](const eng::JsonValue& a, int status) {
    switch (status) {
      case Zarn::StatusCode::ADD_INHERITANCE: {
        // Null is accepted as an issue time; any other value that is not a string fails the
        // request before anything is stored.
        if (!a["inheritance_created"].IsString() && !a["inheritance_created"].IsNull())
          return ZarnOutcome::Failure(0);
        Prefs().Set(INHERITANCE_CREATED, a["inheritance_created"].ToString());
        const std::string issued = a["client_password"].ToString();
        // An answer without a new password leaves the stored one in force.
        if (!issued.empty()) Prefs().Set(ZarnManager::CLIENT_PASSWORD_KEY, z.Encrypt(issued));
        Prefs().Flush();
        // Posted after the issue time is stored, because the dialog's handler reads it back from
        // the preferences.
        Post("AddInheritance");
        return ZarnOutcome::Success();
      }
      case Zarn::StatusCode::COMPLETE_INHERITANCE:
        eng::LogError("Zarn:発行済の引継ぎパスワードで引継ぎは完了しています");
        // The issued code has been used, so the save on this device has moved away and is wiped.
        // The flag is lowered before the wipe instead of being left to `released`.
        SaveManager::Instance()._isServerBackUping = false;
        z.WipeMovedSave(true);
        Post("ZarnErrorIssuedClientPasswordCompleted");
        return ZarnOutcome::Success();
      case Zarn::StatusCode::ERROR_INHERITANCE:
        Post("ErrorInheritance");
        return ZarnOutcome::Failure(status);
      case Zarn::StatusCode::ERROR_GAME_MISSING:
        eng::LogError("Zarn:ゲームが登録されていません");
        return ZarnOutcome::Failure(status);
      default:
        return ZarnOutcome::Failure(status);
    }
  };
  // Lowers the flag for the answers that do not lower it in handle.
  spec.released = [] { SaveManager::Instance()._isServerBackUping = false; };
  z.StartRequest(std::move(spec));
}

void SendReceiveRequest(ZarnDelegate func, bool DebugeMode, const std::string& userid,
                        const std::string& password) {
  auto& z = ZarnManager::Instance();
  if (z.GetUserKey().empty()) return;
  ZarnManager::isDebug = DebugeMode;
  z._isInheritanceReceiving = true;
  // Kept for SendCompleteRequest, which is given them through ReceivedUserId and ReceivedPassword
  // once the save is in place. The password is encrypted here and decrypted there.
  Prefs().Set(CLIENT_RECEIVE_USER, userid);
  Prefs().Set(CLIENT_RECEIVE_PASSWORD, z.Encrypt(password));
  Prefs().Flush();
  ZarnRequest spec;
  spec.type = Zarn::RequestType::ReceiveGameData;
  spec.url = Query(z, z.SERVER_RECEIVE_URL);
  spec.form = {{"user_key", userid}, {"client_password", password}};
  spec.transport = ZarnRequest::Transport::RunCallback;
  spec.logBody = false;
  spec.callback = std::move(func);
  spec.handle = [&z](const eng::JsonValue& a, int status) {
    if (status == Zarn::StatusCode::RECEIVE_INHERITANCE_DATA) {
      const std::string userKey = a["user_key"].ToString();
      // Both strings are needed before anything on the device changes: the key names the new user
      // and jsondata holds the save.
      if (!a["user_key"].IsString() || userKey.empty() || !a["jsondata"].IsString()) {
        z._isInheritanceReceiving = false;
        return ZarnOutcome::Failure(0);
      }
      // The code belongs to the user already on this device, so there is nothing to move; outside
      // debug mode the save is left alone. The outcome is Success, and the notification tells the
      // player.
      if (userKey == z.GetUserKey() &&
          z._clientUserState != static_cast<int>(Zarn::ClientUserState::USER_DEBUG_MODE)) {
        z._isInheritanceReceiving = false;
        Post("ReceiveErrorSameUser");
        return ZarnOutcome::Success();
      }
      auto& save = SaveManager::Instance();
      const auto received = transfer::DecodePayload(a["jsondata"].ToString(), save);
      save._isServerBackUping = true;
      // `received` is tested first, so ApplyReceivedSave is not reached without a decoded save.
      // The user key is handed over encrypted, in the form in which it is stored.
      if (!received ||
          !transfer::ApplyReceivedSave(save, Prefs(), *received,
                                       {ZarnManager::CLIENT_USER_KEY, z.Encrypt(userKey)})) {
        // The device keeps its own save and user key; the player sees the error dialog.
        save._isServerBackUping = false;
        z._isInheritanceReceiving = false;
        return ZarnOutcome::Failure(0);
      }
      save.SaveAllSync();
      // Points and gifts are optional: an answer without them still completes the restore.
      if (a["point"].IsObject()) z.TakePoints(a["point"]);
      if (a["gifts"].IsArray()) z.TakeGifts(a["gifts"]);
      // The password stored until now went with the old user key, so it is blanked before the
      // dialog is told.
      Prefs().Set(ZarnManager::CLIENT_PASSWORD_KEY, "");
      Prefs().Flush();
      Post("ReceiveInheritanceData");
      return ZarnOutcome::Success();
    }
    if (status == Zarn::StatusCode::ERROR_MAINTENANCE) return ZarnOutcome::Success();
    // The notification brings up the dialog's alert, and the status is still returned as a failure
    // below.
    if (status == Zarn::StatusCode::ERROR_CODE_MISSING) Post("ErrorCodeMissing");
    if (status == Zarn::StatusCode::ERROR_CLIENT_USER_MISSING) Post("ErrorUserMissing");
    z._isInheritanceReceiving = false;
    return ZarnOutcome::Failure(status);
  };
  z.StartRequest(std::move(spec));
}

void SendCompleteRequest(ZarnDelegate func, bool DebugeMode, const std::string& userid,
                         const std::string& password) {
  auto& z = ZarnManager::Instance();
  if (z.GetUserKey().empty()) return;
  ZarnManager::isDebug = DebugeMode;
  const auto& id = eng::Engine::Current().platform().identity;
  ZarnRequest spec;
  spec.type = Zarn::RequestType::ReceiveComplete;
  spec.url = Query(z, z.SERVER_COMPLETE_URL);
  spec.form = {{"user_key", userid},
               {"client_password", password},
               {"device_name", id.deviceModel},
               {"device_os", id.osName}};
  spec.transport = ZarnRequest::Transport::RunCallback;
  // The received save is already in place when this is sent, so handle returns Success for other
  // statuses too and merely skips the points and game data.
  spec.neverFails = true;
  spec.logBody = false;
  spec.callback = std::move(func);
  spec.handle = [&z](const eng::JsonValue& a, int status) {
    if (status == Zarn::StatusCode::COMPLETE_INHERITANCE) {
      eng::LogError("Zarn:ステータス変更");
      if (a["point"].IsObject()) z.TakePoints(a["point"]);
      if (ZarnManager::IsGameInfoAnswer(a, false, false)) z.TakeGame(a, false, false);
    }
    return ZarnOutcome::Success();
  };
  z.StartRequest(std::move(spec));
}

void DataSaveInPreparationSwitchRequest(ZarnDelegate func, bool isPreparation) {
  auto& z = ZarnManager::Instance();
  if (z.GetUserKey().empty()) {
    eng::LogInfo("引継ぎチェック：ユーザーIDなし");
    return;
  }
  // Without an issued password there is no transfer on the server to switch, so the caller goes on
  // at once. In the case above, with no user key, func is not called.
  if (!z.IsPasswordStored()) {
    if (func) func();
    return;
  }
  z._isGiftReceiving = true;
  ZarnManager::isDebug = true;
  ZarnRequest spec;
  spec.setsConnecting = false;
  spec.url = Query(z, z.SERVER_DATA_SAVE_IN_PREPARATION_SWITCH);
  // Choosing to send passes true and gives "1"; closing the dialog later passes false and gives
  // "0".
  spec.form = {{"user_key", z.GetUserKey()}, {"in_preparation", isPreparation ? "1" : "0"}};
  spec.callback = std::move(func);
  spec.handle = [](const eng::JsonValue&, int status) {
    if (status != Zarn::StatusCode::STATE_CHANGE_INHERITANCE) return ZarnOutcome::Failure(status);
    eng::LogError("Zarn:引継ぎデータのstate 変更完了");
    return ZarnOutcome::Success();
  };
  // Lowers the flag raised before the request was built, whichever outcome handle returned.
  spec.released = [&z] { z._isGiftReceiving = false; };
  z.StartRequest(std::move(spec));
}

std::string ReceivedUserId() {
  return Prefs().Get(CLIENT_RECEIVE_USER).value_or("");
}
std::string ReceivedPassword() {
  return ZarnManager::Instance().Decrypt(Prefs().Get(CLIENT_RECEIVE_PASSWORD).value_or(""));
}

void Install() {
  // The delegate is empty because no page waits for this upload.
  ZarnManager::Instance().silentReupload = [] { SendSaveData({}, true, ""); };
}

}  // namespace ZarnTransfer
