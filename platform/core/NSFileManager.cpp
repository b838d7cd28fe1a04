#include "platform/core/NSFileManager.h"

#include "platform/core/Log.h"
#include "platform/core/Sandbox.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void logFailure(std::string_view what, const std::string& path, const std::string& reason)
{
    Log::warning(std::string("files: ") + std::string(what) + " " + FileIO::shownPath(path) + ": " + reason);
}

bool moveFolderAside(const std::string& path)
{
    auto aside = path + ".damaged";
    std::error_code error;
    fs::remove_all(aside, error);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        logFailure("could not move aside the folder at", path, std::strerror(errno));
        return false;
    }
    Log::warning("files: " + FileIO::shownPath(path) + " was a folder; it is kept as " + FileIO::shownPath(aside)
        + " and the file is written in its place");
    return true;
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// What a temporary file's name adds to its target's: ".tmp-PID-" and random letters.
constexpr std::string_view temporaryMarker = ".tmp-";
const auto processStarted = fs::file_time_type::clock::now();

// A new temporary file beside the target, under a name no write of this run or a later one can take: random letters
// after the process id, made with O_EXCL, another name tried on the rare collision. -1 (errno set) when none can be
// made.
int openTemporaryFor(const std::string& path, mode_t mode, std::string& temporaryPath)
{
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 engine { std::random_device {}() };
    for (int attempt = 0; attempt < 64; ++attempt) {
        std::string suffix(10, 'a');
        for (auto& letter : suffix)
            letter = letters[engine() % letters.size()];
        temporaryPath = path + std::string(temporaryMarker) + std::to_string(getpid()) + "-" + suffix;
        int descriptor = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    errno = EEXIST;
    return -1;
}

// The process id in a temporary file's name ("NAME.tmp-PID-LETTERS"); nothing for any other name.
std::optional<pid_t> writerOfTemporary(std::string_view name)
{
    auto marker = name.rfind(temporaryMarker);
    if (marker == std::string_view::npos || marker == 0)
        return std::nullopt;
    auto rest = name.substr(marker + temporaryMarker.size());
    auto dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size() || dash > 9)
        return std::nullopt;
    pid_t pid = 0;
    for (char digit : rest.substr(0, dash)) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        pid = pid * 10 + (digit - '0');
    }
    for (char letter : rest.substr(dash + 1))
        if (!std::isalnum(static_cast<unsigned char>(letter)))
            return std::nullopt;
    return pid;
}

}

Ref<NSFileManager> NSFileManager::defaultManager()
{
    static Ref<NSFileManager> manager = std::make_shared<NSFileManager>();
    return manager;
}

bool NSFileManager::fileExistsAtPath(const std::string& path, bool* isDirectory) const
{
    std::error_code error;
    auto status = fs::status(path, error);
    bool exists = !error && fs::exists(status);
    if (isDirectory)
        *isDirectory = exists && fs::is_directory(status);
    return exists;
}

bool NSFileManager::createDirectoryAtPath(const std::string& path, IntermediateDirectories intermediates) const
{
    std::error_code error;
    if (intermediates == IntermediateDirectories::Create)
        FileIO::createOwnerOnlyDirectories(path, error);
    else if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        error = std::error_code(errno, std::generic_category());
    if (!error && fs::is_directory(path, error))
        return true;
    logFailure("could not create folder", path, error ? error.message() : "not a folder");
    return false;
}

bool NSFileManager::createFileAtPath(const std::string& path, std::string_view contents) const
{
    return FileIO::writeFileAtomically(path, contents);
}

bool NSFileManager::removeItemAtPath(const std::string& path) const
{
    std::error_code error;
    auto removed = fs::remove_all(path, error);
    if (error || removed == static_cast<std::uintmax_t>(-1)) {
        logFailure("could not remove", path, error ? error.message() : "unknown error");
        return false;
    }
    // Nothing there is the platform's failure too, but no fault to report: a cache cleared twice has nothing left.
    if (removed == 0)
        return false;
    return true;
}

bool NSFileManager::moveItemAtPath(const std::string& source, const std::string& destination) const
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(destination, error))) {
        logFailure("will not replace", destination, "it exists");
        return false;
    }
    if (!fs::exists(fs::symlink_status(source, error))) {
        logFailure("could not move", source, "nothing there");
        return false;
    }
    fs::rename(source, destination, error);
    if (error && error.value() == EXDEV) {
        // Another file system: copy, then remove the source only once the copy is whole.
        error.clear();
        fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        if (!error)
            fs::remove_all(source, error);
    }
    if (error) {
        logFailure("could not move", source, error.message());
        return false;
    }
    return true;
}

bool NSFileManager::copyItemAtPath(const std::string& source, const std::string& destination) const
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(destination, error))) {
        logFailure("will not replace", destination, "it exists");
        return false;
    }
    fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error) {
        logFailure("could not copy", source, error.message());
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> NSFileManager::contentsOfDirectoryAtPath(const std::string& path) const
{
    std::error_code error;
    fs::directory_iterator iterator(path, error);
    if (error)
        return std::nullopt;
    std::vector<std::string> names;
    for (fs::directory_iterator end; iterator != end; iterator.increment(error)) {
        if (error)
            return std::nullopt;
        names.push_back(iterator->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<std::string>> NSFileManager::subpathsAtPath(const std::string& path) const
{
    std::error_code error;
    fs::recursive_directory_iterator iterator(path, fs::directory_options::none, error);
    if (error)
        return std::nullopt;
    std::vector<std::string> subpaths;
    for (fs::recursive_directory_iterator end; iterator != end; iterator.increment(error)) {
        if (error)
            return std::nullopt;
        subpaths.push_back(iterator->path().lexically_relative(path).string());
    }
    std::sort(subpaths.begin(), subpaths.end());
    return subpaths;
}

std::optional<FileAttributes> NSFileManager::attributesOfItemAtPath(const std::string& path) const
{
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    FileAttributes attributes;
    attributes.size = static_cast<std::uint64_t>(status.st_size);
    attributes.modificationDate
        = static_cast<double>(status.st_mtim.tv_sec) + static_cast<double>(status.st_mtim.tv_nsec) / 1e9;
    attributes.isDirectory = S_ISDIR(status.st_mode);
    return attributes;
}

std::optional<std::string> NSFileManager::contentsAtPath(const std::string& path) const
{
    return FileIO::readFile(path);
}

namespace FileIO {

std::optional<std::string> readFile(const std::string& path) { return readFile(path, largestFileRead); }

std::optional<std::string> readFile(const std::string& path, std::uint64_t limit)
{
    // Not through a stream: a stream buffer throws on a read error (a folder, a worn block), and readers of the app's
    // own files must fall back to their defaults instead. O_NONBLOCK keeps a pipe planted at the path from holding the
    // caller; a regular file ignores it.
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        // A file that is not there is what most readers expect before their first write.
        if (errno != ENOENT)
            logFailure("could not read", path, std::strerror(errno));
        return std::nullopt;
    }
    struct stat status { };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        logFailure("could not read", path, S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a regular file");
        ::close(descriptor);
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(status.st_size) > limit) {
        logFailure("will not read", path,
            "it holds " + std::to_string(status.st_size) + " bytes, more than such a file ever holds");
        ::close(descriptor);
        return std::nullopt;
    }
    std::optional<std::string> contents;
    try {
        std::string bytes;
        bytes.reserve(static_cast<size_t>(status.st_size));
        char buffer[64 * 1024];
        for (;;) {
            auto count = ::read(descriptor, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0) {
                logFailure("could not read", path, std::strerror(errno));
                break;
            }
            if (count == 0) {
                contents = std::move(bytes);
                break;
            }
            bytes.append(buffer, static_cast<size_t>(count));
            // A file that grows while it is read stops at the bound all the same.
            if (bytes.size() > limit) {
                logFailure("will not read", path, "it grew past what such a file ever holds");
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        logFailure("could not read", path, "it does not fit in memory");
    } catch (const std::length_error&) {
        logFailure("could not read", path, "it does not fit in memory");
    }
    ::close(descriptor);
    return contents;
}

bool createOwnerOnlyDirectories(const std::string& path, std::error_code& error)
{
    error.clear();
    fs::path prefix;
    for (const auto& part : fs::path(path)) {
        prefix /= part;
        if (part.empty() || part == "/" || part == "." || part == "..")
            continue;
        if (::mkdir(prefix.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            error = std::error_code(errno, std::generic_category());
            return false;
        }
    }
    if (fs::is_directory(path, error))
        return true;
    if (!error)
        error = std::make_error_code(std::errc::not_a_directory);
    return false;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, FileAccess access, FileDurability durability)
{
    std::string temporaryPath;
    mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    int descriptor = openTemporaryFor(path, mode, temporaryPath);
    if (descriptor < 0) {
        logFailure("could not write", path, std::strerror(errno));
        return false;
    }
    bool written = writeAll(descriptor, bytes) && (durability == FileDurability::Cache || ::fsync(descriptor) == 0);
    int savedError = errno;
    written = (::close(descriptor) == 0) && written;
    bool renamed = written && ::rename(temporaryPath.c_str(), path.c_str()) == 0;
    // A folder where the file belongs (a disk check's repair, an archive's entry) would refuse every write for good:
    // it goes aside as a damaged file does, and the file takes its place.
    if (written && !renamed && (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST) && FileIO::isFolder(path)
        && moveFolderAside(path))
        renamed = ::rename(temporaryPath.c_str(), path.c_str()) == 0;
    if (!renamed) {
        savedError = written ? errno : savedError;
        ::unlink(temporaryPath.c_str());
        logFailure("could not write", path, std::strerror(savedError));
        return false;
    }
    // The folder is not flushed as well: a rename lost in a crash leaves the old content, which readers may see
    // anyway, and settings and caches are written on every change, where a second flush per write was the larger
    // part of the cost.
    return true;
}

size_t removeLeftoverTemporaries(const std::string& folder)
{
    size_t removed = 0;
    std::error_code error;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied, error);
    for (fs::recursive_directory_iterator end; !error && walk != end; walk.increment(error)) {
        auto writer = writerOfTemporary(walk->path().filename().native());
        std::error_code statusError;
        if (!writer || !walk->is_regular_file(statusError))
            continue;
        // Its writer is gone, or is this process under an id an earlier run had: a write in flight is never met.
        bool isGone = ::kill(*writer, 0) != 0 && errno == ESRCH;
        bool isEarlierRun = *writer == getpid() && walk->last_write_time(statusError) < processStarted;
        if ((isGone || isEarlierRun) && ::unlink(walk->path().c_str()) == 0)
            ++removed;
    }
    if (removed)
        Log::warning("files: removed " + std::to_string(removed) + " temporary files of writes that did not end");
    return removed;
}

std::FILE* openOwnerOnlyForWriting(const std::string& path, bool appends)
{
    int descriptor
        = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (appends ? O_APPEND : O_TRUNC), S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        logFailure("could not open", path, std::strerror(errno));
        return nullptr;
    }
    struct stat status { };
    if (::fstat(descriptor, &status) != 0 || ((status.st_mode & 0077) && ::fchmod(descriptor, 0600) != 0)) {
        logFailure("could not keep private", path, std::strerror(errno));
        ::close(descriptor);
        return nullptr;
    }
    auto* file = ::fdopen(descriptor, appends ? "ab" : "wb");
    if (!file)
        ::close(descriptor);
    return file;
}

bool restrictToOwner(const std::string& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return false;
    if (!(status.st_mode & 0077))
        return true;
    if (::chmod(path.c_str(), status.st_mode & 0700) == 0)
        return true;
    logFailure("could not keep private", path, std::strerror(errno));
    return false;
}

std::optional<FileStamp> fileStamp(const std::string& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileStamp { static_cast<std::uint64_t>(status.st_ino), static_cast<std::int64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec), static_cast<std::int64_t>(status.st_mtim.tv_nsec) };
}

bool moveDamagedAside(
    const std::string& path, std::string_view store, std::initializer_list<std::string_view> companionSuffixes)
{
    auto aside = path + ".damaged";
    int renamed = ::rename(path.c_str(), aside.c_str());
    if (renamed != 0 && errno != ENOENT) {
        // A folder does not replace an earlier damage's file by renaming, nor a file a folder: the earlier one goes.
        std::error_code error;
        fs::remove_all(aside, error);
        renamed = ::rename(path.c_str(), aside.c_str());
    }
    if (renamed != 0) {
        if (errno == ENOENT)
            return true;
        Log::warning(std::string(store) + ": " + shownPath(path)
            + " is damaged and could not be moved aside: " + std::strerror(errno));
        return false;
    }
    for (auto suffix : companionSuffixes) {
        auto companion = path + std::string(suffix);
        auto companionAside = aside + std::string(suffix);
        if (::rename(companion.c_str(), companionAside.c_str()) == 0)
            continue;
        if (errno == ENOENT)
            ::unlink(companionAside.c_str()); // An earlier damage's, which does not belong with this file.
        else
            ::unlink(companion.c_str()); // A journal left beside the new file would be played back into it.
    }
    warnStoreStartsEmpty(store, path, "was damaged; it is kept as " + shownPath(aside));
    return true;
}

void warnStoreStartsEmpty(std::string_view store, const std::string& path, std::string_view what)
{
    Log::warning(std::string(store) + ": " + shownPath(path) + " " + std::string(what) + " and the "
        + std::string(store) + " starts empty");
}

std::string shownPath(const std::string& path)
{
    auto root = Sandbox::root();
    if (!root.empty() && path.size() > root.size() + 1 && path.compare(0, root.size(), root) == 0
        && path[root.size()] == '/')
        return path.substr(root.size() + 1);
    auto slash = path.find_last_of('/');
    return slash == std::string::npos || slash + 1 == path.size() ? path : path.substr(slash + 1);
}

bool isFolder(const std::string& path)
{
    struct stat status { };
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::uint64_t> fileSize(const std::string& path)
{
    std::error_code error;
    auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    return static_cast<std::uint64_t>(size);
}

}
