#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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

// The paths (relative, sorted) below an unpacked folder whose names end in one of `extensions` (lower case, with the
// dot, matched in any case) yet are no regular file: a folder made by an entry named "top_bg.png/", say. An installer
// refuses a package that has any, so that no reader meets a folder where its picture or script should be.
std::vector<std::string> namedFilesThatAreNot(
    const std::string& folder, std::initializer_list<std::string_view> extensions);

}
