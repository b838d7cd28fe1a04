/*
 * Builds a zip in a temporary folder, reads it back into memory, and answers downloads with the
 * bytes whole or from a resume offset.
 */
#include "demo/store/DemoZip.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Text.h"

#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace DemoZip {

std::string archiveOf(const std::vector<std::pair<std::string, std::string>>& files)
{
    // The archive is written in a folder made for it alone, so that no planted link or leftover of the shared
    // temporary folder takes its place.
    std::error_code error;
    auto folder = (std::filesystem::temp_directory_path(error) / "tulo-demo-zip-XXXXXX").string();
    // mkdtemp fills in the X's in place, so folder then holds the real name used below.
    if (error || !::mkdtemp(folder.data()))
        return {};
    auto path = folder + "/archive.zip";
    zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!archive) {
        std::filesystem::remove_all(folder, error);
        return {};
    }
    for (const auto& [name, data] : files) {
        zip_fileinfo info {};
        if (zipOpenNewFileInZip64(
                archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0)
            == ZIP_OK) {
            zipWriteInFileInZip(archive, data.data(), static_cast<unsigned>(data.size()));
            zipCloseFileInZip(archive);
        }
    }
    // Closing writes the zip's central directory, so it must come before the read.
    zipClose(archive, nullptr);
    auto bytes = FileIO::readFile(path).value_or("");
    std::filesystem::remove_all(folder, error);
    return bytes;
}

DemoReply archiveReply(const std::string& bytes, const std::optional<std::string>& range)
{
    DemoReply reply { .contentType = "application/zip", .body = bytes };
    if (!range || !Text::hasPrefix(*range, "bytes=") || !Text::hasSuffix(*range, "-"))
        return reply;
    // Cuts "bytes=" and the final "-": "bytes=500-" leaves "500".
    auto first = range->substr(6, range->size() - 7);
    // The twelve-digit limit keeps stoull from overflowing. An offset at or past the end gets the
    // whole archive with 200, so empty bytes never reach the size() - 1 below.
    if (first.empty() || !Text::isAllDigits(first) || first.size() > 12 || std::stoull(first) >= bytes.size())
        return reply;
    auto offset = std::stoull(first);
    reply.status = 206;
    reply.body = bytes.substr(offset);
    // The last position is inclusive: 1000 bytes from 500 give "bytes 500-999/1000".
    reply.headers.push_back({ "Content-Range",
        "bytes " + first + "-" + std::to_string(bytes.size() - 1) + "/" + std::to_string(bytes.size()) });
    return reply;
}

}
