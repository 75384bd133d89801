/*
 * Draws the two cards of a round, judges the guess and finds the sprite for a card. SetCardNumbers
 * has to run before GetResult, which judges the stored pair and keeps the outcome for Result().
 */
#include "features/highlow/high_low_game.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "storage/assets/file_manager.h"

void HighLowGame::SetCardNumbers() {
  _iTargetCardNumber = eng::Random::Range(MIN_NUMBER, MAX_NUMBER + 1);
  _iPlayerCardNumber = eng::Random::Range(MIN_NUMBER, MAX_NUMBER + 1);
}

HighLowGame::GameResult HighLowGame::Judge(int target, int player, bool predictionIsHigh) {
  // Equality goes first, because the comparison below would turn equal cards into a win for a
  // "low" guess. With target 5 and player 9, "high" wins and "low" loses.
  if (player == target) return GameResult::Draw;
  return (player > target) == predictionIsHigh ? GameResult::Win : GameResult::Lose;
}

HighLowGame::GameResult HighLowGame::GetResult(bool predictionIsHigh) {
  gameResult = Judge(_iTargetCardNumber, _iPlayerCardNumber, predictionIsHigh);
  return gameResult;
}

std::string HighLowGame::CardSpriteName(int cardNumber, bool isPlayerCard) {
  if (cardNumber == -1) return "card_me";
  return (isPlayerCard ? "card_me_" : "card_nelko_") + std::to_string(cardNumber);
}

eng::SpritePtr HighLowGame::GetCardSprite(int cardNumber, bool isPlayerCard) {
  auto atlas = FileManager::Instance().GetSpriteAtlas(kAtlas);
  eng::SpritePtr sprite =
      atlas ? atlas->GetSprite(CardSpriteName(cardNumber, isPlayerCard)) : nullptr;
  eng::LogInfo(std::string("Sprite:") + (sprite ? "あり" : "なし"));
  return sprite;
}
