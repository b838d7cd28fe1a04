#pragma once

#include <cstdint>

// The platform's random(): pseudo-random numbers from 0 to 2^31 − 1, one sequence for the process, the same
// sequence for the same seed. It starts from seed 1, as the platform does, so a run is repeatable unless the app
// seeds it. Any thread.
namespace PlatformRandom {

long random();
void seed(std::uint32_t value);

}
