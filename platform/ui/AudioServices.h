#pragma once

#include <string>
#include <vector>

using SystemSoundID = unsigned;
using OSStatus = int;

// The status of a sound file that cannot be used (missing or unreadable).
constexpr OSStatus kAudioServicesSystemSoundUnspecifiedError = -1500;

// Plays one of the system's short sounds. Headless: nothing sounds; the id is recorded for tests and the runner.
void AudioServicesPlaySystemSound(SystemSoundID soundId);
// Registers a sound file (a path) as a system sound: 0 and a new id (from 4096 up) when the file exists, the error
// above and no id otherwise. Playing the id records it as any other; its file can be read back.
OSStatus AudioServicesCreateSystemSoundID(const std::string& path, SystemSoundID* soundId);

namespace AudioServicesRecord {

// The ids played since the last reset, in order.
std::vector<SystemSoundID> playedSounds();
// The file a created id plays; empty for the system's own sounds.
std::string fileOfSound(SystemSoundID soundId);
// What was played since the last reset, in order: the file's name for a created sound, the number otherwise.
std::vector<std::string> playedDescriptions();
void resetForTesting();

}
