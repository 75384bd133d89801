// An HTTP stand-in that answers each request from a script the test writes, in the frame after
// it was sent as the real client does, and keeps what was sent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/next_frame_http.h"

class ScriptedHttp : public vtest::NextFrameHttp {
 public:
  bool Reachable() const override { return true; }

  static eng::HttpResponse Json(std::string body, int status = 200) {
    return {.status = status, .body = std::move(body)};
  }

  std::function<eng::HttpResponse(const eng::HttpRequest&)> answer;
  std::vector<eng::HttpRequest> sent;

 protected:
  eng::HttpResponse Answer(eng::HttpRequest request) override {
    eng::HttpResponse r =
        answer ? answer(request) : eng::HttpResponse{.status = -1, .error = "refused"};
    sent.push_back(std::move(request));
    return r;
  }
};
