/*
 * Passes the callback on to the diamond particle in its GetExp form and keeps nothing itself.
 */
#include "features/common/get_exp_particle.h"

#include "engine/scene/object.h"
#include "home/effects/particle_diamond.h"

namespace get_exp_particle {

void Play(std::function<void()> callback) {
  ParticleDiamond::Create(std::move(callback), ParticleDiamond::Type::GetExp);
}

}  // namespace get_exp_particle
