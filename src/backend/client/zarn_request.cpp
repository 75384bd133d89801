// The shared frame of every backend request: connecting notifications, a form post with a 20 s
// time-out and no retry, the answer's status, the callback or the failure path, release.
#include <optional>

#include "backend/client/zarn_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/url.h"
#include "engine/platform/http.h"

namespace {

// HTTP error statuses and failed transfers count as a transport failure.
bool IsTransportFailure(const eng::HttpResponse& r) {
  return r.status < 0 || r.status >= 400;
}

// The answer as the developer log gets it: the user's key and transfer password are credentials
// and never go there in the clear.
std::string LoggedBody(const std::string& body, const std::optional<eng::JsonValue>& json) {
  if (!json || !json->IsObject()) return body;
  eng::JsonValue shown = *json;
  for (const char* secret : {"user_key", "client_password"})
    if (shown.Has(secret)) shown.Set(secret, "***");
  return shown.Dump();
}

}  // namespace

void ZarnManager::StartRequest(ZarnRequest req) {
  eng::StartRoutine(this, RunRequest(std::move(req)));
}

eng::Routine ZarnManager::RunRequest(ZarnRequest req) {
  using Finish = ZarnRequest::Finish;
  using Transport = ZarnRequest::Transport;
  if (req.type) _requestType = static_cast<int>(*req.type);
  if (req.postStart) SetEventSystemEnabled(false);
  if (req.setsConnecting) _isConnecting = true;

  eng::HttpRequest request;
  request.method = eng::HttpRequest::Method::Post;
  request.url = req.url;
  request.form = req.form;
  request.timeoutSeconds = 20;
  auto transfer = eng::Engine::Current().platform().http->Send(std::move(request));
  // The wait holds a plain pointer: the frame keeps the transfer alive, and g++ 12 mishandles
  // temporaries with destructors inside a co_await.
  eng::HttpTransfer* pending = transfer.get();
  std::function<bool()> done = [pending] { return pending->Done(); };
  co_await eng::WaitUntil(done);
  const eng::HttpResponse& response = transfer->Response();

  _isConnecting = false;
  eng::LogInfo("Send:" + req.url);
  bool postAtEnd = req.finish != Finish::PointStyle;
  if (IsTransportFailure(response)) {
    eng::LogWarning("Zarn load failure " +
                    (response.error.empty() ? std::to_string(response.status) : response.error));
    if (req.transport == Transport::RunCallback) {
      req.callback();
      if (req.unanswered) req.unanswered(-1);
    } else {
      if (req.transport == Transport::ErrorDialog) _isPointLoad = false;
      FailedCallback(-1);
    }
    MessageCenter::Instance().PostNotification(this, "ErrorConnect");
    if (req.finish == Finish::PointStyle) SetEventSystemEnabled(true);
  } else if (response.status == 200) {
    ZarnOutcome outcome = ZarnOutcome::Failure(0);
    // Only an object whose status is a whole number is an answer; anything else fails with 0
    // and changes nothing.
    auto json = eng::JsonValue::Parse(response.body);
    if (isDebug && req.logBody) eng::LogInfo(LoggedBody(response.body, json));
    if (response.body.find(req.statusKey) != std::string::npos && json && json->IsObject() &&
        (*json)[req.statusKey].IsInteger()) {
      outcome = req.handle(*json, static_cast<int>((*json)[req.statusKey].ToInt()));
      // State 0 is what a request makes of an answer that lacks or mistypes an entry it needs.
      if (!outcome.success && !outcome.handled && outcome.state == 0) _isPointLoad = false;
    } else {
      eng::LogError("Zarn:json data:answer without a readable " + std::string(req.statusKey));
      _isPointLoad = false;
    }
    if (req.finish != Finish::OnceAtEnd) SetEventSystemEnabled(true);
    if (outcome.success || req.neverFails)
      req.callback();
    else if (!outcome.handled)
      FailedCallback(outcome.state);
  } else {
    eng::LogWarning("Zarn answer without a use: HTTP " + std::to_string(response.status));
    if (req.unanswered) req.unanswered(response.status);
  }
  if (req.released) req.released();
  if (postAtEnd) SetEventSystemEnabled(true);
}

std::string ZarnManager::Url(const std::string& templ, const std::vector<std::string>& args) const {
  std::string out;
  for (size_t i = 0; i < templ.size(); ++i) {
    if (templ[i] == '{') {
      size_t close = templ.find('}', i);
      if (close != std::string::npos) {
        size_t n = std::stoul(templ.substr(i + 1, close - i - 1));
        if (n < args.size()) out += eng::EscapeUrlComponent(args[n]);
        i = close;
        continue;
      }
    }
    out += templ[i];
  }
  return out;
}
