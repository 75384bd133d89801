// The house ads from the local server: the groups arrive after the first answer, the images that
// are newer on the server are fetched into the cache once, and the wall shows a block per ad whose
// pictures are there, rebuilt at every show.
#include <filesystem>
#include <fstream>

#include "backend/housead/house_ad.h"
#include "backend/housead/house_ad_store.h"
#include "backend/title_flow_components.h"
#include "engine/scene/templates.h"
#include "storage/cache/cache_file_manager.h"
#include "tests/backend/title_devices_fixture.h"

class HouseAdScreenTest : public DevicesTest {
 protected:
  // Fetches the four pictures; `broken` is served as no picture at all and must not be kept.
  void Load(const std::string& broken = "") {
    if (!broken.empty())
      std::ofstream(serverDir / "content/house_ad_image" / broken, std::ios::trunc)
          << "<html>503</html>";
    Device("phone");
    RegisterTitleFlowComponents(engine->registry());
    Register();
    HouseAdStore::LoadHouseAdGroupData({});
    const auto cache = std::filesystem::path(CacheFileManager::GetCacheFilePath());
    Until([&] {
      return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
               return l.find("house_ad_image/") != std::string::npos &&
                      l.find("ダウンロード完了") != std::string::npos;
             }) == 4;
    });
    Frames(1);
    for (const char* f : {"hanamori_garden_banner.png", "hanamori_garden_icon.png",
                          "hoshizora_cafe_banner.png", "hoshizora_cafe_icon.png"})
      EXPECT_EQ(std::filesystem::exists(cache / f), f != broken) << f;
  }
  int Blocks(eng::Object* screen) {
    int n = 0;
    for (eng::Object* c : screen->FindDeep("_content")->children()) n += !c->destroyed();
    return n;
  }
};

TEST_F(HouseAdScreenTest, TheWallShowsEachAdWhosePicturesAreCached) {
  Load();
  auto* screen = eng::Templates::Instantiate<HouseAd>("Prefabs/Screen/HouseAd", dialogCanvas);
  ASSERT_TRUE(screen);
  screen->Show();
  Frames(2);
  EXPECT_EQ(Blocks(&screen->object()), 2);
  EXPECT_EQ(screen->object().FindDeep("_txtTitle")->GetComponent<eng::ui::Text>()->text(),
            "ほしぞらカフェ");
  screen->Hide();
  Frames(2);
  EXPECT_EQ(Blocks(&screen->object()), 0);
  screen->Show();
  Frames(2);
  EXPECT_EQ(Blocks(&screen->object()), 2) << "a second show builds the blocks afresh";

  // The next answer finds the cached pictures as new as the server's and fetches none again.
  const size_t requestsBefore = lines.size();
  HouseAdStore::LoadHouseAdGroupData({});
  Frames(30);
  for (size_t i = requestsBefore; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].find("house_ad_image/"), std::string::npos) << lines[i];
}

TEST_F(HouseAdScreenTest, APictureThatDoesNotDecodeIsNotKeptAndItsAdIsLeftOut) {
  Load("hoshizora_cafe_icon.png");
  auto* screen = eng::Templates::Instantiate<HouseAd>("Prefabs/Screen/HouseAd", dialogCanvas);
  ASSERT_TRUE(screen);
  screen->Show();
  Frames(2);
  EXPECT_EQ(Blocks(&screen->object()), 1);
}
