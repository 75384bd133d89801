// What a clip can drive besides the transform. Sprite renderers implement both; UI components
// (images, canvas groups) may implement them so that clips animate them too.
#pragma once

#include "engine/assets/sprite.h"

namespace eng {

class ClipAlphaTarget {
 public:
  virtual ~ClipAlphaTarget() = default;
  virtual void SetClipAlpha(float alpha) = 0;
};

class ClipSpriteTarget {
 public:
  virtual ~ClipSpriteTarget() = default;
  virtual void SetClipSprite(SpritePtr sprite) = 0;
};

}  // namespace eng
