/*
 * Simulates particles in local space and draws them as a single mesh. Each update ages and moves
 * the living, removes the dead, then emits new ones from bursts and the steady rate while playing.
 * Collect turns the survivors into world-space quads under one sort key, so the whole effect sorts
 * as one thing.
 */
#include "engine/render/particle_system.h"

#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace eng {

void ParticleSystem::Awake() {
  if (_playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  cycleTime_ = 0;
  rateDebt_ = 0;
  // Bursts at time 0 go off at once.
  for (Vec2 b : _bursts)
    if (b.x <= 0) Emit(static_cast<int>(b.y));
}

void ParticleSystem::Stop() {
  playing_ = false;
}

// Particles beyond _maxParticles are dropped, not queued. A direction of 90 with a spread of 60
// gives angles from 60 to 120 degrees.
void ParticleSystem::Emit(int count) {
  constexpr float kDeg = std::numbers::pi_v<float> / 180;
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < _maxParticles; ++i) {
    Particle p;
    float angle = (_direction + Random::Range(-_spread / 2, _spread / 2)) * kDeg;
    float speed = Random::Range(_speed.x, _speed.y);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The minimum keeps the age / lifetime division in Collect away from zero.
    p.lifetime = std::max(Random::Range(_lifetime.x, _lifetime.y), 0.001f);
    p.size = Random::Range(_startSize.x, _startSize.y);
    p.spin = Random::Range(_spin.x, _spin.y);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= _gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Removing the dead before emitting frees their places under the particle limit.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  float before = cycleTime_;
  cycleTime_ += dt;
  // The start of the interval is excluded, so a burst at time 0 that Play already fired does not
  // fire again here.
  for (Vec2 b : _bursts)
    if (b.x > before && b.x <= cycleTime_) Emit(static_cast<int>(b.y));
  // Fractions carry over between frames: 25 per second at 0.016 s adds 0.4 a frame, so the third
  // frame reaches 1.2, emits one and keeps 0.2.
  rateDebt_ += _rate * dt;
  int due = static_cast<int>(rateDebt_);
  rateDebt_ -= due;
  Emit(due);
  if (cycleTime_ >= _duration) {
    if (_loop) {
      // The overshoot is kept, so a 1 s cycle reaching 1.1 restarts at 0.1 and fires the bursts
      // due up to there.
      cycleTime_ -= _duration;
      for (Vec2 b : _bursts)
        if (b.x <= cycleTime_) Emit(static_cast<int>(b.y));
    } else {
      playing_ = false;
    }
  }
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

Color ParticleSystem::ColorAt(float life) const {
  return {Lerp(_startColor.r, _endColor.r, life), Lerp(_startColor.g, _endColor.g, life),
          Lerp(_startColor.b, _endColor.b, life), Lerp(_startColor.a, _endColor.a, life)};
}

void ParticleSystem::Collect(DrawList& list) {
  if (particles_.empty()) return;
  constexpr float kDeg = std::numbers::pi_v<float> / 180;
  Affine toWorld = transform().localToWorld();
  float uv[4] = {0, 0, 1, 1};
  if (_sprite) _sprite->Uv(uv);
  std::vector<Vertex> verts;
  std::vector<uint16_t> idx;
  verts.reserve(particles_.size() * 4);
  for (const auto& p : particles_) {
    float life = Clamp01(p.age / p.lifetime);
    Color c = ColorAt(life);
    if (c.a <= 0) continue;
    float half = p.size * Lerp(1, _endSize, life) / 2;
    float cs = std::cos(p.rotation * kDeg) * half, sn = std::sin(p.rotation * kDeg) * half;
    // The half-size square turned counterclockwise, in the order lower left, upper left, upper
    // right, lower right; us and vs follow the same order.
    Vec2 corners[4] = {
        {-cs + sn, -sn - cs}, {-cs - sn, -sn + cs}, {cs - sn, sn + cs}, {cs + sn, sn - cs}};
    float us[4] = {uv[0], uv[0], uv[2], uv[2]}, vs[4] = {uv[3], uv[1], uv[1], uv[3]};
    auto base = static_cast<uint16_t>(verts.size());
    for (int k = 0; k < 4; ++k)
      verts.push_back(MakeVertex(toWorld.Apply(p.position + corners[k]), us[k], vs[k], c));
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(static_cast<uint16_t>(base + k));
  }
  DrawState state = SpriteState(_sprite.get(), nullptr);
  state.blend = _blend;
  list.Add({_sortingLayer, _sortingOrder, transform().position().z}, state, verts, idx);
}

}  // namespace eng
