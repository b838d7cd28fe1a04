#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <string>

// Caps that an archive must stay within to be unpacked at all.
struct UnzipLimits {
    std::uint64_t maxEntries { 10000 };
    std::uint64_t maxEntryBytes { 64ull * 1024 * 1024 }; // Uncompressed bytes of one file.
    std::uint64_t maxTotalBytes { 256ull * 1024 * 1024 }; // Uncompressed bytes of all files together.
};

// Zip archives (on minizip over zlib).
namespace ZipArchive {

// Unpacks the archive at `archivePath` into `destination`, which must not exist yet or be an empty folder; its
// parent folder must exist. Everything is unpacked into a private folder beside the destination first and moved
// into place only when the whole archive was sound, so a refused or damaged archive leaves nothing behind.
// Refused: absolute names, ".." segments, backslashes, symbolic links, encrypted entries, two entries with one
// path, and archives beyond the limits (counted on the bytes actually unpacked, not on what the archive claims).
// Any thread; two calls must not share a destination.
Status unzipFileAtPath(const std::string& archivePath, const std::string& destination, const UnzipLimits& = {});

}
