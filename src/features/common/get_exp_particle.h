// The payout of a mini-game's EXP on the home screen, through the home's diamond particle: taps
// are blocked while the diamond flies up to the header, and `callback` runs when it has gone; the
// callback (or what it starts) lets taps through again.
#pragma once

#include <functional>

namespace get_exp_particle {

void Play(std::function<void()> callback);

}  // namespace get_exp_particle
