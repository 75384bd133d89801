// The shared frame of every backend request: connecting notifications, a form post with a 20 s
// time-out and no retry, the answer's status, the callback or the failure path, release.
#include "backend/client/zarn_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/http.h"

namespace {

// HTTP error statuses and failed transfers count as a transport failure.
bool IsTransportFailure(const eng::HttpResponse& r) {
  return r.status < 0 || r.status >= 400;
}

}  // namespace

void ZarnManager::StartRequest(ZarnRequestSpec spec) {
  eng::StartRoutine(this, RunRequest(std::move(spec)));
}

eng::Routine ZarnManager::RunRequest(ZarnRequestSpec spec) {
  using Finish = ZarnRequestSpec::Finish;
  using Transport = ZarnRequestSpec::Transport;
  if (spec.type) _requestType = static_cast<int>(*spec.type);
  if (spec.postStart) SetEventSystemEnabled(false);
  if (spec.setsConnecting) _isConnecting = true;

  eng::HttpRequest request;
  request.method = eng::HttpRequest::Method::Post;
  request.url = spec.url;
  request.form = spec.form;
  request.timeoutSeconds = 20;
  auto transfer = eng::Engine::Current().platform().http->Send(std::move(request));
  // The wait holds a plain pointer: the frame keeps the transfer alive, and g++ 12 mishandles
  // temporaries with destructors inside a co_await.
  eng::HttpTransfer* pending = transfer.get();
  std::function<bool()> done = [pending] { return pending->Done(); };
  co_await eng::WaitUntil(done);
  const eng::HttpResponse& response = transfer->Response();

  _isConnecting = false;
  eng::LogInfo("Send:" + spec.url);
  bool postAtEnd = spec.finish != Finish::PointStyle;
  if (IsTransportFailure(response)) {
    eng::LogWarning("Zarn load failure " +
                    (response.error.empty() ? std::to_string(response.status) : response.error));
    if (spec.transport == Transport::RunCallback) {
      spec.callback();
    } else {
      if (spec.transport == Transport::ErrorDialog) _isPointLoad = false;
      FailedCallback(-1);
    }
    MessageCenter::Instance().PostNotification(this, "ErrorConnect");
    if (spec.finish == Finish::PointStyle) SetEventSystemEnabled(true);
  } else if (response.status == 200) {
    if (isDebug && spec.logBody) eng::LogInfo(response.body);
    ZarnOutcome outcome = ZarnOutcome::Failure(0);
    // Only an object whose status is a whole number is an answer; anything else fails with 0
    // and changes nothing.
    auto json = eng::JsonValue::Parse(response.body);
    if (response.body.find(spec.statusKey) != std::string::npos && json && json->IsObject() &&
        (*json)[spec.statusKey].IsInteger()) {
      outcome = spec.handle(*json, static_cast<int>((*json)[spec.statusKey].ToInt()));
      // State 0 is what a request makes of an answer that lacks or mistypes an entry it needs.
      if (!outcome.success && !outcome.handled && outcome.state == 0) _isPointLoad = false;
    } else {
      eng::LogError("Zarn:json data:answer without a readable " + std::string(spec.statusKey));
      _isPointLoad = false;
    }
    if (spec.finish != Finish::OnceAtEnd) SetEventSystemEnabled(true);
    if (outcome.success || spec.neverFails)
      spec.callback();
    else if (!outcome.handled)
      FailedCallback(outcome.state);
  }
  if (spec.released) spec.released();
  if (postAtEnd) SetEventSystemEnabled(true);
}

namespace {

std::string EscapeQueryValue(const std::string& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string ZarnManager::Url(const std::string& templ, const std::vector<std::string>& args) const {
  std::string out;
  for (size_t i = 0; i < templ.size(); ++i) {
    if (templ[i] == '{') {
      size_t close = templ.find('}', i);
      if (close != std::string::npos) {
        size_t n = std::stoul(templ.substr(i + 1, close - i - 1));
        if (n < args.size()) out += EscapeQueryValue(args[n]);
        i = close;
        continue;
      }
    }
    out += templ[i];
  }
  return out;
}
