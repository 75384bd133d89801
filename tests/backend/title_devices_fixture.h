// The local server on a free port and the client talking to it over real HTTP: from the test's
// own data directory (Start), or from any number of devices, each with its own data directory and
// preferences (Device).
#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <map>

#include "backend/backend_fixture.h"
#include "desktop/http.h"
#include "storage/cache/cache_file_manager.h"
#include "velmora_server/server.h"

namespace devices {
inline constexpr const char* kWorld = R"(
[game]
id = 1
package_id = "com.example.velmora"
state = 200
name = "Velmora"
inheritance_period = 30
maintenance_remarks = "点検中です"
maintenance_datetime = "2026-01-01 00:00:00"
terms_of_service = "規約"
privacy_policy = "方針"

[force_update]
flag = false
start = "2030-01-01 00:00:00"
version = "1.0.0"

[text_templates]
support_tap = "タップしてアイツに話しかけてみよう！"

[points]
kinds = ["velmora_point"]

[ads]
"2" = [{ ad_network_id = 1, frequency = 19 }, { ad_network_id = 1, frequency = 18 }]

[[notices]]
title = "夏のプレゼントをお届けしました"
date = "2026-05-20 12:00:00"
body = """
いつも遊んでくれてありがとう！ プレゼントボックスにダイヤを10個お届けしました。受け取り期限はありませんので、好きなときに受け取ってくださいね。"""
[[notices]]
title = "Velmora へようこそ！"
date = "2026-01-01 12:00:00"
body = """
はじめまして！ 毎日ちょっとずつ、アイツとの時間を楽しんでくださいね。"""
[[house_ads]]
group = 4
icon_img_name = "hoshizora_cafe_icon.png"
icon_img_modified = "2026-05-01 00:00:00"
banner_img_name = "hoshizora_cafe_banner.png"
banner_img_modified = "2026-05-01 00:00:00"
pr_title = "ほしぞらカフェ"
pr_description = "夜だけ開くカフェで、星の名前のパフェを作ろう"
ad_link = "https://example.com/apps/hoshizora?ref=velmora"
[[house_ads]]
group = 4
icon_img_name = "hanamori_garden_icon.png"
icon_img_modified = "2026-05-01 00:00:00"
banner_img_name = "hanamori_garden_banner.png"
banner_img_modified = "2026-05-01 00:00:00"
pr_title = "はなもりガーデン"
pr_description = "季節の花を育てて、小さな庭をつくるゲーム"
ad_link = "https://example.com/apps/hanamori?ref=velmora"
[[gifts]]
id = 1
name = "ようこそプレゼント"
start = "2026-01-01 00:00:00"
end = "2099-12-31 23:59:59"
contents = [{ item_id = 1, count = 50, item_name = "ダイヤ" }, { item_id = 3, count = 1, item_name = "フィーバーメガホン" }]

[[gifts]]
id = 2
name = "おわびプレゼント"
start = "2026-01-01 00:00:00"
end = "2099-12-31 23:59:59"
contents = [{ item_id = 2, count = 3, item_name = "EXPコーラ" }]

[[gifts]]
id = 3
name = "夏のプレゼント"
start = "2026-01-01 00:00:00"
end = "2099-12-31 23:59:59"
contents = [{ item_id = 1, count = 10, item_name = "ダイヤ" }]
)";
}  // namespace devices

class DevicesTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    serverDir = root.string() + "-server";
    std::filesystem::create_directories(serverDir / "content" / "house_ad_image");
    for (auto& e : std::filesystem::directory_iterator(
             std::filesystem::path(VELMORA_RESOURCES_DIR) / "ServerContent/house_ad_image"))
      std::filesystem::copy_file(e.path(),
                                 serverDir / "content" / "house_ad_image" / e.path().filename());
    std::ofstream(serverDir / "world.toml") << devices::kWorld;
    velmora_server::Options o;
    o.dataDir = serverDir;
    o.worldFile = serverDir / "world.toml";
    o.contentDir = serverDir / "content";
    o.port = 0;
    o.embedded = true;
    // 2026-06-01 10:00:00 in Japan.
    o.clock = [] { return std::chrono::system_clock::from_time_t(1780275600); };
    server = std::make_unique<velmora_server::Server>(o);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
  }
  void TearDown() override {
    BackendTest::TearDown();
    // Closing the client's connections first lets the server stop without waiting on them.
    http.reset();
    server->Stop();
    std::filesystem::remove_all(serverDir);
    for (auto& [name, device] : devices) std::filesystem::remove_all(device.root);
  }
  void Start(ZarnManager::ZarnUserIDIssue issue = ZarnManager::ZarnUserIDIssue::Yes) {
    BackendTest::Start(*http, server->BaseUrl(), issue);
  }
  // Switches to the device `name`, each with its own data directory and preferences.
  void Device(const std::string& name) {
    engine.reset();
    if (!current.empty()) devices[current].prefs = prefs.values;
    Saved& d = devices[name];
    if (d.root.empty()) {
      d.root = root.string() + "-" + name;
      std::filesystem::create_directories(d.root / "files");
      std::filesystem::create_directories(d.root / "cache");
    }
    current = name;
    prefs.values = d.prefs;
    const auto keep = root;
    root = d.root;
    BackendTest::Start(*http, server->BaseUrl());
    // The local server is the content server too.
    CacheFileManager::Instance().SetServer(server->BaseUrl(), "/");
    root = keep;
  }
  // Steps frames until `done` holds, waiting on the sockets between frames.
  void Until(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
      http->Wait(10);
      Frames(1);
    }
    ASSERT_TRUE(done());
    Frames(2);
  }
  // Steps `seconds` of frames, with a moment on the sockets before each.
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      http->Wait(1);
      Frames(1);
    }
  }
  // The item table as the first scene gives it, with the pictures of the item sheet.
  void SetItemSheet() {
    client->SetItemData({{1, "ダイヤ", "item_dia", ""},
                         {2, "EXPコーラ", "item_cola", ""},
                         {3, "フィーバーメガホン", "item_megaphone", ""},
                         {4, "データリセット", "item_datareset", ""}});
  }
  void Register() {
    bool called = false;
    client->AddClientUser(ZarnDelegate(client, [&called] { called = true; }), true);
    Until([&] { return called; });
  }
  struct Saved {
    std::filesystem::path root;
    std::map<std::string, std::string> prefs;
  };
  std::map<std::string, Saved> devices;
  std::string current;
  std::filesystem::path serverDir;
  std::unique_ptr<desk::CurlHttp> http = std::make_unique<desk::CurlHttp>();
  std::unique_ptr<velmora_server::Server> server;
};
