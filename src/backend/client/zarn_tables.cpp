#include "backend/client/zarn_tables.h"

namespace ZarnTables {

std::vector<ZarnPointData> LocalServerPoints() {
  return {{.ID = 1,
           .PointKey = "velmora_point",
           .Name = "ベルモアポイント",
           .FileName = "icon_point",
           .Description = "サーバーで預かるポイント",
           .Max = -1}};
}

std::vector<ZarnItemData> LocalServerItems() {
  return {
      {1, "ダイヤ", "icon_dia", "フィーバーメガホンと交換できるキラキラの石"},
      {2, "EXPコーラ", "icon_exp_cola", "飲むとEXPがぐんと増える"},
      {3, "フィーバーメガホン", "icon_fever_megaphone", "しばらくの間フィーバーになる"},
      {4, "データリセット", "icon_data_reset", "データを最初からやり直せる"},
  };
}

}  // namespace ZarnTables
