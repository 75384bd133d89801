// An HTTP stand-in that answers each request from a script the test writes, in the frame after
// it was sent as the real client does, and keeps what was sent.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/http.h"

class ScriptedHttp : public eng::Http {
 public:
  struct Transfer : eng::HttpTransfer {
    eng::HttpResponse response;
    bool done = false;
    bool Done() const override { return done; }
    const eng::HttpResponse& Response() const override { return response; }
    float Progress() const override { return done ? 1.f : 0.f; }
    void Cancel() override { done = true; }
  };

  std::shared_ptr<eng::HttpTransfer> Send(eng::HttpRequest request) override {
    auto t = std::make_shared<Transfer>();
    t->response = answer ? answer(request) : eng::HttpResponse{.status = -1, .error = "refused"};
    sent.push_back(std::move(request));
    pending.push_back(t);
    return t;
  }
  void Poll() override {
    for (auto& t : pending) t->done = true;
    pending.clear();
  }
  bool InFlight() const override { return !pending.empty(); }
  bool Reachable() const override { return true; }

  static eng::HttpResponse Json(std::string body, int status = 200) {
    return {.status = status, .body = std::move(body)};
  }

  std::function<eng::HttpResponse(const eng::HttpRequest&)> answer;
  std::vector<eng::HttpRequest> sent;
  std::vector<std::shared_ptr<Transfer>> pending;
};
