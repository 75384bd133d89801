// An HTTP stand-in for storage tests: answers from a table of addresses, in the frame after the
// request, as the real client does.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/next_frame_http.h"

class FakeHttp : public vtest::NextFrameHttp {
 public:
  bool Reachable() const override { return up; }

  std::map<std::string, eng::HttpResponse> answers;
  std::vector<std::string> requests;
  bool up = true;

 protected:
  eng::HttpResponse Answer(eng::HttpRequest request) override {
    requests.push_back(request.url);
    if (auto it = answers.find(request.url); it != answers.end() && up) return it->second;
    return {.status = -1, .error = "refused"};
  }
};
