/*
 * Holds the texts and settings that need run-time objects such as maps and strings. Each function
 * builds its object on the first call and returns a reference to that one object, so other static
 * initialisers can call it too.
 */
#include "framework/common/constant.h"

// Only these five states have a title, so a lookup must allow for a state that is absent.
const std::map<ScreenState, std::string>& Constant::HeaderTitle() {
  static const std::map<ScreenState, std::string> k{
      {ScreenState::Collection, "アルバム"}, {ScreenState::Shop, "ショップ"},
      {ScreenState::Home, "ホーム"},         {ScreenState::Story, "ストーリー"},
      {ScreenState::MyPage, "マイページ"},
  };
  return k;
}

const std::array<std::string, 4>& Constant::ShareTextEnding() {
  static const std::array<std::string, 4> k{
      "【End1】恋愛結婚のススメ\n\n「ちゃんとご褒美くれるよな」",
      "【End2】かわいい主人の飼い方\n\n「俺の寝込みを襲いにきたんすかぁ？」",
      "【End3】両手にわんにゃん\n\n「俺を選んでくれるよな？」",
      "【End4】かわいい主人の愛し方\n\n「下々の民にご慈悲をください。\n"
      "\u3000俺だけを愛して、俺だけを褒めてくださいね」",
  };
  return k;
}

const std::array<std::string, 2>& Constant::MobileNotificationRegularList() {
  static const std::array<std::string, 2> k{"ボス！なあなあ、俺とも遊んでよ",
                                            "おかえり～！ご飯？お風呂？それとも俺！？"};
  return k;
}

const std::array<std::string, 3>& Constant::MobileNotificationExpTankList() {
  static const std::array<std::string, 3> k{"仕事が終わりました。さっさと受け取ってください",
                                            "教育が終わりましたよ。まったく骨が折れる…",
                                            "時間になりました。あとで部屋まできてください"};
  return k;
}

// The reference is not const: a value assigned through it at start-up is what later callers read.
std::string& Constant::DeveloperTwitterUrl() {
  static std::string url = "https://example.com/velmora/official";
  return url;
}

std::string& Constant::AdUnitID_RewardVideo_Android() {
  static std::string id = "example-rewarded-video";
  return id;
}
