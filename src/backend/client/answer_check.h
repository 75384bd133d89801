// Checks of the answer entries that requests take. A request checks the whole answer first and
// applies it only when every entry it needs is there with its type, so that a broken answer
// changes nothing. Optional entries may be absent or null.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace ZarnAnswer {

// Absent or null.
bool IsMissing(const eng::JsonValue& v);
bool IsOptionalObject(const eng::JsonValue& v);
bool IsOptionalText(const eng::JsonValue& v);
bool IsOptionalInteger(const eng::JsonValue& v);
// A Japan-time "yyyy-MM-dd HH:mm:ss" that the clock can take.
bool IsDateTimeText(const eng::JsonValue& v);
// Point balances: an object of kinds, each an object whose "free" is a whole number.
bool IsPoints(const eng::JsonValue& v);
// A game record: an object with a whole-number "state" and, when given, a text_template that is
// JSON object text (or empty).
bool IsGame(const eng::JsonValue& v);
// A gift list: an array of objects with a whole-number "id" and a "GiftContent" array of
// objects whose point_id, gift_item_id and count are whole numbers (or absent).
bool IsGifts(const eng::JsonValue& v);
// The ad settings text: a JSON object of ad types, each an array of entries whose
// ad_network_id and frequency are whole numbers or numeric texts. Empty when it is not.
std::optional<eng::JsonValue> ParseAdManages(const eng::JsonValue& v);
// Forced-update info: null, or an object whose force_update_flg is a boolean and whose
// force_update_start (when given) is a date-time text.
bool IsForceUpdateInfo(const eng::JsonValue& v);
// A whole number, or a text that is one.
std::optional<int> IntegerOf(const eng::JsonValue& v);

}  // namespace ZarnAnswer
