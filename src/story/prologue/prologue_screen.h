// The prologue as a picture-book: full-screen pictures that change or are layered at fixed
// lines, lines of text that stack up and are cleared page by page, a looping frame animation
// over the picture, and the lines' music and sounds. A new game plays it once; the episode list
// replays it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/assets/sprite.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class PrologueScreen : public eng::Component {
  ENG_COMPONENT(PrologueScreen, eng::Component)
 public:
  using Action = std::function<void()>;
  static constexpr std::array<const char*, 7> STILL_NAMES = {
      "prologue_1", "prologue_2", "prologue_3", "prologue_3_1",
      "prologue_4", "prologue_5", "prologue_6"};

  static PrologueScreen* Create(bool isReplay, Action onPrologueFinished);
  void OnStoryProgress();
  void OnComplete();

  bool IsReplay() const { return _isReplay; }
  int Progress() const { return _iStoryProgress; }
  int StillIndex() const { return _iStillCount; }
  int LineCount() const;

  void Start() override;
  void Update() override;

 private:
  eng::Routine Opening();
  eng::Routine Preload();
  eng::Routine EffectLoop();
  eng::Routine ClearPage(int cell);
  void StillState(int cell);
  void TextState(int cell);
  void SoundState(int cell);
  void AddLine(int cell);
  void ShowGlyph(bool on);

  eng::Ref<eng::ui::CanvasGroup> _canvasGroupContent;
  eng::Ref<eng::ui::Image> _imgFade, _imgStill, _imgEffect;
  eng::Ref<eng::Object> _transformTextParent, _transformGlyph;
  eng::Ref<eng::ui::Button> _btnStoryProgress;
  eng::OptRef<eng::Object> _debugSkip;
  ENG_FIELDS(_canvasGroupContent, _imgFade, _imgStill, _imgEffect, _transformTextParent,
             _transformGlyph, _btnStoryProgress, _debugSkip)

  bool _isReplay = false;
  Action _onPrologueFinished;
  std::vector<eng::SpritePtr> _spritesPrologue, _spritesEffect;
  std::string _strJsonTitle;
  int _iJsonStartIndex = 0;
  eng::JsonValue _nodeStory;
  int _iStoryProgress = 0;
  int _iStillCount = 0;
  float _fTapWaitTime = 0;
  eng::TextAnchor _textAnchor = eng::TextAnchor::UpperLeft;
  bool _isOpenFadeCompleted = false;
  bool _closing = false;
  bool _lineShowing = false;
};
