/*
 * Runs HTTP requests on one libcurl multi handle and hands the results back through shared
 * Transfer objects. Send puts a transfer in active_ and returns at once; Poll drives the network,
 * and the libcurl callbacks fill in the response while it runs. Success, failure, cancelling and
 * shutdown all end in Finish, which frees the libcurl handle, marks the transfer done and takes it
 * out of active_. A request refused up front gets a pendingError instead of a handle and fails at
 * the next Poll, so callers see one kind of failure.
 */
#include "desktop/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace desk {
namespace {

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The host part of "scheme://[user@]host[:port]/..." in lower case; brackets of IPv6 removed.
std::string HostOf(const std::string& url) {
  auto start = url.find("://");
  if (start == std::string::npos) return {};
  start += 3;
  auto end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? end : end - start);
  if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  if (!authority.empty() && authority[0] == '[') {
    auto close = authority.find(']');
    // For "[::1]:8080" the bracket closes at index 4, so three characters from index 1 give "::1".
    // Cutting at the first ':' as below would leave nothing of such a host.
    return Lower(authority.substr(1, close == std::string::npos ? close : close - 1));
  }
  return Lower(authority.substr(0, authority.find(':')));
}

void CurlInitOnce() {
  // A function-local static is initialised once even if several threads arrive together, so
  // constructing another CurlHttp does not repeat the global setup.
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}

}  // namespace

bool LoopbackHttpUrl(const std::string& url) {
  if (Lower(url.substr(0, 7)) != "http://") return false;
  const std::string host = HostOf(url);
  if (host == "localhost" || host == "::1") return true;
  // 127.0.0.0/8, written as four numbers.
  int a, b, c, d;
  char tail;
  return std::sscanf(host.c_str(), "%d.%d.%d.%d%c", &a, &b, &c, &d, &tail) == 4 && a == 127 &&
         b >= 0 && b < 256 && c >= 0 && c < 256 && d >= 0 && d < 256;
}

std::string RefusedUrl(const std::string& url) {
  const std::string scheme = Lower(url.substr(0, url.find("://")));
  if (scheme == "https") return HostOf(url).empty() ? "no host in " + url : "";
  if (scheme == "http")
    return LoopbackHttpUrl(url) ? "" : "plain http is only accepted for loopback hosts: " + url;
  return "not an http or https address: " + url;
}

// The state of one request, shared by the caller and active_. libcurl holds raw pointers to this
// object and to its postBody and headers; the reference in active_ keeps them valid even if the
// caller drops its own.
class CurlHttp::Transfer final : public eng::HttpTransfer {
 public:
  bool Done() const override { return done; }
  const eng::HttpResponse& Response() const override { return response; }
  float Progress() const override { return done ? 1.f : progress; }
  void Cancel() override {
    // Finish sets done and clears owner, so cancelling twice, or after the CurlHttp is gone, does
    // nothing.
    if (!done && owner) owner->Finish(*this, -1, "cancelled");
  }

  CurlHttp* owner = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string postBody;
  eng::HttpResponse response;
  std::string pendingError;  // fails at the next poll, never inside Send
  float progress = 0;
  bool done = false;

  static size_t OnBody(char* data, size_t size, size_t n, void* self) {
    static_cast<Transfer*>(self)->response.body.append(data, size * n);
    // Returning any other count would make libcurl abort the transfer.
    return size * n;
  }
  static size_t OnHeader(char* data, size_t size, size_t n, void* self) {
    std::string line(data, size * n);
    auto colon = line.find(':');
    // The status line and the blank line that ends the headers have no colon and are skipped.
    // "Content-Type: text/html\r\n" is stored as "content-type" with "text/html"; a repeated name
    // keeps its last value.
    if (colon != std::string::npos) {
      auto value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(" \t"));
      value.erase(value.find_last_not_of(" \t\r\n") + 1);
      static_cast<Transfer*>(self)->response.headers[Lower(line.substr(0, colon))] = value;
    }
    return size * n;
  }
  static int OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    // The total is 0 while the length is unknown; progress then keeps its last value and nothing
    // is divided by zero.
    if (total > 0) static_cast<Transfer*>(self)->progress = static_cast<float>(now) / total;
    return 0;
  }
};

CurlHttp::CurlHttp() {
  CurlInitOnce();
  multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  // Iterates over a copy because Finish erases from active_. The easy handles must be gone before
  // the multi handle is cleaned up.
  for (auto& t : std::vector(active_)) Finish(*t, -1, "shut down");
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<eng::HttpTransfer> CurlHttp::Send(eng::HttpRequest request) {
  auto t = std::make_shared<Transfer>();
  t->owner = this;
  // Added before the checks below, so that a refused transfer is also found by Poll and counts as
  // in flight until then.
  active_.push_back(t);
  if (!reachable_) {
    t->pendingError = "the network is down";
    return t;
  }
  if (auto why = RefusedUrl(request.url); !why.empty()) {
    t->pendingError = why;
    return t;
  }
  CURL* e = t->easy = curl_easy_init();
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect may only lead to https, so that it cannot step around the loopback rule.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  // libcurl reads a timeout of 0 as no limit, so zero or negative seconds become 1 ms. A request
  // of 30 s gets 30000 ms in all, of which connecting may take 10000.
  const long timeoutMs = static_cast<long>(std::max(0.001, request.timeoutSeconds) * 1000);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  for (auto& [k, v] : request.headers)
    t->headers = curl_slist_append(t->headers, std::string(k).append(": ").append(v).c_str());
  if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  if (request.method == eng::HttpRequest::Method::Post) {
    for (auto& [k, v] : request.form) {
      // The pairs q = "a b" and n = "1" become "q=a%20b&n=1".
      if (!t->postBody.empty()) t->postBody += '&';
      char* ek = curl_easy_escape(e, k.data(), static_cast<int>(k.size()));
      char* ev = curl_easy_escape(e, v.data(), static_cast<int>(v.size()));
      t->postBody += std::string(ek) + "=" + ev;
      curl_free(ek);
      curl_free(ev);
    }
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying the text, so postBody must not change until
    // Finish.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
  }
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  return t;
}

// The handle leaves the multi handle before it is cleaned up, and the header list is freed after
// the handle that used it. A negative status means failure and drops any partial body. Erasing
// comes last because it may release the last reference to t; nothing may touch t after that.
void CurlHttp::Finish(Transfer& t, int status, std::string error) {
  if (t.easy) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }
  curl_slist_free_all(t.headers);
  t.headers = nullptr;
  t.response.status = status;
  t.response.error = std::move(error);
  if (status < 0) t.response.body.clear();
  t.done = true;
  t.owner = nullptr;
  std::erase_if(active_, [&](auto& p) { return p.get() == &t; });
}

void CurlHttp::Poll() {
  for (auto& t : std::vector(active_))
    if (!t->pendingError.empty()) {
      eng::LogWarning("http: " + t->pendingError);
      Finish(*t, -1, t->pendingError);
    }
  auto* m = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(m, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (!t) continue;
    // CURLE_OK means that a response arrived, whatever its status: a 404 finishes with status 404,
    // its body and no error text.
    if (msg->data.result == CURLE_OK) {
      long code = 0;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &code);
      Finish(*t, static_cast<int>(code), {});
    } else {
      // Whatever is needed from msg is read before Finish, since removing the handle invalidates
      // the message.
      std::string why = curl_easy_strerror(msg->data.result);
      eng::LogWarning("http: " + why);
      Finish(*t, -1, why);
    }
  }
}

bool CurlHttp::InFlight() const {
  return !active_.empty();
}

void CurlHttp::SetReachable(bool up) {
  reachable_ = up;
  // Transfers are marked here and fail at the next Poll. Coming back up does not revive those
  // already marked, and an earlier error is kept.
  if (!up)
    for (auto& t : active_)
      if (t->pendingError.empty()) t->pendingError = "the network is down";
}

void CurlHttp::Wait(int ms) {
  bool pending =
      std::any_of(active_.begin(), active_.end(), [](auto& t) { return !t->pendingError.empty(); });
  // A marked transfer may have no network activity to wake the wait, so its failure is delivered
  // without waiting.
  if (!pending) curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, ms, nullptr);
  Poll();
}

}  // namespace desk
