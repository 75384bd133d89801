// Lays in the pictures that the coming cells of an episode will show: each is decoded and handed
// to the GPU one a frame while a line is read, so that no tap waits for a picture, and held only
// while it is near, so that an episode's pictures go with its player.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/json.h"

class StoryPreloader {
 public:
  // How many pictures are held at most; older ones go unless the stage still shows them.
  static constexpr size_t kHeld = 16;

  // The pictures of one cell: background, overlays, colour filter, tree shadow, figures, stills.
  // `bgs` is the background table, `patterns` the character pattern table.
  void Want(const eng::JsonValue& cell, const eng::JsonValue& bgs, const eng::JsonValue& patterns);
  // A picture the stage already holds (the template's backdrop and fade wall).
  void Want(const eng::SpritePtr& sprite);
  // Makes one wanted picture ready; true when one was decoded in this call.
  bool Step();
  // Whether every wanted picture is ready (or will never be: a file that is no picture).
  bool Ready() const;
  size_t held() const { return _held.size(); }
  void Clear() { _held.clear(); }

 private:
  struct Held {
    std::string key;
    std::shared_ptr<const void> owner;  // the sprite or atlas that keeps the texture cached
    std::shared_ptr<eng::Texture> texture;
  };
  void Sprite(const std::string& path);
  void Atlas(const std::string& path);
  void Hold(std::string key, std::shared_ptr<const void> owner,
            std::shared_ptr<eng::Texture> texture);

  std::deque<Held> _held;
};
