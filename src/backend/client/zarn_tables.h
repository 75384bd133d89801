// The rows of the point and item tables that ZarnConfig hands the client for its server kind,
// and the tables that fit the local server.
#pragma once

#include <string>
#include <vector>

struct ZarnPointData {
  int ID = 0;
  std::string PointKey;  // the backend's key of the kind
  std::string Name;
  std::string FileName;  // icon
  std::string Description;
  int Max = -1;  // -1: no maximum
};

struct ZarnItemData {
  int ID = 0;  // never 0 in a valid table
  std::string Name;
  std::string FileName;  // sprite in "SpriteAtlas/Item"
  std::string Description;
};

namespace ZarnTables {
// The local server's point kinds and item ids, in Zarn::Point and Zarn::Item order.
std::vector<ZarnPointData> LocalServerPoints();
std::vector<ZarnItemData> LocalServerItems();
}  // namespace ZarnTables
