#include "platform/core/JsonFile.h"

#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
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

// True when the two write the same text: the same kinds throughout (1 is not 1.0) and the same values (0.0 is not
// -0.0). Cheaper than writing either, and it allocates nothing.
bool writesTheSame(const Json& a, const Json& b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case Json::value_t::object: {
        auto& left = a.get_ref<const Json::object_t&>();
        auto& right = b.get_ref<const Json::object_t&>();
        return left.size() == right.size()
            && std::equal(left.begin(), left.end(), right.begin(), [](const auto& one, const auto& other) {
                   return one.first == other.first && writesTheSame(one.second, other.second);
               });
    }
    case Json::value_t::array: {
        auto& left = a.get_ref<const Json::array_t&>();
        auto& right = b.get_ref<const Json::array_t&>();
        return left.size() == right.size() && std::equal(left.begin(), left.end(), right.begin(), writesTheSame);
    }
    case Json::value_t::number_float: {
        double left = a.get<double>();
        double right = b.get<double>();
        return left == right && std::signbit(left) == std::signbit(right);
    }
    default:
        return a == b;
    }
}

struct KeptFiles {
    std::mutex mutex;
    std::map<std::string, KeptValue> byPath; // Guarded by mutex.

    std::shared_ptr<const Json> find(const std::string& path, const FileIO::FileStamp& stamp)
    {
        std::lock_guard lock(mutex);
        auto found = byPath.find(path);
        return found != byPath.end() && found->second.stamp == stamp ? found->second.value : nullptr;
    }
    bool holdsValue(const std::string& path, const FileIO::FileStamp& stamp, const Json& value)
    {
        std::lock_guard lock(mutex);
        auto found = byPath.find(path);
        return found != byPath.end() && found->second.stamp == stamp && found->second.value
            && writesTheSame(*found->second.value, value);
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
    // The same value again, as a cache saving each reply writes it, is neither written out nor even dumped.
    auto stamp = FileIO::fileStamp(path);
    if (stamp && keptFiles().holdsValue(path, *stamp, value))
        return true;
    auto text = value.dump();
    if (stamp && keptFiles().holds(path, *stamp, text))
        return true;
    if (!FileIO::writeFileAtomically(path, text, FileAccess::OwnerOnly, FileIO::FileDurability::Cache))
        return false;
    if (auto written = FileIO::fileStamp(path))
        keptFiles().keep(path, *written, std::make_shared<const Json>(value), std::move(text));
    return true;
}

}
