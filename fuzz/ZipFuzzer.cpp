// Archives as skin and web packages arrive: unpacked into a fresh folder, then checked for names that are no files.
// Whatever the bytes, nothing is written outside the destination, nothing crashes, and a refused archive leaves
// nothing behind.
#include "fuzz/FuzzInput.h"

#include "platform/core/ZipArchive.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

std::filesystem::path zipFuzzFolder()
{
    const char* home = std::getenv("TULO_HOME");
    auto folder = std::filesystem::path(home && *home ? home : std::filesystem::temp_directory_path().string())
        / "zip-fuzz";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto folder = zipFuzzFolder();
    auto archive = folder / "package.zip";
    auto destination = folder / "unpacked";
    std::error_code error;
    std::filesystem::remove_all(destination, error);
    {
        std::ofstream file(archive, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Small limits, so that a bomb is refused quickly rather than written out.
    UnzipLimits limits { .maxEntries = 64, .maxEntryBytes = 1 << 20, .maxTotalBytes = 4 << 20 };
    auto unpacked = ZipArchive::unzipFileAtPath(archive.string(), destination.string(), limits);
    if (unpacked)
        (void)ZipArchive::namedFilesThatAreNot(destination.string(), { ".png", ".js", ".html" });
    else if (std::filesystem::exists(destination, error) && !std::filesystem::is_empty(destination, error))
        std::abort(); // A refused archive must leave nothing behind.
    // Nothing beside the archive and its destination: no entry escaped the folder.
    for (auto& entry : std::filesystem::directory_iterator(folder, error)) {
        auto name = entry.path().filename().string();
        if (name != "package.zip" && name != "unpacked")
            std::abort();
    }
    std::filesystem::remove_all(destination, error);
    return 0;
}
