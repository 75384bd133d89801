// The point balances: the answers that carry them, and the requests that load, add and use them.
#include "backend/backend_hooks.h"
#include "backend/client/answer_check.h"
#include "backend/client/zarn_manager.h"
#include "engine/core/log.h"
#include "storage/clock/date_time_server.h"

void ZarnManager::TakePoints(const eng::JsonValue& point) {
  if (point.IsObject()) _points = point;
}

void ZarnManager::TakeUser(const eng::JsonValue& a) {
  _isPointLoad = true;
  TakePoints(a["point"]);
  if (a["client_user_id"].IsInteger())
    _clientUserID = static_cast<int>(a["client_user_id"].ToInt());
  if (a["client_user_state"].IsInteger())
    _clientUserState = static_cast<int>(a["client_user_state"].ToInt());
}

bool ZarnManager::TakeSettlement(const eng::JsonValue& a, const std::string& requestKey) {
  using namespace ZarnAnswer;
  if (!(IsMissing(a["point"]) || IsPoints(a["point"])) ||
      !(IsMissing(a["point_histories"]) || a["point_histories"].IsArray()) ||
      !IsOptionalInteger(a["game_id"]))
    return false;
  SetRequestComplete(requestKey);
  _isPointLoad = true;
  TakePoints(a["point"]);
  if (a["point_histories"].IsArray()) _pointHistories = a["point_histories"];
  if (a["game_id"].IsInteger()) _gameID = static_cast<int>(a["game_id"].ToInt());
  return true;
}

ZarnOutcome ZarnManager::UserRefused(int status) {
  switch (status) {
    case Zarn::StatusCode::ERROR_ADD_CLIENT_USER:
      eng::LogError("Zarn:ユーザーキー作成失敗しました");
      break;
    case Zarn::StatusCode::ERROR_GAME_MISSING:
      eng::LogError("Zarn:ゲームが登録されていません");
      break;
    default:
      eng::LogError("Zarn:json data:" + std::to_string(status));
  }
  return ZarnOutcome::Failure(status);
}

ZarnRequest ZarnManager::PointChange(Zarn::RequestType type, const std::string& action,
                                     const eng::JsonValue& params, ZarnDelegate callback) {
  _isPointLoad = true;
  ZarnRequest req;
  req.type = type;
  req.url = Url(SERVER_POINT_URL, {action, _uniqueId, std::to_string(_platformId), _versionNo});
  req.form = {{"user_key", GetUserKey()}, {"params", params.Dump()}};
  req.finish = ZarnRequest::Finish::PointStyle;
  req.callback = std::move(callback);
  return req;
}

void ZarnManager::LoadPoint(ZarnDelegate func, bool DebugMode, ZarnUnanswered unanswered) {
  if (GetUserKey().empty()) return;
  isDebug = DebugMode;
  ZarnRequest req;
  req.type = Zarn::RequestType::LoadPoints;
  req.url =
      Url(SERVER_POINT_URL, {"get_point", _uniqueId, std::to_string(_platformId), _versionNo});
  req.form = {{"user_key", GetUserKey()}};
  if (IsIssuedInheritancePassword()) {
    req.form.emplace_back("issued_inheritance_password", "1");
    eng::LogInfo("引継ぎパス発行済なので20を0に");
  }
  req.callback = std::move(func);
  req.unanswered = std::move(unanswered);
  req.handle = [this](const eng::JsonValue& a, int status) {
    using namespace ZarnAnswer;
    switch (status) {
      case Zarn::StatusCode::SUCCESS_GET_POINT:
        if (!(IsMissing(a["point"]) || IsPoints(a["point"])) ||
            !IsOptionalInteger(a["client_user_id"]) || !IsOptionalInteger(a["client_user_state"]) ||
            !(IsMissing(a["point_histories"]) || a["point_histories"].IsArray()) ||
            !(IsMissing(a["gifts"]) || IsGifts(a["gifts"])) || !IsGameInfoAnswer(a, true, true))
          return ZarnOutcome::Failure(0);
        TakeUser(a);
        _pointHistories =
            a["point_histories"].IsArray() ? a["point_histories"] : eng::JsonValue::Array();
        TakeGifts(a["gifts"]);
        TakeGame(a, true, true);
        return ZarnOutcome::Success();
      default:
        return UserRefused(status);
    }
  };
  StartRequest(std::move(req));
}

int ZarnManager::GetFreePoint(int enumNo) const {
  if (!_isPointLoad) return -1;
  const eng::JsonValue& balance = _points[GetPoint(enumNo).PointKey];
  return static_cast<int>(balance["free"].ToInt());
}

int ZarnManager::GetPointCount(int enumNo) {
  int free = GetFreePoint(enumNo);
  if (free == -1) ShowZarnErrorDialog();
  return free;
}

bool ZarnManager::IsOverMaxPossession(int enumNo) {
  int max = GetPoint(enumNo).Max;
  return max != -1 && GetPointCount(enumNo) >= max;
}

void ZarnManager::AddFreePointCount(int enumNo, int addVal, int reason, ZarnDelegate action,
                                    int giftID, bool checkInheritance) {
  AddPoint(std::move(action), true, enumNo, DateTimeServer::GetNowTimeStr(), addVal, reason, giftID,
           checkInheritance);
}

namespace {
std::string RequestKeyOf(const std::string& dateKey) {
  return dateKey.find("compen") == std::string::npos ? dateKey + "compen" : dateKey;
}
}  // namespace

void ZarnManager::AddPoint(ZarnDelegate func, bool DebugMode, int enumNo,
                           const std::string& dateKey, int freeCount, int reason, int giftID,
                           bool checkInheritance) {
  auto send = [this, func = std::move(func), DebugMode, enumNo, dateKey, freeCount, reason,
               giftID] {
    if (GetUserKey().empty()) {
      backend::TitleBack();
      return;
    }
    std::string pointKey = GetPoint(enumNo).PointKey;
    if (!_isPointLoad) {
      CantRequestCallback();
      return;
    }
    std::string requestKey = RequestKeyOf(dateKey);
    CreateRequestLog2(0, requestKey, pointKey, freeCount, reason, giftID);
    isDebug = DebugMode;
    eng::JsonValue params = eng::JsonValue::Object();
    if (freeCount > 0) {
      eng::JsonValue free = eng::JsonValue::Object();
      free.Set("point_key", pointKey);
      free.Set("count", freeCount);
      free.Set("give_date_key", requestKey);
      free.Set("give_reason", reason);
      free.Set("gift_id", giftID);
      params.Set("Free", free);
    }
    ZarnRequest req = PointChange(Zarn::RequestType::AddPoints, "add_point", params, func);
    req.handle = [this, requestKey](const eng::JsonValue& a, int status) {
      if (status == Zarn::StatusCode::SUCCESS_ADD_SETTLEMENT)
        return TakeSettlement(a, requestKey) ? ZarnOutcome::Success() : ZarnOutcome::Failure(0);
      if (status == Zarn::StatusCode::ERROR_MAINTENANCE) {
        SetRequestComplete(requestKey);
        ShowMaintenanceTitleBackDialog(a["maintenance_common_remarks"].ToString());
        _isPointLoad = false;
        return ZarnOutcome::Success();
      }
      _isPointLoad = false;
      return ZarnOutcome::Failure(status);
    };
    StartRequest(std::move(req));
  };
  CheckInheritancedRequest(ZarnDelegate::Unowned(send), true, checkInheritance, true);
}

void ZarnManager::MinusPointCount(int enumNo, int minusVal, int useReason, ZarnDelegate action) {
  UsePoint(std::move(action), true, GetPoint(enumNo).PointKey, useReason,
           DateTimeServer::GetNowTimeStr(), minusVal);
}

void ZarnManager::UsePoint(ZarnDelegate func, bool DebugMode, const std::string& pointKey,
                           int useReason, const std::string& dateKey, int freeCount) {
  auto send = [this, func = std::move(func), DebugMode, pointKey, useReason, dateKey, freeCount] {
    if (GetUserKey().empty()) {
      backend::TitleBack();
      return;
    }
    if (!_isPointLoad || freeCount <= 0) {
      CantRequestCallback();
      return;
    }
    std::string requestKey = RequestKeyOf(dateKey);
    isDebug = DebugMode;
    eng::JsonValue free = eng::JsonValue::Object();
    free.Set("point_key", pointKey);
    free.Set("count", freeCount);
    free.Set("use_date_key", requestKey);
    free.Set("use_reason", useReason);
    eng::JsonValue params = eng::JsonValue::Object();
    params.Set("Free", free);
    ZarnRequest req = PointChange(Zarn::RequestType::UsePoints, "use_point", params, func);
    req.handle = [this, requestKey](const eng::JsonValue& a, int status) {
      if (status == Zarn::StatusCode::SUCCESS_USE_HISTORY)
        return TakeSettlement(a, requestKey) ? ZarnOutcome::Success() : ZarnOutcome::Failure(0);
      if (status == Zarn::StatusCode::ERROR_MAINTENANCE) {
        ShowMaintenanceTitleBackDialog(a["maintenance_common_remarks"].ToString());
        _isPointLoad = true;
        return ZarnOutcome::Success();
      }
      _isPointLoad = false;
      return ZarnOutcome::Failure(status);
    };
    StartRequest(std::move(req));
  };
  CheckInheritancedRequest(ZarnDelegate::Unowned(send), true, true, false);
}
