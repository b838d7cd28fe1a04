/*
 * Fills the interface tables from a made-up device profile and checks which slot each interface
 * lands in. The tables outlive a single test, so the helper clears them before it collects
 * addresses and then hardware addresses.
 */
#include "src/foundation/NetworkInterfaceTables.h"

#include "platform/core/DeviceProfile.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> slotTexts()
{
    clearInterfaceTables();
    collectInterfaceIPs();
    collectInterfaceMACs();
    std::vector<std::string> texts;
    for (size_t slot = 0; slot < interfaceTableCount(); ++slot) {
        auto entry = interfaceTableEntry(slot);
        texts.push_back(entry.name + " " + entry.ipv4Text + " " + entry.hardwareAddress);
    }
    return texts;
}

}

TEST(NetworkInterfaceTables, OneSlotPerUpInterfaceInARow)
{
    // Neighbouring en0 and en0:1 rows share one slot, which keeps the first address. pdp_ip0 ends
    // that run, so the later en0:1 opens a new slot, named en0. The hardware address goes to the
    // first en0 slot, and en1, being down, gets none.
    DeviceProfile::shared().networkInterfaces = {
        { "lo0", "127.0.0.1", "", true },
        { "en0", "192.168.1.100", "", true },
        { "en0", "192.168.1.101", "", true },
        { "en0:1", "192.168.1.102", "", true },
        { "en1", "10.0.0.9", "", false },
        { "pdp_ip0", "10.12.34.56", "", true },
        { "en0:1", "192.168.1.103", "", true },
        { "en0", "", "0A:1B:2C:3D:4E:5F", true },
    };
    EXPECT_EQ(slotTexts(),
        (std::vector<std::string> {
            "lo0 127.0.0.1 ", "en0 192.168.1.100 0A:1B:2C:3D:4E:5F", "pdp_ip0 10.12.34.56 ", "en0 192.168.1.103 " }));
    EXPECT_EQ(interfaceIPv4Text(1), "192.168.1.100");
    EXPECT_EQ(interfaceTableEntry(0).ipv4Value, 0x0100007fu) << "network byte order";
}

TEST(NetworkInterfaceTables, OnlyTheLoopbackLeavesSlotOneEmpty)
{
    DeviceProfile::shared().networkInterfaces
        = { { "lo0", "127.0.0.1", "", true }, { "en0", "192.168.1.2", "", false } };
    EXPECT_EQ(slotTexts().size(), 1u);
    // Asking for a slot past the count gives an empty text.
    EXPECT_EQ(interfaceIPv4Text(1), "");
    clearInterfaceTables();
    EXPECT_EQ(interfaceTableCount(), 0u);
    EXPECT_EQ(interfaceIPv4Text(0), "");
}
