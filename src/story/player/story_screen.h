// The story player: plays one episode over every screen of the main scene, cell by cell, with
// the typewriter, the stage, choices, the back-log, skip and the automatic advance, and closes
// with a fade to the home music. StoryPlayback keeps the flow and the progress; this component
// shows it and takes the taps.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "story/backlog/glyph.h"
#include "story/backlog/log_view.h"
#include "story/characters/event_character_eye.h"
#include "story/characters/event_character_graphic.h"
#include "story/choices/choice_layer.h"
#include "story/effects/story_multi_effect.h"
#include "story/player/story_playback.h"
#include "story/progress/story_branch.h"
#include "story/stage/story_stage.h"
#include "story/typewriter/typewriter.h"

class StoryScreen : public eng::Component {
  ENG_COMPONENT(StoryScreen, eng::Component)
 public:
  using Action = std::function<void()>;
  enum class AnimationType {
    None = 0,
    Black_FadeIn = 1,
    Black_FadeOut = 2,
    White_FadeIn = 3,
    White_FadeOut = 4
  };

  static StoryScreen* CreateStoryScreen();
  static bool IsExist();
  // Where the player's dialogs open: above its choices, else on the dialog canvas.
  static eng::Object* DialogParent();
  static StoryBranch NowPlaying() { return StoryPlayback::NowPlaying(); }

  void Init(StoryBranch branchId, bool isReplay, bool isPlayDouble, Action onStoryBeforeFadeFinish,
            Action onStoryFinished, float fadeTime = 2.5f, float fadeWaitTime = 1,
            float fadeEndTime = 0.5f);
  void OnClickProgressButton();
  void SetMultiEffext();
  bool GetIsCharacterEffecting() const { return _stage && _stage->IsCharacterEffecting(); }
  // Whether the pictures of the coming cells are on the GPU.
  bool PicturesReady() const { return !_stage || _stage->preloader().Ready(); }
  // The debug tools' loop switch: the chapter starts again at its end.
  void SetLoopChapter(bool on) { _playback.SetLoop(on); }

  // What a test or the debug panel reads.
  const std::string& Message() const { return _strMessage; }
  bool IsEffecting() const { return _isEffecting; }
  bool IsSkipping() const { return _isSkip; }
  bool IsClosing() const { return _closing; }
  StoryBranch Branch() const { return _playback.branch(); }
  const StoryPlayback& Playback() const { return _playback; }
  const eng::JsonValue& Cell() const { return _cell; }
  StoryMultiEffect* Effects() const { return _multiEffect.get(); }
  void OpenLog() { _logView->ChangeLogState(true); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class StoryScreenDebug;
  // The hide wall's colours: clear over the story, black while it changes.
  static constexpr eng::Color kClear{0, 0, 0, 0}, kBlack{0, 0, 0, 1};
  eng::Routine Opening();
  eng::Routine SkipToChoice();
  void ShowCell(const eng::JsonValue& cell, bool skipping);
  void ShowChoice(const eng::JsonValue& cell, bool show);
  void OnChosen(const eng::JsonValue& entry);
  void OnEnded(bool isEnding);
  void OnSkipButton();
  void CheckIsAlreadyReadChapter();
  void SetWindowUiState(bool visible);
  void SetStoryClose();
  void OpenEndingScreen();
  void PreloadAhead();
  void PreloadFrom(int chapter, size_t first, size_t count, bool follow);
  bool IsMultiEffecting() const;
  eng::ui::Canvas& OwnCanvas();

  eng::Ref<eng::ui::Image> _imgHideWall;
  eng::Ref<eng::ui::CanvasGroup> _canvasGroupStoryContent;
  eng::Ref<eng::ui::CanvasGroup> _casvasGroupWindows;
  eng::Ref<eng::ui::Text> _txtName;
  eng::Ref<eng::ui::Text> _txtMessage;
  eng::Ref<Glyph> _glyph;
  eng::Ref<eng::ui::Button> _btnStoryProgress, _btnSkip, _btnLog, _btnSetting;
  eng::Ref<LogView> _logView;
  eng::Ref<ChoiceLayer> _choiceLayer;
  eng::OptRef<StoryMultiEffect> _multiEffect;
  eng::Ref<eng::Object> _trBackGroundImage;
  eng::Ref<eng::SpriteRenderer> _spriteBg, _spriteFilter, _spriteSubFilter, _spriteEffectWall;
  eng::Ref<eng::SpriteRenderer> _spriteUiBg, _spriteScreenBg;
  std::vector<eng::Ref<EventCharacterGraphic>> _characterGraphics;
  eng::Ref<EventCharacterGraphic> _stillEventCharacterGraphics;
  RendererType _rendererType = RendererType::Sprite2D;
  ENG_FIELDS(_imgHideWall, _canvasGroupStoryContent, _casvasGroupWindows, _txtName, _txtMessage,
             _glyph, _btnStoryProgress, _btnSkip, _btnLog, _btnSetting, _logView, _choiceLayer,
             _multiEffect, _trBackGroundImage, _spriteBg, _spriteFilter, _spriteSubFilter,
             _spriteEffectWall, _spriteUiBg, _spriteScreenBg, _characterGraphics,
             _stillEventCharacterGraphics, _rendererType)

  StoryPlayback _playback{{
      .cell = [this](const eng::JsonValue& c, bool s) { ShowCell(c, s); },
      .choice = [this](const eng::JsonValue& c, bool show) { ShowChoice(c, show); },
      .ended = [this](bool isEnding) { OnEnded(isEnding); },
      .title = [this](StoryBranch b) { OnRouteTitle(b); },
      .loop = [this] { RestartChapter(); },
  }};
  void RestartChapter();
  void OnRouteTitle(StoryBranch b);
  Typewriter _typewriter{{
      .show = [this](const std::string& s) { _txtMessage->SetText(s); },
      .delayedEffect = [this] { SetMultiEffext(); },
      .playSe = [](const eng::JsonValue& se) { StoryStage::PlaySe(se); },
      .glyph = [this](bool moving) { MoveGlyph(moving); },
  }};
  void MoveGlyph(bool moving);
  std::unique_ptr<StoryStage> _stage;
  eng::Ref<eng::Object> _stageRoot;

  bool _initialised = false;
  bool _isReplay = false;
  Action _onStoryBeforeFadeFinish, _onStoryFinished;
  std::vector<Action> _afterFinished;
  float _fadeTime = 2.5f, _fadeWaitTime = 1, _fadeEndTime = 0.5f;
  std::string _strMessage;
  float _fWindowMessageWaitTime = 0.07f;
  bool _isEffecting = false;
  bool _isSkip = false;
  bool _isAutoNext = false;
  bool _closing = false;
  // A tap that would show the next cell while its pictures still decode: kept until they are.
  bool _advanceWaiting = false;
  eng::JsonValue _cell;  // the cell on show
  struct AutoAdvance {
    float wait;
  };
  std::vector<AutoAdvance> _autoAdvances;
  eng::JsonValue _nodeNames, _nodeBgs;
};
