#include "platform/core/Random.h"

#include <mutex>
#include <random>

namespace {

struct RandomState {
    std::mutex mutex;
    std::minstd_rand engine { 1 }; // Guarded by mutex.
};

RandomState& randomState()
{
    static RandomState state;
    return state;
}

}

namespace PlatformRandom {

long random()
{
    auto& state = randomState();
    std::lock_guard lock(state.mutex);
    // minstd_rand yields 1 to 2^31 − 2; shifting by one gives the platform's range from 0.
    return static_cast<long>(state.engine() - 1);
}

void seed(std::uint32_t value)
{
    auto& state = randomState();
    std::lock_guard lock(state.mutex);
    state.engine.seed(value == 0 ? 1 : value);
}

}
