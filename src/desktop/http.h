// HTTP over libcurl's multi interface, advanced once a frame. Certificates are verified; plain
// http is accepted only for loopback hosts. While the network is marked down every transfer
// fails, as on a phone without reception.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/http.h"

namespace desk {

// True when a plain-http address may be used: its host is 127.x.x.x, ::1 or localhost.
bool LoopbackHttpUrl(const std::string& url);
// Why this address may not be fetched at all, or empty when it may.
std::string RefusedUrl(const std::string& url);

class CurlHttp final : public eng::Http {
 public:
  CurlHttp();
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  std::shared_ptr<eng::HttpTransfer> Send(eng::HttpRequest request) override;
  void Poll() override;
  bool InFlight() const override;
  bool Reachable() const override { return reachable_; }

  // Going down fails the transfers in flight as well.
  void SetReachable(bool up);
  // Blocks until some transfer makes progress or `ms` pass, then polls.
  void Wait(int ms);

  class Transfer;

 private:
  void Finish(Transfer& t, int status, std::string error);
  void* multi_;
  bool reachable_ = true;
  std::vector<std::shared_ptr<Transfer>> active_;
};

}  // namespace desk
