// The backend's vocabulary: request types, answer statuses, game states, platforms, the local
// items and point kinds, client-user states and ad types. The numbers are the backend's.
#pragma once

#include "engine/core/enum.h"
#include "framework/app_services/zarn_item.h"

namespace Zarn {

// The values leave 4 out, so a cast from int can give a value with no name. ConnectingDialog makes
// that cast on the requestType of ZarnConnectingFinished and picks its closing delay by it:
// UsePoints, SendSecretGameData and CheckInheritanceNotAutoClose each have their own case.
enum class RequestType {
  None = 0,
  GetGifts = 1,
  ReceiveGifts = 2,
  LoadPoints = 3,
  AddPoints = 5,
  UsePoints = 6,
  AddClientUser = 7,
  SendGameData = 8,
  ReceiveGameData = 9,
  ReceiveComplete = 10,
  CheckInheritance = 11,
  SendSecretGameData = 12,
  CheckInheritanceNotAutoClose = 13,
  LoadGameInfo = 14,
};

namespace StatusCode {
// These are statuses from the answer's JSON, not HTTP codes, though the ranges overlap: 204 here
// means points were fetched, while an HTTP 204 is an answer without a body.
inline constexpr int ADD_INHERITANCE = 200;
inline constexpr int RECEIVE_INHERITANCE_DATA = 201;
inline constexpr int COMPLETE_INHERITANCE = 202;
inline constexpr int SUCCESS_ADD_CLIENT_USER = 203;
inline constexpr int SUCCESS_GET_POINT = 204;
inline constexpr int SUCCESS_ADD_SETTLEMENT = 205;
inline constexpr int SUCCESS_USE_HISTORY = 206;
inline constexpr int SUCCESS_ADD_FREEPOINT = 207;
inline constexpr int SUCCESS_USE_FREEPOINT = 208;
inline constexpr int EXIST_GIFT = 209;
inline constexpr int SUCCESS_RECEIVE_GIFT = 210;
inline constexpr int STATE_CHANGE_INHERITANCE = 211;
inline constexpr int SUCCESS_GET_GAME_INFO = 212;
inline constexpr int SUCCESS_GET_HOUSE_AD_INFO = 230;
inline constexpr int ERROR_MAINTENANCE = 301;
inline constexpr int ERROR_INHERITANCE = 400;
inline constexpr int ERROR_CODE_MISSING = 401;
inline constexpr int ERROR_ADD_CLIENT_USER = 402;
inline constexpr int ERROR_USE_HISTORY = 404;
inline constexpr int ERROR_ADD_FREEPOINT = 405;
inline constexpr int ERROR_USE_FREEPOINT = 406;
inline constexpr int EMPTY_GIFT = 407;
inline constexpr int ERROR_RECEIVE_GIFT = 408;
inline constexpr int ERROR_GAME_MISSING = 500;
inline constexpr int ERROR_CLIENT_USER_MISSING = 501;
inline constexpr int SUCCESS_GET_AD_MANAGE = 1200;
inline constexpr int NONE_AD_MANAGE = 1404;
}  // namespace StatusCode

namespace GameState {
// A set apart from StatusCode, although 200 and 400 occur in both. ZarnErrorDialog compares its
// state with these: 300 gives the maintenance view, 400 the end of service.
inline constexpr int GAME_ACTIVE = 200;
inline constexpr int GAME_MAINTENANCE = 300;
inline constexpr int GAME_DETH = 400;
}  // namespace GameState

enum class Platform { IOS = 1, ANDROID_OS = 2, ALL_DEVICE = 99 };

// Only the absence of a kind is named; the kinds themselves are rows of ZarnPointData, known by
// their int ID.
enum class Point { None = -1 };

enum class ClientUserState {
  USER_NORMAL = 0,
  USER_TEST = 1,
  USER_DATA_BROKEN = 2,
  USER_DEBUG_MODE = 3
};

enum class AdType { BANNER = 1, ICON = 2, INTERSTITIAL = 3, WALL = 4, VIDEO = 5, NATIVE = 6 };

}  // namespace Zarn

// The lists repeat the enumerators by hand, so a new one has to be added both above and here.
ENG_ENUM(Zarn::RequestType, None, GetGifts, ReceiveGifts, LoadPoints, AddPoints, UsePoints,
         AddClientUser, SendGameData, ReceiveGameData, ReceiveComplete, CheckInheritance,
         SendSecretGameData, CheckInheritanceNotAutoClose, LoadGameInfo)
ENG_ENUM(Zarn::Point, None)
ENG_ENUM(Zarn::ClientUserState, USER_NORMAL, USER_TEST, USER_DATA_BROKEN, USER_DEBUG_MODE)
ENG_ENUM(Zarn::AdType, BANNER, ICON, INTERSTITIAL, WALL, VIDEO, NATIVE)
