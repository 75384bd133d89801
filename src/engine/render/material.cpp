/*
 * Builds the ready-made materials: Sepia is one object shared by all callers, while Blur is new on
 * each call because its radius varies.
 */
#include "engine/render/material.h"

namespace eng {

std::shared_ptr<const Material> Material::Sepia() {
  static auto m = std::make_shared<const Material>("Sepia", MaterialKind::Sepia);
  return m;
}

std::shared_ptr<const Material> Material::Blur(float radius) {
  return std::make_shared<const Material>("Blur", MaterialKind::Blur, radius);
}

}  // namespace eng
