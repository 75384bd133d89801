// Stand-ins for the parts of the main scene that a test of one folder does not build: the footer
// as its bare bar, and an empty title scene for the ways back to the title. And the clock on the
// tests' first day, as the title would leave it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/templates.h"
#include "storage/clock/date_time_server.h"

namespace vtest {

inline void ParseStandInFooter() {
  std::string error;
  ASSERT_TRUE(eng::Templates::Parse(
      "Prefabs/UI/Footer",
      "<Template><Object name=\"Footer\" anchorMin=\"0 0\" anchorMax=\"1 0\" pivot=\"0.5 0\" "
      "size=\"0 187\"><BaseUI/><CanvasGroup/><Image sprite=\"SpriteAtlas/Common:footer_bar\" "
      "type=\"Sliced\"/></Object></Template>",
      &error))
      << error;
}

inline void ParseStandInTitle() {
  std::string error;
  ASSERT_TRUE(eng::Templates::Parse("Scenes/ZarnTitleScene",
                                    "<Scene><Object name=\"Title\"/></Scene>", &error))
      << error;
}

inline void StartOnFirstDay() {
  DateTimeServer::ApplyZarnServerTime("2025-04-01 12:00:00");
  DateTimeServer::SetTodays();
}

}  // namespace vtest
