// The window keeps the portrait aspect it was opened with when the player resizes it.
#include "desktop/window.h"

#include <gtest/gtest.h>

#include "tests/engine/render/gpu.h"

namespace eng::test {
namespace {

TEST(GameWindow, AResizeKeepsTheAspect) {
  REQUIRE_GPU();  // the video driver is up
  std::string error;
  auto w = desk::Window::Open({"aspect", 100, 216, false}, &error);
  ASSERT_TRUE(w) << error;
  EXPECT_EQ(w->width(), 100);
  EXPECT_EQ(w->height(), 216);
  // The player drags the window wider and taller; the height decides, the width follows.
  w->KeepAspect(300, 432);
  EXPECT_EQ(w->width(), 200);
  EXPECT_EQ(w->height(), 432);
  EXPECT_FALSE(w->KeepAspect(200, 432)) << "nothing changed";
  w.reset();
  Gpu::Get().MakeCurrent();
}

}  // namespace
}  // namespace eng::test
