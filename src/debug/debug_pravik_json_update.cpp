/*
 * Makes a dialog download the scenario archive on request. Attach adds the component to the
 * dialog's object and binds the centre button, whose tap goes out as a notification and comes back
 * in dialogActionCenterInDialog. The download starts there, and its two callbacks rewrite the text
 * and the buttons. SetDialog has to come before any tap, since IsMine answers false without a
 * dialog.
 */
#include "debug/debug_pravik_json_update.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/framework_hooks.h"
#include "storage/cache/cache_file_manager.h"
#include "storage/clock/date_time.h"

namespace fs = std::filesystem;

namespace {

// Pads to two digits: 5 gives "05", 12 stays "12".
std::string Two(int v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}

// "yy/MM/dd HH:mm" of the file's last write, in Japan time like the game clock; "なし" when absent.
std::string Stamp(const fs::path& file) {
  // With an error code a missing file does not throw; any failure to read the time counts as
  // absent.
  std::error_code ec;
  const auto t = fs::last_write_time(file, ec);
  if (ec) return "なし";
  const auto sys = std::chrono::file_clock::to_sys(t);
  const double unix = std::chrono::duration<double>(sys.time_since_epoch()).count();
  // The nine hours are added before the split into fields, so the date rolls over too: 20:00 UTC
  // on 1 January 1970 becomes "70/01/02 05:00".
  const DateTime d = DateTime{1970, 1, 1}.AddSeconds(unix + 9 * 3600);
  return Two(d.year % 100) + "/" + Two(d.month) + "/" + Two(d.day) + " " + Two(d.hour) + ":" +
         Two(d.minute);
}

// Strips all trailing slashes first, so exactly one stands before the archive's name.
std::string DefaultUrl() {
  std::string base = CacheFileManager::DownloadDomain();
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/AppJSON.zip";
}

}  // namespace

void DebugPravikJsonUpdate::Attach(CustomDialogManager& dialog) {
  auto* behaviour = dialog.object().AddComponent<DebugPravikJsonUpdate>();
  behaviour->SetDialog(&dialog);
  // The centre button tells the behaviour through the dialog notifications, like every button.
  eng::Ref<CustomDialogManager> owner(&dialog);
  dialog.AddAction(
      [owner] {
        if (!owner) return;
        eng::JsonValue data = eng::JsonValue::Object();
        data.Set("dialogID", static_cast<int>(owner->DialogName()));
        MessageCenter::Instance().PostNotification(owner.get(), "dialogActionCenterInDialog", data);
      },
      {}, {}, {});
}

void DebugPravikJsonUpdate::SetDialog(CustomDialogManager* dialog) {
  _dialogManager = dialog;
  _targetUrl = FrameworkHooks::Setting("debug.pravik_url", DefaultUrl());
  dialog->AddNotificationObserver(this);
  const auto& folders = eng::Engine::Current().platform().folders;
  SetText("ダウンロードしますか？\n\nRes内" +
          Stamp(folders.resources / "infos/pravik/conf_bgm.json") + "\nTmp内" +
          Stamp(fs::path(CacheFileManager::GetCacheFilePath()) / "AppJSON/conf_bgm.json"));
}

// Taps are told apart by the dialog id inside the notification.
bool DebugPravikJsonUpdate::IsMine(const Notification& note) const {
  return _dialogManager &&
         _dialogManager->IsClickDialog(CustomDialogManager::GetParseNotificationDialogID(note));
}

// Writes only the first child that holds a text, then stops; children without one are passed over.
void DebugPravikJsonUpdate::SetText(const std::string& text) {
  if (!_dialogManager || !_dialogManager->Texts()) return;
  for (eng::Object* child : _dialogManager->Texts()->children())
    if (auto* t = child->GetComponentInChildren<eng::ui::Text>()) {
      t->SetText(text);
      return;
    }
}

void DebugPravikJsonUpdate::ShowButtons(bool first, bool close) {
  if (!_dialogManager) return;
  auto children = _dialogManager->Buttons()->children();
  if (!children.empty()) children.front()->SetActive(first);
  _dialogManager->BtnClose()->object().SetActive(close);
}

void DebugPravikJsonUpdate::dialogActionCenterInDialog(const Notification& note) {
  if (!IsMine(note) || _downloading) return;
  // Set before the request, so a second tap is ignored until one of the callbacks clears it.
  _downloading = true;
  eng::Ref<DebugPravikJsonUpdate> self(this);
  CacheFileManager::Instance().DownloadDirectUrl(
      _targetUrl, false,
      [self] {
        if (!self) return;
        self->_downloading = false;
        // The first button stays hidden after success and error alike, leaving just the close
        // button.
        self->ShowButtons(false, true);
        self->SetText("ダウンロード完了");
      },
      [self] {
        if (!self) return;
        self->_downloading = false;
        self->ShowButtons(false, true);
        self->SetText("ダウンロードエラー\n" + self->_targetUrl);
      });
  ShowButtons(false, false);
  SetText("ダウンロード中");
}

// Closing changes nothing here; a running download is not cancelled, and its callbacks check self
// before they touch anything.
void DebugPravikJsonUpdate::dialogActionCommonClose(const Notification& note) {
  (void)IsMine(note);
}
