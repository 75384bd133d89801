// The backend configuration of the first scene: the server kind, the user-id issue mode, the
// point and item tables of each server kind and the content server. When its object wakes it
// sets the client up, before anything is downloaded. A table the scene leaves empty is the
// local server's (ZarnTables), so the game runs against it as shipped.
#pragma once

#include <string>
#include <vector>

#include "backend/client/zarn_manager.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

// One row of a point table, as a scene object's component.
class ZarnPointEntry : public eng::Component {
  ENG_COMPONENT(ZarnPointEntry, eng::Component)
 public:
  ZarnPointData Data() const { return {ID, PointKey, Name, FileName, Description, Max}; }
  int ID = 0;
  std::string PointKey, Name, FileName, Description;
  int Max = -1;
  ENG_FIELDS(ID, PointKey, Name, FileName, Description, Max)
};

// One row of an item table.
class ZarnItemEntry : public eng::Component {
  ENG_COMPONENT(ZarnItemEntry, eng::Component)
 public:
  ZarnItemData Data() const { return {ID, Name, FileName, Description}; }
  int ID = 0;
  std::string Name, FileName, Description;
  ENG_FIELDS(ID, Name, FileName, Description)
};

class ZarnConfig : public eng::Component {
  ENG_COMPONENT(ZarnConfig, eng::Component)

 public:
  void Awake() override;

  ZarnManager::ZarnConnectServer zarnConnectServer =
      ZarnManager::ZarnConnectServer::LocalhostServer;
  ZarnManager::ZarnUserIDIssue zarnUserIDIssue = ZarnManager::ZarnUserIDIssue::Yes;
  std::string CacheFileRemotePath = "/";
  std::string CacheFileConnectServer;
  std::vector<eng::Ref<ZarnPointEntry>> Points, TestServerPoints, LocalServerPoints;
  std::vector<eng::Ref<ZarnItemEntry>> Items, TestServerItems, LocalServerItems;
  std::string debugVersion;
  ENG_FIELDS(zarnConnectServer, zarnUserIDIssue, CacheFileRemotePath, CacheFileConnectServer,
             Points, TestServerPoints, LocalServerPoints, Items, TestServerItems, LocalServerItems,
             debugVersion)
};
