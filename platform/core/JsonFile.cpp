#include "platform/core/JsonFile.h"

#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <type_traits>

namespace {

// The largest page cache is a few megabytes; a file far larger was damaged and is not read.
constexpr std::uint64_t jsonFileMostBytes = 64 * 1024 * 1024;

// Files larger than this are read each time: the kept values stay a small part of the process.
constexpr std::uint64_t largestKeptFileBytes = 1u << 20;
constexpr size_t maximumKeptFiles = 32;

// Whether two values write the same text, without writing them: a page cache is saved again on every reply, and
// writing its whole text only to find it unchanged costs more than the reply's parsing. Conservative: kinds must
// match (1 and 1.0 differ, as their texts do), so a false answer only means the file is written again.
bool writesSameText(const Json& kept, const Json& value)
{
    // A parsed 12 is unsigned and a made one signed; both write "12".
    if (kept.is_number_integer() && value.is_number_integer()) {
        auto isNegative = [](const Json& number) {
            return number.is_number_unsigned() ? false : number.get<long long>() < 0;
        };
        if (isNegative(kept) || isNegative(value))
            return isNegative(kept) && isNegative(value) && kept.get<long long>() == value.get<long long>();
        return kept.get<unsigned long long>() == value.get<unsigned long long>();
    }
    if (kept.type() != value.type())
        return false;
    switch (kept.type()) {
    case Json::value_t::object: {
        auto& keptObject = kept.get_ref<const Json::object_t&>();
        auto& object = value.get_ref<const Json::object_t&>();
        if (keptObject.size() != object.size())
            return false;
        for (auto keptMember = keptObject.begin(), member = object.begin(); member != object.end();
             ++keptMember, ++member) {
            if (keptMember->first != member->first || !writesSameText(keptMember->second, member->second))
                return false;
        }
        return true;
    }
    case Json::value_t::array: {
        auto& keptArray = kept.get_ref<const Json::array_t&>();
        auto& array = value.get_ref<const Json::array_t&>();
        if (keptArray.size() != array.size())
            return false;
        for (size_t index = 0; index < array.size(); ++index) {
            if (!writesSameText(keptArray[index], array[index]))
                return false;
        }
        return true;
    }
    case Json::value_t::number_float: {
        // Equal doubles write the same text but for the sign of zero; a NaN never equals, so it is written again.
        auto keptNumber = kept.get<double>();
        auto number = value.get<double>();
        return keptNumber == number && std::signbit(keptNumber) == std::signbit(number);
    }
    default:
        return kept == value;
    }
}

// The file's value, under the stamp the file had when it was read or written here.
struct KeptValue {
    FileIO::FileStamp stamp;
    std::shared_ptr<const Json> value;
    // Made here rather than handed over (which may have been made const), so it may be changed once no one else
    // holds it.
    bool isOwnValue { false };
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
    bool holds(const std::string& path, const FileIO::FileStamp& stamp, const Json& value)
    {
        std::lock_guard lock(mutex);
        auto found = byPath.find(path);
        return found != byPath.end() && found->second.stamp == stamp && writesSameText(*found->second.value, value);
    }
    void keep(const std::string& path, const FileIO::FileStamp& stamp, std::shared_ptr<const Json> value,
        bool isOwnValue = false)
    {
        std::lock_guard lock(mutex);
        if (static_cast<std::uint64_t>(stamp.size) > largestKeptFileBytes) {
            byPath.erase(path);
            return;
        }
        if (byPath.size() >= maximumKeptFiles && !byPath.contains(path))
            byPath.clear();
        byPath[path] = { stamp, std::move(value), isOwnValue };
    }
    // The kept value of the file, given up by the store, when it is `base`, was made here and nothing but `base`
    // holds it. Once taken it is the caller's alone: no read finds it any more, so changing it is seen by no one
    // until it is kept again.
    std::shared_ptr<Json> take(const std::string& path, const std::shared_ptr<const Json>& base)
    {
        std::lock_guard lock(mutex);
        auto found = byPath.find(path);
        // Other holders get their copies only from here, under the lock, or from one another, so none can appear
        // once there is none.
        if (found == byPath.end() || found->second.value != base || !found->second.isOwnValue
            || found->second.value.use_count() != 2)
            return nullptr;
        // What the last other holder did with the value happens before it is changed here.
        std::atomic_thread_fence(std::memory_order_acquire);
        auto value = std::const_pointer_cast<Json>(std::move(found->second.value));
        byPath.erase(found);
        return value;
    }
};

KeptFiles& keptFiles()
{
    static auto* files = new KeptFiles;
    return *files;
}

// Writes the value and keeps what makeKept makes of it, only once the file holds it.
template <class MakeKept>
bool writeKeeping(const std::string& path, const Json& value, std::string_view text, MakeKept makeKept)
{
    if (auto stamp = FileIO::fileStamp(path); stamp && keptFiles().holds(path, *stamp, value))
        return true;
    std::string written;
    if (text.empty()) {
        written = JsonDescription::jsonText(value);
        text = written;
    }
    if (!FileIO::writeFileAtomically(path, text, FileAccess::OwnerOnly, FileIO::FileDurability::Cache))
        return false;
    if (auto stamp = FileIO::fileStamp(path))
        keptFiles().keep(path, *stamp, makeKept(), std::is_same_v<decltype(makeKept()), std::shared_ptr<Json>>);
    return true;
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
    auto text = FileIO::readFile(path, jsonFileMostBytes);
    if (!text)
        return nullptr;
    auto parsed = JsonDescription::parse(*text);
    if (!parsed) {
        Log::warning("JSON file: " + FileIO::shownPath(path) + " is damaged and reads as missing");
        return nullptr;
    }
    std::shared_ptr<const Json> value = std::make_shared<Json>(std::move(*parsed));
    // The stamp is taken again: a file replaced while it was read is kept under the stamp it has now only if it
    // still reads the same next time.
    if (auto after = FileIO::fileStamp(path); after && *after == *stamp)
        keptFiles().keep(path, *stamp, value, true);
    return value;
}

bool write(const std::string& path, const Json& value) { return write(path, value, {}); }

bool writeChanged(const std::string& path, std::shared_ptr<const Json> base, const std::function<void(Json&)>& change,
    std::string_view text)
{
    if (!base)
        return false;
    auto value = keptFiles().take(path, base);
    if (!value)
        value = std::make_shared<Json>(*base);
    base.reset();
    change(*value);
    if (!FileIO::writeFileAtomically(path, text, FileAccess::OwnerOnly, FileIO::FileDurability::Cache))
        return false;
    if (auto stamp = FileIO::fileStamp(path))
        keptFiles().keep(path, *stamp, std::move(value), true);
    return true;
}

bool write(const std::string& path, const Json& value, std::string_view text)
{
    return writeKeeping(path, value, text, [&] { return std::make_shared<Json>(value); });
}

bool write(const std::string& path, std::shared_ptr<const Json> value, std::string_view text)
{
    if (!value)
        return false;
    auto& written = *value;
    return writeKeeping(path, written, text, [&] { return std::move(value); });
}

}
