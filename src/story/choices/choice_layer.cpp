/*
 * Builds the answer buttons of a choice and shows or hides the layer that holds them. AddButton
 * reads the replay, heart and branch settings as it runs, so they have to be set before it. The
 * two callbacks it gives a button first lock all the buttons, then hide and empty the layer and
 * run the caller's action.
 */
#include "story/choices/choice_layer.h"

#include "engine/anim/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"
#include "story/choices/choice_button.h"
#include "story/choices/choice_rules.h"
#include "story/progress/story_manager.h"
#include "story/scenario/event_json_const.h"
#include "story/story_hooks.h"

namespace K = EventJsonConst;
using namespace std::chrono_literals;

void ChoiceLayer::ChangeChoiceState(bool isDraw, bool isRemoveButtons) {
  _isDraw = isDraw;
  if (isDraw) AudioManager::Instance().PlaySE(SoundKeys::SE_SELECT_LAYER_START, false);
  eng::Tween(this, _canvasGroup->FadeTo(isDraw ? 1.f : 0.f, 0.25s)).RealTime();
  // Input follows isDraw at once instead of waiting for the 0.25 s fade, so a layer that is fading
  // out takes no more clicks.
  _canvasGroup->SetInteractable(isDraw);
  _canvasGroup->SetBlocksRaycasts(isDraw);
  // isRemoveButtons counts only when hiding; showing the layer keeps its buttons.
  if (!isDraw && isRemoveButtons) RemoveAllButton();
}

ChoiceButton* ChoiceLayer::AddButton(const eng::JsonValue& choice, Action onClickAction) {
  auto* button = eng::Templates::Instantiate<ChoiceButton>("Prefabs/Story/ChoiceButton",
                                                           _trButtonsParent.get());
  if (!button) return nullptr;
  const int value = static_cast<int>(choice[K::FLAGS][0].ToInt());
  const choice_rules::Context context{
      .isReplay = _isReplay,
      .isDebugBuild = StoryHooks::IsDebugBuild(),
      .alreadyChosen = StoryManager::IsAlreadyChoice(_storyBranch, value),
      .history = StoryManager::GetChoiceHistory(_storyBranch)};
  button->IsButtonActive(choice_rules::IsSelectable(context, value));
  button->SetMessage(choice[K::TITLE].ToString());
  button->Param(value);
  button->SetIsCreateHeartEffect(_isCreateHeartEffect);
  button->SetButtonAction([this] { DisabledAllButton(); },
                          [this, onClickAction = std::move(onClickAction)] {
                            // Hiding comes before the caller's action, so an action that fills and
                            // shows the layer again keeps its new buttons and its drawn state.
                            ChangeChoiceState(false, true);
                            if (onClickAction) onClickAction();
                          },
                          _isReplay);
  return button;
}

void ChoiceLayer::RemoveAllButton() {
  for (eng::Object* child : _trButtonsParent->children()) eng::Destroy(child);
}

void ChoiceLayer::DisabledAllButton() {
  // Children without a ChoiceButton are passed over here, whereas RemoveAllButton destroys every
  // child.
  for (eng::Object* child : _trButtonsParent->children())
    if (auto* b = child->GetComponent<ChoiceButton>()) b->BtnChocie()->SetInteractable(false);
}

void ChoiceLayer::MoveToTop(ChoiceButton* button) {
  button->object().SetAsFirstSibling();
}
