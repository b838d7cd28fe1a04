#include "platform/core/ZipArchive.h"

#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"

#include <unzip.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr unsigned long zipHostUnix = 3;

Error zipArchiveError(std::string message) { return Error { ErrorKind::InvalidInput, std::move(message) }; }

// The entry name as a relative path of clean segments; nothing when it could leave the folder it is unpacked into.
std::optional<std::string> zipArchiveSafeRelativePath(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos
        || name.find('\0') != std::string::npos)
        return std::nullopt;
    std::string relative;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        std::string segment = name.substr(start, end - start);
        start = end + 1;
        if (segment.empty() || segment == ".")
            continue;
        // A drive letter is as absolute as a leading "/" where the archive was made.
        if (segment == ".." || (relative.empty() && segment.size() >= 2 && segment[1] == ':'))
            return std::nullopt;
        if (!relative.empty())
            relative += '/';
        relative += segment;
    }
    if (relative.empty())
        return std::nullopt;
    return relative;
}

bool zipArchiveIsSymbolicLink(const unz_file_info64& info)
{
    if ((info.version >> 8) != zipHostUnix)
        return false;
    auto mode = static_cast<mode_t>((info.external_fa >> 16) & 0xFFFF);
    return S_ISLNK(mode);
}

class ZipArchiveReader {
public:
    explicit ZipArchiveReader(const std::string& path)
        : _file(unzOpen64(path.c_str()))
    {
    }
    ~ZipArchiveReader()
    {
        if (_file)
            unzClose(_file);
    }
    ZipArchiveReader(const ZipArchiveReader&) = delete;
    ZipArchiveReader& operator=(const ZipArchiveReader&) = delete;
    unzFile file() const { return _file; }

private:
    unzFile _file;
};

// Writes the current entry to `target`, a path that did not exist, counting bytes against the limits.
Status zipArchiveWriteEntry(
    unzFile archive, const std::string& target, std::uint64_t& totalBytes, const UnzipLimits& limits)
{
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return zipArchiveError("an entry cannot be opened");
    // Like every file under the app's root, an unpacked one is the owner's alone.
    int descriptor = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        unzCloseCurrentFile(archive);
        return zipArchiveError("an entry cannot be created (two entries with one path?)");
    }
    std::vector<char> buffer(64 * 1024);
    std::uint64_t entryBytes = 0;
    std::optional<Error> failure;
    while (!failure) {
        int count = unzReadCurrentFile(archive, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (count == 0)
            break;
        if (count < 0) {
            failure = zipArchiveError("an entry is damaged");
            break;
        }
        entryBytes += static_cast<std::uint64_t>(count);
        totalBytes += static_cast<std::uint64_t>(count);
        if (entryBytes > limits.maxEntryBytes || totalBytes > limits.maxTotalBytes) {
            failure = zipArchiveError("the archive unpacks beyond its size limits");
            break;
        }
        const char* data = buffer.data();
        size_t left = static_cast<size_t>(count);
        while (left > 0) {
            ssize_t written = ::write(descriptor, data, left);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                failure = Error { ErrorKind::Io, "an entry cannot be written" };
                break;
            }
            data += written;
            left -= static_cast<size_t>(written);
        }
    }
    ::close(descriptor);
    // Closing checks the entry's CRC once it has been read to its end.
    int closed = unzCloseCurrentFile(archive);
    if (!failure && closed != UNZ_OK)
        failure = zipArchiveError("an entry fails its checksum");
    if (failure)
        return *failure;
    return Status::success();
}

Status zipArchiveUnpackAll(const std::string& archivePath, const std::string& folder, const UnzipLimits& limits)
{
    ZipArchiveReader reader(archivePath);
    unzFile archive = reader.file();
    if (!archive)
        return zipArchiveError("not a readable zip archive");
    unz_global_info64 global {};
    if (unzGetGlobalInfo64(archive, &global) != UNZ_OK)
        return zipArchiveError("not a readable zip archive");
    if (global.number_entry > limits.maxEntries)
        return zipArchiveError("the archive has too many entries");
    std::uint64_t totalBytes = 0;
    std::uint64_t entries = 0;
    for (int step = unzGoToFirstFile(archive); step != UNZ_END_OF_LIST_OF_FILE; step = unzGoToNextFile(archive)) {
        if (step != UNZ_OK)
            return zipArchiveError("the archive's directory is damaged");
        if (++entries > limits.maxEntries)
            return zipArchiveError("the archive has too many entries");
        unz_file_info64 info {};
        if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return zipArchiveError("an entry's header is damaged");
        std::string name(info.size_filename, '\0');
        if (unzGetCurrentFileInfo64(
                archive, &info, name.data(), static_cast<uLong>(name.size() + 1), nullptr, 0, nullptr, 0)
            != UNZ_OK)
            return zipArchiveError("an entry's header is damaged");
        if (info.flag & 1)
            return zipArchiveError("encrypted entries are not supported");
        if (zipArchiveIsSymbolicLink(info))
            return zipArchiveError("the archive holds a symbolic link");
        if (info.uncompressed_size > limits.maxEntryBytes)
            return zipArchiveError("an entry is larger than allowed");
        bool isFolder = name.ends_with('/');
        auto relative = zipArchiveSafeRelativePath(name);
        if (!relative)
            return zipArchiveError("an entry's name leaves the destination");
        std::filesystem::path target = std::filesystem::path(folder) / *relative;
        std::error_code error;
        FileIO::createOwnerOnlyDirectories((isFolder ? target : target.parent_path()).string(), error);
        if (error)
            return zipArchiveError("an entry's folder cannot be created");
        if (isFolder)
            continue;
        auto written = zipArchiveWriteEntry(archive, target.string(), totalBytes, limits);
        if (!written)
            return written;
    }
    return Status::success();
}

}

namespace ZipArchive {

Status unzipFileAtPath(const std::string& archivePath, const std::string& destination, const UnzipLimits& limits)
{
    std::error_code error;
    std::filesystem::path target(destination);
    auto status = std::filesystem::symlink_status(target, error);
    if (std::filesystem::exists(status)
        && (!std::filesystem::is_directory(status) || !std::filesystem::is_empty(target, error)))
        return zipArchiveError("the destination is not a fresh folder");
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".unzip-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        return Error { ErrorKind::Io, "the unpack folder cannot be created" };
    auto unpacked = zipArchiveUnpackAll(archivePath, pattern, limits);
    // rename(2) replaces an empty folder and nothing else, so a destination filled meanwhile is never overwritten.
    if (unpacked && ::rename(pattern.c_str(), destination.c_str()) != 0)
        unpacked = Error { ErrorKind::Io, "the unpacked folder cannot be moved into place" };
    if (!unpacked) {
        std::filesystem::remove_all(pattern, error);
        Log::warning("unzip refused " + archivePath + ": " + unpacked.error().message);
    }
    return unpacked;
}

std::vector<std::string> namedFilesThatAreNot(
    const std::string& folder, std::initializer_list<std::string_view> extensions)
{
    std::vector<std::string> found;
    std::error_code error;
    std::filesystem::recursive_directory_iterator walk(folder, error);
    for (auto entry = std::filesystem::begin(walk); !error && entry != std::filesystem::end(walk);
         entry.increment(error)) {
        auto name = entry->path().filename().string();
        for (auto& character : name)
            character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        bool isNamedAsFile = std::any_of(extensions.begin(), extensions.end(),
            [&](std::string_view extension) { return name.ends_with(extension); });
        std::error_code statusError;
        if (isNamedAsFile && !std::filesystem::is_regular_file(entry->symlink_status(statusError)))
            found.push_back(std::filesystem::relative(entry->path(), folder, statusError).generic_string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}
