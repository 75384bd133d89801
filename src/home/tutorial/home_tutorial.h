// The home tutorial: on a new game two characters talk the player through the home screen in a
// text window, like an episode, and between their lines hand control back and wait for a balloon
// tap, a full call-out gauge and ten cleared balloons. A scenario cell whose event holds
// "tutorial" runs that numbered step. The window's typing and the walk through the cells are the
// story player's own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screen/home_parts.h"
#include "story/characters/character_graphic.h"
#include "story/progress/story_branch.h"
#include "story/typewriter/cell_reader.h"
#include "story/typewriter/typewriter.h"

class BalloonManager;

class HomeTutorial : public HomeTutorialBase {
  ENG_COMPONENT(HomeTutorial, HomeTutorialBase)

 public:
  static constexpr const char* kTemplate = "Prefabs/HomeTutorial";
  static constexpr const char* kBalloonAnimation = "Prefabs/BalloonAnimation";
  static constexpr float kDimAlpha = 100.0f / 255.0f;

  HomeTutorial();
  ~HomeTutorial() override;

  static HomeTutorial* Create(eng::Object* parent, eng::ui::Button* btncallOut,
                              eng::ui::CanvasGroup* cgFooter, BalloonManager* balloonManager,
                              ExpEffectManagerBase* expEffectManager,
                              MiniCharacterManagerBase* characterManager,
                              std::function<void()> onTutorialFinished);

  void StartScenario() override;
  void Next(int progress);
  void OnClickProgressButton();
  void BalloonTapAction();
  void BalloonCreateAction();

  int Progress() const { return _progress; }
  int CellIndex() const { return _iStoryProgress; }
  const Typewriter& Writer() const { return *_typewriter; }

  void Update() override;

 private:
  void Init();
  void SetScenario();
  void OnScenarioReadComplete();
  void ReportFinished();
  void TapCallback(eng::Vec2 position);
  void ApplyCharacters(const eng::JsonValue& characters, bool eventEmpty);
  void PlaySe(const eng::JsonValue& se);
  void ApplyMusic(const eng::JsonValue& cell);
  eng::Routine AutoProgress(float seconds);
  void HandOver();
  void TakeBack(float dimDelay);
  // Moves the text window below the balloon layer while the player taps, and back.
  void LowerWindow();
  void RaiseWindow();
  void ShowFinger(eng::Vec2 anchored);
  eng::Vec2 FingerMarker() const;
  void SetCharactersShown(bool shown);

  eng::Ref<eng::ui::CanvasGroup> _cgBlack;
  eng::Ref<eng::ui::Image> _imgBackground;
  eng::Ref<eng::ui::CanvasGroup> _cgStoryScreen;
  eng::Ref<eng::ui::Button> _btnStoryProgress;
  eng::Ref<eng::ui::CanvasGroup> _canvasGroupStoryContent;
  eng::Ref<eng::ui::CanvasGroup> _casvasGroupWindows;
  eng::Ref<eng::ui::Text> _txtName;
  eng::Ref<eng::ui::Text> _txtMessage;
  eng::Ref<eng::ui::Image> _glyph;
  std::vector<eng::Ref<CharacterGraphic>> _characterGraphics;
  eng::Ref<eng::Object> _characte1Parent, _characte2Parent;
  eng::Ref<eng::Object> _trasFinger;
  eng::Ref<eng::ui::Image> _imgFinger;
  eng::Ref<eng::Object> _rectTrasFingerPosition;
  RendererType _rendererType = RendererType::Sprite2D;
  ENG_FIELDS(_cgBlack, _imgBackground, _cgStoryScreen, _btnStoryProgress, _canvasGroupStoryContent,
             _casvasGroupWindows, _txtName, _txtMessage, _glyph, _characterGraphics,
             _characte1Parent, _characte2Parent, _trasFinger, _imgFinger, _rectTrasFingerPosition,
             _rendererType)

  eng::Ref<eng::ui::Button> _btnCallOut;
  eng::Ref<eng::ui::CanvasGroup> _cgFooter;
  eng::Ref<BalloonManager> _balloonManager;
  eng::Ref<ExpEffectManagerBase> _expEffectManager;
  eng::Ref<MiniCharacterManagerBase> _characterManager;
  std::function<void()> _onTutorialFinished;

  int _progress = -1;
  StoryBranch _storyBranch = StoryBranch::tutorial;
  std::string _strStoryBranch;
  int _iChapter = 0;
  int _iStoryProgress = 0;
  eng::JsonValue _nodeNames, _nodeBGMs, _nodeSEs;
  float _fWindowMessageWaitTime = Typewriter::WINDOW_TEXT_SPEED;
  int _iBgmId = -1;
  float _fBgmFadeoutDuration = 0.5f, _fEffectDuration = 0.5f;
  bool _isFinished = false;
  std::unique_ptr<CellReader> _reader;
  std::unique_ptr<Typewriter> _typewriter;
  eng::Ref<eng::Object> _balloonAnimation;
  eng::TweenHandle _glyphTween, _fingerDelay, _windowMove;
  std::optional<eng::Vec2> _windowRest;  // where the window stands while the two talk
  eng::Vec2 _glyphRest;
};
