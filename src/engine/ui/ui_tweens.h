// Tweens of rectangle layout, made as the targets' own tween functions are (see anim/tween.h):
//   Tween(this, AnchorPosTo(*_panel, {0, 100}, 0.25s)).Ease(Ease::OutSine);
// The fades, colours and fills are members of their components: CanvasGroup::FadeTo,
// Graphic::FadeTo and ColorTo, Image::FillTo.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/math.h"

namespace eng {
class Object;
}  // namespace eng

namespace eng::ui {

TweenSpec AnchorPosTo(Object& target, Vec2 position, Seconds duration);
TweenSpec AnchorPosXTo(Object& target, float x, Seconds duration);
TweenSpec AnchorPosYTo(Object& target, float y, Seconds duration);
TweenSpec SizeTo(Object& target, Vec2 sizeDelta, Seconds duration);

}  // namespace eng::ui
