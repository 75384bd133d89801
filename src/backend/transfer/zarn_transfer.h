// The five backend requests of moving a save: upload (issue a transfer code), receive, confirm
// the move, the moved-away check's partner switch, and the silent re-upload after point gifts.
// They run through the backend client's shared request frame. No log line holds a transfer
// password or an answer body that carries one.
#pragma once

#include <string>

#include "backend/client/zarn_delegate.h"

namespace ZarnTransfer {

inline constexpr const char* DATA_BACK_UP_TYPE_INHERITANCE_CODE_ISSUANCE =
    "DataBackUpTypeInheritanceCodeIssuance";
inline constexpr const char* INHERITANCE_CREATED = "zarn_inh2creak12x";
inline constexpr const char* CLIENT_RECEIVE_USER = "client_receive_user";
inline constexpr const char* CLIENT_RECEIVE_PASSWORD = "client_receive_password";

// Uploads every save file; `backUpType` "" is the silent re-upload.
void SendSaveData(ZarnDelegate func, bool DebugeMode, const std::string& backUpType);
// Receives the save of the typed id and password and, when it is whole, puts it in place of
// this device's save (all or nothing).
void SendReceiveRequest(ZarnDelegate func, bool DebugeMode, const std::string& userid,
                        const std::string& password);
// Confirms a received move; the callback runs whatever the answer.
void SendCompleteRequest(ZarnDelegate func, bool DebugeMode, const std::string& userid,
                         const std::string& password);
void DataSaveInPreparationSwitchRequest(ZarnDelegate func, bool isPreparation);

// The typed id and password kept for the completion after a receive.
std::string ReceivedUserId();
std::string ReceivedPassword();

// Hands the silent re-upload to the backend client; run once at start.
void Install();

}  // namespace ZarnTransfer
