// HTTP as the game sees it: GET and form POST with a time-out and download progress, polled by the
// engine once a frame. The desktop host implements it with a real client; tests may fake it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct HttpRequest {
  enum class Method { Get, Post };
  Method method = Method::Get;
  std::string url;
  // Form fields of a POST, sent as application/x-www-form-urlencoded, in this order.
  std::vector<std::pair<std::string, std::string>> form;
  std::map<std::string, std::string> headers;
  double timeoutSeconds = 20;
};

struct HttpResponse {
  // -1 when the transfer itself failed (refused, timed out, certificate, network down).
  int status = -1;
  std::string body;
  std::string error;  // what went wrong in transport, for the log
  std::map<std::string, std::string> headers;
  bool ok() const { return status >= 200 && status < 300; }
};

// One transfer in flight. Done() turns true in a later frame, never inside Send().
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;
  virtual bool Done() const = 0;
  virtual const HttpResponse& Response() const = 0;
  // 0..1 of the body received, when the length is known; otherwise 0 until done.
  virtual float Progress() const = 0;
  virtual void Cancel() = 0;
};

class Http {
 public:
  virtual ~Http() = default;
  virtual std::shared_ptr<HttpTransfer> Send(HttpRequest request) = 0;
  // Advances transfers; called by the engine once per frame.
  virtual void Poll() = 0;
  virtual bool InFlight() const = 0;
  // Reachability; while it is down every new transfer fails.
  virtual bool Reachable() const = 0;
};

}  // namespace eng
