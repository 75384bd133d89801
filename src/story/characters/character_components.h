// Registers the components of the story's characters (the two graphics, the eye animator, the
// portrait and the eye overlay) so that templates can name them.
#pragma once

namespace eng {
class ComponentRegistry;
}

void RegisterStoryCharacterComponents(eng::ComponentRegistry& registry);
