// The rules of High & Low: the partner shows a card, the player guesses whether his own hidden
// card is higher or lower. Equal cards are a draw whatever the guess.
#pragma once

#include <string>

#include "engine/assets/sprite.h"

class HighLowGame {
 public:
  enum class GameResult { Win = 0, Lose = 1, Draw = 2 };
  static constexpr int MIN_NUMBER = 1;
  static constexpr int MAX_NUMBER = 13;
  static constexpr const char* kAtlas = "SpriteAtlas/HighLow";

  // Draws the partner's card and then, independently, the player's.
  void SetCardNumbers();
  void SetCardNumbers(int target, int player) {
    _iTargetCardNumber = target;
    _iPlayerCardNumber = player;
  }
  GameResult GetResult(bool predictionIsHigh);
  static GameResult Judge(int target, int player, bool predictionIsHigh);
  // The player's back for -1, else the face of that number on the player's or the partner's card.
  static std::string CardSpriteName(int cardNumber, bool isPlayerCard);
  static eng::SpritePtr GetCardSprite(int cardNumber, bool isPlayerCard);

  int TargetCardNumber() const { return _iTargetCardNumber; }
  int PlayerCardNumber() const { return _iPlayerCardNumber; }
  GameResult Result() const { return gameResult; }

 private:
  int _iTargetCardNumber = 1;
  int _iPlayerCardNumber = 1;
  GameResult gameResult = GameResult::Draw;
};
