/*
 * Tests one answer against the Context alone; outside replays, a negative history allows all.
 */
#include "story/choices/choice_rules.h"

namespace choice_rules {

bool IsSelectable(const Context& c, int value) {
  if (c.isReplay) return c.alreadyChosen || c.isDebugBuild;
  return c.history < 0 || c.history == value;
}

}  // namespace choice_rules
