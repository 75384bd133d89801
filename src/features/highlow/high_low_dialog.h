// High & Low, played in a dialog with ネルコ: he shows a card, the player guesses whether his own
// hidden card is higher or lower. A win or a draw pays 50 EXP and a video doubles it; a loss pays
// 5. EXP owed by a video is kept in the player record until it has been paid.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/highlow/high_low_game.h"
#include "home/minichara/mini_character.h"

class HighLowDialog : public eng::Component {
  ENG_COMPONENT(HighLowDialog, eng::Component)

 public:
  enum class HighLowState { None = -1, PlayCheck = 0, GamePlay = 1, Result = 2, MovieResult = 3 };
  static constexpr const char* kTemplate = "Prefabs/HighLow/HighAndLowDialog";
  static constexpr float MINICHARA_DEFAULT_Y_POS = -80;
  static constexpr float MINICHARA_GAME_Y_POS = 190;
  // EXP for a win, a loss and a draw; a finished video doubles a win or a draw.
  static constexpr int HighLow_Result_Point_Win = 50, HighLow_Result_Point_Lose = 5,
                       HighLow_Result_Point_Draw = 50, kMovieExp = 100;

  // The engine's Create() makes a bare component; this opens the dialog from its template.
  static HighLowDialog* Open();

  void Awake() override;
  void SetHighLowState(HighLowState state, bool isFade);
  void OnClose();

  HighLowState State() const { return _highLowState; }
  HighLowGame& Game() { return _highLowGame; }
  MiniCharacter* Character() const { return _miniCharacter.get(); }

 private:
  void ShowPlayCheck();
  void ShowGamePlay();
  void ShowResult(float t);
  void OnGuess(bool isHigh);
  eng::TweenHandle SetHighLowButtonAnimation(eng::ui::Button& btnSelected,
                                             eng::ui::Button& btnDisable);
  eng::TweenHandle OnJudgeButton(bool isHigh);
  void OnShowMovie();
  void MiniCharacterFade(float alpha, float duration);
  void PrepareMiniCharacter();
  void MiniCharacterAct(const char* face, const char* motion);
  static int Award(HighLowGame::GameResult result);
  static void ApplyAward(int award);

  eng::Ref<eng::ui::CanvasGroup> _canvasGroupDialog;
  eng::Ref<eng::ui::CanvasGroup> _canvasGroupHighLow;
  eng::Ref<eng::ui::CanvasGroup> _canvasGroupResult;
  eng::Ref<eng::ui::Text> _txtTitle;
  eng::Ref<eng::ui::Text> _txtMessage;
  eng::Ref<eng::ui::Text> _txtFukidashi;
  eng::Ref<eng::ui::Text> _txtResult;
  eng::Ref<eng::Object> _rectResultBand;
  eng::Ref<eng::ui::Image> _imgCardLeft;
  eng::Ref<eng::ui::Image> _imgCardRight;
  eng::Ref<eng::ui::Image> _imgMelodyIcon;
  eng::Ref<eng::ui::Button> _btnGameStart;
  eng::Ref<eng::ui::Button> _btnShowMovie;
  eng::Ref<eng::ui::Button> _btnHigh;
  eng::Ref<eng::ui::Button> _btnLow;
  eng::Ref<eng::ui::Button> _btnClose;
  eng::OptRef<MiniCharacter> _miniCharacter;
  ENG_FIELDS(_canvasGroupDialog, _canvasGroupHighLow, _canvasGroupResult, _txtTitle, _txtMessage,
             _txtFukidashi, _txtResult, _rectResultBand, _imgCardLeft, _imgCardRight,
             _imgMelodyIcon, _btnGameStart, _btnShowMovie, _btnHigh, _btnLow, _btnClose,
             _miniCharacter)

  std::vector<eng::Ref<eng::SpriteRenderer>> _miniCharaSpr;
  HighLowState _highLowState = HighLowState::None;
  HighLowGame _highLowGame;
  eng::TweenHandle _cardHop;
  eng::Vec2 _bandSize{};
  // One guess, one video and one close per game, however fast the buttons are tapped.
  bool _guessed = false;
  bool _movieAsked = false;
  bool _closed = false;
};
