/*
 * Plays the prologue one cell at a time. Start runs Opening, which finds the chapter and starts
 * Preload, and that loads the pictures and sets up cell 0 while the screen fades to black. After
 * that a tap reaches OnStoryProgress, which hands the next cell number to StillState, TextState
 * and SoundState. The tables below hold fixed cell numbers, so picture changes and page breaks
 * depend on the order of cells in the story file. Past the last cell _closing shuts out further
 * taps and OnComplete ends the screen.
 */
#include "story/prologue/prologue_screen.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/time_state.h"
#include "engine/scene/templates.h"
#include "framework/common/common.h"
#include "storage/assets/file_manager.h"
#include "storage/audio/audio_manager.h"
#include "story/progress/story_branch.h"
#include "story/scenario/event_json_const.h"
#include "story/scenario/pravik_manager.h"
#include "story/scenario/story_info.h"
#include "story/story_hooks.h"

namespace K = EventJsonConst;
using namespace std::chrono_literals;

namespace {

// Each of these cells moves on to the next loaded picture; Preload shows the first, so six steps
// cover the other six of STILL_NAMES. With every file present, cell 3 shows prologue_2 and cell 8
// prologue_3_1.
constexpr int kStillCells[] = {3, 6, 8, 10, 13, 14};
constexpr int kClearCells[] = {3, 6, 10, 13, 14, 15, 16, 17, 18};
// Each cell in kClearCells has its predecessor here, as 2 before 3 and 9 before 10, so the glyph
// marks the end of a page. Moving a page break means changing both lists.
constexpr int kGlyphCells[] = {2, 5, 9, 12, 13, 14, 15, 16, 17, 18};
constexpr int kFromCentre = 15;

template <size_t N>
bool In(const int (&list)[N], int v) {
  return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

}  // namespace

PrologueScreen* PrologueScreen::Create(bool isReplay, Action onPrologueFinished) {
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  auto* screen = eng::Templates::Instantiate<PrologueScreen>("Prefabs/Story/PrologueScreen",
                                                             canvas ? &canvas->object() : nullptr);
  if (!screen) return nullptr;
  screen->_isReplay = isReplay;
  if (onPrologueFinished) screen->_onPrologueFinished = std::move(onPrologueFinished);
  return screen;
}

// Counts only children with a Text, so that ClearPage can wait for zero even if the glyph shares
// the parent.
int PrologueScreen::LineCount() const {
  int n = 0;
  for (eng::Object* c : _transformTextParent->children())
    if (c->GetComponent<eng::ui::Text>()) ++n;
  return n;
}

void PrologueScreen::Start() {
  StartRoutine(this, Opening());
}

void PrologueScreen::Update() {
  // The tap wait runs down once the line has faded in.
  if (_fTapWaitTime > 0 && !_lineShowing) _fTapWaitTime -= eng::Engine::Current().time().deltaTime;
}

eng::Routine PrologueScreen::Opening() {
  co_await eng::WaitUntil([] { return PravikManager::Instance().IsLoadCompleted(); });
  const StoryPravikInfo info = StoryInfo::GetStoryBranchInfo(StoryBranch::Prologue);
  _strJsonTitle = info.branchName;
  _iJsonStartIndex = info.chapter;
  StartRoutine(this, Preload());
  _btnStoryProgress->OnClick(this, [this] { OnStoryProgress(); });
  if (_debugSkip) {
    if (StoryHooks::IsDebugBuild()) {
      if (auto* b = _debugSkip->GetComponent<eng::ui::Button>()) {
        b->OnClick(this, [this] {
          // One short of the end, because OnStoryProgress adds one first: with 19 cells this sets
          // 18, the call makes it 19 and the closing branch runs.
          _iStoryProgress = static_cast<int>(_nodeStory.Count()) - 1;
          OnStoryProgress();
        });
      }
    } else {
      eng::Destroy(_debugSkip.get());
    }
  }
}

eng::Routine PrologueScreen::Preload() {
  _canvasGroupContent->SetAlpha(0);
  _canvasGroupContent->SetInteractable(false);
  _isOpenFadeCompleted = false;
  _imgFade->SetColor({0, 0, 0, 0});
  // The fade runs beside the loading below; the flag makes the routine wait for whichever takes
  // longer.
  eng::Tween(this, _imgFade->FadeTo(1, 1s)).OnComplete([this] { _isOpenFadeCompleted = true; });
  auto& files = FileManager::Instance();
  // Pictures that are missing are left out; the picture steps skip past the end of the list.
  for (const char* name : STILL_NAMES) {
    if (auto s = files.GetSpriteFromFile(std::string("Sprites/Story/Prologue/") + name))
      _spritesPrologue.push_back(s);
    co_await eng::Wait(0.02s);
  }
  for (int n = 1; n <= 6; ++n) {
    if (auto s = files.GetSpriteFromFile("Sprites/Story/Prologue/Debug/" + std::to_string(n)))
      _spritesEffect.push_back(s);
    co_await eng::Wait(0.02s);
  }
  _nodeStory = PravikManager::Instance().Chapter(_strJsonTitle, _iJsonStartIndex);
  TextState(0);
  SoundState(0);
  ShowGlyph(false);
  co_await eng::WaitUntil([this] { return _isOpenFadeCompleted; });
  StartRoutine(this, EffectLoop());
  if (!_spritesPrologue.empty()) {
    _imgStill->SetSprite(_spritesPrologue.front());
    _imgStill->SetNativeSize();
  }
  // The black picture stays opaque behind the content, which fades in over it.
  eng::Tween(this, _canvasGroupContent->FadeTo(1, 1s));
  _canvasGroupContent->SetInteractable(true);
}

eng::Routine PrologueScreen::EffectLoop() {
  // With no frames the modulo below would divide by zero.
  if (_spritesEffect.empty()) co_return;
  for (size_t frame = 0;; frame = (frame + 1) % _spritesEffect.size()) {
    _imgEffect->SetSprite(_spritesEffect[frame]);
    co_await eng::Wait(0.1s);
  }
}

void PrologueScreen::OnStoryProgress() {
  if (_fTapWaitTime > 0 || _closing) return;
  // Update runs this down only while no line is fading in. After a line joins the page, the next
  // tap counts about 0.45 s later: 0.25 s of fade, then 0.2 s of wait.
  _fTapWaitTime = 0.2f;
  ++_iStoryProgress;
  if (_iStoryProgress < static_cast<int>(_nodeStory.Count())) {
    StillState(_iStoryProgress);
    TextState(_iStoryProgress);
    SoundState(_iStoryProgress);
    return;
  }
  _closing = true;
  AudioManager::Instance().StopBgm(1);
  _imgFade->SetColor({0, 0, 0, 1});
  _canvasGroupContent->SetInteractable(false);
  eng::Sequence(this)
      .Append(_canvasGroupContent->FadeTo(0, 1s))
      .Append(_imgFade->FadeTo(0, 1s))
      .Then([this] { OnComplete(); });
}

void PrologueScreen::StillState(int cell) {
  // The alpha test keeps later cells from starting the fade again once the picture is gone.
  if (cell >= kFromCentre && _imgStill->alpha() > 0)
    eng::Tween(this, _imgStill->ColorTo({1, 1, 1, 0}, 0.25s));
  if (!In(kStillCells, cell)) return;
  ++_iStillCount;
  // With fewer pictures than steps, the last one simply stays.
  if (_iStillCount >= static_cast<int>(_spritesPrologue.size())) return;
  const eng::SpritePtr& still = _spritesPrologue[static_cast<size_t>(_iStillCount)];
  const std::string& name = still->name;
  // These two pictures are laid over the current one as a child; the others replace it.
  if (name.find("3_1") != std::string::npos || name.find("_5") != std::string::npos) {
    eng::Object* layer = eng::Instantiate(_imgStill->object(), &_imgStill->object());
    // The copy also takes over any layer already on the picture, so its children are dropped. The
    // list is copied first because destroying may change it.
    for (eng::Object* c :
         std::vector<eng::Object*>(layer->children().begin(), layer->children().end()))
      eng::Destroy(c);
    auto* img = layer->GetComponent<eng::ui::Image>();
    layer->transform().SetAnchoredPosition({0, 0});
    img->SetColor({1, 1, 1, 0});
    img->SetSprite(still);
    img->SetNativeSize();
    eng::Tween(this, img->FadeTo(1, 0.25s));
    return;
  }
  // Layers belong to the picture before: without this, prologue_3_1 would still cover prologue_4.
  for (eng::Object* c : std::vector<eng::Object*>(_imgStill->object().children().begin(),
                                                  _imgStill->object().children().end()))
    eng::Destroy(c);
  _imgStill->SetSprite(still);
  _imgStill->SetNativeSize();
}

void PrologueScreen::TextState(int cell) {
  // Set before the line is built, so that cell 15 itself is centred; nothing sets it back.
  if (cell >= kFromCentre) _textAnchor = eng::TextAnchor::UpperCenter;
  if (In(kClearCells, cell)) {
    StartRoutine(this, ClearPage(cell));
  } else {
    AddLine(cell);
  }
}

eng::Routine PrologueScreen::ClearPage(int cell) {
  ShowGlyph(false);
  for (eng::Object* line : _transformTextParent->children()) {
    if (auto* text = line->GetComponent<eng::ui::Text>()) {
      // The line may be gone before its fade ends, so the callback checks a reference instead of
      // using the raw pointer.
      eng::Ref<eng::Object> ref(line);
      eng::Tween(this, text->FadeTo(0, 0.25s)).OnComplete([ref] {
        if (ref) eng::Destroy(ref.get());
      });
    }
  }
  // Adding the line earlier would stack it under the ones still fading.
  co_await eng::WaitUntil([this] { return LineCount() == 0; });
  AddLine(cell);
}

void PrologueScreen::AddLine(int cell) {
  ShowGlyph(false);
  const std::string line = _nodeStory[static_cast<size_t>(cell)][K::TEXT].ToString();
  eng::Object* o = eng::CreateObject("Message", _transformTextParent.get());
  o->transform().SetRectLayout(true);
  auto* text = o->AddComponent<eng::ui::Text>();
  text->SetFontSize(44);
  text->SetLineSpacing(1.4f);
  text->SetAlignment(_textAnchor);
  text->SetRaycastTarget(false);
  text->SetColor({1, 1, 1, 0});
  text->SetText(line);
  _lineShowing = true;
  eng::Tween(this, text->ColorTo({1, 1, 1, 1}, 0.25s)).OnComplete([this, cell] {
    _lineShowing = false;
    // Whatever is left of the tap wait delays the glyph, so that it shows when a tap will count.
    const float wait = std::max(_fTapWaitTime, 0.f);
    eng::DelayedCall(this, std::chrono::duration<float>(wait), [this, cell] {
      if (In(kGlyphCells, cell)) ShowGlyph(true);
    });
  });
}

void PrologueScreen::ShowGlyph(bool on) {
  // New lines join at the end of the parent, so the glyph has to move behind the newest one.
  if (on) _transformGlyph->SetAsLastSibling();
  _transformGlyph->SetActive(on);
}

void PrologueScreen::SoundState(int cell) {
  const auto& c = _nodeStory[static_cast<size_t>(cell)];
  auto& audio = AudioManager::Instance();
  if (c[K::BGM_ID].ToInt() > 0) audio.PlayBgm(static_cast<int>(c[K::BGM_ID].ToInt()));
  const auto& se = c[K::SE];
  for (size_t i = 0; i < se.Count(); ++i) {
    const int id = static_cast<int>(se[i][K::SE_ID].ToInt());
    if (se[i][K::REPEAT_FLG].ToBool()) {
      audio.PlaySE(id);
    } else {
      audio.PlaySEOneShot(id);
    }
  }
}

// A replay ignores the callback and brings back the home music. The callback runs before the
// screen is destroyed, so it can still use it.
void PrologueScreen::OnComplete() {
  if (_isReplay) {
    StoryHooks::PlayBgmHome();
  } else if (_onPrologueFinished) {
    _onPrologueFinished();
  }
  eng::Destroy(&object());
}
