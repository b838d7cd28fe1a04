#include "platform/core/JsonFile.h"

#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>

namespace {

// Files larger than this are read each time: the kept values stay a small part of the process.
constexpr std::uint64_t largestKeptFileBytes = 1u << 20;
constexpr size_t maximumKeptFiles = 32;

// The file's value, and its text: a value is the same as the file's only when it writes the same text (1 and 1.0
// compare equal as values but not as texts).
struct KeptValue {
    FileIO::FileStamp stamp;
    std::shared_ptr<const Json> value;
    std::string text;
};

struct KeptFiles {
    std::mutex mutex;
    std::map<std::string, KeptValue> byPath; // Guarded by mutex.

    std::shared_ptr<const Json> find(const std::string& path, const FileIO::FileStamp& stamp)
    {
        std::lock_guard lock(mutex);
        auto found = byPath.find(path);
        return found != byPath.end() && found->second.stamp == stamp ? found->second.value : nullptr;
    }
    bool holds(const std::string& path, const FileIO::FileStamp& stamp, const std::string& text)
    {
        std::lock_guard lock(mutex);
        auto found = byPath.find(path);
        return found != byPath.end() && found->second.stamp == stamp && found->second.text == text;
    }
    void keep(
        const std::string& path, const FileIO::FileStamp& stamp, std::shared_ptr<const Json> value, std::string text)
    {
        std::lock_guard lock(mutex);
        if (static_cast<std::uint64_t>(stamp.size) > largestKeptFileBytes) {
            byPath.erase(path);
            return;
        }
        if (byPath.size() >= maximumKeptFiles && !byPath.contains(path))
            byPath.clear();
        byPath[path] = { stamp, std::move(value), std::move(text) };
    }
};

KeptFiles& keptFiles()
{
    static auto* files = new KeptFiles;
    return *files;
}

}

namespace JsonFile {

std::shared_ptr<const Json> read(const std::string& path)
{
    auto stamp = FileIO::fileStamp(path);
    if (!stamp)
        return nullptr;
    if (auto kept = keptFiles().find(path, *stamp))
        return kept;
    auto text = FileIO::readFile(path);
    if (!text)
        return nullptr;
    auto parsed = JsonDescription::parse(*text);
    if (!parsed)
        return nullptr;
    auto value = std::make_shared<const Json>(std::move(*parsed));
    // The stamp is taken again: a file replaced while it was read is kept under the stamp it has now only if it
    // still reads the same next time.
    if (auto after = FileIO::fileStamp(path); after && *after == *stamp)
        keptFiles().keep(path, *stamp, value, std::move(*text));
    return value;
}

bool write(const std::string& path, const Json& value)
{
    auto text = value.dump();
    if (auto stamp = FileIO::fileStamp(path); stamp && keptFiles().holds(path, *stamp, text))
        return true;
    if (!FileIO::writeFileAtomically(path, text, FileAccess::OwnerOnly, FileIO::FileDurability::Cache))
        return false;
    if (auto stamp = FileIO::fileStamp(path))
        keptFiles().keep(path, *stamp, std::make_shared<const Json>(value), std::move(text));
    return true;
}

}
