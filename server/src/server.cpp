// Wiring of the endpoints onto the HTTP server, and the server's start and stop.
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "api.h"
#include "default_world.h"
#include "velmora_server/server.h"

namespace velmora_server {
namespace {

constexpr size_t kFormMax = size_t{64} * 1024;
// A Base64 save of 4 MB, more than twice what a save grows to.
constexpr size_t kUploadMax = size_t{6} * 1024 * 1024;

// One POST endpoint: Api reads the body up to maxBody, applies the maintenance rule and then calls
// the handler.
struct Route {
  const char* path;
  Handler handler;
  bool changes;  // refused with 301 during maintenance
  size_t maxBody = kFormMax;
};

// Routes keeps references to these rows in its callbacks, which works because the table lives as
// long as the program.
const Route kRoutes[] = {
    {"/zarn/EndPoint/addClientUser", AddClientUser, true},
    {"/zarn/Point/get_point", GetPoint, false},
    {"/zarn/Point/get_game_info", GetGameInfo, false},
    {"/zarn/Point/add_point", AddPoint, true},
    {"/zarn/Point/use_point", UsePoint, true},
    {"/zarn/gift/get_gift", GetGift, false},
    {"/zarn/gift/receive_gift", ReceiveGift, true},
    {"/zarn/EndPoint/inheritanceUserDataSave", TransferSave, true, kUploadMax},
    {"/zarn/EndPoint/inheritance", TransferReceive, true},
    {"/zarn/EndPoint/inheritanceComplete", TransferComplete, true},
    {"/zarn/EndPoint/inheritanceCheckComplete", TransferCheck, false},
    {"/zarn/EndPoint/inheritanceDataSaveInPreparationSwitch", TransferSwitch, true},
};

// HTTP 200 goes out for protocol refusals too; the outcome the game reads is the "status" inside
// the body.
void Reply(httplib::Response& res, const Json& body) {
  res.status = 200;
  res.set_header("Cache-Control", "no-store");
  res.set_content(body.dump(), "application/json; charset=utf-8");
}

void Error(httplib::Response& res, int http, const std::string& message) {
  res.status = http;
  res.set_content(Json{{"error", message}}.dump(), "application/json; charset=utf-8");
}

void Log(const std::string& text) {
  std::fprintf(stderr, "velmora-server: %s\n", text.c_str());
}

// The query keys that the game's requests carry; a wrong package id is the protocol's 500.
void CheckQuery(const httplib::Request& req, const World& world) {
  // An absent parameter reads as an empty text and is compared like any other value. The throw
  // reaches Guarded, which sends the carried body.
  if (req.get_param_value("unique_id") != world.packageId) throw Refusal{Status(500)};
  const auto platform = ParseInt(req.get_param_value("platform_id"));
  if (!platform || (*platform != 1 && *platform != 2 && *platform != 99))
    throw BadRequest{400, "platform_id must be 1, 2 or 99"};
  if (req.get_param_value("version_no").empty()) throw BadRequest{400, "version_no is missing"};
}

}  // namespace

// Holds everything the server runs on. Start prepares the data and opens the backend before it
// listens; requests then arrive on httplib's threads and pass through Api, ByGameId or Content.
struct Server::Impl {
  explicit Impl(Options o) : options(std::move(o)), backend(options, WorldFile(options)) {}

  static std::filesystem::path WorldFile(const Options& o) {
    return o.worldFile.empty() ? o.dataDir / "world.toml" : o.worldFile;
  }

  // Runs body and turns what it throws into an answer. Refusal and BadRequest do not derive from
  // std::exception, so each needs its own catch. Locals of body, such as the transaction in Api,
  // are destroyed before a catch block runs.
  template <typename F>
  void Guarded(httplib::Response& res, F body) {
    try {
      body();
    } catch (const Refusal& r) {
      Reply(res, r.answer);
    } catch (const BadRequest& e) {
      Error(res, e.http, e.message);
    } catch (const std::exception& e) {
      Log(std::string("request failed: ") + e.what());
      Error(res, 500, "the server failed; nothing was changed");
    }
  }

  void Api(const Route& route, const httplib::Request& req, httplib::Response& res,
           const httplib::ContentReader& reader) {
    // Multipart bodies need httplib's other reader call, so they are turned away before anything
    // is read.
    if (req.is_multipart_form_data()) return Error(res, 400, "send the form url-encoded");
    std::string body;
    bool tooBig = false;
    // Returning true past the limit keeps draining the upload while body stops growing. With a
    // limit of 65,536, 60,000 bytes held and 8,000 arriving set tooBig, and every later piece is
    // dropped.
    const bool read = reader([&](const char* data, size_t length) {
      if (body.size() + length > route.maxBody) tooBig = true;
      if (!tooBig) body.append(data, length);
      return true;
    });
    // Past the server's own limit the reader fails and has already chosen 413.
    if (tooBig || res.status == 413) return Error(res, 413, "the form is too large");
    if (!read) return Error(res, 400, "the form could not be read");
    Guarded(res, [&] {
      // Decoding happens before the lock, so a long or broken form does not hold up other
      // requests.
      const Form form = ParseForm(body);
      // Held through the handler and the commit: a balance read by one request cannot be changed
      // by another before it is written back.
      std::lock_guard lock(backend.mutex());
      // The shared pointer keeps this world alive until the answer is built, and the whole request
      // sees the same one.
      const std::shared_ptr<const World> world = backend.world().Current();
      CheckQuery(req, *world);
      if (route.changes && world->state == 300)
        return Reply(
            res, Json{{"status", 301}, {"maintenance_common_remarks", world->maintenanceRemarks}});
      // The clock is read once, so the time and its text in Call agree.
      const TimePoint now = backend.Now();
      const Call call{*world, now, JapanText(now), form};
      // If the handler throws, Commit is skipped and the destructor rolls back what it wrote. A
      // refusal returned as a plain status, such as 405, still commits.
      Store::Transaction tx(backend.store());
      Json answer = route.handler(backend, call);
      // Comes before Reply, so a failed commit is not answered as a success.
      tx.Commit();
      Reply(res, answer);
    });
  }

  // The game-status and house-ad paths carry the game id instead of query keys.
  void ByGameId(const httplib::Request& req, httplib::Response& res,
                Json (*handler)(const World&, int64_t)) {
    Guarded(res, [&] {
      const auto world = backend.world().Current();
      // The route patterns admit one to nine digits, which always fit, so the 0 is just a
      // formality.
      Reply(res, handler(*world, ParseInt(req.matches[1].str()).value_or(0)));
    });
  }

  void Content(const httplib::Request& req, httplib::Response& res) {
    const auto file = ContentFile(options.contentDir, req.path);
    if (!file) return Error(res, 404, "no such file");
    // The provider below runs after this function has returned, so it shares ownership of the
    // stream; std::function also needs a capture that can be copied.
    auto in = std::make_shared<std::ifstream>(*file, std::ios::binary);
    std::error_code ec;
    const auto size = std::filesystem::file_size(*file, ec);
    if (!*in || ec) return Error(res, 404, "no such file");
    // httplib calls this until size bytes are sent: a file of 150,000 bytes goes out as 65,536,
    // 65,536 and 18,928. Seeking each time also serves range requests, and returning false breaks
    // off the transfer if the file ends early.
    res.set_content_provider(
        size, ContentType(*file), [in](size_t offset, size_t length, httplib::DataSink& sink) {
          char buf[64 * 1024];
          in->seekg(static_cast<std::streamoff>(offset));
          in->read(buf, static_cast<std::streamsize>(std::min(length, sizeof buf)));
          if (in->gcount() <= 0) return false;
          sink.write(buf, static_cast<size_t>(in->gcount()));
          return true;
        });
  }

  void Routes() {
    for (const Route& route : kRoutes) {
      http.Post(route.path, [this, &route](const httplib::Request& req, httplib::Response& res,
                                           const httplib::ContentReader& reader) {
        Api(route, req, res, reader);
      });
    }
    http.Post(R"(/zarn/Game/get_game_status/(\d{1,9})/)",
              [this](const auto& req, auto& res) { ByGameId(req, res, GameStatus); });
    http.Post(R"(/zarn/GameHouseAdGroups/get/(\d{1,9})/)",
              [this](const auto& req, auto& res) { ByGameId(req, res, HouseAdGroups); });
    http.Get("/api/times.php", [this](const auto&, auto& res) {
      Reply(res, Json{{"datetime", JapanText(backend.Now())}});
    });
    http.Get(R"(/zarn/infos/list/(\d{1,9}))", [this](const auto& req, auto& res) {
      Guarded(res, [&] {
        const auto world = backend.world().Current();
        if (ParseInt(req.matches[1].str()) != world->gameId) return Error(res, 404, "no such game");
        res.set_header("Cache-Control", "no-store");
        res.set_content(NoticePage(*world, JapanText(backend.Now())), "text/html; charset=utf-8");
      });
    });
    // Must stay last: httplib tries patterns in the order they were added, and this one matches
    // every GET path.
    http.Get("/(.*)", [this](const auto& req, auto& res) { Content(req, res); });
  }

  bool Start(std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec)
      return *error = "cannot create " + options.dataDir.string() + ": " + ec.message(), false;
    const std::filesystem::path worldFile = WorldFile(options);
    // The default world is written just for the default path and just when no file is there, so an
    // edited one survives restarts. A path given explicitly is not created here.
    if (options.worldFile.empty() && !std::filesystem::exists(worldFile)) {
      std::ofstream out(worldFile, std::ios::binary);
      out << kDefaultWorld;
      if (!out) return *error = "cannot write " + worldFile.string(), false;
    }
    // Comes before the socket is bound, so no request can meet an unopened database.
    if (!backend.Open(error)) return false;
    Routes();
    // Must exceed the largest maxBody, so that bodies slightly over kUploadMax still reach the
    // check in Api.
    http.set_payload_max_length(kUploadMax + 4096);
    // Binding on the calling thread makes the port known and a failure reportable before Start
    // returns; -1 marks a failed bind.
    port = options.port == 0 ? http.bind_to_any_port(options.host)
                             : (http.bind_to_port(options.host, options.port) ? options.port : -1);
    if (port <= 0) {
      *error = "cannot listen on " + options.host + ":" + std::to_string(options.port);
      return false;
    }
    // listen_after_bind blocks until http.stop, so ended becomes true at a normal stop as well as
    // at an early failure.
    thread = std::thread([this] {
      http.listen_after_bind();
      ended = true;
    });
    // Waiting for the loop to run lets a Stop straight after Start take effect; watching ended
    // keeps this from spinning forever.
    while (!http.is_running() && !ended)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    if (ended) {
      // Joins the finished thread, since destroying a joinable std::thread ends the process.
      Stop();
      *error = "the server stopped at once on " + options.host + ":" + std::to_string(port);
      return false;
    }
    return true;
  }

  void Stop() {
    // Covers a call before Start, after a failed one, or a second one, as when main stops the
    // server and the destructor follows.
    if (!thread.joinable()) return;
    http.stop();
    thread.join();
  }

  // Order matters: members are built from top to bottom, and backend is constructed from options.
  Options options;
  Backend backend;
  httplib::Server http;
  std::thread thread;
  std::atomic<bool> ended{false};
  int port = 0;
};

Server::Server(Options options) : _impl(std::make_unique<Impl>(std::move(options))) {}
Server::~Server() {
  Stop();
}
bool Server::Start(std::string* error) {
  std::string ignored;
  // Impl::Start writes its message without testing the pointer, so a null one is replaced by a
  // local text.
  return _impl->Start(error ? error : &ignored);
}
int Server::Port() const {
  return _impl->port;
}
std::string Server::BaseUrl() const {
  const std::string& host = _impl->options.host;
  const bool v6 = host.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(_impl->port);
}
void Server::Stop() {
  _impl->Stop();
}

}  // namespace velmora_server
