/*
 * Puts a StoryPlayback on screen. Init must succeed before Start runs the opening, which fades to
 * black, shows the first cell unseen and then reveals it. From there taps, automatic advances and
 * taps held back for pictures meet in OnClickProgressButton, which asks the typewriter first and
 * the playback second; the playback reports back with cells to show or the end of the chapter. The
 * end leads to SetStoryClose, directly or through the ending screen, and the close destroys the
 * object. _isEffecting marks the opening and the close as busy.
 */
#include "story/player/story_screen.h"

#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time_state.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "framework/app_services/option_dialog.h"
#include "framework/common/common.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"
#include "storage/save/save_manager.h"
#include "story/backlog/glyph.h"
#include "story/ending/end_result_screen.h"
#include "story/progress/story_manager.h"
#include "story/scenario/event_json_const.h"
#include "story/scenario/pravik_manager.h"
#include "story/story_hooks.h"
#include "story/typewriter/line_text.h"

namespace K = EventJsonConst;
using namespace std::chrono_literals;
using Secs = std::chrono::duration<float>;

namespace {

constexpr eng::Color kWhite{1, 1, 1, 1};

// Callers divide by this, so a stored zero or negative value counts as normal speed.
float TextSpeed() {
  const float speed =
      SaveManager::Instance().GetFloat(SaveKey::SaveFileName::common, "TextSpeedMagnification", 1);
  return speed > 0 ? speed : 1;
}

eng::Object* DialogCanvas() {
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  return canvas ? &canvas->object() : nullptr;
}

}  // namespace

StoryScreen* StoryScreen::CreateStoryScreen() {
  eng::LogWarning("CreateStoryScreen");
  return eng::Templates::Instantiate<StoryScreen>("Prefabs/Story/StoryScreen", nullptr);
}

// Dialogs go into the running player's own holder when there is one, else onto the scene's dialog
// canvas; null when neither exists.
eng::Object* StoryScreen::DialogParent() {
  if (eng::Object* player = eng::SceneManager::FindWithTag("StoryScreen"))
    if (eng::Object* holder = player->Find("Dialogs")) return holder;
  return DialogCanvas();
}

bool StoryScreen::IsExist() {
  return eng::SceneManager::FindWithTag("StoryScreen") != nullptr;
}

void StoryScreen::Awake() {
  // The stage gets plain pointers to the parts and shares _isEffecting, the flag that also holds
  // back automatic advances.
  StoryStage::Parts parts{.bg = _spriteBg.get(),
                          .filter = _spriteFilter.get(),
                          .subFilter = _spriteSubFilter.get(),
                          .effectWall = _spriteEffectWall.get(),
                          .bgHolder = _trBackGroundImage.get(),
                          .still = _stillEventCharacterGraphics.get(),
                          .rendererType = _rendererType};
  for (auto& slot : _characterGraphics) parts.characters.push_back(slot.get());
  _stage = std::make_unique<StoryStage>(this, parts, &_isEffecting);
}

void StoryScreen::Init(StoryBranch branchId, bool isReplay, bool isPlayDouble,
                       Action onStoryBeforeFadeFinish, Action onStoryFinished, float fadeTime,
                       float fadeWaitTime, float fadeEndTime) {
  // A refused player removes itself and leaves _initialised false, so Start does nothing should it
  // still be called.
  if (!_playback.Init(branchId, isReplay, isPlayDouble)) {
    eng::Destroy(&object());
    return;
  }
  _initialised = true;
  _isReplay = isReplay;
  _onStoryBeforeFadeFinish = std::move(onStoryBeforeFadeFinish);
  if (onStoryFinished) _onStoryFinished = std::move(onStoryFinished);
  _logView->SetTitle(branchId);
  _logView->ResetLog();
  _fadeTime = fadeTime;
  _fadeWaitTime = fadeWaitTime;
  _fadeEndTime = fadeEndTime;
}

void StoryScreen::OnDestroy() {
  // Start moved the stage out of this object to the scene's root, so it does not go down with the
  // screen and needs its own destroy.
  if (_stageRoot) eng::Destroy(_stageRoot.get());
}

void StoryScreen::Start() {
  if (!_initialised) return;
  // Scene sprites are not drawn under a canvas: the stage becomes a root of the scene.
  if (eng::Object* stage = object().Find("Stage")) {
    stage->SetParent(nullptr, false);
    _stageRoot = stage;
  }

  StartRoutine(this, Opening());
}

eng::ui::Canvas& StoryScreen::OwnCanvas() {
  return *object().GetComponent<eng::ui::Canvas>();
}

// Hides everything behind a wall that swallows taps, waits for the scenario data, binds the
// buttons and fades to black. The first cell is set up in the black and revealed after it. The
// canvas sorts at 100 while the wall is in use and drops to 1 for the reading.
eng::Routine StoryScreen::Opening() {
  OwnCanvas().SetSortingLayer(eng::SortingLayer::UI);
  OwnCanvas().SetSortingOrder(100);
  _spriteBg->SetColor(kClear);
  _spriteUiBg->SetColor(kClear);
  _spriteScreenBg->SetColor(kClear);
  _canvasGroupStoryContent->SetAlpha(0);
  _imgHideWall->SetRaycastTarget(true);
  _imgHideWall->SetColor(kClear);
  // A magnification of 2 halves the wait, so the text types twice as fast.
  _fWindowMessageWaitTime = Typewriter::WINDOW_TEXT_SPEED / TextSpeed();
  co_await eng::WaitUntil([] { return PravikManager::Instance().IsLoadCompleted(); });

  const auto& settings = PravikManager::Instance().GetSettingJson();
  _nodeNames = settings[PravikManager::KEY_CHARACTER_NAME];
  _nodeBgs = settings[PravikManager::KEY_BACKGROUND_NAME];
  // The stage needs its tables before the playback starts, as the first cell already sets a
  // background.
  _stage->SetTables(_nodeBgs);
  _stage->Preload(_spriteScreenBg->sprite());
  _stage->Preload(_spriteEffectWall->sprite());
  PreloadFrom(_playback.chapter(), 0, 3, true);
  _logView->ChangeLogState(false);
  _choiceLayer->ChangeChoiceState(false, true);

  _btnStoryProgress->OnClick(this, [this] { OnClickProgressButton(); });
  // A first play of a locked episode gets no skip handler; for the others
  // CheckIsAlreadyReadChapter decides chapter by chapter.
  if (StoryManager::IsUnlockStory(_playback.branch()) || _isReplay) {
    _btnSkip->OnClick(this, [this] { OnSkipButton(); });
  } else {
    _btnSkip->SetInteractable(false);
  }
  _btnLog->OnClick(this, [this] {
    _logView->ChangeLogState(true);
    StoryHooks::PlaySEOneShot(SoundKeys::SE_UI_BUTTON);
  });
  _btnSetting->OnClick(this, [this] {
    if (OptionDialog* options = OptionDialog::Show()) {
      // The text speed may have changed: the next lines type at the new pace.
      options->SetOnComplete([self = eng::Ref<StoryScreen>(this)] {
        // The options may be closed after this screen has gone, so the Ref is tested first.
        if (self) self->_fWindowMessageWaitTime = Typewriter::WINDOW_TEXT_SPEED / TextSpeed();
      });
    }
    StoryHooks::PlaySEOneShot(SoundKeys::SE_UI_BUTTON);
  });

  _isEffecting = true;
  _canvasGroupStoryContent->SetInteractable(false);
  _spriteBg->SetColor({1, 1, 1, 0});
  if (StoryHooks::IsDebugBuild()) _fadeTime = _fadeWaitTime = _fadeEndTime = 0.25f;

  co_await eng::WaitFor(eng::Tween(this, _imgHideWall->ColorTo(kBlack, Secs(_fadeTime))));
  co_await eng::WaitRealtime(Secs(_fadeWaitTime));
  // The first cells' pictures finish decoding in the black, not in the frames that show them.
  co_await eng::WaitUntil([this] { return PicturesReady(); });
  _spriteBg->SetColor(kWhite);
  _spriteUiBg->SetColor(kWhite);
  _spriteScreenBg->SetColor(kWhite);
  _canvasGroupStoryContent->SetAlpha(1);
  // Shows cell 0 while the wall is still black; the fade after it reveals a finished picture.
  _playback.Start();
  CheckIsAlreadyReadChapter();
  co_await eng::WaitFor(eng::Tween(this, _imgHideWall->ColorTo(kClear, Secs(_fadeEndTime))));
  OwnCanvas().SetSortingOrder(1);
  _imgHideWall->SetRaycastTarget(false);
  _canvasGroupStoryContent->SetInteractable(true);
  _spriteBg->SetColor(kWhite);
  _isEffecting = false;
}

void StoryScreen::Update() {
  const auto& time = eng::Engine::Current().time();
  if (_stage) _stage->PreloadStep();
  if (_advanceWaiting && PicturesReady()) {
    // Cleared before the call, which may set it again.
    _advanceWaiting = false;
    OnClickProgressButton();
  }
  // Typing runs on unscaled time, so slowing or pausing the game does not slow the text.
  _typewriter.Tick(time.unscaledDeltaTime);
  // Automatic advances run on game time and wait for everything that is busy.
  for (size_t i = 0; i < _autoAdvances.size();) {
    auto& a = _autoAdvances[i];
    // The wait runs down even while something is busy. With 0.5 s left and an effect of 2 s, it
    // passes zero and fires on the first idle frame.
    a.wait -= time.deltaTime;
    const bool busy =
        GetIsCharacterEffecting() || _isEffecting || IsMultiEffecting() || _typewriter.IsWaiting();
    if (a.wait > 0 || busy) {
      ++i;
      continue;
    }
    // Erased before the tap, because the next cell may append its own advance and move the
    // vector's storage, which would leave `a` dangling. The index stays, as the following entry
    // has slid into its place.
    _autoAdvances.erase(_autoAdvances.begin() + static_cast<long>(i));
    eng::LogInfo("自動進行");
    OnClickProgressButton();
  }
}

bool StoryScreen::IsMultiEffecting() const {
  return _multiEffect && _multiEffect->IsEffecting();
}

void StoryScreen::MoveGlyph(bool moving) {
  // Acts only on a change of state, so repeated calls do not restart the glyph.
  if (moving && !_glyph->IsPlaying()) _glyph->Move(1);
  if (!moving && _glyph->IsPlaying()) _glyph->Stop(1);
}

// Brings one cell to the stage, the text window and the log. A skipped cell still sets
// backgrounds, characters and log, so the stage is right when the skip stops at a choice; music,
// fades, window state and automatic advance are left out.
void StoryScreen::ShowCell(const eng::JsonValue& cell, bool skipping) {
  _cell = cell;
  _isAutoNext = cell[K::AUTO].ToBool();
  const float duration = cell[K::EFFECT_DURATION].ToFloat();
  const auto& event = cell[K::EVENT];

  // The first cell, skipped cells and automatic cells change their background without a fade.
  const bool atOnce = _isAutoNext || skipping || _playback.progress() == 0;
  _stage->SetBackgrounds(cell[K::BG_ID], atOnce ? 0 : duration);
  float tapWait = Typewriter::DEFAULT_TAP_WAIT;
  if (event.Count() > 0) {
    _stage->TreeShadow(event, duration);
    if (event.Has(K::EVENT_TAP_WAIT_TIME)) tapWait = event[K::EVENT_TAP_WAIT_TIME].ToFloat();
  }
  // Old sounds stop before CheckSE handles this cell's, or the new ones would be cut off too.
  if (!skipping) AudioManager::Instance().StopSE();
  auto pending = _stage->CheckSE(cell[K::SE], skipping);
  if (!skipping) _stage->PlayBgm(cell);
  eng::JsonValue characters = cell[K::CHARACTER];
  _stage->SetCharacters(characters, event.Count() > 0);

  const std::string name = StoryHooks::PlayerName();
  // Ids below 1 mean nobody speaks: the name stays empty and its plate is hidden.
  const int nameId = static_cast<int>(cell[K::NAME_ID].ToInt());
  const std::string speaker =
      nameId < 1 ? ""
                 : line_text::PutPlayerNameInSpeaker(
                       _nodeNames[std::to_string(nameId)][K::NAME].ToString(), name);
  _txtName->object().parent()->SetActive(!speaker.empty());
  _txtName->SetText(speaker);
  _strMessage = line_text::PutPlayerName(cell[K::TEXT].ToString(), name);
  // With -1 the extra effect starts at once further down; a delay of 0 or more goes to the
  // typewriter instead.
  const int delay = event.Has(K::EVENT_DELAY_EFFECT)
                        ? static_cast<int>(event[K::EVENT_DELAY_EFFECT].ToInt())
                        : -1;
  _typewriter.Start(_strMessage, _fWindowMessageWaitTime, tapWait, delay, std::move(pending));
  _logView->AddLog(_strMessage, speaker);
  if (!skipping) _stage->SetFadeEffect(static_cast<int>(cell[K::EFFECT_ID].ToInt()), duration);
  if (!skipping) SetWindowUiState(cell[K::IS_BOX_VISIBLE].ToBool());
  // Must follow Start, as it completes the line begun there.
  if (event.Has(K::EVENT_TEXT_ANIM_SKIP)) _typewriter.ShowAll();
  if (delay < 0 && !skipping) SetMultiEffext();
  // On an automatic cell the duration is also the wait: with 2 the story moves on after at least 2
  // s of game time.
  if (_isAutoNext && !skipping) _autoAdvances.push_back({duration});
  PreloadAhead();
}

void StoryScreen::PreloadAhead() {
  // While cell 4 is read, cells 5 to 7 decode.
  PreloadFrom(_playback.chapter(), static_cast<size_t>(_playback.progress()) + 1, 3, true);
}

void StoryScreen::PreloadFrom(int chapter, size_t first, size_t count, bool follow) {
  // The next cells' pictures, and the first ones of every chapter a choice or a jump among them
  // leads to (one step only: jumps may lead in a circle), decode while this line is read.
  const auto& cells =
      PravikManager::Instance().GetStoryJson()[_playback.file()][static_cast<size_t>(chapter)];
  // Near the end of a chapter the window simply shrinks; an empty chapter loads nothing.
  for (size_t i = first; i < cells.Count() && i < first + count; ++i) {
    const auto& cell = cells[i];
    if (follow) {
      const auto& choices = cell[K::CHOICE];
      for (size_t c = 0; c < choices.Count(); ++c)
        PreloadFrom(static_cast<int>(choices[c][K::NEXT_SCENE_IDS][0].ToInt()), 0, 1, false);
      if (cell.Has(K::NEXT_SCENE_INDEX))
        PreloadFrom(static_cast<int>(cell[K::NEXT_SCENE_INDEX].ToInt()), 0, 2, false);
    }
    _stage->Preload(cell);
  }
}

void StoryScreen::SetWindowUiState(bool visible) {
  _casvasGroupWindows->SetAlpha(visible ? 1 : 0);
  _casvasGroupWindows->SetInteractable(visible);
}

void StoryScreen::OnRouteTitle(StoryBranch b) {
  _logView->SetTitle(b);
}

void StoryScreen::OnClickProgressButton() {
  // Automatic advances pass here as well, so a close, an open choice or a running skip stops them
  // like a tap.
  if (_closing || _choiceLayer->IsChoiceWait() || IsMultiEffecting() || _isSkip) return;
  // A tap during a line is used up by the typewriter; only one that finds the line done moves the
  // story.
  switch (_typewriter.Tap()) {
    case Typewriter::TapResult::Completed:
    case Typewriter::TapResult::Ignored:
      return;
    case Typewriter::TapResult::Advance:
      // No frame waits for a picture to decode: the next cell comes once its pictures are ready.
      if (!PicturesReady()) {
        // The tap is remembered and Update repeats it once the pictures are there.
        _advanceWaiting = true;
        return;
      }
      _advanceWaiting = false;
      _playback.Advance();
      // The advance may have jumped to another chapter, whose read state decides anew whether
      // skipping is allowed.
      CheckIsAlreadyReadChapter();
      return;
  }
}

void StoryScreen::CheckIsAlreadyReadChapter() {
  // While a choice is open the button keeps its state.
  if (!_choiceLayer->IsChoiceWait()) _btnSkip->SetInteractable(_playback.CanSkip());
}

void StoryScreen::RestartChapter() {
  // A chapter that ends on a fade to black would start over unseen: the screen's fade starts
  // clear again, as at the opening.
  _spriteEffectWall->SetColor(kClear);
  _playback.Start();
  if (_multiEffect) _multiEffect->SetHalfInvisible(0);
  // Comes after the restart, so tweens begun by cell 0 are finished along with leftovers of the
  // last round.
  eng::Tweens::CompleteAll();
  CheckIsAlreadyReadChapter();
}

void StoryScreen::OnEnded(bool isEnding) {
  // The chapter is over: no further tap may reach the playback while the close or the ending
  // screen runs.
  _btnStoryProgress->SetInteractable(false);
  if (!isEnding) {
    SetStoryClose();
    return;
  }
  OpenEndingScreen();
}

void StoryScreen::OpenEndingScreen() {
  _casvasGroupWindows->SetAlpha(0);
  _casvasGroupWindows->SetInteractable(false);
  static constexpr const char* kEndingBgm[] = {SoundKeys::BGM_END1, SoundKeys::BGM_END2,
                                               SoundKeys::BGM_END3, SoundKeys::BGM_END4};
  // Counts from End1, so End3 gives 2 and picks BGM_END3. The table has four entries, so the
  // branch must lie between End1 and End4.
  const int n = ToInt(_playback.branch()) - ToInt(StoryBranch::End1);
  AudioManager::Instance().PlayBgm(kEndingBgm[n], true, true);
  EndResultScreen* screen = EndResultScreen::Create(DialogCanvas());
  // Without a result screen nothing would ever call the close, so it happens here.
  if (!screen) {
    SetStoryClose();
    return;
  }
  screen->OnOpeningAction([this] { _spriteEffectWall->SetColor(kBlack); });
  screen->OnCloseAction([this] { SetStoryClose(); });
  screen->Init(_playback.branch(), _isReplay);
  // Queued, not run: the follow-up may open the reset dialog, which has to wait until the closing
  // fade is over.
  if (!_isReplay) _afterFinished.push_back([this] { _playback.EndingFollowUp(); });
}

// Runs once, however many callers ask. Fades to black, swaps the sound and hides the content
// there, then fades clear and removes the player. That takes 1 + 0.5 + 1 = 2.5 s, or 1 s on a
// debug build.
void StoryScreen::SetStoryClose() {
  if (_closing) return;
  _closing = true;
  const float fade = StoryHooks::IsDebugBuild() ? 0.25f : 1.f;
  _isEffecting = true;
  _canvasGroupStoryContent->SetAlpha(0);
  _imgHideWall->SetRaycastTarget(true);
  _imgHideWall->SetColor(kClear);
  OwnCanvas().SetSortingOrder(100);
  // Ends the interruption and frees the playback guard before the fade, so another player may
  // start while this one is still fading.
  _playback.OnClose();
  eng::Tween(this, _imgHideWall->ColorTo(kBlack, Secs(fade))).OnComplete([this, fade] {
    auto& audio = AudioManager::Instance();
    audio.StopVoice();
    // The story's music stops before the home music starts; the other way round the home music
    // would be silenced.
    audio.StopBgm(0);
    audio.StopSE();
    StoryHooks::PlayBgmHome();
    // Called in full black, so the caller can change the scene behind it unseen.
    if (_onStoryBeforeFadeFinish) _onStoryBeforeFadeFinish();
    _canvasGroupStoryContent->object().SetActive(false);
    eng::Sequence(this).Wait(0.5s).Append(_imgHideWall->ColorTo(kClear, Secs(fade))).Then([this] {
      _isEffecting = false;
      eng::LogWarning("//フェード後にこのオブジェクトを削除");
      if (_onStoryFinished) _onStoryFinished();
      for (auto& a : _afterFinished) a();
      // Last, because the callbacks above are held by this object.
      eng::Destroy(&object());
    });
  });
}
