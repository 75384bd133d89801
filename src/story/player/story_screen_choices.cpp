// The story player at a choice: the buttons of the choice, what a choice leads to (on a replay of
// level 7, the question whether to read on along the route), and the skip ahead to the next
// choice or to the chapter's end.
#include "story/player/story_screen.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/time_state.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "storage/audio/sound_keys.h"
#include "story/backlog/log_view.h"
#include "story/choices/choice_button.h"
#include "story/choices/choice_layer.h"
#include "story/choices/choice_rules.h"
#include "story/progress/story_rules.h"
#include "story/scenario/event_json_const.h"
#include "story/story_hooks.h"

namespace K = EventJsonConst;
using namespace std::chrono_literals;
using Secs = std::chrono::duration<float>;

// With show false the buttons are built but not revealed; SkipToChoice makes the same revealing
// call itself once its wall has cleared.
void StoryScreen::ShowChoice(const eng::JsonValue& cell, bool show) {
  _choiceLayer->StoyBranch(_playback.branch());
  _choiceLayer->SetIsReplay(_isReplay);
  _btnSkip->SetInteractable(false);
  const auto& entries = cell[K::CHOICE];
  for (size_t i = 0; i < entries.Count(); ++i) {
    _choiceLayer->SetIsCreateHeartEffect(choice_rules::HasHeartEffect(_playback.branch()));
    const eng::JsonValue& entry = entries[i];
    // The callback captures the entry by value, because the tap comes long after this loop's
    // reference has gone.
    ChoiceButton* b = _choiceLayer->AddButton(entry, [this, entry] { OnChosen(entry); });
    // The first button is never moved; a later one goes to the top on an even draw, so the order
    // on screen can differ from the order of the entries. Each button carries its own entry, so
    // nothing may rely on its position.
    if (b && i > 0 && eng::Random::Range(0, 11) % 2 == 0) _choiceLayer->MoveToTop(b);
  }
  if (show) _choiceLayer->ChangeChoiceState(true, true);
}

void StoryScreen::OnChosen(const eng::JsonValue& entry) {
  // On this path playback learns nothing until the dialog is answered: one answer ends the
  // chapter, the other reads on with the same entry.
  if (_playback.NeedsReplayRouteQuestion()) {
    const int value = static_cast<int>(entry[K::FLAGS][0].ToInt());
    // The route is needed here only for the title in the question: on Lv07A_0 a value of 1 gives
    // Lv07Aa_0 and any other value Lv07Ab_0.
    const StoryBranch route = story_rules::Level7Route(_playback.branch(), value);
    auto* dialog = DialogManager::Instance().CreateDialog(
        Dialog::Name::EventReplayLevel7ChoiceDialog, DialogParent());
    if (!dialog) return;
    if (auto* texts = dialog->Texts(); texts && !texts->children().empty()) {
      if (auto* t = texts->children()[0]->GetComponent<eng::ui::Text>()) {
        std::string text = "連続するイベント「{0}」を\n続けて読みますか？";
        // The text above must keep its {0}: without it find returns npos and replace throws.
        text.replace(text.find("{0}"), 3, LogView::GetTitle(route));
        t->SetText(text);
      }
    }
    dialog->AddAction(
        {}, [this, dialog] { dialog->HideDialog([this] { _playback.EndOfChapter(); }); },
        [this, dialog, entry] {
          dialog->HideDialog([this, entry] {
            _playback.ReadOnReplayRoute(entry);
            CheckIsAlreadyReadChapter();
          });
        },
        {});
    return;
  }
  _playback.Choose(entry);
  CheckIsAlreadyReadChapter();
}

void StoryScreen::OnSkipButton() {
  if (_choiceLayer->IsChoiceWait() || _closing) return;
  // Decided once at the tap and carried into the callbacks, so the action taken matches the dialog
  // that was shown.
  const bool toChoice = _playback.HasChoiceAhead();
  auto* dialog = DialogManager::Instance().CreateDialog(
      toChoice ? Dialog::Name::EventSkipChoicesDialog : Dialog::Name::EventSkipDialog,
      DialogParent());
  StoryHooks::PlaySEOneShot(SoundKeys::SE_UI_BUTTON);
  if (!dialog) return;
  dialog->AddAction(
      [this, dialog, toChoice] {
        if (StoryHooks::IsDebugBuild() && _playback.branch() == StoryBranch::Lv02_0)
          StoryHooks::EndTutorial();
        dialog->HideDialog([this, toChoice] {
          if (toChoice) {
            StartRoutine(this, SkipToChoice());
          } else {
            _playback.EndOfChapter();
          }
        });
      },
      {}, {}, {});
}

eng::Routine StoryScreen::SkipToChoice() {
  const float fade = StoryHooks::IsDebugBuild() ? 0.25f : 1.f;
  // While this is set SetMultiEffext returns at once, so cells passed during the skip start no
  // multi-effects.
  _isSkip = true;
  _imgHideWall->SetRaycastTarget(true);
  OwnCanvas().SetSortingOrder(100);
  SetWindowUiState(false);
  co_await eng::WaitFor(eng::Tween(this, _imgHideWall->ColorTo(kBlack, Secs(fade))));
  // The jump runs only after the wall is fully black, which hides the change of cells. If no
  // choice was reached, the wall still clears but the text and choice steps are left out.
  const bool reached = _playback.SkipToChoice();
  if (reached) _typewriter.ShowAll();
  SetWindowUiState(true);
  co_await eng::WaitRealtime(0.5s);
  co_await eng::WaitFor(eng::Tween(this, _imgHideWall->ColorTo(kClear, Secs(fade))));
  // A clear wall would still catch taps, so it must stop being a raycast target before the choice
  // opens.
  _imgHideWall->SetRaycastTarget(false);
  OwnCanvas().SetSortingOrder(1);
  if (reached) _choiceLayer->ChangeChoiceState(true, true);
  _isSkip = false;
}
