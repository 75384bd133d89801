// How a renderer's pixels are drawn: plainly, toned sepia, or blurred by a radius in texels.
// Materials are small values shared by name ("Materials/Blur" is a file
// {"kind": "Blur", "radius": 6}; "Sepia" and "Blur" also exist without one).
#pragma once

#include <memory>
#include <string>

#include "engine/core/enum.h"
#include "engine/platform/graphics.h"

namespace eng {

class Material {
 public:
  Material() = default;
  Material(std::string name, MaterialKind kind, float radius = 0)
      : name_(std::move(name)), kind_(kind), radius_(radius) {}
  const std::string& name() const { return name_; }
  MaterialKind kind() const { return kind_; }
  // Blur radius in texels of the sprite's texture.
  float radius() const { return radius_; }

  static std::shared_ptr<const Material> Sepia();
  static std::shared_ptr<const Material> Blur(float radius = 6);

 private:
  std::string name_ = "Default";
  MaterialKind kind_ = MaterialKind::Normal;
  float radius_ = 0;
};

using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace eng

ENG_ENUM(eng::MaterialKind, Normal, Sepia, Blur, AlphaCutoff)
