// The heroine's name in a line. The scripts write her as ヒロイン, and older lines as ハルネ, her
// default name; both become the name the player chose, in one pass, so that a chosen name that
// itself holds one of them is left as typed.
#pragma once

#include <string>
#include <string_view>

namespace line_text {

// A spoken or narrated line: ヒロイン and ハルネ become `name`.
std::string PutPlayerName(std::string_view line, std::string_view name);
// A speaker plate: only ヒロイン becomes `name`.
std::string PutPlayerNameInSpeaker(std::string_view speaker, std::string_view name);

}  // namespace line_text
