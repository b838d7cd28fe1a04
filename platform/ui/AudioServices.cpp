#include "platform/ui/AudioServices.h"

#include <mutex>

namespace {

struct AudioServicesPlayed {
    std::mutex mutex;
    std::vector<SystemSoundID> sounds; // Guarded by mutex.
};

AudioServicesPlayed& audioServicesPlayed()
{
    static AudioServicesPlayed played;
    return played;
}

}

void AudioServicesPlaySystemSound(SystemSoundID soundId)
{
    auto& played = audioServicesPlayed();
    std::lock_guard lock(played.mutex);
    played.sounds.push_back(soundId);
}

namespace AudioServicesRecord {

std::vector<SystemSoundID> playedSounds()
{
    auto& played = audioServicesPlayed();
    std::lock_guard lock(played.mutex);
    return played.sounds;
}

void resetForTesting()
{
    auto& played = audioServicesPlayed();
    std::lock_guard lock(played.mutex);
    played.sounds.clear();
}

}
