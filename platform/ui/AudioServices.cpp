/*
 * Keeps played ids and created sounds in one record for the whole process, with a mutex held
 * around each access so that calls may come from different threads. Playing just appends an id;
 * its file is looked up when a reader asks, and readers return copies.
 */
#include "platform/ui/AudioServices.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace {

// Ids below this are the system's own sounds.
constexpr SystemSoundID firstCreatedSound = 4096;

struct AudioServicesPlayed {
    std::mutex mutex;
    std::vector<SystemSoundID> sounds; // Guarded by mutex.
    std::map<SystemSoundID, std::string> files; // Guarded by mutex; created ids and their files.
    SystemSoundID nextId { firstCreatedSound }; // Guarded by mutex.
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

OSStatus AudioServicesCreateSystemSoundID(const std::string& path, SystemSoundID* soundId)
{
    std::error_code error;
    // With the error code passed, a failed lookup gives false instead of throwing. A directory is
    // refused as well.
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return kAudioServicesSystemSoundUnspecifiedError;
    auto& played = audioServicesPlayed();
    std::lock_guard lock(played.mutex);
    // The first sound gets 4096 and the next 4097; registering the same path twice gives two ids.
    // An id is used up even when soundId is null.
    auto id = played.nextId++;
    played.files[id] = path;
    if (soundId)
        *soundId = id;
    return 0;
}

namespace AudioServicesRecord {

std::vector<SystemSoundID> playedSounds()
{
    auto& played = audioServicesPlayed();
    std::lock_guard lock(played.mutex);
    return played.sounds;
}

std::string fileOfSound(SystemSoundID soundId)
{
    auto& played = audioServicesPlayed();
    std::lock_guard lock(played.mutex);
    auto found = played.files.find(soundId);
    return found == played.files.end() ? std::string() : found->second;
}

std::vector<std::string> playedDescriptions()
{
    auto& played = audioServicesPlayed();
    std::lock_guard lock(played.mutex);
    std::vector<std::string> descriptions;
    for (auto id : played.sounds) {
        auto found = played.files.find(id);
        // A created sound at sounds/ping.caf reads as "ping.caf", while an id without a file, say
        // 1007, reads as "1007".
        descriptions.push_back(found == played.files.end() ? std::to_string(id)
                                                           : std::filesystem::path(found->second).filename().string());
    }
    return descriptions;
}

void resetForTesting()
{
    auto& played = audioServicesPlayed();
    std::lock_guard lock(played.mutex);
    // Created sounds and the id counter stay, so ids handed out earlier still work and are not
    // given out again.
    played.sounds.clear();
}

}
