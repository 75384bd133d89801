/*
 * Builds the page address from the backend client's ids and decides what is unread by comparing
 * the client's latest notice time with the read time in the preferences. Recording a read ends in
 * the same check that publishes the flag.
 */
#include "backend/notice/zarn_notice.h"

#include "backend/client/zarn_manager.h"
#include "engine/core/engine.h"
#include "storage/clock/date_time_server.h"

namespace ZarnNotice {
namespace {
eng::Preferences& Prefs() {
  return *eng::Engine::Current().platform().preferences;
}
}  // namespace

std::string GetNoticeUrl() {
  auto& z = ZarnManager::Instance();
  return z.Url(z.NOTICE_BASE_URL, {std::to_string(z.GameID()), std::to_string(z._platformId)});
}

bool IsNewNotice() {
  const std::string& latest = ZarnManager::Instance().NoticeLatestDatetime();
  if (latest.empty()) return false;
  // With nothing stored, NEVER_READ stands in, so a first-time player sees any later notice as
  // new.
  const std::string read = Prefs().Get(LAST_READ_KEY).value_or(NEVER_READ);
  return DateTimeServer::GetDateTime(latest) > DateTimeServer::GetDateTime(read);
}

void SetLastTimeReadNotice() {
  Prefs().Set(LAST_READ_KEY, DateTimeServer::GetNowTimeStr());
  CheckUnreadNotice();
}

void CheckUnreadNotice() {
  ZarnManager::Instance().IsUnreadProperty().SetValue(IsNewNotice());
}

}  // namespace ZarnNotice
