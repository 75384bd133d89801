// Every request of the driver on the host's check scene, through the fixture and as JSON lines.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "desktop/atomic_file.h"
#include "desktop/window_images.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "test_game.h"

namespace {

using json = nlohmann::json;

// What the test scene does when the player acts: counts taps, opens a link and vibrates on each,
// and remembers pauses and push messages.
class HostProbe : public eng::Component {
  ENG_COMPONENT(HostProbe, eng::Component)
 public:
  int taps = 0, pauses = 0, resumes = 0;
  int* quits = nullptr;  // outlives the probe, which goes with the scene
  std::vector<std::string> pushes;
  // Looks the button up without a null check, so the probe only works in a scene that has
  // Canvas/TapButton with a Button on it.
  void Start() override {
    auto* button =
        eng::SceneManager::Active().Find("Canvas/TapButton")->GetComponent<eng::ui::Button>();
    button->OnClick(this, [this] {
      ++taps;
      auto* services = eng::Engine::Current().platform().services;
      // The vibration comes before the link, and the tap test reads the journal in that order.
      services->Vibrate();
      services->OpenUrl("https://example.com/news");
    });
    eng::Engine::Current().platform().services->OnPushMessage(
        [this](const std::string& m) { pushes.push_back(m); });
  }
  // The handler captures this, so it has to be cleared before the probe goes; a later push would
  // otherwise call into a destroyed object.
  void OnDestroy() override { eng::Engine::Current().platform().services->OnPushMessage(nullptr); }
  // The conditional yields the counter itself, so the increment lands on pauses or on resumes.
  void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
  void OnApplicationQuit() override {
    if (quits) ++*quits;
  }
  ENG_NO_FIELDS
};

// Runs the HostCheck scene with a HostProbe on its canvas. Pixels are off by default, which is
// enough for layout, input and journal tests but makes a screenshot request fail.
class DriverTest : public ::testing::Test {
 protected:
  explicit DriverTest(bool pixels = false)
      : game({.scene = "HostCheck", .resources = HOST_CHECK_RESOURCES, .pixels = pixels}) {
    game.Step();  // the scene loads at the end of the first frame
    eng::Object* canvas = eng::SceneManager::Active().Find("Canvas");
    probe = canvas->AddComponent<HostProbe>();
    probe->quits = &quits;
    // A further frame lets the probe's Start run, so its click and push handlers are in place
    // before a test body begins.
    game.Step();
  }
  eng::Object* Object(const char* path) { return eng::SceneManager::Active().Find(path); }
  // Declared before game and therefore destroyed after it, so the probe's pointer stays valid if
  // the game quits while it is being torn down.
  int quits = 0;
  vtest::TestGame game;
  // Not owned here. The probe goes with its scene, so this pointer must not be used after a
  // restart or a quit.
  HostProbe* probe = nullptr;
};

TEST_F(DriverTest, StepRunsFramesOfASixtiethOnTheVirtualClock) {
  const double wall = game.engine().platform().clock->WallTime();
  // At sixty frames a second this is 90 frames. The clock is virtual, so it moves by 1.5 seconds
  // however long the frames take to run.
  game.Step(1.5);
  EXPECT_NEAR(game.engine().platform().clock->WallTime() - wall, 1.5, 1e-9);
  // The game's start: 2025-04-01 12:00:00 in Japan, plus the two frames of the set-up.
  EXPECT_NEAR(wall, 1743476400 + 2.0 / 60, 1e-6);
}

TEST_F(DriverTest, LookShowsTheActiveObjectsDepthFirst) {
  auto objects = game.Look();
  ASSERT_FALSE(objects.empty());
  EXPECT_EQ(game.driver().SceneName(), "HostCheck");
  EXPECT_EQ(objects[0].name, "Canvas");
  EXPECT_FALSE(objects[0].parent);
  // Maps each object's id to its place in the list. In depth-first order a parent comes before its
  // children, and at() throws if a parent's id is not in the list at all.
  std::map<int, int> position;
  for (size_t i = 0; i < objects.size(); ++i) position[objects[i].id] = static_cast<int>(i);
  for (auto& o : objects)
    if (o.parent) {
      EXPECT_LT(position.at(*o.parent), position.at(o.id)) << o.name;
    }
  // Find sees active objects only, unless all is set.
  EXPECT_FALSE(game.Find("Hidden"));
  auto hidden = game.Find("Hidden", /*all=*/true);
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->active);

  auto button = game.Find("TapButton");
  ASSERT_TRUE(button && button->rect && button->tap);
  // 600 x 160 units at half a pixel each, its centre 700 units above the screen's.
  EXPECT_NEAR(button->rect->x, 131.5f, 0.5f);
  // The screen is 563 x 1218 with y growing downwards, so its centre is 281.5, 609. The button's
  // centre lies 350 pixels higher, at 259, and half its height of 80 puts the top at 219. In the
  // same way 281.5 - 150 gives the left edge, 131.5.
  EXPECT_NEAR(button->rect->y, 609 - 350 - 40, 0.5f);
  EXPECT_NEAR(button->rect->width, 300, 0.5f);
  EXPECT_NEAR(button->rect->height, 80, 0.5f);
  const eng::Rect inside{button->rect->x, button->rect->y, 300, 80};
  EXPECT_TRUE(inside.Contains(*button->tap));
  EXPECT_EQ(button->components, (std::vector<std::string>{"Image", "Button"}));

  EXPECT_EQ(game.Find("Label")->text.value_or(""), "タップ");
  // The fallback -1 cannot equal the expected value, so a missing fill fails the comparison
  // instead of throwing. The alpha check below does the same.
  EXPECT_FLOAT_EQ(game.Find("Gauge")->fill.value_or(-1), 0.25f);
  EXPECT_FLOAT_EQ(game.Find("Shade")->alpha.value_or(-1), 0.5f);
  EXPECT_FALSE(game.Find("Shade")->tap);  // an image alone takes no tap
  // The dotted form finds the object that a field refers to, not one with that name: here it
  // answers with an object called Text, and Toggle.graphic with one called Check.
  auto text = game.Find("InputField.textComponent");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->name, "Text");
  EXPECT_EQ(game.Find("Toggle.graphic")->name, "Check");
}

TEST_F(DriverTest, TapReachesTheButtonAndItsCallsAreJournalled) {
  game.Tap("TapButton");
  EXPECT_EQ(probe->taps, 1);
  auto events = game.Journal();
  // Exactly one vibration and one link, so the tap clicked once.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["kind"].ToString(), "vibration");
  EXPECT_EQ(events[1]["url"].ToString(), "https://example.com/news");
  // A tap beside the button reaches nothing.
  game.Tap(5, 5);
  EXPECT_EQ(probe->taps, 1);
}

TEST_F(DriverTest, TypeReplacesTheTextOfTheFieldTappedLast) {
  std::string error;
  // No field has been tapped yet. Asking the driver directly gives the refusal as a return value
  // and an error text that can be checked.
  EXPECT_FALSE(game.driver().Type("ハル", &error));
  EXPECT_FALSE(error.empty());
  game.Tap("NameField").Type("ハル");
  EXPECT_EQ(Object("Canvas/NameField")->GetComponent<eng::ui::InputField>()->text(), "ハル");
  EXPECT_EQ(game.Find("InputField.textComponent")->text.value_or(""), "ハル");
  // Still the field tapped last after a tap elsewhere.
  game.Tap("TapButton").Type("ヨリン");
  // The new text stands alone, so typing replaces the old text rather than adding to it, and the
  // tap on the button did not change where it goes.
  EXPECT_EQ(Object("Canvas/NameField")->GetComponent<eng::ui::InputField>()->text(), "ヨリン");
}

TEST_F(DriverTest, DragMovesTheSliderAndTapFlipsTheToggle) {
  auto bar = game.Find("Volume");
  ASSERT_TRUE(bar && bar->rect);
  const float y = bar->rect->y + bar->rect->height / 2;
  // Starts 2 pixels inside the left edge and ends 20 pixels beyond the right one, so the slider
  // has to follow a pointer that has left its bar.
  game.Drag({bar->rect->x + 2, y}, {bar->rect->x + bar->rect->width + 20, y});
  EXPECT_EQ(Object("Canvas/Volume")->GetComponent<eng::ui::Slider>()->value(), 4);
  auto* toggle = Object("Canvas/Toggle")->GetComponent<eng::ui::Toggle>();
  // Compared with its earlier state, so the test holds whether the scene starts the toggle on or
  // off.
  const bool was = toggle->isOn();
  game.Tap("Toggle");
  EXPECT_NE(toggle->isOn(), was);
}

TEST_F(DriverTest, BackgroundPassesTimeWithoutFramesAndFlushesPreferences) {
  // Set before going to the background, because the file is read afterwards to see that the value
  // has reached the disk by then.
  game.engine().platform().preferences->Set("volume", "2");
  const long frames = eng::Time::frameCount();
  const double wall = game.engine().platform().clock->WallTime();
  game.Background(3600);
  // An hour passes on the clock while the frame count stands still; the game sees it as one pause
  // and one resume.
  EXPECT_EQ(eng::Time::frameCount(), frames);
  EXPECT_NEAR(game.engine().platform().clock->WallTime() - wall, 3600, 1e-6);
  EXPECT_EQ(probe->pauses, 1);
  EXPECT_EQ(probe->resumes, 1);
  std::string saved;
  ASSERT_TRUE(desk::ReadWholeFile(game.dataDir() / "preferences.json", &saved));
  EXPECT_EQ(json::parse(saved)["volume"], "2");
}

TEST_F(DriverTest, NotificationsFallDueInTheBackground) {
  auto* services = game.engine().platform().services;
  const double wall = game.engine().platform().clock->WallTime();
  // Due 600 seconds into an absence of 3600. The one entry must carry the scheduled time, not the
  // time of the return.
  services->ScheduleNotification({7, "daily", "ハル", "会いにきて", wall + 600});
  game.Background(3600);
  auto events = game.Journal("notification");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["title"].ToString(), "ハル");
  EXPECT_NEAR(events[0]["at"].ToDouble(), wall + 600, 1e-6);
}

// A server of the test's own on a loopback port.
class Backend {
 public:
  // Ready to answer once constructed: the route is set before listening starts, the port is known
  // before the thread runs, and the loop below waits until the server is up.
  Backend() {
    // One request per connection, so no idle connection kept open delays the stop and the join in
    // the destructor.
    server.set_keep_alive_max_count(1);
    server.Get("/zarn/ping", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"status":0})", "application/json");
    });
    // The system picks a free port, so tests running side by side do not collide.
    port = server.bind_to_any_port("127.0.0.1");
    // This call blocks until the server is stopped, hence the thread.
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Stopping makes the listening call return, and only then can the join finish. Destroying a
  // thread that has not been joined would end the whole program.
  ~Backend() {
    server.stop();
    thread.join();
  }
  std::string Url(const char* path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }
  httplib::Server server;
  std::thread thread;
  int port = 0;
};

TEST_F(DriverTest, AnAnswerArrivesInTheNextFrameAndNotWhileTheNetworkIsDown) {
  Backend backend;
  auto* http = game.engine().platform().http;
  auto t = http->Send({.url = backend.Url("/zarn/ping")});
  // A single step is enough for the answer to be there, although it comes from another thread over
  // a socket.
  game.Step();
  ASSERT_TRUE(t->Done());
  EXPECT_EQ(t->Response().body, R"({"status":0})");
  // The server keeps running, so the failure below comes from this switch alone. The request still
  // finishes, with status -1 and no wait for a connection.
  game.Network(false);
  auto down = http->Send({.url = backend.Url("/zarn/ping")});
  game.Step();
  ASSERT_TRUE(down->Done());
  EXPECT_EQ(down->Response().status, -1);
  EXPECT_FALSE(http->Reachable());
  game.Network(true);
}

TEST_F(DriverTest, PushReachesTheGamesHandler) {
  game.Push(R"({"url":"https://example.com/event"})");
  ASSERT_EQ(probe->pushes.size(), 1u);
  EXPECT_EQ(json::parse(probe->pushes[0])["url"], "https://example.com/event");
}

TEST_F(DriverTest, AComplaintFailsTheTestUnlessExpected) {
  eng::Complain("sprite Sprites/UI/none found nowhere");
  // An unexpected complaint turns into a test failure when the journal is read, and this macro
  // catches that failure and checks its text. The read also drains the complaint, so the one
  // expected below is the only one counted.
  EXPECT_NONFATAL_FAILURE(game.Journal(), "Sprites/UI/none");
  // A part of the text is enough, but it has to be announced before the journal is read.
  game.ExpectComplaint("Sprites/UI/gone");
  eng::Complain("sprite Sprites/UI/gone found nowhere");
  auto events = game.Journal("complaint");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0]["text"].ToString().find("gone"), std::string::npos);
}

TEST_F(DriverTest, TapOnSomethingThatCannotBeTappedFails) {
  // Two different refusals: Shade exists but takes no tap, while the second name matches nothing.
  EXPECT_NONFATAL_FAILURE(game.Tap("Shade"), "does not reach");
  EXPECT_NONFATAL_FAILURE(game.Tap("Nowhere._btn"), "nothing to tap");
}

TEST_F(DriverTest, RestartKeepsTheDataDirectory) {
  game.engine().platform().preferences->Set("name", "ハル");
  game.Restart().Step();
  // Fetched again through engine(), so that nothing held from before the restart is used.
  EXPECT_EQ(game.engine().platform().preferences->Get("name").value_or(""), "ハル");
}

// The JSON face: one answer per request, errors for malformed ones.
TEST_F(DriverTest, RequestsAsJsonLines) {
  // Handle takes one request line and returns one answer; parse throws if that answer is not JSON.
  auto ask = [&](const std::string& line) { return json::parse(game.driver().Handle(line)); };
  EXPECT_EQ(ask(R"({"do":"step","seconds":0.5})"), (json{{"ok", true}}));
  auto look = ask(R"({"do":"look"})");
  EXPECT_EQ(look["scene"], "HostCheck");
  const auto& first = look["objects"][0];
  EXPECT_EQ(first["name"], "Canvas");
  EXPECT_FALSE(first.contains("parent"));
  // With all set the inactive objects, such as Hidden, are listed too, so the count must be
  // larger.
  EXPECT_GT(ask(R"({"do":"look","all":true})")["objects"].size(), look["objects"].size());
  auto button = std::find_if(look["objects"].begin(), look["objects"].end(),
                             [](auto& o) { return o["name"] == "TapButton"; });
  ASSERT_NE(button, look["objects"].end());
  // The tap point is an array of x and y, and it goes back as the request's coordinates just as a
  // client would send it.
  const json tap = (*button)["tap"];
  EXPECT_EQ(ask(json{{"do", "tap"}, {"x", tap[0]}, {"y", tap[1]}}.dump())["ok"], true);
  EXPECT_EQ(probe->taps, 1);
  auto journal = ask(R"({"do":"journal"})");
  EXPECT_EQ(journal["events"].size(), 2u);
  // Reading the journal empties it, so asking again at once gives no events.
  EXPECT_EQ(ask(R"({"do":"journal"})")["events"].size(), 0u);
  EXPECT_EQ(ask(R"({"do":"drag","from":[10,10],"to":[20,20],"seconds":0.1})")["ok"], true);
  EXPECT_EQ(ask(R"({"do":"network","up":false})")["ok"], true);
  EXPECT_EQ(ask(R"({"do":"push","data":{"url":"https://example.com"}})")["ok"], true);
  EXPECT_EQ(probe->pushes.size(), 1u);
  EXPECT_EQ(ask(R"({"do":"background","seconds":60})")["ok"], true);
  EXPECT_EQ(probe->pauses, 1);
  EXPECT_EQ(ask(R"({"do":"screenshot","path":"x.png"})")["ok"], false);  // no pixels here

  // These range from lines that are no JSON object, through a missing or unknown command, to
  // values that are absent, of the wrong type or out of range. The type request with a text is
  // well formed: it is refused because no input field has been tapped in this test.
  const char* bad[] = {
      "",
      "not json",
      "[1,2]",
      R"({"seconds":1})",
      R"({"do":"fly"})",
      R"({"do":"step","seconds":-1})",
      R"({"do":"step","seconds":"1"})",
      R"({"do":"step","seconds":1e9})",
      R"({"do":"tap","x":1})",
      R"({"do":"drag","from":[1],"to":[2,2]})",
      R"({"do":"type"})",
      R"({"do":"type","text":"x"})",
      R"({"do":"network"})",
      R"({"do":"push","data":"x"})",
      R"({"do":"background"})",
      R"({"do":"look","all":1})",
      R"({"do":"screenshot"})",
  };
  // The same game takes them all, and it must still accept the quit that follows.
  for (const char* line : bad) {
    auto answer = ask(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer["error"].is_string() && !answer["error"].get<std::string>().empty()) << line;
  }
  EXPECT_EQ(ask(R"({"do":"quit"})")["ok"], true);
  EXPECT_EQ(quits, 1);  // as closing the window
  // After the quit even a valid request is refused.
  EXPECT_EQ(ask(R"({"do":"step"})")["ok"], false);
}

// TEST_F builds its fixture without arguments, so asking for pixels takes a class of its own.
class ScreenshotTest : public DriverTest {
 protected:
  ScreenshotTest() : DriverTest(/*pixels=*/true) {}
};

TEST_F(ScreenshotTest, DrawsTheFrameAndWritesAPng) {
  auto path = game.dataDir() / "shot.png";
  auto answer =
      json::parse(game.driver().Handle(json{{"do", "screenshot"}, {"path", path}}.dump()));
  ASSERT_EQ(answer["ok"], true) << answer.dump();
  EXPECT_GT(answer["draw_calls"].get<int>(), 0);
  EXPECT_GE(answer["draw_ms"].get<double>(), 0);
  std::string png;
  ASSERT_TRUE(desk::ReadWholeFile(path, &png));
  // A PNG starts with 8 signature bytes, then the header chunk's length and name at 4 bytes each.
  // Width follows at 16 and height at 20, so 24 bytes must be there before they are read.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // Puts a big-endian number together. The casts matter where char is signed: 1218 is stored as 00
  // 00 04 C2, and C2 would turn negative and set all the higher bits.
  auto be32 = [&](size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(be32(16), 563);
  EXPECT_EQ(be32(20), 1218);
}

}  // namespace

namespace {

// A picture on resources the test writes loads through the host's decoder; one that is not there
// is a complaint.
TEST(DriverPictures, PicturesLoadThroughTheHostAndAMissingOneIsAComplaint) {
  // The process id keeps runs at the same time out of each other's directory.
  const auto root =
      std::filesystem::temp_directory_path() / ("velmora-pictures-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Sprites/Test");
  std::filesystem::create_directories(root / "Scenes");
  // Four by two pixels with four bytes each, 32 bytes in all.
  eng::Image dot{4, 2, std::vector<uint8_t>(size_t{4} * 2 * 4, 200)};
  ASSERT_TRUE(desk::SdlImageDecoder().WritePng(dot, (root / "Sprites/Test/dot.png").c_str()));
  std::ofstream(root / "Scenes/Pictures.xml") << R"(<Scene>
  <Object name="Canvas" anchorMin="0 0" anchorMax="1 1">
    <Canvas/>
    <Object name="Dot" size="100 100"><Image sprite="Sprites/Test/dot"/></Object>
  </Object>
  <Object name="World" pos="100 200" scale="1000">
    <SpriteRenderer _sprite="Sprites/Test/dot"/>
  </Object>
</Scene>)";
  {
    // The game lives in a block of its own, so it is gone before its resources are deleted below.
    vtest::TestGame game({.scene = "Pictures", .resources = root});
    // Announced ahead of the failing load, or reading the journal would fail the test.
    game.ExpectComplaint("Sprites/Test/none");
    game.Step();
    auto dotSeen = game.Find("Dot");
    ASSERT_TRUE(dotSeen);
    EXPECT_NE(dotSeen->sprite.value_or("").find("dot"), std::string::npos);
    // In the world: 4 x 2 pixels at 100 a unit, scaled by 1000, half a screen pixel a unit.
    auto world = game.Find("World");
    ASSERT_TRUE(world && world->rect);
    // Four pixels are 0.04 units, 40 after scaling and 20 on screen; two pixels make 10. The
    // position 100, 200 moves the centre to 331.5, 509, and half the size less gives the corner
    // 321.5, 504.
    EXPECT_NEAR(world->rect->x, 281.5f + 50 - 10, 0.01f);
    EXPECT_NEAR(world->rect->y, 609 - 100 - 5, 0.01f);
    EXPECT_NEAR(world->rect->width, 20, 0.01f);
    EXPECT_NEAR(world->rect->height, 10, 0.01f);
    EXPECT_FALSE(world->tap);
    // A missing sprite gives an empty result and one complaint, not an exception.
    EXPECT_FALSE(eng::Assets::Current().LoadSprite("Sprites/Test/none"));
    EXPECT_EQ(game.Journal("complaint").size(), 1u);
  }
  std::filesystem::remove_all(root);
}

}  // namespace

namespace {

TEST(BareStage, IsAnEmptyCanvasWithNothingOfTheGame) {
  // Neither a scene nor resources are named, and what remains is one object whose only component
  // is the Canvas.
  vtest::TestGame game({.bare = true});
  game.Step();
  auto objects = game.Look();
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].components, std::vector<std::string>{"Canvas"});
}

}  // namespace
