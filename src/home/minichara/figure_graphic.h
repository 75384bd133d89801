// Draws a jointed figure inside a canvas. The figure's parts are sprite renderers on objects of
// their own, so that clips, sprite sets and labels drive them; a canvas draws only its own
// graphics, so this graphic on the figure's root draws the parts below it in their drawing
// order, and the figure's particle burst over them, in the canvas's place and sorting.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphic.h"

class FigureGraphic : public eng::ui::Graphic {
  ENG_COMPONENT(FigureGraphic, eng::ui::Graphic)

 public:
  void Draw(eng::DrawList& list, const eng::SortKey& key, eng::DrawState state,
            const eng::Affine& toWorld, const eng::Rect& rect, float alpha) override;
  bool HitInside(eng::Vec2) const override { return false; }
  // Parts drawn in the last frame (for checks).
  int LastPartCount() const { return _lastParts; }

 protected:
  void Populate(eng::ui::UiMesh&, const eng::Rect&) override {}

 private:
  eng::OptRef<eng::ParticleSystem> _particle;
  eng::SpritePtr _particleSprite;
  ENG_FIELDS(_particle, _particleSprite)
  int _lastParts = 0;
};
