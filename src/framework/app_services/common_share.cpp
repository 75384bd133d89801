// Sharing, the support mail and the store and account addresses. On this platform a share puts
// the text on the clipboard and keeps the picture as a file; the game tells the player so.
#include <filesystem>
#include <fstream>

#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/assets/texture.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "framework/app_services/common_manager.h"
#include "framework/app_services/share_toast.h"
#include "framework/framework_hooks.h"

namespace {

// The sprite's picture is already a PNG file among the built resources; a sprite without one,
// or none, leaves an empty file as the share expects.
bool WritePicture(const std::filesystem::path& path, const eng::SpritePtr& sprite) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (sprite) {
    eng::LogInfo("Spriteあり");
    if (sprite->texture && !sprite->texture->file().empty()) {
      std::filesystem::copy_file(sprite->texture->file(), path,
                                 std::filesystem::copy_options::overwrite_existing, ec);
      return !ec;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(out);
}

}  // namespace

eng::Routine CommonManager::ShareToSNS(std::string text, eng::SpritePtr sprite, Action callback,
                                       Action) {
  auto& platform = eng::Engine::Current().platform();
  const auto path = platform.folders.cache / "shareimage.png";
  if (!WritePicture(path, sprite)) {
    eng::LogError("シェア画像を書き込めませんでした: " + path.string());
    co_return;
  }
  if (platform.services) platform.services->Share(text, path);
  ShareToast::Show(sprite != nullptr);
  co_await eng::WaitRealtime(eng::Seconds(0.8f));
  AddShareCount(1);
  if (callback) callback();
}

void CommonManager::StartShareToSNS(eng::Component* owner, std::string text, eng::SpritePtr sprite,
                                    Action callback) {
  eng::StartRoutine(owner, ShareToSNS(std::move(text), std::move(sprite), std::move(callback), {}));
}

std::string CommonManager::MailSubject() {
  auto& up = FrameworkUpcalls::Get();
  const std::string name = up.gameInfo ? up.gameInfo("name") : std::string();
  return "【" + name + " ver" + eng::Engine::Current().platform().identity.version +
         "】お問い合わせ";
}

std::string CommonManager::MailBody() {
  const auto& id = eng::Engine::Current().platform().identity;
  std::string body = "---------▼お問合わせ内容▼---------\n";
  body += std::string(12, '\n');
  body += "---------以下の内容はそのままで---------\n\n";
  body += "Device   : " + id.deviceModel + "\n";
  body += "OS       : " + id.osName + "\n";
  body += "Ver      : " + id.version + "\n";
  body += "Language : " + id.systemLanguage + "\n";
  auto& userKey = FrameworkUpcalls::Get().userKey;
  const std::string key = userKey ? userKey() : std::string();
  if (!key.empty()) body += "ユーザーID: " + key;
  return body;
}

void CommonManager::OpenMailer() {
  if (auto* s = eng::Engine::Current().platform().services)
    s->OpenMail(GetSupportMailAddress(), MailSubject(), MailBody());
}

std::string CommonManager::GetStoreUrl() {
  return FrameworkUpcalls::Setting("links.store_android",
                                   "https://example.com/store/android/com.example.velmora");
}

std::string CommonManager::GetStoreUrlAppStore() {
  return FrameworkUpcalls::Setting("links.store_ios", "https://example.com/store/ios/velmora");
}

std::string CommonManager::GetOfficialAccountUrl() {
  return FrameworkUpcalls::Setting("links.official_account", "https://example.com/vekk");
}

std::string CommonManager::GetSupportMailAddress() {
  return FrameworkUpcalls::Setting("links.support_mail", "support@example.com");
}

// The desktop has no package manager of phone apps: nothing is installed.
bool CommonManager::IsInstalledApp(const std::string& packageName) {
  eng::LogInfo("インストール確認はこの端末ではできません: " + packageName);
  return false;
}
