// What the house ads accept from the backend's answer.
#include <gtest/gtest.h>

#include "backend/housead/house_ad_rules.h"

// A name passes only if it can stand as one file inside a folder. Empty and dot names, either kind
// of slash and a newline fail, while spaces and Japanese letters pass.
TEST(HouseAdRules, OnlyPlainFileNamesBecomeCacheFiles) {
  const struct {
    const char* name;
    bool plain;
  } cases[] = {
      {"icon_velmora.png", true},
      {"バナー 1.jpg", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../files/x.json", false},
      {"/etc/passwd", false},
      {"a\\b.png", false},
      {"a\nb.png", false},
      {"sub/icon.png", false},
  };
  for (auto& c : cases) EXPECT_EQ(housead::IsPlainFileName(c.name), c.plain) << c.name;
}

// Both accepted links already hold a query, so the three keys are joined with "&". The scheme
// matches in either case, and the link's own text comes back unchanged.
TEST(HouseAdRules, ALinkOpensOnlyAsAWebAddressWithTheReferrerKeysAppended) {
  EXPECT_EQ(housead::AdUrl("https://example.com/app?id=5", 12, 2, 345),
            "https://example.com/app?id=5&referrer_game_id=12&platform_id=2&client_user_id=345");
  // Format marks in a link are text, not places for values.
  EXPECT_EQ(housead::AdUrl("HTTP://example.com/?q={0}%s", 1, 2, 3),
            "HTTP://example.com/?q={0}%s&referrer_game_id=1&platform_id=2&client_user_id=3");
  // Each of these breaks one rule: another scheme or none, no host after the slashes, or a blank
  // or line break inside the link.
  for (const char* bad : {"", "javascript:alert(1)", "file:///etc/passwd", "intent://x",
                          "ftp://example.com/", "https://", "https:///path", "//example.com/",
                          "https://example.com/a b", "https://example.com/\n"})
    EXPECT_FALSE(housead::AdUrl(bad, 1, 2, 3)) << bad;
}

// "shared.png" stands in two groups but is asked about and returned once. The name with a path and
// the numeric name 7 are dropped before the callback sees them, and the status number and the null
// group are passed over.
TEST(HouseAdRules, ImagesAreFetchedOnceWhenNewerAndNeverUnderAFolderName) {
  auto groups = eng::JsonValue::Parse(R"({"status": 230,
    "1": {"HouseAdInventory": [
      {"icon_img_name": "shared.png", "icon_img_modified": "2026-01-02 00:00:00",
       "banner_img_name": "old.png", "banner_img_modified": "2020-01-01 00:00:00"}]},
    "4": {"HouseAdInventory": [
      {"icon_img_name": "shared.png", "icon_img_modified": "2026-01-02 00:00:00",
       "banner_img_name": "../../files/save.json", "banner_img_modified": "2026-01-02 00:00:00"},
      {"icon_img_name": 7, "banner_img_name": "wall.png",
       "banner_img_modified": "2026-01-02 00:00:00"}]},
    "2": null})");
  ASSERT_TRUE(groups);
  std::vector<std::string> asked;
  auto names = housead::ImagesToDownload(*groups, [&](const std::string& n, const std::string& m) {
    asked.push_back(n);
    // Dates written year first compare correctly as plain text: "2026-01-02" sorts after "2025"
    // and is fetched, "2020-01-01" sorts before it and is not.
    return m > "2025";
  });
  EXPECT_EQ(names, (std::vector<std::string>{"shared.png", "wall.png"}));
  EXPECT_EQ(asked, (std::vector<std::string>{"shared.png", "old.png", "wall.png"}));
}
