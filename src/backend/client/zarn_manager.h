// The one process-wide client of the backend service: its configuration, the endpoints, the
// shared request frame and its notifications, the user key, points and the local item ledger,
// the request log, the game info, the gift requests, the app-wide per-frame stream with the game
// clock's tick, and what happens on going to the background and back. Each duty lives in its own
// source file; the requests all run through RunRequest (zarn_request.cpp).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/zarn_delegate.h"
#include "backend/client/zarn_request.h"
#include "backend/client/zarn_tables.h"
#include "backend/client/zarn_types.h"
#include "engine/anim/routine.h"
#include "engine/core/json.h"
#include "engine/core/observable.h"
#include "engine/core/stream.h"
#include "engine/scene/component.h"
#include "framework/messaging/message_center.h"

class ZarnManager : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(ZarnManager, eng::Component)
  ENG_NO_FIELDS
  ENG_NOTIFICATIONS(ZarnManager, ZarnConnectingStart, ZarnGiftAllReceiveConnectingStart,
                    ZarnConnectingFinished, ZarnErrorIssuedClientPasswordCompleted,
                    ZarnInheritancePointDataUpdated)

 public:
  enum class ZarnConnectServer {
    None = 0,
    ProductionServer = 1,
    TestServer = 2,
    LocalhostServer = 3
  };
  enum class ZarnUserIDIssue { Yes = 1, No = 2 };
  enum class PointGiveReason {
    EXTRA = 0,
    LOGIN_BONUS = 1,
    MOVIE_REWARD = 2,
    GIFT = 3,
    QUEST = 4,
    END_RESULT = 5,
    DEBUG = 999
  };
  enum class PointUseReason {
    OTHER = 0,
    ITEM = 1,
    GACHA = 2,
    STORY = 3,
    DIFFERENT_OS_INHERITANCE = 4,
    DEBUG = 999
  };
  using PointData = ZarnPointData;
  using ItemData = ZarnItemData;

  static constexpr const char* CLIENT_USER_KEY = "zarn_fdsibdjzzmf";
  static constexpr const char* CLIENT_PASSWORD_KEY = "vvfj_9rr1942tmr";
  static constexpr const char* FAILED_REQUEST_TYPE_KEY = "zarn_failed_requesttype";
  static constexpr const char* DATASAVE_NOW_KEY = "zarn_datasave_now";
  static constexpr const char* REQUEST_LIST_KEY = "2zarn_list";
  static constexpr const char* REQUEST_RECORD_PREFIX = "2zarn_";

  // --- creation, configuration, endpoints (zarn_manager.cpp, zarn_endpoints.cpp)
  static ZarnManager& Instance();
  static eng::Stream OnUpdate();
  static eng::Stream CompleteRequestServerTime();
  static bool Exists();
  void SetConnectUrlServer(ZarnConnectServer connectServer);
  std::string GetZarnConnectingDomain() const { return ZARN_DOMAIN; }
  int GetPlatformId() const { return _platformId; }
  bool CanPointRequest() const { return _isPointLoad; }
  bool CanGiftReceiveRequest() const { return !_isGiftReceiving; }
  eng::ObservableValue<bool>& IsUnreadProperty() { return _isUnread; }
  void SetFailedRequestType(int requestType);
  int GetFailedRequestType() const;
  void FailedCallback(int state);
  void CantRequestCallback() {}
  void ShowZarnErrorDialog();
  void ShowMaintenanceTitleBackDialog(const std::string& text);
  void SetEventSystemEnabled(bool flg);
  void NotificationAdd();
  void ZarnConnectingStart(const Notification& note);
  void ZarnGiftAllReceiveConnectingStart(const Notification& note);
  void ZarnConnectingFinished(const Notification& note);
  void ZarnConnectingFinished();
  void ZarnErrorIssuedClientPasswordCompleted(const Notification& note);
  void ZarnInheritancePointDataUpdated(const Notification& note);
  // The URL of an endpoint template filled with its arguments, each escaped for a query.
  std::string Url(const std::string& templ, const std::vector<std::string>& args) const;

  // --- user key (user_key.cpp)
  void AddClientUser(ZarnDelegate func, bool DebugeMode, ZarnUnanswered unanswered = {});
  void AddClientUser(ZarnDelegate func, ZarnUnanswered unanswered = {});
  std::string GetUserKey() const;
  void SaveUserKey(const std::string& userKey);
  void ResetUserKey();
  void ResetPasswordKey();
  bool IsIssuedInheritancePassword() const;
  // The stored transfer password, decrypted; "" when none or when it does not decrypt.
  std::string GetPassword() const;
  bool IsPasswordStored() const { return !GetPassword().empty(); }
  void SetUserIDIssue(ZarnUserIDIssue userIDIssue) { zarnUserIDIssue = userIDIssue; }
  std::string Encrypt(const std::string& text) const;
  std::string Decrypt(const std::string& cipher) const;

  // --- tables, ledger, points (points.cpp) and the request log (request_log.cpp)
  void SetPointData(std::vector<PointData> data);
  void SetItemData(std::vector<ItemData> data);
  PointData GetPoint(int no) const;
  ItemData GetItem(int no) const;
  PointData GetPoint(Zarn::Point p) const { return GetPoint(static_cast<int>(p)); }
  ItemData GetItem(Zarn::Item i) const { return GetItem(static_cast<int>(i)); }
  int GetEnumZarnItem(int itemID) const;
  int GetEnumZarnPoint(int pointID) const;
  int GetEnumZarnPoint(const std::string& pointKey) const;
  std::string GetItemName(int itemID) const;
  std::string GetItemFileName(int itemID) const;
  std::string GetPointName(int pointID) const;
  std::string GetPointName(const std::string& pointKey) const;
  std::string GetPointFileName(int pointID) const;
  int GetPointIDByPointKey(const std::string& pointKey) const;
  std::string GetPointKeyByPointID(int pointID) const;
  int GetItemCount(int enmNo);
  int GetItemCount(Zarn::Item item) { return GetItemCount(static_cast<int>(item)); }
  void SetItemCount(int enmNo, int val);
  int AddItemCount(int enmNo, int addVal);
  int MinusItemCount(int enmNo, int minusVal);
  void LoadPoint(ZarnDelegate func, bool DebugMode, ZarnUnanswered unanswered = {});
  int GetFreePoint(int enumNo) const;
  int GetPointCount(int enumNo);
  bool IsOverMaxPossession(int enumNo);
  void AddFreePointCount(int enumNo, int addVal, int reason, ZarnDelegate action, int giftID,
                         bool checkInheritance);
  void AddPoint(ZarnDelegate func, bool DebugMode, int enumNo, const std::string& dateKey,
                int freeCount, int reason, int giftID, bool checkInheritance);
  void MinusPointCount(int enumNo, int minusVal, int useReason, ZarnDelegate action);
  void UsePoint(ZarnDelegate func, bool DebugMode, const std::string& pointKey, int useReason,
                const std::string& dateKey, int freeCount);
  const eng::JsonValue& PointHistories() const { return _pointHistories; }
  void CreateRequestLog2(int useFlg, const std::string& key, const std::string& pointKey,
                         int freeCount, int reason, int giftID);
  void SetRequestComplete(const std::string& key);
  bool IsRequestComplete(const std::string& key) const;
  void UpdateRequestListCheck();
  void ReRequestCheck2();

  // --- game info (game_info.cpp)
  void LoadGameInfo(ZarnDelegate func, bool DebugMode, ZarnUnanswered unanswered = {});
  // The game record; null (and the error dialog) before any answer brought one.
  const eng::JsonValue& GetGame();
  bool HasGame() const { return _game.IsObject(); }
  std::string GetTemplateText(const std::string& key) const;
  bool IsMustForceUpdate();
  void SetJsonData(const eng::JsonValue& json);
  void SetValue(const std::string& adType, const eng::JsonValue& list);
  int GetAdNetwork(int adType, int index) const;
  int GetFrequency(int adType, int index) const;
  int GetAdTypeCount(int adType) const;
  void IsMaintenanceServer(ZarnDelegate func, ZarnDelegate maintenanceFunc);
  const std::string& NoticeLatestDatetime() const { return _noticeLatestDatetime; }
  int GameID() const { return _gameID; }

  // --- gifts (gift_requests.cpp)
  void ReceiveGift(ZarnDelegate func, bool DebugMode, bool allReceive, int giftID);
  void GetGifts(ZarnDelegate func, bool DebugMode);
  eng::JsonValue GetGiftInfo(int targetGiftID) const;
  const eng::JsonValue& Gifts() const { return _gifts; }
  const eng::JsonValue& ReceivedGifts() const { return _receivedGifts; }
  void ClearReceivedGifts() { _receivedGifts = eng::JsonValue::Array(); }

  // --- the moved-away check that point adds and uses run first (transfer_check.cpp)
  void CheckInheritancedRequest(ZarnDelegate func, bool DebugeMode, bool checkInheritance,
                                bool isAutoClose);
  // Empties every save file and preference after the save moved to another device.
  void WipeMovedSave(bool resetKeysFirst);

  // The silent re-upload after local gifts changed points; the save transfer fills it in.
  std::function<void()> silentReupload;

  // Starts one request in the shared frame.
  void StartRequest(ZarnRequest req);

  // Configuration and state, read by the title flow, the transfer and the dialogs.
  ZarnConnectServer zarnConnectServer = ZarnConnectServer::None;
  ZarnUserIDIssue zarnUserIDIssue = ZarnUserIDIssue::Yes;
  static inline bool isDebug = false;
  bool _isPointLoad = false;
  bool _isConnecting = false;
  bool _isGiftReceiving = false;
  bool _isInheritanceReceiving = false;
  bool _giftAllReceived = false;
  std::string _versionFullNo, _versionNo, _debugVersion, _uniqueId;
  int _platformId = 2;
  int _requestType = 0;
  int _clientUserID = 0;
  int _clientUserState = 0;

  std::string ZARN_DOMAIN, SERVER_GIFT_URL, SERVER_POINT_URL, SERVER_CLIENT_ADD_URL,
      SERVER_BASE_URL, SERVER_RECEIVE_URL, SERVER_COMPLETE_URL, SERVER_CHECK_COMPLETE_URL,
      SERVER_DATA_SAVE_IN_PREPARATION_SWITCH, NOTICE_BASE_URL, GET_GAME_STATUS,
      SERVER_HOUSE_AD_API_URL;

  // The answer entries that several requests take, each applied only after the whole answer
  // was checked (answer_check.h).
  void TakePoints(const eng::JsonValue& point);
  // A user's answer: the balances and the user's id and state.
  void TakeUser(const eng::JsonValue& answer);
  // A settled add or use of points: the balances, the histories and the game id, and its request
  // off the log. False, taking nothing, when an entry is malformed.
  bool TakeSettlement(const eng::JsonValue& answer, const std::string& requestKey);
  // The log line and outcome of a registration or point load that the backend refused.
  static ZarnOutcome UserRefused(int status);
  void TakeGame(const eng::JsonValue& answer, bool forceUpdate, bool adManages);
  void TakeGifts(const eng::JsonValue& gifts);
  // Whether an answer holds what TakeGame needs: the game record, its id, a clock time, and
  // (when asked for) well-formed forced-update info and ad settings.
  static bool IsGameInfoAnswer(const eng::JsonValue& answer, bool forceUpdate, bool adManages);

  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  eng::Routine RunRequest(ZarnRequest req);
  // A change of points by `action` ("add_point", "use_point") with its parameters.
  ZarnRequest PointChange(Zarn::RequestType type, const std::string& action,
                          const eng::JsonValue& params, ZarnDelegate callback);
  void Resume();
  bool IsOwnGameRecordState(int& state) const;

  eng::JsonValue _game;
  eng::JsonValue _textTemplate;
  eng::JsonValue _forceUpdateVersion;
  eng::JsonValue _points = eng::JsonValue::Object();
  eng::JsonValue _pointHistories = eng::JsonValue::Array();
  eng::JsonValue _gifts = eng::JsonValue::Array();
  eng::JsonValue _receivedGifts = eng::JsonValue::Array();
  std::map<std::string, std::vector<std::pair<int, int>>> adSetting;
  static constexpr int keyList[] = {1, 2, 3, 4, 5, 6};
  int _gameID = 0;
  std::string _noticeLatestDatetime;
  std::optional<std::vector<PointData>> _pointData;
  std::optional<std::vector<ItemData>> _itemData;
  eng::ObservableValue<bool> _isUnread{false};
  eng::Stream update;
  eng::Stream completeRequestServerTime;
};

ENG_ENUM(ZarnManager::ZarnConnectServer, None, ProductionServer, TestServer, LocalhostServer)
ENG_ENUM(ZarnManager::ZarnUserIDIssue, Yes, No)
