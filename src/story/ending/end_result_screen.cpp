/*
 * Plays the close of a story branch: an optional end roll, the still with its title, a chain of
 * dialogs and then a blinking prompt until a tap closes the screen. Init has to run before Start,
 * because it decides on the end roll and fills _actionsDialog, whose keys are the dialogs still
 * due. RunDialog erases keys as they are dealt with, and NextStep leads on to the clear dialog or
 * the prompt. Both fade and canvas group are shared by the routines, which hide each change of
 * content behind the opaque fade.
 */
#include "story/ending/end_result_screen.h"

#include <array>

#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "framework/common/common.h"
#include "framework/common/constant.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/framework_hooks.h"
#include "storage/assets/file_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"
#include "story/ending/end_roll.h"
#include "story/progress/story_manager.h"
#include "story/story_hooks.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* Story_Event_EndResult_Title_End1 = "恋愛結婚のススメ";
constexpr const char* Story_Event_EndResult_Title_End2 = "かわいい主人の飼い方";
constexpr const char* Story_Event_EndResult_Title_End3 = "両手にわんにゃん";
constexpr const char* Story_Event_EndResult_Title_End4 = "かわいい主人の愛し方";
// The order has to match End1 to End4, as Index picks the entry.
constexpr std::array<const char*, 4> kTitles = {
    Story_Event_EndResult_Title_End1, Story_Event_EndResult_Title_End2,
    Story_Event_EndResult_Title_End3, Story_Event_EndResult_Title_End4};

// The page a shared ending links to: a setting, this address when the app has none.
std::string AdjustSNSEndResultDialog() {
  return FrameworkHooks::Setting("links.ending_share", "https://velmora.example.com/ending");
}

// Zero-based place among the endings; End1 to End4 need consecutive numbers for this. Other
// branches fall outside 0 to 3, so IsEnding has to be asked before the result is used as an index.
int Index(StoryBranch b) {
  return ToInt(b) - ToInt(StoryBranch::End1);
}
bool IsEnding(StoryBranch b) {
  return Index(b) >= 0 && Index(b) < 4;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched words
  // is not replaced again. The searched text must not be empty: it would match at every position
  // and the loop would not end.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

EndResultScreen* EndResultScreen::Create(eng::Object* parent) {
  return eng::Templates::Instantiate<EndResultScreen>("Prefabs/Story/EndResultScreen", parent);
}

std::string EndResultScreen::Title(StoryBranch e) {
  return IsEnding(e) ? kTitles[Index(e)] : "";
}

std::string EndResultScreen::ShareText(StoryBranch e) {
  // A branch that is no ending gives an empty body, but the link is still filled in. The body goes
  // in first, so a {1} inside it would become the link as well.
  const std::string body = IsEnding(e) ? Constant::ShareTextEnding()[Index(e)] : "";
  return Replace(Replace(Constant::ShareTextFormat, "{0}", body), "{1}",
                 AdjustSNSEndResultDialog());
}

// One-based, for sprite names such as cg_end3; a branch that is no ending counts as 1.
int EndResultScreen::Number() const {
  return IsEnding(_storyBranch) ? Index(_storyBranch) + 1 : 1;
}

void EndResultScreen::Init(StoryBranch ending, bool isReplay) {
  _storyBranch = ending;
  _txtEndNumber->SetText(std::string(eng::EnumName(ending)));
  _isReplay = isReplay;
  _isShowEndRoll = !isReplay && ending == StoryBranch::End1;
  _txtEndTitle->SetText(Title(ending));
  if (IsEnding(ending)) {
    _imgStill->SetSprite(FileManager::Instance().GetSpriteFromFile("Sprites/Story/Still/cg_end" +
                                                                   std::to_string(Number())));
    _imgStill->SetColor({1, 1, 1, 1});
  }
  // Four endings left means this is the first one reached; a single one left that equals this
  // ending means it is the last. With End2 and End3 left neither holds. Init therefore has to run
  // before this ending is taken off the list.
  const auto notShown = StoryManager::GetIsNotShowEndResultList();
  const bool first = notShown.size() == 4;
  const bool last = notShown.size() == 1 && notShown[0] == ending;
  if (!isReplay && (first || last)) {
    // The three keys are queued together, and the player's answer to the first dialog later drops
    // one of the other two.
    for (const char* key : {DIALOG_KEY_ENJOY, DIALOG_KEY_REVIEW, DIALOG_KEY_MAIL})
      _actionsDialog[key] = [this, k = std::string(key)] { RunDialog(k); };
  }
  eng::LogInfo("ストーリー解放:" + std::string(eng::EnumName(ending)) +
               (StoryManager::IsUnlockStory(ending) ? "True" : "False"));
  // Independent of the first and last test: the clear dialog is due after every first-time play
  // until the ending has been shared. A replay queues nothing and goes straight to the prompt.
  if (!isReplay && !StoryManager::IsAlreadyShareEnding(ending))
    _actionsDialog[DIALOG_KEY_CLEAR] = [this] { RunDialog(DIALOG_KEY_CLEAR); };
}

void EndResultScreen::Start() {
  _btnScreen->OnClick(this, [this] { Close(); });
  StartRoutine(this, _isShowEndRoll ? Opening() : ResultSequence());
}

eng::Routine EndResultScreen::Opening() {
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetInteractable(false);
  // The result stays inactive as long as the end roll runs, and is switched on again just before
  // ResultSequence starts.
  _canvasGroup->object().SetActive(false);
  _txtEndTitle->SetAlpha(0);
  _txtTapToStart->SetAlpha(0);
  if (eng::ui::Image* plate = PromptPlate()) plate->SetAlpha(0);
  _imgFade->SetAlpha(0);
  _imgLine->SetFillAmount(0);
  co_await eng::WaitFor(eng::Tween(this, _imgFade->FadeTo(1, 2.25s)));
  // The roll is created behind the opaque fade and starts with Show only when the fade has
  // cleared. Show returns its length in seconds; without a roll the length is 0 and the result
  // follows at once.
  EndRoll* roll = EndRoll::Create(_endrollParent.get());
  AudioManager::Instance().StopBgm(1.5f);
  co_await eng::Wait(1s);
  co_await eng::WaitFor(eng::Tween(this, _imgFade->FadeTo(0, 2.25s)));
  const float length = roll ? roll->Show() : 0;
  co_await eng::Wait(std::chrono::duration<float>(length));
  AudioManager::Instance().StopBgm(1.5f);
  _canvasGroup->object().SetActive(true);
  // Not awaited, so that the rest runs beside it. ResultSequence has its fade opaque from 2.25 s
  // to 3.25 s, and the wait of 3 s falls inside that span: the music starts and the roll is
  // destroyed while the fade covers the screen.
  StartRoutine(this, ResultSequence());
  co_await eng::Wait(3s);
  AudioManager::Instance().PlayBgm(SoundKeys::BGM_END1, true, false, 2);
  if (roll) eng::Destroy(&roll->object());
}

eng::Routine EndResultScreen::ResultSequence() {
  // Sets the starting state again, since this is the first routine when there is no end roll.
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetInteractable(false);
  _canvasGroup->object().SetActive(true);
  _txtEndTitle->SetColor({1, 1, 1, 0});
  _imgLine->SetFillAmount(0);
  _txtTapToStart->SetAlpha(0);
  if (eng::ui::Image* plate = PromptPlate()) plate->SetAlpha(0);
  _imgFade->SetColor({1, 1, 1, 0});
  co_await eng::WaitFor(eng::Tween(this, _imgFade->FadeTo(1, 2.25s)));
  // The canvas group appears in one step, unseen because the fade is opaque at this point.
  _canvasGroup->SetAlpha(1);
  co_await eng::Wait(1s);
  co_await eng::WaitFor(eng::Tween(this, _imgFade->FadeTo(0, 2.25s)));
  if (_onOpeningAction) _onOpeningAction();
  eng::Tween(this, _txtEndTitle->FadeTo(1, 1s));
  co_await eng::WaitFor(eng::Tween(this, _imgLine->FillTo(1, 2s)));
  co_await eng::WaitRealtime(2s);
  // ENJOY comes before CLEAR when both are due. Init adds REVIEW and MAIL only along with ENJOY,
  // so a queue that is not empty holds at least one of the two keys tested here.
  if (_actionsDialog.empty()) {
    StartRoutine(this, TapPrompt());
  } else {
    RunDialog(IsQueued(DIALOG_KEY_ENJOY) ? DIALOG_KEY_ENJOY : DIALOG_KEY_CLEAR);
  }
  // Input is allowed only now, after the reveal. TapPrompt loops forever, so awaiting it above
  // would keep this line from being reached.
  _canvasGroup->SetInteractable(true);
}

// Reached after the review or mail dialog, and also when a dialog could not be created, so that
// the chain still ends at the prompt.
void EndResultScreen::NextStep() {
  if (IsQueued(DIALOG_KEY_CLEAR)) {
    RunDialog(DIALOG_KEY_CLEAR);
  } else {
    StartRoutine(this, TapPrompt());
  }
}

void EndResultScreen::RunDialog(const std::string& key) {
  using N = Dialog::Name;
  auto& dm = DialogManager::Instance();
  if (key == DIALOG_KEY_ENJOY) {
    auto* d = dm.CreateDialog(N::AppEnjoyDialog, &object());
    if (!d) return NextStep();
    // One answer leads to the mail dialog and the other to the review dialog. Each erases the key
    // of the path not taken, so only one of the two is shown.
    d->AddAction(
        {},
        [this, d] {
          d->HideDialog();
          _actionsDialog.erase(DIALOG_KEY_ENJOY);
          _actionsDialog.erase(DIALOG_KEY_REVIEW);
          RunDialog(DIALOG_KEY_MAIL);
        },
        [this, d] {
          d->HideDialog();
          _actionsDialog.erase(DIALOG_KEY_ENJOY);
          _actionsDialog.erase(DIALOG_KEY_MAIL);
          RunDialog(DIALOG_KEY_REVIEW);
        },
        {});
  } else if (key == DIALOG_KEY_REVIEW) {
    auto* d = dm.CreateDialog(N::ResultReviewDialog, &object());
    StoryHooks::SendEvent("ShowReviewDialog");
    if (!d) return NextStep();
    d->AddAction(
        {},
        [this, d] {
          d->HideDialog();
          _actionsDialog.erase(DIALOG_KEY_REVIEW);
          NextStep();
        },
        [this, d] {
          d->HideDialog();
          _actionsDialog.erase(DIALOG_KEY_REVIEW);
          StoryHooks::SendEvent("MoveReviewPage");
          StoryHooks::OpenStorePage();
          NextStep();
        },
        {});
  } else if (key == DIALOG_KEY_MAIL) {
    auto* d = dm.CreateDialog(N::ResultMailDialog, &object());
    if (!d) return NextStep();
    d->AddAction(
        {},
        [this, d] {
          d->HideDialog();
          _actionsDialog.erase(DIALOG_KEY_MAIL);
          NextStep();
        },
        [this, d] {
          StoryHooks::OpenMailer();
          d->HideDialog();
          _actionsDialog.erase(DIALOG_KEY_MAIL);
          NextStep();
        },
        {});
  } else if (key == DIALOG_KEY_CLEAR) {
    auto* d = dm.CreateDialog(N::ResultEndingClearDialog, &object());
    // Erased before the null check on purpose: NextStep runs this dialog again as long as the key
    // is queued, so a failed creation would otherwise recurse without end.
    _actionsDialog.erase(DIALOG_KEY_CLEAR);
    if (!d) return NextStep();
    const std::string n = std::to_string(Number());
    if (eng::Object* images = d->Images()) {
      eng::Object* still = eng::CreateObject("imgStill", images);
      still->transform().SetRectLayout(true);
      still->transform().SetPivot({0.5f, 0.1f});
      auto* img = still->AddComponent<eng::ui::Image>();
      // The album's card of the ending, else its still.
      eng::AtlasPtr album = FileManager::Instance().GetSpriteAtlas("SpriteAtlas/Collection");
      eng::SpritePtr card = album ? album->GetSprite("collection_cg_end" + n) : nullptr;
      if (!card) card = FileManager::Instance().GetSpriteFromFile("Sprites/Story/Still/cg_end" + n);
      img->SetSprite(card);
      // With the aspect kept, the picture fits into the 420 x 700 box without being stretched,
      // whether it is the card or the still.
      img->SetPreserveAspect(true);
      still->transform().SetSizeDelta({420, 700});
      img->SetRaycastTarget(false);
    }
    if (eng::Object* texts = d->Texts(); texts && !texts->children().empty()) {
      // The dialog's texts carry placeholders for the title and the number; for End3 the mark
      // after エンド becomes 3. Only the first text child is filled in here.
      if (auto* t = texts->children()[0]->GetComponent<eng::ui::Text>())
        t->SetText(Replace(Replace(t->text(), "エンドタイトル", Title(_storyBranch)), "エンド〇",
                           "エンド" + n));
    }
    if (auto* title = d->TxtTitle())
      title->SetText(Replace(title->text(), "エンド〇", "エンド" + n));
    // This is the last dialog of the chain, so both answers go straight to the prompt instead of
    // through NextStep.
    d->AddAction(
        {},
        [this, d] {
          d->HideDialog();
          StartRoutine(this, TapPrompt());
        },
        [this, d] {
          Share();
          d->HideDialog();
          StartRoutine(this, TapPrompt());
        },
        {});
  }
}

void EndResultScreen::Share() {
  const std::string text = ShareText(_storyBranch);
  eng::LogInfo("シェアテキスト:" + text);
  StoryHooks::AddFeverMegaphone(1);
  // The callback captures a copy of the ending and not this, because sharing may finish after the
  // screen has been destroyed.
  const StoryBranch ending = _storyBranch;
  StoryHooks::ShareToSNS(text, "Sprites/Sns/end" + std::to_string(Number()), [ending] {
    StoryHooks::ShowFeverMegaphoneGetDialog(1);
    StoryManager::SaveIsAlreadySharedEnding(ending, true);
  });
}

// The plate is an image on the object that holds the prompt text. It may be absent, so callers
// test the result.
eng::ui::Image* EndResultScreen::PromptPlate() const {
  eng::Object* parent = _txtTapToStart->object().parent();
  return parent ? parent->GetComponent<eng::ui::Image>() : nullptr;
}

eng::Routine EndResultScreen::TapPrompt() {
  if (eng::ui::Image* plate = PromptPlate()) eng::Tween(this, plate->FadeTo(0.9f, 0.5s));
  co_await eng::WaitFor(eng::Tween(this, _txtTapToStart->ColorTo({1, 1, 1, 1}, 0.5s)));
  co_await eng::Wait(0.5s);
  // Runs until the screen goes. One round takes 2 + 0.5 + 1 + 0.5 = 4 s; only the text blinks,
  // while the plate stays at 0.9.
  for (;;) {
    co_await eng::Wait(2s);
    co_await eng::WaitFor(eng::Tween(this, _txtTapToStart->ColorTo({1, 1, 1, 0}, 0.5s)));
    co_await eng::Wait(1s);
    co_await eng::WaitFor(eng::Tween(this, _txtTapToStart->ColorTo({1, 1, 1, 1}, 0.5s)));
  }
}

void EndResultScreen::Close() {
  // Further taps during the closing fade are ignored; without the flag the close action would run
  // once per tap.
  if (_closing) return;
  _closing = true;
  _canvasGroup->SetInteractable(false);
  _imgFade->SetColor({0, 0, 0, 0});
  // Black rises for 1.25 s, the result is hidden behind it, and the black clears in 0.25 s.
  eng::Sequence(this)
      .Append(_imgFade->FadeTo(1, 1.25s))
      .Then([this] { _canvasGroup->SetAlpha(0); })
      .Append(_imgFade->FadeTo(0, 0.25s))
      .Then([this] {
        // The close action is a member, so it runs before the object is destroyed. The home music
        // is started only after an end roll, the case in which Opening changed the music.
        if (_onCloseAction) _onCloseAction();
        if (_isShowEndRoll) AudioManager::Instance().PlayBgm(SoundKeys::BGM_UI_HOME_NORMAL);
        eng::Destroy(&object());
      });
}
