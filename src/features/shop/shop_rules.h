// The exchange's limits as a plain rule: how many units the confirmation starts with and whether
// plus and minus may move the count, from the diamonds held and one unit's price.
#pragma once

namespace shop_rules {

constexpr int kMaxExchange = 10;  // units in one exchange

struct ExchangeButtons {
  bool ok, plus, minus;
};

// One unit when the diamonds cover it, else none (and every button off).
constexpr int FirstCount(int diamonds, int price) {
  return price > 0 && diamonds >= price ? 1 : 0;
}

constexpr ExchangeButtons Buttons(int count, int diamonds, int price) {
  if (count <= 0) return {false, false, false};
  return {true, count < kMaxExchange && diamonds >= (count + 1) * price, count > 1};
}

}  // namespace shop_rules

// The shop's fixed numbers and texts.
struct ShopConstant {
  static constexpr int FeverMegaphoneExchangeDiaRequiredCount = 15;
  static constexpr int MaxFeverMegaphoneExchange = shop_rules::kMaxExchange;
  static constexpr int ItemEfficacyFeverMegaphone = 10;
  static constexpr int ItemGrantValueFeverMegaphoneShopMovieReward = 1;
  static constexpr const char* ShopConsumableHaveCountText = "所持数：{0}";
};
