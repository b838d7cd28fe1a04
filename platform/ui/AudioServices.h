#pragma once

#include <vector>

using SystemSoundID = unsigned;

// Plays one of the system's short sounds. Headless: nothing sounds; the id is recorded for tests and the runner.
void AudioServicesPlaySystemSound(SystemSoundID soundId);

namespace AudioServicesRecord {

// The ids played since the last reset, in order.
std::vector<SystemSoundID> playedSounds();
void resetForTesting();

}
