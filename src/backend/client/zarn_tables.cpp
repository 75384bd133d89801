/*
 * Builds new rows on each call, so a caller may change its vector freely; the item rows are
 * positional in ZarnItemData's field order, with IDs 1 to 4.
 */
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
      {1, "ダイヤ", "item_dia", "フィーバーメガホンと交換できるキラキラの石"},
      {2, "EXPコーラ", "item_cola", "飲むとEXPがぐんと増える"},
      {3, "フィーバーメガホン", "item_megaphone", "しばらくの間フィーバーになる"},
      {4, "データリセット", "item_datareset", "データを最初からやり直せる"},
  };
}

}  // namespace ZarnTables
