// Inset and position setters of a rectangle; an inset is measured inward from the anchors.
#pragma once

#include "engine/scene/transform.h"

struct RectTransformExtension {
  static eng::Transform& Left(eng::Transform& self, float x);
  static eng::Transform& Bottom(eng::Transform& self, float y);
  static eng::Transform& Right(eng::Transform& self, float x);
  static eng::Transform& Top(eng::Transform& self, float y);
  static eng::Transform& AddLeft(eng::Transform& self, float x);
  static eng::Transform& AddBottom(eng::Transform& self, float y);
  static void AnchoredPositionX(eng::Transform& self, float x);
  static void AnchoredPositionY(eng::Transform& self, float y);
  static void AddAnchoredPositionX(eng::Transform& self, float x);
  static void AddAnchoredPositionY(eng::Transform& self, float y);
};
