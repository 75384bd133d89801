// Where a nine-slice cuts: the lines that split a rectangle into nine (in its local units) and the
// matching lines through the picture (fractions of its size). A world sprite and a UI image cut
// the same way and differ only in how a pixel maps to a unit.
#pragma once

#include "engine/core/math.h"

namespace eng {

struct NineSlice {
  float xs[4], ys[4];  // left to right, bottom to top
  float us[4], vs[4];  // the same lines as fractions of the picture
};

// `border` is left, bottom, right, top in pixels of a `width` x `height` picture, `unitsPerPixel`
// the rectangle's scale. Borders wider or taller than the rectangle shrink alike to fit it.
NineSlice SliceOf(const Rect& r, const float (&border)[4], float unitsPerPixel, float width,
                  float height);

}  // namespace eng
