#pragma once

#include <string>
#include <vector>

// One entry of an archive a test writes; a name ending in "/" is a folder.
struct TestZipEntry {
    std::string name;
    std::string data {};
    bool isSymbolicLink { false }; // A Unix link whose target is `data`.
};

namespace TestZipWriter {

// Writes a zip archive with minizip, entries in order; false when it could not be written.
bool write(const std::string& path, const std::vector<TestZipEntry>& entries);

}
