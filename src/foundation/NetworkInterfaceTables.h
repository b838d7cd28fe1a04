#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The process-wide tables of up network interfaces from which the local IP address is read: slot i of each
// table describes the same interface. Refresh them in the order clear, IPs, hardware addresses, then read.
// A lock keeps two threads from refreshing at once.

inline constexpr size_t interfaceTableSlots = 32;

// One filled slot, copied out of the tables.
struct InterfaceTableEntry {
    std::string name; // At most 16 characters, cut at the first ':' (an alias lists under its interface).
    std::string ipv4Text; // Dotted decimal.
    std::uint32_t ipv4Value { 0 }; // Network byte order.
    std::string hardwareAddress; // "0A:1B:2C:3D:4E:5F"; empty when none was found.
};

void clearInterfaceTables();
// Fills names and IPv4 addresses of the up interfaces, one slot per interface name in a row.
void collectInterfaceIPs();
// Fills the hardware address of each slot whose interface has one.
void collectInterfaceMACs();

// The number of filled slots.
size_t interfaceTableCount();
// The slot's contents; empty fields for a slot that is not filled.
InterfaceTableEntry interfaceTableEntry(size_t slot);
// The IPv4 text of the slot; "" for a slot that is not filled.
std::string interfaceIPv4Text(size_t slot);
