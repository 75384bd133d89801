// The game record, text templates, forced update, ad settings and the maintenance status.
#include "backend/backend_hooks.h"
#include "backend/client/answer_check.h"
#include "backend/client/zarn_manager.h"
#include "engine/core/log.h"
#include "framework/app_services/common_manager.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "storage/clock/date_time_server.h"

bool ZarnManager::IsGameInfoAnswer(const eng::JsonValue& a, bool forceUpdate, bool adManages) {
  using namespace ZarnAnswer;
  if (!IsGame(a["Game"]) || !a["game_id"].IsInteger() || !IsDateTimeText(a["datetime"]) ||
      !IsOptionalText(a["notice_latest_datetime"]))
    return false;
  if (forceUpdate && !IsForceUpdateInfo(a["force_update_info"])) return false;
  if (adManages && !a["ad_manages"].IsNull() && !ParseAdManages(a["ad_manages"])) return false;
  return true;
}

void ZarnManager::TakeGame(const eng::JsonValue& a, bool forceUpdate, bool adManages) {
  _game = a["Game"];
  std::string templ = _game["text_template"].ToString();
  if (!templ.empty())
    if (auto parsed = eng::JsonValue::Parse(templ)) _textTemplate = *parsed;
  _gameID = static_cast<int>(a["game_id"].ToInt());
  _noticeLatestDatetime = a["notice_latest_datetime"].ToString();
  if (forceUpdate && a.Has("force_update_info")) _forceUpdateVersion = a["force_update_info"];
  DateTimeServer::ApplyZarnServerTime(a["datetime"].ToString());
  if (adManages && !a["ad_manages"].IsNull())
    if (auto ads = ZarnAnswer::ParseAdManages(a["ad_manages"])) SetJsonData(*ads);
}

void ZarnManager::LoadGameInfo(ZarnDelegate func, bool DebugMode, ZarnUnanswered unanswered) {
  isDebug = DebugMode;
  ZarnRequest req;
  req.type = Zarn::RequestType::LoadGameInfo;
  req.url =
      Url(SERVER_POINT_URL, {"get_game_info", _uniqueId, std::to_string(_platformId), _versionNo});
  req.callback = std::move(func);
  req.unanswered = std::move(unanswered);
  req.handle = [this](const eng::JsonValue& a, int status) {
    if (status == Zarn::StatusCode::SUCCESS_GET_GAME_INFO) {
      if (!IsGameInfoAnswer(a, true, true)) return ZarnOutcome::Failure(0);
      _isPointLoad = true;
      TakeGame(a, true, true);
      return ZarnOutcome::Success();
    }
    if (status == Zarn::StatusCode::ERROR_GAME_MISSING)
      eng::LogError("Zarn:ゲームが登録されていません");
    else
      eng::LogError("Zarn:json data:" + std::to_string(status));
    return ZarnOutcome::Failure(status);
  };
  StartRequest(std::move(req));
}

const eng::JsonValue& ZarnManager::GetGame() {
  if (!_game.IsObject()) ShowZarnErrorDialog();
  return _game;
}

std::string ZarnManager::GetTemplateText(const std::string& key) const {
  if (!_textTemplate.IsObject()) return "";
  return _textTemplate[key].ToString();
}

bool ZarnManager::IsMustForceUpdate() {
  if (!_forceUpdateVersion.IsObject()) return false;
  if (!_forceUpdateVersion["force_update_flg"].ToBool()) return false;
  // An order without a readable start is not carried out: the fallback date would force it.
  const eng::JsonValue& startText = _forceUpdateVersion["force_update_start"];
  if (!ZarnAnswer::IsDateTimeText(startText)) return false;
  DateTime start = DateTimeServer::GetDateTime(startText.ToString());
  DateTime now = DateTimeServer::GetNowTime();
  eng::LogInfo("端末" + _versionNo +
               " 強制アプデバージョン:" + _forceUpdateVersion["version"].ToString());
  if (now.ToSeconds() < start.ToSeconds()) return false;
  CustomDialogManager* dialog = DialogManager::Instance().CreateDialog(Dialog::Name::ForceUpdate);
  if (dialog) {
    eng::Ref<CustomDialogManager> ref(dialog);
    dialog->AddAction(
        [ref] {
          if (auto* d = ref.get()) d->HideDialog();
          backend::OpenUrl(CommonManager::GetStoreUrl());
        },
        {}, {}, {});
  }
  return true;
}

void ZarnManager::SetJsonData(const eng::JsonValue& json) {
  for (int type : keyList) {
    std::string key = std::to_string(type);
    if (json.Has(key)) SetValue(key, json[key]);
  }
}

void ZarnManager::SetValue(const std::string& adType, const eng::JsonValue& list) {
  std::vector<std::pair<int, int>> entries;
  for (const eng::JsonValue& e : list.Elements())
    entries.emplace_back(ZarnAnswer::IntegerOf(e["ad_network_id"]).value_or(0),
                         ZarnAnswer::IntegerOf(e["frequency"]).value_or(0));
  eng::LogInfo(std::string(adSetting.count(adType) ? "adSettingKeyあるよ" : "adSettingKeyないよ") +
               adType);
  adSetting[adType] = std::move(entries);
}

int ZarnManager::GetAdNetwork(int adType, int index) const {
  auto it = adSetting.find(std::to_string(adType));
  if (it == adSetting.end() || index < 0 || index >= static_cast<int>(it->second.size()))
    return -99;
  return it->second[index].first;
}

int ZarnManager::GetFrequency(int adType, int index) const {
  auto it = adSetting.find(std::to_string(adType));
  if (it == adSetting.end() || index < 0 || index >= static_cast<int>(it->second.size()))
    return -99;
  return it->second[index].second;
}

int ZarnManager::GetAdTypeCount(int adType) const {
  auto it = adSetting.find(std::to_string(adType));
  return it == adSetting.end() ? 0 : static_cast<int>(it->second.size());
}

void ZarnManager::IsMaintenanceServer(ZarnDelegate func, ZarnDelegate maintenanceFunc) {
  if (!HasGame()) return;
  eng::LogInfo("メンテナンスステータス取得");
  ZarnRequest req;
  req.postStart = false;
  req.statusKey = "state";
  req.url = Url(GET_GAME_STATUS, {std::to_string(_gameID)});
  req.callback = std::move(func);
  req.handle = [this, maintenanceFunc = std::move(maintenanceFunc)](const eng::JsonValue& a,
                                                                    int state) {
    if (state == Zarn::GameState::GAME_MAINTENANCE) {
      ShowMaintenanceTitleBackDialog(a["maintenance_common_remarks"].ToString());
      maintenanceFunc();
      // The maintenance dialog has opened; the caller's continuation must not run.
      return ZarnOutcome::Handled();
    }
    if (state == Zarn::GameState::GAME_ACTIVE) return ZarnOutcome::Success();
    return ZarnOutcome::Failure(state);
  };
  StartRequest(std::move(req));
}
