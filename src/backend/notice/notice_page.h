// The notice page laid out by an HTML engine and turned into the game's own UI pieces: each run
// of text becomes a Text and each box with a colour an Image, placed in a scrolling content
// object. Text is measured with the engine's fonts, and Japanese breaks between any two
// characters, as the engine's strict rules allow.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class Object;
}

namespace notice {

// What the page draws, in page pixels from its top left.
struct Piece {
  enum class Kind { Box, Text } kind = Kind::Box;
  eng::Rect rect;  // x, y from the top left, width, height
  eng::Color color;
  std::string text;
  float fontSize = 0;
  bool bold = false;
};

// Whether a page can be laid out: the HTML engine works by recursion, and elements nested some
// thousands deep would overflow the stack.
bool Readable(const std::string& html);

// Lays `html` out at `width` units; returns the pieces and the page's height. A page that is not
// readable gives nothing.
std::vector<Piece> LayOut(const std::string& html, int width, int* height);

// Builds the pieces as children of `content` (whose top edge is the page's top).
void Build(const std::vector<Piece>& pieces, eng::Object* content);

}  // namespace notice
