/*
 * Builds small zip files for tests by streaming entries through minizip in the order given. Names
 * go in unchecked, so a test can store "../x", the same path twice or a link.
 */
#include "tests/platform/core/TestZipWriter.h"

#include <zip.h>

#include <sys/stat.h>

namespace TestZipWriter {

bool write(const std::string& path, const std::vector<TestZipEntry>& entries)
{
    zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!archive)
        return false;
    bool isWritten = true;
    for (const auto& entry : entries) {
        zip_fileinfo info {};
        bool isFolder = entry.name.ends_with('/');
        mode_t mode = entry.isSymbolicLink ? (S_IFLNK | 0777) : isFolder ? (S_IFDIR | 0755) : (S_IFREG | 0644);
        // Zip keeps the Unix mode in the upper 16 bits: a link's 0120777 becomes 0xA1FF0000.
        info.external_fa = static_cast<uLong>(mode) << 16;
        const uLong madeOnUnix = (3 << 8) | 20;
        if (zipOpenNewFileInZip4_64(archive, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, madeOnUnix, 0,
                entry.data.size() > 0xFFFFFFF0u ? 1 : 0)
            != ZIP_OK) {
            isWritten = false;
            break;
        }
        if (!entry.data.empty()
            && zipWriteInFileInZip(archive, entry.data.data(), static_cast<unsigned>(entry.data.size())) != ZIP_OK)
            isWritten = false;
        zipCloseFileInZip(archive);
    }
    // Closing runs even after a failed entry, because it also releases the handle; success needs
    // both results.
    return zipClose(archive, nullptr) == ZIP_OK && isWritten;
}

}
