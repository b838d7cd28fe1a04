#include "demo/store/DemoZip.h"

#include "platform/core/NSFileManager.h"

#include <zip.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

namespace DemoZip {

std::string archiveOf(const std::vector<std::pair<std::string, std::string>>& files)
{
    static std::atomic<int> counter { 0 };
    auto path = (std::filesystem::temp_directory_path()
        / ("tulo-demo-zip-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".zip"))
                    .string();
    zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!archive)
        return {};
    for (const auto& [name, data] : files) {
        zip_fileinfo info {};
        if (zipOpenNewFileInZip64(
                archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0)
            == ZIP_OK) {
            zipWriteInFileInZip(archive, data.data(), static_cast<unsigned>(data.size()));
            zipCloseFileInZip(archive);
        }
    }
    zipClose(archive, nullptr);
    auto bytes = FileIO::readFile(path).value_or("");
    std::filesystem::remove(path);
    return bytes;
}

}
