/*
 * Inverts a 2D affine transform; a singular matrix yields the identity instead.
 */
#include "engine/core/math.h"

namespace eng {

Affine Affine::Inverse() const {
  float det = a * d - b * c;
  if (det == 0) return {};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace eng
