/*
 * Finds episode titles in a fixed table by linear search, either as the row that starts at a
 * branch or as a composed title that also covers the two branches after it.
 */
#include "story/progress/episode_titles.h"

#include <array>

namespace {

using B = StoryBranch;

// Lv07A_0 and Lv07B_0 have no percents because the member after each is a route with its own row.
constexpr std::array<EpisodeTitle, 19> kTitles = {{
    {B::Prologue, "", "プロローグ", false},
    {B::Lv01, "Lv.1", "ベルモーラ館へようこそ", false},
    {B::tutorial, "", "チュートリアル", false},
    {B::Lv02_0, "Lv.2", "ベルモーラ館の新入り", true},
    {B::Lv03_0, "Lv.3", "ジャージは戦闘服！", true},
    {B::Lv04_0, "Lv.4", "噂のエプロン男子", true},
    {B::Lv05_0, "Lv.5", "とりあえずカップルコーデ", true},
    {B::Lv06A_0, "Lv.6A", "犬にも衣装というけれど", true},
    {B::Lv06B_0, "Lv.6B", "白帯スタートです", true},
    {B::Lv07A_0, "Lv.7A", "プロポーズに気をつけて", false},
    {B::Lv07Aa_0, "Lv.7Aa", "断る", true},
    {B::Lv07Ab_0, "Lv.7Ab", "受け入れる", true},
    {B::Lv07B_0, "Lv.7B", "有能執事と私の事情", false},
    {B::Lv07Ba_0, "Lv.7Ba", "使う", true},
    {B::Lv07Bb_0, "Lv.7Bb", "使わない", true},
    {B::End1, "エンド1", "恋愛結婚のススメ", false},
    {B::End2, "エンド2", "かわいい主人の飼い方", false},
    {B::End3, "エンド3", "両手にわんにゃん", false},
    {B::End4, "エンド4", "かわいい主人の愛し方", false},
}};

}  // namespace

const EpisodeTitle* FindEpisodeTitle(StoryBranch branch) {
  for (const EpisodeTitle& row : kTitles) {
    if (row.first == branch) return &row;
  }
  return nullptr;
}

std::string FullEpisodeTitle(StoryBranch branch) {
  for (const EpisodeTitle& row : kTitles) {
    // The distance in enum order picks the suffix: Lv03_60 is 8 and Lv03_0 is 6, so step 2 gives "
    // 60%".
    const int step = ToInt(branch) - ToInt(row.first);
    if (step != 0 && !(row.hasPercents && (step == 1 || step == 2))) continue;
    // An empty level adds no leading space.
    std::string title = *row.level ? std::string(row.level) + " " + row.title : row.title;
    if (step == 1) title += " 30%";
    if (step == 2) title += " 60%";
    return title;
  }
  return "";
}
