// The endpoints' handlers. Each answers the JSON body of HTTP 200, or throws Refusal or
// BadRequest; the caller holds the lock and the transaction.
#pragma once

#include "backend.h"

namespace velmora_server {

using Handler = Json (*)(Backend&, const Call&);

Json AddClientUser(Backend& b, const Call& call);
Json GetPoint(Backend& b, const Call& call);
Json GetGameInfo(Backend& b, const Call& call);
Json AddPoint(Backend& b, const Call& call);
Json UsePoint(Backend& b, const Call& call);
Json GetGift(Backend& b, const Call& call);
Json ReceiveGift(Backend& b, const Call& call);
Json TransferSave(Backend& b, const Call& call);
Json TransferReceive(Backend& b, const Call& call);
Json TransferComplete(Backend& b, const Call& call);
Json TransferCheck(Backend& b, const Call& call);
Json TransferSwitch(Backend& b, const Call& call);

// These carry the game id in their path instead of the query keys.
Json GameStatus(const World& world, int64_t gameId);
Json HouseAdGroups(const World& world, int64_t gameId);

}  // namespace velmora_server

namespace velmora_server {

// The notice page, newest first, every text HTML-escaped.
std::string NoticePage(const World& world, const std::string& nowText);
std::string HtmlEscape(const std::string& text);
// The file under root that a request path names, when it is a plain file inside root.
std::optional<std::filesystem::path> ContentFile(const std::filesystem::path& root,
                                                 const std::string& requestPath);
const char* ContentType(const std::filesystem::path& file);

}  // namespace velmora_server
