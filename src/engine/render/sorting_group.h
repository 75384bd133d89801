// Sorts everything drawn under its object as one thing at its own layer and order, so that a
// character made of many parts never interleaves with another.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace eng {

class SortingGroup : public Component {
  ENG_COMPONENT(SortingGroup, Component)
 public:
  SortingLayer sortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  SortKey Key() const;

 private:
  SortingLayer _sortingLayer = SortingLayer::Default;
  int _sortingOrder = 0;
  ENG_FIELDS(_sortingLayer, _sortingOrder)
};

}  // namespace eng
