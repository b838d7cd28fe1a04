/*
 * Keeps settings in memory by domain and mirrors each domain to a JSON file. An instance holds
 * just its domain name; the values, the registered fallbacks and the standard object live in one
 * process-wide store behind one mutex. A read loads the domain on first use and looks in its
 * values, then in the registration; the typed getters convert a copy after the lock is released. A
 * write changes the values in memory, then rewrites the whole file under the same lock. Functions
 * ending in Locked expect the caller to hold that mutex, which is not recursive.
 */
#include "platform/core/NSUserDefaults.h"

#include "platform/core/Log.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <strings.h>

namespace {

// Settings are small values and lists; a file far larger was damaged and is not read.
constexpr std::uint64_t defaultsMostBytes = 32 * 1024 * 1024;

// Names the standard domain when the bundle identifier is empty or cannot name a file.
constexpr const char* fallbackBundleIdentifier = "com.tulo.app";

struct Domain {
    // True once a read was tried, even if the file was missing or damaged.
    bool isLoaded { false };
    bool needsWrite { false }; // The last write failed; synchronize retries it.
    std::string filePath;
    Json values = Json::object();
};

struct Store {
    std::mutex mutex;
    std::map<std::string, Domain> domains; // Guarded by mutex.
    Json registration = Json::object(); // Guarded by mutex.
    Ref<NSUserDefaults> standard; // Guarded by mutex.
};

Store& store()
{
    // Never destroyed: a background block still running at exit may write a setting after static destruction.
    static auto* instance = new Store;
    return *instance;
}

// Keeps a name to one visible entry of the preferences folder: "group.x" passes, ".x" and "a/b" do
// not. A NUL would cut the path short wherever it is read as a C string.
bool isFileName(const std::string& name)
{
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos;
}

Domain& loadedDomainLocked(const std::string& name)
{
    // Creates an empty entry for a new name. A std::map does not move its entries as others are
    // added, so the returned reference holds until resetForTesting clears the map.
    auto& domain = store().domains[name];
    if (domain.isLoaded)
        return domain;
    // Set before the read, so that a missing or damaged file is tried once and not at every
    // lookup; the domain then starts empty.
    domain.isLoaded = true;
    domain.filePath = Sandbox::preferencesPath() + "/" + name + ".json";
    auto text = FileIO::readFile(domain.filePath, defaultsMostBytes);
    if (!text) {
        // A folder in its place would refuse every write: it goes aside now, as a file it cannot read does.
        if (FileIO::isFolder(domain.filePath))
            FileIO::moveDamagedAside(domain.filePath, "user defaults domain");
        return domain;
    }
    // Settings hold the user's data (the gesture code among them): a file an earlier run left readable by others is
    // narrowed before anything is read from it.
    FileIO::restrictToOwner(domain.filePath);
    // A domain must be a JSON object: "[1, 2]" parses, yet it goes aside like broken text, and the
    // values stay empty.
    auto parsed = JsonDescription::parse(*text);
    if (parsed && parsed->is_object())
        domain.values = std::move(*parsed);
    else
        FileIO::moveDamagedAside(domain.filePath, "user defaults domain");
    return domain;
}

// Equal with every number of the same kind (integer, unsigned, floating, boolean), as the file would keep it:
// the library's own comparison takes 1 and 1.0 for one value.
bool isSameStoredValue(const Json& a, const Json& b)
{
    // Equal sizes also keep the walks below in range, since they test just the left side for its
    // end.
    if (a.type() != b.type() || a.size() != b.size())
        return false;
    if (a.is_object()) {
        for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right) {
            if (left.key() != right.key() || !isSameStoredValue(left.value(), right.value()))
                return false;
        }
        return true;
    }
    if (a.is_array()) {
        for (size_t index = 0; index < a.size(); ++index) {
            if (!isSameStoredValue(a[index], b[index]))
                return false;
        }
        return true;
    }
    // Only scalars reach this comparison. A NaN differs from itself, so setting it again writes
    // again.
    return a == b;
}

void writeLocked(Domain& domain)
{
    auto text = JsonDescription::jsonText(domain.values, 2);
    // On failure the new values stay in memory and are what reads answer. Each write holds the
    // whole domain, so one later success makes up for all the failed ones.
    domain.needsWrite = !FileIO::writeFileAtomically(domain.filePath, text);
}

// The reference points into the store: copy or use it before releasing the mutex. A key in the
// domain wins over the registration even when its value is false or 0.
const Json& lookupLocked(const std::string& domainName, const std::string& key)
{
    static const Json missing;
    auto& domain = loadedDomainLocked(domainName);
    if (auto found = domain.values.find(key); found != domain.values.end())
        return *found;
    auto& registration = store().registration;
    if (auto found = registration.find(key); found != registration.end())
        return *found;
    return missing;
}

// The view points into the given text and must not outlive it.
std::string_view withoutLeadingSpace(const std::string& text)
{
    std::string_view view(text);
    // The cast is needed because isspace is undefined for negative char values, which UTF-8 bytes
    // can be.
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front())))
        view.remove_prefix(1);
    return view;
}

// Reads " -42px" as -42 and "abc" as 0; numbers out of range stop at the nearest limit.
long long leadingInteger(const std::string& text)
{
    auto view = withoutLeadingSpace(text);
    bool isNegative = !view.empty() && view.front() == '-';
    // The sign comes off by hand: from_chars accepts no plus, and no minus for an unsigned type.
    if (!view.empty() && (view.front() == '-' || view.front() == '+'))
        view.remove_prefix(1);
    unsigned long long magnitude = 0;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), magnitude);
    if (error == std::errc::result_out_of_range)
        return isNegative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    if (error != std::errc())
        return 0;
    // The smallest long long has a magnitude one above the largest, so it is returned directly;
    // negating after the cast works just for magnitudes up to the largest.
    if (isNegative)
        return magnitude > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
            ? std::numeric_limits<long long>::min()
            : -static_cast<long long>(magnitude);
    return magnitude > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
        ? std::numeric_limits<long long>::max()
        : static_cast<long long>(magnitude);
}

// Reads "+2.5kg" as 2.5. Unlike leadingInteger, a number out of range gives 0, not a limit.
double leadingDouble(const std::string& text)
{
    auto view = withoutLeadingSpace(text);
    if (!view.empty() && view.front() == '+')
        view.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc() ? value : 0;
}

long long clampedInteger(double value)
{
    if (std::isnan(value))
        return 0;
    // As a double the largest long long rounds up to 2^63, so the test must include equality:
    // casting 2^63 itself would be undefined.
    if (value >= static_cast<double>(std::numeric_limits<long long>::max()))
        return std::numeric_limits<long long>::max();
    if (value <= static_cast<double>(std::numeric_limits<long long>::min()))
        return std::numeric_limits<long long>::min();
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<long long>(value);
}

}

Ref<NSUserDefaults> NSUserDefaults::standardUserDefaults()
{
    auto identifier = NSBundle::mainBundle()->bundleIdentifier();
    if (!isFileName(identifier))
        identifier = fallbackBundleIdentifier;
    auto& state = store();
    std::lock_guard lock(state.mutex);
    // A changed bundle identifier gets a new object; holders of the earlier one keep working on
    // its domain.
    if (!state.standard || state.standard->domainName() != identifier)
        state.standard = std::make_shared<NSUserDefaults>(identifier);
    return state.standard;
}

Ref<NSUserDefaults> NSUserDefaults::initWithSuiteName(const std::string& name)
{
    if (!isFileName(name)) {
        Log::warning("user defaults: refused a suite name that cannot name a file");
        return nullptr;
    }
    return std::make_shared<NSUserDefaults>(name);
}

NSUserDefaults::NSUserDefaults(std::string domain)
    : _domain(std::move(domain))
{
}

Json NSUserDefaults::objectForKey(const std::string& key) const
{
    std::lock_guard lock(store().mutex);
    // The copy is made before the lock is released, so the caller may keep it.
    return lookupLocked(_domain, key);
}

void NSUserDefaults::readObjectForKey(const std::string& key, const std::function<void(const Json&)>& read) const
{
    std::lock_guard lock(store().mutex);
    read(lookupLocked(_domain, key));
}

void NSUserDefaults::setObject(const Json& value, const std::string& key)
{
    // Handled before locking, because removeObjectForKey takes the same mutex.
    if (value.is_null()) {
        removeObjectForKey(key);
        return;
    }
    std::lock_guard lock(store().mutex);
    auto& domain = loadedDomainLocked(_domain);
    // Screens set the same values again on every reply; the file already holds them unless its last write failed.
    if (auto found = domain.values.find(key);
        found != domain.values.end() && !domain.needsWrite && isSameStoredValue(*found, value))
        return;
    domain.values[key] = value;
    writeLocked(domain);
}

void NSUserDefaults::setBool(bool value, const std::string& key) { setObject(Json(value), key); }

void NSUserDefaults::setInteger(long long value, const std::string& key) { setObject(Json(value), key); }

void NSUserDefaults::setDouble(double value, const std::string& key) { setObject(Json(value), key); }

void NSUserDefaults::removeObjectForKey(const std::string& key)
{
    std::lock_guard lock(store().mutex);
    auto& domain = loadedDomainLocked(_domain);
    // Removing an absent key leaves the file alone. After a removal, a registered value for the
    // key answers again.
    if (domain.values.erase(key))
        writeLocked(domain);
}

std::optional<std::string> NSUserDefaults::stringForKey(const std::string& key) const
{
    auto value = objectForKey(key);
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number() || value.is_boolean())
        return JsonDescription::describe(value);
    return std::nullopt;
}

bool NSUserDefaults::boolForKey(const std::string& key) const
{
    auto value = objectForKey(key);
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        auto trimmed = std::string(withoutLeadingSpace(text));
        // The whole remaining text must match: "yes" is true, but "yes please" falls through to
        // the leading integer, 0, and reads false.
        if (!strcasecmp(trimmed.c_str(), "yes") || !strcasecmp(trimmed.c_str(), "true"))
            return true;
        return leadingInteger(text) != 0;
    }
    return false;
}

long long NSUserDefaults::integerForKey(const std::string& key) const
{
    auto value = objectForKey(key);
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    // The library counts unsigned numbers as integers too, so they are excluded here and clamped
    // below.
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<long long>();
    if (value.is_number_unsigned()) {
        auto number = value.get<unsigned long long>();
        return number > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
            ? std::numeric_limits<long long>::max()
            : static_cast<long long>(number);
    }
    if (value.is_number_float())
        return clampedInteger(value.get<double>());
    // Text is read up to its first non-digit: the text "1e3" gives 1, while the stored number 1e3
    // gives 1000.
    if (value.is_string())
        return leadingInteger(value.get<std::string>());
    return 0;
}

double NSUserDefaults::doubleForKey(const std::string& key) const
{
    auto value = objectForKey(key);
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return leadingDouble(value.get<std::string>());
    return 0;
}

// A stored value of another type hides a registered array, because the lookup stops at the domain;
// the answer is then nothing.
std::optional<Json> NSUserDefaults::arrayForKey(const std::string& key) const
{
    auto value = objectForKey(key);
    if (!value.is_array())
        return std::nullopt;
    return value;
}

std::optional<Json> NSUserDefaults::dictionaryForKey(const std::string& key) const
{
    auto value = objectForKey(key);
    if (!value.is_object())
        return std::nullopt;
    return value;
}

void NSUserDefaults::registerDefaults(const Json& dictionary)
{
    if (!dictionary.is_object())
        return;
    std::lock_guard lock(store().mutex);
    // Merges by top-level key: registering {"a": 1} and then {"b": 2} keeps both, but a nested
    // dictionary is replaced whole.
    for (const auto& [key, value] : dictionary.items())
        store().registration[key] = value;
}

bool NSUserDefaults::synchronize()
{
    std::lock_guard lock(store().mutex);
    auto& domain = loadedDomainLocked(_domain);
    // With no failed write pending, the file is not touched and the answer is true.
    if (domain.needsWrite)
        writeLocked(domain);
    return !domain.needsWrite;
}

Json NSUserDefaults::dictionaryRepresentation() const
{
    std::lock_guard lock(store().mutex);
    auto& domain = loadedDomainLocked(_domain);
    // A copy, so that overlaying the domain's values leaves the registration as it was.
    Json merged = store().registration;
    for (const auto& [key, value] : domain.values.items())
        merged[key] = value;
    return merged;
}

void NSUserDefaults::resetForTesting()
{
    auto& state = store();
    std::lock_guard lock(state.mutex);
    // The files stay, and existing objects load their domains again at the next use. Values whose
    // last write failed are lost here.
    state.domains.clear();
    state.registration = Json::object();
    state.standard.reset();
}
