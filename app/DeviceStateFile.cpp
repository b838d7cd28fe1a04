/*
 * Keeps the device's clock and permission answers in one JSON file under the sandbox root. Saving
 * writes both together, while the two restoring functions each read the file anew. Saving and
 * restoring go through the same table of permissions, so their names agree. Restore before the
 * first save, because a save replaces the whole file with the current values.
 */
#include "app/DeviceStateFile.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace {

std::string stateFile() { return Sandbox::root() + "/device-state.json"; }

// A missing file, broken JSON or a top level that is no object all read as an empty object, as
// value() throws on anything else.
Json stored()
{
    auto bytes = FileIO::readFile(stateFile());
    auto parsed = bytes ? JsonDescription::parse(*bytes) : std::nullopt;
    return parsed && parsed->is_object() ? *parsed : Json::object();
}

// The pointers lead into the given device, so writing through one changes the profile. An index
// past the table gives a null name, which ends the callers' loops; a new permission needs only a
// row here.
std::pair<const char*, PermissionState*> permissionsOf(DeviceProfile& device, size_t index)
{
    std::pair<const char*, PermissionState*> all[]
        = { { "camera", &device.cameraPermission }, { "photos", &device.photosPermission },
              { "location", &device.locationPermission }, { "contacts", &device.contactsPermission },
              { "microphone", &device.microphonePermission }, { "notifications", &device.notificationPermission } };
    return index < std::size(all) ? all[index] : std::pair<const char*, PermissionState*> { nullptr, nullptr };
}

// Null stands for a question not yet answered, which has no word in the file.
const char* nameOf(PermissionState state)
{
    switch (state) {
    case PermissionState::Authorized:
        return "allowed";
    case PermissionState::Denied:
        return "refused";
    case PermissionState::Restricted:
        return "restricted";
    case PermissionState::NotDetermined:
        break;
    }
    return nullptr;
}

}

double DeviceStateFile::restoredClock(double newPhone)
{
    auto clock = stored().value("clock", Json());
    if (!clock.is_number())
        return newPhone;
    auto seconds = clock.get<double>();
    // The later time wins: with newPhone 1000, a stored 1500 gives 1500 and a stored 900 gives
    // 1000.
    return std::isfinite(seconds) && seconds > newPhone ? seconds : newPhone;
}

void DeviceStateFile::restorePermissions()
{
    auto answers = stored().value("permissions", Json::object());
    if (!answers.is_object())
        return;
    auto& device = DeviceProfile::shared();
    for (size_t index = 0;; ++index) {
        auto [name, state] = permissionsOf(device, index);
        if (!name)
            break;
        auto answer = answers.value(name, "");
        // NotDetermined must stay out of this list, since comparing a string with its null name is
        // undefined. An absent or unknown answer matches none and leaves the profile's value as it
        // was.
        for (auto known : { PermissionState::Authorized, PermissionState::Denied, PermissionState::Restricted }) {
            if (answer == nameOf(known))
                *state = known;
        }
    }
}

void DeviceStateFile::save()
{
    Json permissions = Json::object();
    auto& device = DeviceProfile::shared();
    for (size_t index = 0;; ++index) {
        auto [name, state] = permissionsOf(device, index);
        if (!name)
            break;
        // Unanswered permissions are left out, so the next restore does not touch them.
        if (auto answer = nameOf(*state))
            permissions[name] = answer;
    }
    Json state { { "clock", Clock::now() }, { "permissions", permissions } };
    // Written after every command and read only by the runner's next start: the rename keeps it whole if the runner
    // dies, and the system writes it out in its own time (a flush to disk every command cost a walk's runs more than
    // the file is worth; a machine that crashes loses the walk anyway).
    if (!FileIO::writeFileAtomically(
            stateFile(), JsonDescription::jsonText(state), FileAccess::OwnerOnly, FileIO::FileDurability::Cache))
        Log::warning("Runner: the device's state cannot be kept");
}
