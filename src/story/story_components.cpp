/*
 * Adds the story's component types to the registry it is given: the character components first,
 * through their own function, then the screens, backlog, choices, effects, ending and episode
 * button one by one.
 */
#include "story/story_components.h"

#include "story/backlog/glyph.h"
#include "story/backlog/log_view.h"
#include "story/characters/character_components.h"
#include "story/choices/choice_button.h"
#include "story/choices/choice_effect.h"
#include "story/choices/choice_layer.h"
#include "story/effects/story_multi_effect.h"
#include "story/ending/end_result_screen.h"
#include "story/ending/end_roll.h"
#include "story/episodes/story_ep_button.h"
#include "story/episodes/story_list_screen.h"
#include "story/player/story_screen.h"
#include "story/prologue/prologue_screen.h"

void RegisterStoryComponents(eng::ComponentRegistry& registry) {
  // The character components keep their own list, so a new one goes there and not below.
  RegisterStoryCharacterComponents(registry);
  registry.Add<StoryScreen>();
  registry.Add<Glyph>();
  registry.Add<LogView>();
  registry.Add<ChoiceLayer>();
  registry.Add<ChoiceButton>();
  registry.Add<ChoiceEffect>();
  registry.Add<EndResultScreen>();
  registry.Add<EndRoll>();
  registry.Add<StoryMultiEffect>();
  registry.Add<PrologueScreen>();
  registry.Add<Story>();
  registry.Add<StoryEpButton>();
}
