/*
 * Builds a group's sort key, reading the depth from its transform on each call.
 */
#include "engine/render/sorting_group.h"

#include "engine/scene/transform.h"

namespace eng {

SortKey SortingGroup::Key() const {
  return {_sortingLayer, _sortingOrder, transform().position().z};
}

}  // namespace eng
