// The backend's overlays, error dialogs and loading scene drawn offscreen as the player sees
// them, each written to a PNG in backend-shots/ of the pictures' folder (see shot_path.h) for a
// look.
#include <cstdlib>

#include "backend/backend_fixture.h"
#include "backend/dialogs/connecting_dialog.h"
#include "backend/scripted_http.h"
#include "desktop/window.h"
#include "desktop/window_images.h"
#include "tests/support/shot_path.h"

namespace {

class ScreensTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    desk::Window* window = Window();
    if (!window) GTEST_SKIP() << "no offscreen drawing here: " << error;
    graphics = &window->graphics();
  }
  // One window for the whole run: closing it unloads the GL driver, whose own small
  // allocations would then read as leaks.
  static desk::Window* Window() {
    static desk::Window* window = [] {
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
      return desk::Window::Open({"test", 563, 1218, false}, &error).release();
    }();
    return window;
  }
  static inline std::string error;
  // Draws the frame and writes it; returns how many pixels are not the clear colour.
  int Shot(const std::string& name) {
    engine->Draw(true);
    eng::Image image;
    EXPECT_TRUE(graphics->ReadPixels(image.width, image.height, image.rgba));
    EXPECT_TRUE(desk::SdlImageDecoder().WritePng(
        image, vtest::ShotPath("backend-shots/" + name + ".png").c_str()));
    int drawn = 0;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
      drawn += image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2] > 0;
    return drawn;
  }
  ScriptedHttp http;
};

TEST_F(ScreensTest, ConnectingDialogAndErrorDialogs) {
  Start(http, "http://127.0.0.1:1");
  prefs.values[ZarnManager::DATASAVE_NOW_KEY] = "1";
  MessageCenter::Instance().PostNotification(client, "ZarnConnectingStart");
  Frames(30);
  EXPECT_GT(Shot("connecting_dialog"), 0);
  MessageCenter::Instance().PostNotification(client, "ConnectingDialogDestroy");
  Frames(2);

  client->FailedCallback(-1);
  Frames(30);
  EXPECT_GT(Shot("error_connection"), 0);
  for (eng::Object* d : errorCanvas->children()) eng::Destroy(d);
  ZarnErrorDialogCreator::CreateDialog(300);
  Frames(30);
  Shot("error_maintenance");
  for (eng::Object* d : errorCanvas->children()) eng::Destroy(d);
  ZarnErrorDialogCreator::CreateDialog(400);
  Frames(30);
  Shot("error_service_end");
}

TEST_F(ScreensTest, LoadingScene) {
  Start(http, "http://127.0.0.1:1");
  eng::SceneManager::LoadScene("LoadingScene");
  Frames(3);
  ASSERT_EQ(eng::SceneManager::Active().name(), "LoadingScene");
  EXPECT_GT(Shot("loading_scene"), 0);
}

}  // namespace
