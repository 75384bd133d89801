/*
 * Computes the cut lines of a nine-slice, scaling borders to fit the rectangle but leaving the
 * picture fractions unscaled.
 */
#include "engine/render/nine_slice.h"

namespace eng {

NineSlice SliceOf(const Rect& r, const float (&border)[4], float unitsPerPixel, float width,
                  float height) {
  float l = border[0] * unitsPerPixel, b = border[1] * unitsPerPixel;
  float rr = border[2] * unitsPerPixel, t = border[3] * unitsPerPixel;
  // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
  // column has no width.
  if (l + rr > r.width && l + rr > 0) {
    float k = r.width / (l + rr);
    l *= k;
    rr *= k;
  }
  if (b + t > r.height && b + t > 0) {
    float k = r.height / (b + t);
    b *= k;
    t *= k;
  }
  return {{r.x, r.x + l, r.xMax() - rr, r.xMax()},
          {r.y, r.y + b, r.yMax() - t, r.yMax()},
          {0, border[0] / width, 1 - border[2] / width, 1},
          {0, border[1] / height, 1 - border[3] / height, 1}};
}

}  // namespace eng
