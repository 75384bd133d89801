// Fills the hooks through which the story and the home call up into the layers above them.
#pragma once

namespace app {
void FillPlayHooks();
}
