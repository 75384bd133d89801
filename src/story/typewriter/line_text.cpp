/*
 * Copies a line byte by byte and puts the name wherever a mark begins, without searching the text
 * it has put in.
 */
#include "story/typewriter/line_text.h"

#include <initializer_list>

namespace line_text {
namespace {

std::string ReplaceEach(std::string_view text, std::initializer_list<std::string_view> marks,
                        std::string_view name) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    bool replaced = false;
    for (std::string_view m : marks) {
      // `substr` stops at the end of the text, so a mark cut off there does not match and its
      // bytes are copied.
      if (text.substr(i, m.size()) == m) {
        out += name;
        i += m.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

}  // namespace

std::string PutPlayerName(std::string_view line, std::string_view name) {
  return ReplaceEach(line, {"ヒロイン", "ハルネ"}, name);
}

std::string PutPlayerNameInSpeaker(std::string_view speaker, std::string_view name) {
  return ReplaceEach(speaker, {"ヒロイン"}, name);
}

}  // namespace line_text
