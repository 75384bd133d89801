// The pieces of a web address that the game writes itself: a value escaped for a query, a path
// segment or a mail link.
#pragma once

#include <string>
#include <string_view>

namespace eng {

// Every byte but letters, digits and "-_.~" as %XX.
std::string EscapeUrlComponent(std::string_view value);

}  // namespace eng
