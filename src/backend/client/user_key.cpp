// The user key: registration with addClientUser, and the key and transfer password kept
// encrypted in the preferences under the cipher of the settings.
#include "backend/backend_hooks.h"
#include "backend/client/answer_check.h"
#include "backend/client/zarn_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "storage/crypto/aes_cryption.h"

namespace {
eng::Preferences& Prefs() {
  return *eng::Engine::Current().platform().preferences;
}
}  // namespace

std::string ZarnManager::Encrypt(const std::string& text) const {
  const BackendSettings& s = BackendHooks::Get().settings;
  return AESCryption::Encrypt(text, s.aesIv, s.aesKey).value_or("");
}

std::string ZarnManager::Decrypt(const std::string& cipher) const {
  const BackendSettings& s = BackendHooks::Get().settings;
  // A text that does not decrypt under this cipher reads as nothing stored.
  return AESCryption::Decrypt(cipher, s.aesIv, s.aesKey).value_or("");
}

std::string ZarnManager::GetUserKey() const {
  std::string stored = Prefs().Get(CLIENT_USER_KEY).value_or("");
  if (stored.empty()) return "";
  return Decrypt(stored);
}

void ZarnManager::SaveUserKey(const std::string& userKey) {
  Prefs().Set(CLIENT_USER_KEY, Encrypt(userKey));
  Prefs().Flush();
}

void ZarnManager::ResetUserKey() {
  Prefs().Set(CLIENT_USER_KEY, "");
  Prefs().Flush();
}

void ZarnManager::ResetPasswordKey() {
  Prefs().Set(CLIENT_PASSWORD_KEY, "");
  Prefs().Flush();
}

bool ZarnManager::IsIssuedInheritancePassword() const {
  return !Prefs().Get(CLIENT_PASSWORD_KEY).value_or("").empty();
}

std::string ZarnManager::GetPassword() const {
  std::string stored = Prefs().Get(CLIENT_PASSWORD_KEY).value_or("");
  return stored.empty() ? "" : Decrypt(stored);
}

void ZarnManager::AddClientUser(ZarnDelegate func, bool DebugeMode, ZarnUnanswered unanswered) {
  isDebug = DebugeMode;
  AddClientUser(std::move(func), std::move(unanswered));
}

void ZarnManager::AddClientUser(ZarnDelegate func, ZarnUnanswered unanswered) {
  if (zarnUserIDIssue != ZarnUserIDIssue::Yes) {
    func();
    return;
  }
  if (!GetUserKey().empty()) return;
  const auto& identity = eng::Engine::Current().platform().identity;
  ZarnRequest req;
  req.type = Zarn::RequestType::AddClientUser;
  req.url = Url(SERVER_CLIENT_ADD_URL, {_uniqueId, std::to_string(_platformId), _versionNo});
  eng::LogInfo("新規作成リクエスト : " + req.url);
  req.form = {{"platform", std::to_string(_platformId)},
              {"device_name", identity.deviceModel},
              {"device_os", identity.osName}};
  req.transport = ZarnRequest::Transport::RunCallback;
  req.callback = std::move(func);
  req.unanswered = std::move(unanswered);
  req.handle = [this](const eng::JsonValue& a, int status) {
    using namespace ZarnAnswer;
    switch (status) {
      case Zarn::StatusCode::SUCCESS_ADD_CLIENT_USER: {
        // An answer without a key, or with a broken entry, stores nothing at all.
        if (!a["user_key"].IsString() || a["user_key"].ToString().empty() ||
            !(IsMissing(a["point"]) || IsPoints(a["point"])) ||
            !IsOptionalInteger(a["client_user_id"]) || !IsOptionalInteger(a["client_user_state"]) ||
            !(IsMissing(a["gifts"]) || IsGifts(a["gifts"])) || !IsGameInfoAnswer(a, false, false))
          return ZarnOutcome::Failure(0);
        eng::LogError("Zarn:ユーザーキーを作成しました");
        SaveUserKey(a["user_key"].ToString());
        TakeUser(a);
        TakeGifts(a["gifts"]);
        TakeGame(a, false, false);
        return ZarnOutcome::Success();
      }
      case Zarn::StatusCode::ERROR_MAINTENANCE:
        ShowMaintenanceTitleBackDialog(a["maintenance_common_remarks"].ToString());
        _isPointLoad = false;
        return ZarnOutcome::Success();
      default:
        return UserRefused(status);
    }
  };
  StartRequest(std::move(req));
}
