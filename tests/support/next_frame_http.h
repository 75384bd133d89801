// The base of the tests' HTTP stand-ins: each request is answered at the next poll, in the frame
// after it was sent, as the real client does. A stand-in says only what the answer is.
#pragma once

#include <memory>
#include <vector>

#include "engine/platform/http.h"

namespace vtest {

class NextFrameHttp : public eng::Http {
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
    t->response = Answer(std::move(request));
    pending.push_back(t);
    return t;
  }
  void Poll() override {
    for (auto& t : pending) t->done = true;
    pending.clear();
  }
  bool InFlight() const override { return !pending.empty(); }

  std::vector<std::shared_ptr<Transfer>> pending;

 protected:
  virtual eng::HttpResponse Answer(eng::HttpRequest request) = 0;
};

}  // namespace vtest
