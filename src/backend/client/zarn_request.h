// One backend request as the shared frame runs it: where it goes, what it sends, how its answer
// is judged, and how it departs from the common steps (which connecting notifications it posts,
// what a transport failure does). A request is a value of this struct; the frame is
// ZarnManager::RunRequest.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/client/zarn_delegate.h"
#include "backend/client/zarn_types.h"
#include "engine/core/json.h"

// What a request makes of a 200 answer.
struct ZarnOutcome {
  bool success = false;
  int state = 0;         // the failure's state for FailedCallback
  bool handled = false;  // neither the callback nor FailedCallback: the request showed its own
  static ZarnOutcome Success() { return {true, 0, false}; }
  static ZarnOutcome Failure(int state) { return {false, state, false}; }
  static ZarnOutcome Handled() { return {false, 0, true}; }
};

// Runs when the frame opens no dialog for an answer that brought nothing: with the HTTP status
// when an answer is neither 200 nor a transport failure (a redirect, a bare 204), and with -1
// when a request that calls back on a transport failure had one. A caller that a player waits
// on says what to show instead.
using ZarnUnanswered = std::function<void(int httpStatus)>;

struct ZarnRequest {
  // What a transport failure (HTTP 400 and above, refused, time-out) does.
  enum class Transport {
    ErrorDialog,          // _isPointLoad false, FailedCallback(-1), ErrorConnect
    ErrorDialogKeepLoad,  // the same, _isPointLoad unchanged
    RunCallback,          // the callback, then ErrorConnect; no dialog, nothing stored
  };
  // When ZarnConnectingFinished is posted.
  enum class Finish {
    Twice,       // on 200 before the callback; and at the end in every case
    PointStyle,  // on 200 before the callback; after ErrorConnect on a transport failure
    OnceAtEnd,   // at the end only
  };

  std::optional<Zarn::RequestType> type;  // empty: the type of the request before stays
  bool postStart = true;                  // ZarnConnectingStart
  bool setsConnecting = true;
  std::string url;
  std::vector<std::pair<std::string, std::string>> form;
  const char* statusKey = "status";
  Transport transport = Transport::ErrorDialog;
  Finish finish = Finish::Twice;
  // The callback runs whatever the status; FailedCallback never does.
  bool neverFails = false;
  // The body may go to the log with isDebug (never for answers that carry a password).
  bool logBody = true;
  // Judges a 200 answer with its status (the JSON is an object); applies it only when whole.
  std::function<ZarnOutcome(const eng::JsonValue& answer, int status)> handle;
  // Runs once the answer was handled, before the last post.
  std::function<void()> released;
  ZarnDelegate callback;
  ZarnUnanswered unanswered;
};
