// What the operator decides, read from the commented world file: the game record, notices,
// gifts, house ads, ad settings and users' states. A change to the file takes effect at the next
// request; a file that does not parse is logged with its line and the last good world stays.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velmora_server {

struct Notice {
  std::string title, date, body;
};

struct GiftLine {
  int itemId = 0;
  int count = 0;
  std::string itemName;
};

struct Gift {
  int id = 0;
  std::string name, start, end;
  std::vector<GiftLine> lines;
};

struct HouseAd {
  int group = 4;
  std::string iconName, iconModified, bannerName, bannerModified, title, description, link;
};

struct AdSetting {
  int networkId = 0;
  int frequency = 0;
};

struct World {
  int gameId = 1;
  std::string packageId;
  int state = 200;
  std::string name, termsOfService, privacyPolicy, maintenanceRemarks, maintenanceDatetime;
  int inheritancePeriodDays = 30;
  bool forceUpdate = false;
  std::string forceUpdateStart, forceUpdateVersion;
  std::map<std::string, std::string> textTemplates;
  std::vector<std::string> pointKinds;
  std::map<int, std::vector<AdSetting>> ads;
  std::map<std::string, int> userStates;
  std::vector<Notice> notices;
  std::vector<Gift> gifts;
  std::vector<HouseAd> houseAds;
};

// Parses a world text; on failure returns nullopt and sets *error to "line N: what".
std::optional<World> ParseWorld(const std::string& text, const std::string& sourceName,
                                std::string* error);

class WorldSource {
 public:
  explicit WorldSource(std::filesystem::path file);
  // Loads the file for the first time; a server cannot start without one good world.
  bool Load(std::string* error);
  // The world in force, reloaded first when the file changed since the last look.
  std::shared_ptr<const World> Current();

 private:
  struct Stamp {
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
  };
  std::optional<Stamp> Look() const;
  bool Read(std::string* error);

  std::filesystem::path _file;
  std::mutex _mutex;
  std::shared_ptr<const World> _world;
  std::optional<Stamp> _seen;
};

}  // namespace velmora_server
