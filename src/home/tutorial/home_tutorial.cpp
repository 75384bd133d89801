/*
 * Plays the tutorial's scenario cell by cell and handles the balloon taps made meanwhile. Create
 * stores the home screen's parts and runs Init, which opens the chapter and builds the typewriter;
 * StartScenario then fades in and shows the first cell. A press or AutoProgress goes through
 * OnClickProgressButton, which moves _iStoryProgress on and has SetScenario lay out the next cell,
 * while Update drives the typing. When the reader returns something other than a cell,
 * ReportFinished saves the unlock and calls the home screen back.
 */
#include "home/tutorial/home_tutorial.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "framework/app_services/common_manager.h"
#include "home/balloons/balloon_manager.h"
#include "home/exp/exp_manager.h"
#include "home/player/player_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"
#include "story/progress/story_manager.h"
#include "story/scenario/pravik_manager.h"
#include "story/scenario/story_info.h"
#include "story/story_hooks.h"
#include "story/typewriter/line_text.h"

using namespace std::chrono_literals;

HomeTutorial::HomeTutorial() = default;
HomeTutorial::~HomeTutorial() = default;

HomeTutorial* HomeTutorial::Create(eng::Object* parent, eng::ui::Button* btncallOut,
                                   eng::ui::CanvasGroup* cgFooter, BalloonManager* balloonManager,
                                   ExpEffectManagerBase* expEffectManager,
                                   MiniCharacterManagerBase* characterManager,
                                   std::function<void()> onTutorialFinished) {
  auto* t = eng::Templates::Instantiate<HomeTutorial>(kTemplate, parent);
  if (!t) return nullptr;
  t->_btnCallOut = btncallOut;
  t->_cgFooter = cgFooter;
  t->_balloonManager = balloonManager;
  t->_expEffectManager = expEffectManager;
  t->_characterManager = characterManager;
  t->_onTutorialFinished = std::move(onTutorialFinished);
  // Has to follow the assignments above, because Init hooks its callbacks into _balloonManager.
  t->Init();
  return t;
}

void HomeTutorial::Init() {
  if (_balloonManager) {
    // The balloon's own EXP is dropped here, as TapCallback grants a fixed 3.
    _balloonManager->SetTapAction([this](eng::Vec2 p, int) { TapCallback(p); });
    _balloonManager->SetCreateAction([this] { BalloonCreateAction(); });
  }
  const eng::Vec2 holders[2] = {{-160, -300}, {180, -300}};
  eng::Object* parents[2] = {_characte1Parent.get(), _characte2Parent.get()};
  for (size_t i = 0; i < 2; ++i) {
    // Both parents must be set by the template, since they are used unchecked; a missing character
    // graphic is merely skipped.
    parents[i]->transform().SetAnchoredPosition(holders[i]);
    parents[i]->transform().SetLocalScale({0.75f, 0.75f, 1});
    if (i < _characterGraphics.size() && _characterGraphics[i])
      _characterGraphics[i]->object().SetParent(parents[i], false);
  }
  const StoryPravikInfo info = StoryInfo::GetStoryBranchInfo(_storyBranch);
  _strStoryBranch = info.branchName;
  _iChapter = std::max(0, info.chapter);
  // A higher text speed shortens the wait: speed 2 halves it.
  _fWindowMessageWaitTime = Typewriter::WINDOW_TEXT_SPEED / CommonManager::GetTextSpeed();
  PravikManager& pravik = PravikManager::Instance();
  _reader = std::make_unique<CellReader>(pravik.GetStoryJson()[_strStoryBranch], _iChapter);
  const eng::JsonValue& settings = pravik.GetSettingJson();
  _nodeNames = settings[PravikManager::KEY_CHARACTER_NAME];
  _nodeBGMs = settings[PravikManager::KEY_BGM];
  _nodeSEs = settings[PravikManager::KEY_SE];
  Typewriter::Events events;
  events.show = [this](const std::string& shown) { _txtMessage->SetText(shown); };
  events.delayedEffect = [] { eng::LogInfo("ディレイ演出："); };
  events.playSe = [this](const eng::JsonValue& se) { PlaySe(se); };
  events.glyph = [this](bool moving) {
    _glyph->object().SetActive(moving);
    if (!moving) return _glyphTween.Kill();
    eng::Transform& g = _glyph->transform();
    // Killing the tween leaves the glyph wherever it was in its swing, so it is put back to rest
    // before it moves again. The Alive check keeps a repeated call from starting a second tween.
    g.SetAnchoredPosition(_glyphRest);
    if (!_glyphTween.Alive())
      _glyphTween = eng::Tween(this, g.AnchorPosY(_glyphRest.y - 12, 0.4s))
                        .Loops(-1, eng::LoopType::Yoyo)
                        .Ease(eng::Ease::InOutSine)
                        .RealTime();
  };
  _typewriter = std::make_unique<Typewriter>(std::move(events));
  // Taken while the glyph still stands where the template put it; read after a swing had begun,
  // the rest point would be off.
  _glyphRest = _glyph->transform().anchoredPosition();
  _glyph->object().SetActive(false);
  // The story content stays hidden and cannot be used until the fade in StartScenario has
  // completed.
  _canvasGroupStoryContent->SetAlpha(0);
  _canvasGroupStoryContent->SetInteractable(false);
  _casvasGroupWindows->SetBlocksRaycasts(false);
  _imgFinger->SetAlpha(0);
}

void HomeTutorial::StartScenario() {
  // Without this, a second start would leave two listeners, and one press could be handled twice.
  _btnStoryProgress->onClick().RemoveAllListeners();
  _btnStoryProgress->OnClick(this, [this] { OnClickProgressButton(); });
  eng::Tween(this, _cgBlack->FadeTo(0, 1.5s)).OnComplete([this] {
    _casvasGroupWindows->SetBlocksRaycasts(true);
    _cgStoryScreen->SetBlocksRaycasts(true);
    _cgBlack->SetBlocksRaycasts(false);
    _canvasGroupStoryContent->SetAlpha(1);
    _canvasGroupStoryContent->SetInteractable(true);
    _iStoryProgress = 0;
    SetScenario();
  });
}

void HomeTutorial::Update() {
  // Unscaled time keeps the text typing at its own pace whatever the game's time scale is.
  if (_typewriter) _typewriter->Tick(eng::Time::unscaledDeltaTime());
}

void HomeTutorial::OnClickProgressButton() {
  // The object lives on for 2 s after the end, and presses in that time must not read further
  // cells.
  if (!_typewriter || _isFinished) return;
  // With any other result the typewriter has used the press itself, and the cell stays.
  if (_typewriter->Tap() != Typewriter::TapResult::Advance) return;
  ++_iStoryProgress;
  SetScenario();
}

void HomeTutorial::SetScenario() {
  CellReader::Step step = _reader->At(_iStoryProgress);
  // The tutorial has no choices; a choice cell, like the chapter's end, completes it.
  if (step.what != CellReader::Step::What::Cell) return OnScenarioReadComplete();
  // Takes over the index the reader reports, so the next step counts from the cell that is really
  // shown.
  _iStoryProgress = step.index;
  const eng::JsonValue& cell = *step.cell;
  const eng::JsonValue& ev = cell["event"];
  const bool eventEmpty = ev.Count() == 0;
  // Runs before the rest of the cell is applied, so the window's alpha and interactable state set
  // further down override what the step gave them.
  if (ev.Has("tutorial")) Next(static_cast<int>(ev["tutorial"].ToInt()));
  const float tapWait =
      ev.Has("tap_wait_time") ? ev["tap_wait_time"].ToFloat() : Typewriter::DEFAULT_TAP_WAIT;
  // Both durations carry over to later cells until one brings its own value; they start at 0.5 s.
  if (cell.Has("bgm_fadeout_duration"))
    _fBgmFadeoutDuration = cell["bgm_fadeout_duration"].ToFloat();
  if (cell.Has("effect_duration")) _fEffectDuration = cell["effect_duration"].ToFloat();
  // Must come before the loop, or it would cut off the sounds this cell starts.
  AudioManager::Instance().StopSE();
  std::vector<eng::JsonValue> pending;
  for (const eng::JsonValue& se : cell["se"].Elements()) {
    // State 0 plays at once; the others travel with the text to the typewriter, which hands them
    // back through the playSe event.
    if (se["play_state"].ToInt() == 0)
      PlaySe(se);
    else
      pending.push_back(se);
  }
  // Needs the effect duration read above, because bgm_off fades over this same cell's value.
  ApplyMusic(cell);
  ApplyCharacters(cell["character"], eventEmpty);
  // An id of 0 or less leaves the speaker empty, which hides the name's parent object.
  const int nameId = static_cast<int>(cell["name_id"].ToInt());
  std::string speaker;
  if (nameId > 0)
    speaker = line_text::PutPlayerNameInSpeaker(
        _nodeNames[std::to_string(nameId)]["name"].ToString(), PlayerManager::GetName());
  _txtName->SetText(speaker);
  _txtName->object().parent()->SetActive(!speaker.empty());
  std::string text = line_text::PutPlayerName(cell["text"].ToString(), PlayerManager::GetName());
  // The data spells a line break as a backslash and an n, so each pair becomes one newline
  // character.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
    text.replace(at, 2, "\n");
  const int delayPos = ev.Has("delay_effect") ? static_cast<int>(ev["delay_effect"].ToInt()) : -1;
  _typewriter->Start(text, _fWindowMessageWaitTime, tapWait, delayPos, std::move(pending));
  const bool box = cell["is_box_visible"].ToBool();
  _casvasGroupWindows->SetAlpha(box ? 1 : 0);
  _casvasGroupWindows->SetInteractable(box);
  // Has to follow Start, as it completes the text that Start has just been given.
  if (ev.Has("text_anim_skip")) _typewriter->ShowAll();
  if (delayPos >= 0) eng::LogInfo("ディレイ演出：" + std::to_string(delayPos));
  if (cell["auto"].ToBool()) eng::StartRoutine(this, AutoProgress(_fEffectDuration));
}

// Waits the given time, then polls once a frame until no character is in an effect, and finally
// acts like a press. The typewriter and _isFinished therefore have the same say over it as over
// the player's tap.
eng::Routine HomeTutorial::AutoProgress(float seconds) {
  co_await eng::Wait(std::chrono::duration<float>(seconds));
  auto busy = [this] {
    for (auto& g : _characterGraphics)
      if (g && g->IsEffecting()) return true;
    return false;
  };
  while (busy()) {
    eng::LogInfo("自動進行まち");
    co_await eng::NextFrame();
  }
  eng::LogInfo("自動進行");
  OnClickProgressButton();
}

void HomeTutorial::ApplyCharacters(const eng::JsonValue& characters, bool eventEmpty) {
  std::vector<eng::JsonValue> entries = characters.Elements();
  // Ordered by their place on the stage, left first.
  for (size_t pass = 0; pass < entries.size(); ++pass)
    for (size_t i = 0; i + 1 < entries.size(); ++i)
      if (entries[i]["position"].ToInt() > entries[i + 1]["position"].ToInt()) {
        // Swaps on strictly greater positions, so entries with equal positions keep their order
        // from the data.
        eng::LogInfo("入れ替え 前:" + entries[i]["character_id"].ToString() +
                     " 後:" + entries[i + 1]["character_id"].ToString());
        std::swap(entries[i], entries[i + 1]);
      }
  // Slots are filled by rank, not by the position value: a lone character at position 2 goes to
  // graphic 0. Entries beyond the number of graphics are not shown.
  for (size_t i = 0; i < _characterGraphics.size(); ++i) {
    CharacterGraphic* g = _characterGraphics[i].get();
    if (!g) continue;
    if (i >= entries.size()) {
      // An unused slot is given an empty value, since skipping it would leave the previous cell's
      // parts in place.
      g->SetPatternParts(eng::JsonValue(), _rendererType);
      continue;
    }
    if (eventEmpty) g->RemoveSpecialEffect();
    g->SetPatternParts(entries[i], _rendererType);
  }
}

void HomeTutorial::PlaySe(const eng::JsonValue& se) {
  std::string file = _nodeSEs[se["se_id"].ToString()].ToString();
  if (file.empty()) return;
  // Drops the extension from the last dot on: "bell.wav" is played as "Sounds/bell".
  if (auto dot = file.rfind('.'); dot != std::string::npos) file.resize(dot);
  eng::LogInfo("SE再生");
  if (se["repeat_flg"].ToBool())
    AudioManager::Instance().PlaySE("Sounds/" + file, true);
  else
    AudioManager::Instance().PlaySEOneShot("Sounds/" + file);
}

// bgm_off wins over bgm_fadeout, and both win over bgm_id. Stopping sets _iBgmId to -1, so a later
// cell can start the same track again; while a track's id is still stored, a cell naming it does
// not restart the music.
void HomeTutorial::ApplyMusic(const eng::JsonValue& cell) {
  AudioManager& audio = AudioManager::Instance();
  if (cell["bgm_off"].ToBool()) {
    audio.StopBgm(_fEffectDuration);
    _iBgmId = -1;
  } else if (cell["bgm_fadeout"].ToBool()) {
    audio.StopBgm(_fBgmFadeoutDuration);
    _iBgmId = -1;
  } else if (const int id = static_cast<int>(cell["bgm_id"].ToInt()); id > 0 && id != _iBgmId) {
    std::string file = _nodeBGMs[std::to_string(id)].ToString();
    if (auto dot = file.rfind('.'); dot != std::string::npos) file.resize(dot);
    if (!file.empty()) audio.PlayBgm("Sounds/" + file, true);
    _iBgmId = id;
  }
}

void HomeTutorial::OnScenarioReadComplete() {
  // The home screen is told at once, while the tutorial object stays for another 2 s of real time.
  ReportFinished();
  eng::DelayedCall(this, 2s, [this] { eng::Destroy(&object()); }).RealTime();
}

void HomeTutorial::ReportFinished() {
  // The closing fade and the chapter's end can both get here; the home hears it once.
  if (_isFinished) return;
  _isFinished = true;
  // The unlock is saved before the home saves the tutorial as done and moves on, so a game
  // killed between the two saves never has a finished tutorial that is still locked; the closing
  // fade removes the tutorial before its chapter runs out, so it is saved here on both roads.
  StoryHooks::UnlockStill(_storyBranch);
  StoryManager::SaveUnlockStory(_storyBranch, true);
  if (_onTutorialFinished) _onTutorialFinished();
}

void HomeTutorial::TapCallback(eng::Vec2 position) {
  AudioManager::Instance().PlaySEOneShot(SoundKeys::SE_UI_FUKIDASHI_TAP);
  // The 3 shown here must match the 3 granted below.
  if (_expEffectManager) _expEffectManager->ShowEffect(position, 3, false);
  if (_characterManager) _characterManager->ConfirmTapAction();
  PlayerManager::BalloonTapCountUp();
  ExpManager::AddExp(3, true);
  BalloonTapAction();
}
