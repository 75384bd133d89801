/*
 * Checks how a command line becomes app::AppOptions and how two TOML files become one settings
 * tree. Parse builds an argv for app::ParseOptions and returns its result with the options. The
 * settings tests write their files to a temporary directory and pass app::LoadSettings the shipped
 * file first and the overlay second. In both halves a refusal comes back as a one-line message
 * naming what was wrong.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "app/options.h"
#include "app/settings.h"

namespace {

struct Parsed {
  app::ParseResult result;
  app::AppOptions options;
};

Parsed Parse(std::vector<std::string> args, bool driver = false) {
  // The first argument is the program's own name, as main would receive it. It has to go in before
  // the pointers are taken, since inserting moves the strings.
  args.insert(args.begin(), driver ? "velmora-drive" : "velmora");
  std::vector<char*> argv;
  argv.reserve(args.size());
  // These pointers lead into args, which is gone once Parse returns, so the options handed back
  // must not refer to them.
  for (auto& a : args) argv.push_back(a.data());
  Parsed p;
  p.result = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), driver, &p.options);
  return p;
}

TEST(Options, TheGamesOptions) {
  auto p = Parse({"--data-dir", "/tmp/v", "--backend", "https://api.example.com", "--content",
                  "http://127.0.0.1:8888", "--debug", "--screen", "600x1300"});
  ASSERT_TRUE(p.result.run) << p.result.message;
  EXPECT_EQ(p.options.dataDir, "/tmp/v");
  EXPECT_EQ(p.options.backend, "https://api.example.com");
  EXPECT_EQ(p.options.content, "http://127.0.0.1:8888");
  EXPECT_TRUE(p.options.debug);
  EXPECT_EQ(p.options.screenWidth, 600);
  EXPECT_EQ(p.options.screenHeight, 1300);
}

TEST(Options, DefaultsOfTheGameAndTheDriver) {
  // Set before parsing, because the default data directory is worked out from it. It stays set for
  // the rest of the process.
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  auto game = Parse({});
  ASSERT_TRUE(game.result.run);
  EXPECT_EQ(game.options.dataDir, "/tmp/xdg/velmora");
  EXPECT_EQ(game.options.screenWidth, 0);  // fitted to the desktop
  auto drive = Parse({"--seed", "7", "--now", "2025-04-01 09:00:00"}, true);
  ASSERT_TRUE(drive.result.run) << drive.result.message;
  EXPECT_EQ(drive.options.screenWidth, 563);
  EXPECT_EQ(drive.options.screenHeight, 1218);
  EXPECT_EQ(drive.options.seed, 7u);
  // The time given is read as nine hours ahead of UTC, so 09:00 becomes midnight.
  EXPECT_EQ(drive.options.now.value_or(0), 1743465600);  // 00:00 UTC
}

TEST(Options, ABadOptionGetsOneLineNamingItAndStatus2) {
  // One reason per row: an unknown option, a size with one number, one that is too small, one with
  // three numbers, plain http to a host that is not loopback, an unknown scheme and a missing
  // file.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--screen", "563"}, "--screen"},
      {{"--screen", "10x10"}, "--screen"},
      {{"--screen", "563x1218x2"}, "--screen"},
      {{"--backend", "http://example.com"}, "--backend"},
      {{"--content", "gopher://127.0.0.1"}, "--content"},
      {{"--settings", "/no/such/file.toml"}, "--settings"},
      {{"--seed", "7"}, "--seed"},  // the driver's, not the game's
  };
  for (auto& [args, named] : cases) {
    auto p = Parse(args);
    EXPECT_FALSE(p.result.run) << args[0];
    EXPECT_EQ(p.result.status, 2) << args[0];
    EXPECT_NE(p.result.message.find(named), std::string::npos) << p.result.message;
    // The message has no newline even at its end.
    EXPECT_EQ(p.result.message.find('\n'), std::string::npos) << p.result.message;
  }
  auto now = Parse({"--now", "2025/04/01"}, true);
  EXPECT_EQ(now.result.status, 2);
  EXPECT_NE(now.result.message.find("--now"), std::string::npos);
}

// Each test starts from a freshly written shipped.toml, which LoadSettings takes as the base.
class SettingsTest : public ::testing::Test {
 protected:
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velmora-settings-" + std::to_string(::getpid()));
  void SetUp() override {
    std::filesystem::create_directories(dir);
    Write("shipped.toml", R"(
server_kind = "production"
[hosts]
backend = "https://api.example.com"
content = "https://cdn.example.com"
[links]
store = "https://example.com/store"
[[items]]
id = 1
)");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when its path is returned. An existing file of that name is replaced, which lets a loop
    // reuse mine.toml.
    std::ofstream(dir / name) << text;
    return dir / name;
  }
};

TEST_F(SettingsTest, TheOverlayChangesOnlyWhatItNames) {
  auto r = app::LoadSettings(dir / "shipped.toml", Write("mine.toml",
                                                         "server_kind = \"develop\"\n[hosts]\n"
                                                         "backend = \"http://127.0.0.1:9000\"\n"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.settings["server_kind"].ToString(), "develop");
  EXPECT_EQ(r.settings["hosts"]["backend"].ToString(), "http://127.0.0.1:9000");
  // Tables are merged key by key: the overlay has a hosts table without content, and the shipped
  // value shows through.
  EXPECT_EQ(r.settings["hosts"]["content"].ToString(), "https://cdn.example.com");
  EXPECT_EQ(r.settings["items"][0]["id"].ToInt(), 1);
  EXPECT_EQ(r.settings.Keys(),
            (std::vector<std::string>{"server_kind", "hosts", "links", "items"}));
}

TEST_F(SettingsTest, ABadSettingIsNamed) {
  // An unknown key is named by its dotted path, a value of the wrong type by its key, and a syntax
  // error by file and line.
  const std::pair<const char*, const char*> cases[] = {
      {"[hosts]\nbackdoor = \"x\"\n", "hosts.backdoor"},
      {"server_kind = 3\n", "server_kind"},
      {"hosts = \"x\"\n", "hosts"},
      {"[links\nstore = 1\n", "mine.toml:1"},
  };
  for (auto& [text, named] : cases) {
    auto r = app::LoadSettings(dir / "shipped.toml", Write("mine.toml", text));
    EXPECT_FALSE(r.ok) << text;
    EXPECT_NE(r.error.find(named), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
  }
}

TEST_F(SettingsTest, WithoutShippedSettingsTheOverlayStandsAsItIs) {
  auto r = app::LoadSettings(dir / "none.toml", Write("mine.toml", "anything = true\n"));
  // With no shipped file there is nothing to check names against, so a key unknown elsewhere is
  // accepted. No overlay either is still no error.
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.settings["anything"].ToBool());
  EXPECT_TRUE(app::LoadSettings(dir / "none.toml", {}).ok);
}

}  // namespace
