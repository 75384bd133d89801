// A small particle effect: particles born in bursts or at a steady rate, each living a random
// lifetime, flying off at a random speed within a spread of directions, pulled by gravity, and
// changing size and colour over their life. Particles live in the system's own space.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace eng {

class ParticleSystem : public Component, public Drawable {
  ENG_COMPONENT(ParticleSystem, Component)
 public:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
  };

  void Play();
  // Stops emitting; living particles play out.
  void Stop();
  void Clear() { particles_.clear(); }
  // Emits `count` particles now, whether playing or not.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the effect by `seconds` (the engine does this every frame).
  void Simulate(float seconds);

  void Awake() override;
  void Update() override;
  void Collect(DrawList& list) override;

 private:
  Color ColorAt(float life) const;
  SpritePtr _sprite;
  float _duration = 1;  // seconds of one cycle of emission
  bool _loop = false;
  bool _playOnAwake = false;
  Vec2 _lifetime{0.6f, 1.0f};  // random between x and y seconds
  Vec2 _speed{200, 400};       // layout units per second
  Vec2 _startSize{20, 40};     // layout units
  Vec2 _spin{0, 0};            // degrees per second
  float _direction = 90;       // degrees, 90 is up
  float _spread = 360;         // degrees around the direction
  float _gravity = 0;          // layout units per second squared, downwards
  float _rate = 0;             // particles per second while playing
  std::vector<Vec2> _bursts;   // (time in the cycle, count)
  int _maxParticles = 100;
  Color _startColor;
  Color _endColor{1, 1, 1, 0};
  float _endSize = 1;  // size at the end of life, times the start size
  BlendMode _blend = BlendMode::Alpha;
  SortingLayer _sortingLayer = SortingLayer::Default;
  int _sortingOrder = 0;
  ENG_FIELDS(_sprite, _duration, _loop, _playOnAwake, _lifetime, _speed, _startSize, _spin,
             _direction, _spread, _gravity, _rate, _bursts, _maxParticles, _startColor, _endColor,
             _endSize, _blend, _sortingLayer, _sortingOrder)

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0, rateDebt_ = 0;
};

}  // namespace eng
