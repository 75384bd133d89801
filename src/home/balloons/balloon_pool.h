// Balloon objects for one parent and one template, reused: renting activates an idle balloon or
// makes a new one, returning deactivates it and keeps it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

class Balloon;

class BalloonPool {
 public:
  BalloonPool(std::string templateName, eng::Object* parent)
      : _templateName(std::move(templateName)), _parent(parent) {}
  // Null only when the template cannot be loaded.
  Balloon* Rent();
  void Return(Balloon* balloon);
  // Destroys the idle balloons; those on screen stay.
  void Clear();
  int Idle() const { return static_cast<int>(_idle.size()); }

 private:
  std::string _templateName;
  eng::Ref<eng::Object> _parent;
  std::vector<eng::Ref<Balloon>> _idle;
};
