/*
 * Keeps one process-wide table of network interfaces, filled from the device profile and read back
 * by slot. Addresses are collected first and fix which slot belongs to which name; hardware
 * addresses are then matched to those names. Each function takes the same lock for its own
 * duration, and readers get copies.
 */
#include "src/foundation/NetworkInterfaceTables.h"

#include "platform/core/DeviceProfile.h"

#include <arpa/inet.h>

#include <array>
#include <mutex>

namespace {

// The system's interface names hold at most this many characters.
constexpr size_t interfaceNameLength = 16;

// The mutex is not recursive, so code holding it must not call another function here that locks
// it.
struct Tables {
    std::mutex mutex;
    std::array<InterfaceTableEntry, interfaceTableSlots> slots; // Guarded by mutex.
    size_t count { 0 }; // Guarded by mutex.
};

Tables& tables()
{
    static Tables shared;
    return shared;
}

std::string interfaceName(const std::string& systemName)
{
    // Cut to length first, then at the colon: "en0:1" gives "en0".
    auto name = systemName.substr(0, interfaceNameLength);
    if (auto colon = name.find(':'); colon != std::string::npos)
        name.resize(colon);
    return name;
}

}

void clearInterfaceTables()
{
    auto& shared = tables();
    std::lock_guard lock(shared.mutex);
    shared.slots.fill({});
    shared.count = 0;
}

void collectInterfaceIPs()
{
    auto& shared = tables();
    std::lock_guard lock(shared.mutex);
    // Hardware addresses stay as they are here; clearInterfaceTables and collectInterfaceMACs
    // reset them.
    for (auto& slot : shared.slots) {
        slot.name.clear();
        slot.ipv4Text.clear();
        slot.ipv4Value = 0;
    }
    shared.count = 0;
    std::string previousName;
    for (const auto& entry : DeviceProfile::shared().networkInterfaces) {
        if (entry.ipv4Address.empty())
            continue;
        auto name = interfaceName(entry.name);
        // A second address of the same interface, or an alias right after it, lists once.
        if (name == previousName)
            continue;
        // Remembered before the checks below, so later entries under this name are skipped even
        // when this one takes no slot. Only neighbours are compared: en0, en1, en0 fills three
        // slots.
        previousName = name;
        if (!entry.isUp || shared.count == interfaceTableSlots)
            continue;
        // An address that does not parse uses no slot, so filled slots stay contiguous from 0.
        in_addr address {};
        if (inet_pton(AF_INET, entry.ipv4Address.c_str(), &address) != 1)
            continue;
        auto& slot = shared.slots[shared.count++];
        slot.name = name;
        slot.ipv4Text = entry.ipv4Address;
        slot.ipv4Value = address.s_addr;
    }
}

void collectInterfaceMACs()
{
    auto& shared = tables();
    std::lock_guard lock(shared.mutex);
    // Emptied first because the loop below fills only slots without an address.
    for (auto& slot : shared.slots)
        slot.hardwareAddress.clear();
    for (const auto& entry : DeviceProfile::shared().networkInterfaces) {
        if (entry.hardwareAddress.empty())
            continue;
        auto name = interfaceName(entry.name);
        for (auto& slot : shared.slots) {
            // The first free slot of that name takes the address, so with two slots of one name a
            // second entry fills the second.
            if (!slot.name.empty() && slot.name == name && slot.hardwareAddress.empty()) {
                slot.hardwareAddress = entry.hardwareAddress;
                break;
            }
        }
    }
}

size_t interfaceTableCount()
{
    auto& shared = tables();
    std::lock_guard lock(shared.mutex);
    return shared.count;
}

InterfaceTableEntry interfaceTableEntry(size_t slot)
{
    auto& shared = tables();
    std::lock_guard lock(shared.mutex);
    return slot < shared.slots.size() ? shared.slots[slot] : InterfaceTableEntry {};
}

std::string interfaceIPv4Text(size_t slot) { return interfaceTableEntry(slot).ipv4Text; }
