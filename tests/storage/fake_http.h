// An HTTP stand-in for storage tests: answers from a table of addresses, in the frame after the
// request, as the real client does.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/http.h"

class FakeHttp : public eng::Http {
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
    requests.push_back(request.url);
    if (auto it = answers.find(request.url); it != answers.end() && up)
      t->response = it->second;
    else
      t->response = {.status = -1, .error = "refused"};
    pending.push_back(t);
    return t;
  }
  void Poll() override {
    for (auto& t : pending) t->done = true;
    pending.clear();
  }
  bool InFlight() const override { return !pending.empty(); }
  bool Reachable() const override { return up; }

  std::map<std::string, eng::HttpResponse> answers;
  std::vector<std::string> requests;
  std::vector<std::shared_ptr<Transfer>> pending;
  bool up = true;
};
