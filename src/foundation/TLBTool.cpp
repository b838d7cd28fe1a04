/*
 * Gathers static helpers over the user defaults, the keychain, the bundle, the sandbox folders and
 * the device profile. The version and switch records go through the same few defaults wrappers,
 * which refuse an empty key and synchronize after a write. The folder getters share one routine
 * that makes a folder and remembers it per thread, while clearing and measuring the cache build
 * the path themselves, so neither creates the folder first. Permission checks read the device
 * profile; the camera and photo requests put the system's question first and fall back on those
 * checks when none is asked.
 */
#include "src/foundation/TLBTool.h"

#include "src/foundation/KeyChainIDFA.h"
#include "src/foundation/TLBAppInfo.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/FormText.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Registration.h"
#include "platform/core/Sandbox.h"
#include "platform/core/Text.h"
#include "platform/core/ThreadCache.h"
#include "platform/ui/PermissionQuestion.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <sys/stat.h>

TULO_REGISTER_CLASS(TLBTool)

namespace {

// These texts are the names under which values are stored between starts. Changing one makes the
// old value unreachable: with a new name here, isFirstInstallOrUpdate would answer true once more
// after an ordinary start.
constexpr const char* currentVersionKey = "CurAppVersion";
constexpr const char* firstInstallOrReInstallKey = "isFirstInstallOrReInstall";
constexpr const char* handleSetVersionKey = "TLK_HandleSetAppVersion";
constexpr const char* handleSetVersionSwitchKey = "TLK_HandleSetAppVersion_Switch";

Ref<NSUserDefaults> defaults() { return NSUserDefaults::standardUserDefaults(); }

// The system version read as a decimal number ("8.1" is 8.1), as the permission checks compare it.
double systemVersion() { return DeviceProfile::shared().systemVersionNumber(); }

// The leading integer of a text, as the platform reads one: spaces, then an optional sign and digits.
long long integerValue(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// The numbers of a dotted version; a piece without leading digits counts as 0.
std::vector<long long> versionNumbers(std::string_view version)
{
    std::vector<long long> numbers;
    // Only the first character decides whether a piece is read, and the conversion stops at the
    // first non-digit: "6.x.3" gives 6, 0, 3 and "2b" gives 2. A signed piece such as "-1" counts
    // as 0.
    for (auto& piece : Text::componentsSeparatedByString(version, "."))
        numbers.push_back(Text::isAllDigits(piece.substr(0, 1)) ? integerValue(piece) : 0);
    return numbers;
}

// Negative, zero or positive; missing trailing pieces count as 0, so "69.0" equals "69.0.0".
int compareVersions(std::string_view a, std::string_view b)
{
    auto left = versionNumbers(a);
    auto right = versionNumbers(b);
    // Pieces are compared as numbers from the left and the first difference decides. "6.10" is
    // above "6.9" because 10 > 9, which a comparison of the texts would reverse.
    for (size_t index = 0; index < std::max(left.size(), right.size()); ++index) {
        auto x = index < left.size() ? left[index] : 0;
        auto y = index < right.size() ? right[index] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// Answers the path unchanged whether or not the creation worked, so a caller that depends on the
// folder has to look for itself, as madeFolder does before it remembers one.
std::string folder(std::string path)
{
    // FIXME: a failed creation is not reported; the caller's own file operation fails instead.
    NSFileManager::defaultManager()->createDirectoryAtPath(path);
    return path;
}

bool isDirectory(const std::string& path)
{
    // stat follows symbolic links, so a link to a folder counts as a folder. Any failure, a
    // missing path included, answers false.
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The folder `name` in the sandbox folder `parent` answers, made when missing. The screens ask for the cache
// folders many times a showing, so each thread keeps the folders it made under the sandbox's current root and
// only looks whether one is still there (a folder removed since, by clearing the cache say, is made again).
std::string madeFolder(std::string (*parent)(), std::string_view name)
{
    struct Made {
        std::string (*parent)();
        std::string name;
        std::string root;
        std::string path;
    };
    struct MadeFolders {
        std::vector<Made> folders;
        size_t next { 0 };
    };
    constexpr size_t keptFolders = 16;
    auto root = Sandbox::root();
    auto* made = threadCache<MadeFolders>();
    // Without a thread cache the function still works: it makes the folder and answers its path,
    // but remembers nothing.
    if (made) {
        for (auto& entry : made->folders) {
            // The root is part of the match because a remembered path belongs to the sandbox root
            // it was built under. The disk check comes last, so stat runs only for an entry that
            // matches otherwise.
            if (entry.parent == parent && entry.name == name && entry.root == root && isDirectory(entry.path))
                return entry.path;
        }
    }
    auto path = folder(parent() + "/" + std::string(name));
    // A folder that could not be made is not remembered, so the next call tries the creation
    // again.
    if (!made || !isDirectory(path))
        return path;
    Made entry { parent, std::string(name), std::move(root), path };
    for (auto& kept : made->folders) {
        // An entry with the same parent and name is out of date here, because its root changed or
        // its folder was gone. It is replaced in place, which keeps at most one entry for each
        // parent and name.
        if (kept.parent == parent && kept.name == name) {
            kept = std::move(entry);
            return path;
        }
    }
    if (made->folders.size() < keptFolders) {
        made->folders.push_back(std::move(entry));
    } else {
        // Once 16 folders are kept, the slots are overwritten in turn: the 17th folder takes slot
        // 0 and next becomes 1, and after slot 15 it returns to 0. The list therefore never grows
        // past keptFolders.
        made->folders[made->next] = std::move(entry);
        made->next = (made->next + 1) % keptFolders;
    }
    return path;
}

// A single path component that cannot climb out of the folder it is appended to.
bool isSafeComponent(std::string_view name)
{
    // ".." is refused anywhere in the name, so "a..b" is turned down as well. A zero byte is
    // refused because C file calls such as stat end the path there and would act on a shorter
    // name.
    return !name.empty() && name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos
        && name.find('\0') == std::string_view::npos;
}

// True when the path lies strictly inside one of the app's folders (Documents, Library, tmp), after
// symbolic links and "." and ".." are resolved.
bool isInsideAppFolders(const std::string& path)
{
    std::error_code error;
    // weakly_canonical accepts a path whose last parts do not exist, so a missing file is still
    // placed by the folders above it. If the resolving itself fails, the answer is false and
    // nothing gets deleted.
    auto resolved = std::filesystem::weakly_canonical(path, error);
    if (error)
        return false;
    for (const auto& root : { Sandbox::documentsPath(), Sandbox::libraryPath(), Sandbox::tmpPath() }) {
        auto base = std::filesystem::weakly_canonical(root, error);
        if (error)
            continue;
        // The comparison goes by path components, not by text. Against a base of /s/Documents,
        // /s/Documents/a gives "a" and passes, /s/Documents itself gives "." and fails, and
        // /s/Documents2 gives "../Documents2" and fails, though a plain prefix test would accept
        // it.
        auto relative = resolved.lexically_relative(base);
        if (!relative.empty() && relative != "." && *relative.begin() != "..")
            return true;
    }
    return false;
}

// The characters a URL may hold as they are; a text with any other cannot be parsed as a URL.
bool isParsableUrl(std::string_view text)
{
    static const auto legal = Text::AllowedCharacters::alphanumerics().adding("-_.!~*'();/?:@&=+$,#[]");
    for (size_t index = 0; index < text.size(); ++index) {
        auto byte = static_cast<unsigned char>(text[index]);
        if (byte == '%') {
            // A percent sign needs two hex digits after it within the text, so "%4" at the end is
            // refused. After a valid escape the index moves by 2 here and by 1 in the loop, past
            // the whole escape.
            if (index + 2 >= text.size() || !isxdigit(static_cast<unsigned char>(text[index + 1]))
                || !isxdigit(static_cast<unsigned char>(text[index + 2])))
                return false;
            index += 2;
            continue;
        }
        if (!legal.contains(byte))
            return false;
    }
    return true;
}

// An undetermined permission passes this test, unlike requestAccess, which accepts nothing but
// Authorized. Choosing between the two decides what a check answers before the user has been
// asked.
bool isNeitherDeniedNorRestricted(PermissionState state)
{
    return state != PermissionState::Denied && state != PermissionState::Restricted;
}

// Asking for a permission: the headless platform has no one to answer the prompt, so an undetermined
// permission is not granted.
bool requestAccess(PermissionState state) { return state == PermissionState::Authorized; }

}

// Device and install facts.

bool TLBTool::isFirstInstall() { return KeyChainIDFA::isHaveIdfaString(); }

bool TLBTool::isFirstInstallOrReInstall()
{
    // The stored flag means that the first call has already happened, so true in the settings
    // gives false here. It is written before true is answered, and the next call finds it.
    if (getNSUserDefaultsBoolForKey(firstInstallOrReInstallKey))
        return false;
    setNSUserDefaultsBool(true, firstInstallOrReInstallKey);
    return true;
}

std::string TLBTool::getIDFA()
{
    // A stored id wins over the platform's, so the answer stays the same even if the advertising
    // identifier changes later. The lower-casing applies only to an id taken from the platform
    // now; a stored one is answered as it is.
    if (auto stored = KeyChainIDFA::getIdfaString())
        return *stored;
    auto idfa = Text::lowercase(DeviceProfile::shared().advertisingIdentifier);
    // FIXME: a keychain that cannot be written only means the id is taken from the platform again next time.
    KeyChainIDFA::setIdfaString(idfa);
    return idfa;
}

std::string TLBTool::getCarrier() { return DeviceProfile::shared().carrierName; }

std::string TLBTool::getChannel()
{
    auto channel = NSBundle::mainBundle()->objectForInfoDictionaryKey("Channel");
    // The type is tested first because get throws on a value that is not a text.
    return channel.is_string() ? channel.get<std::string>() : std::string();
}

std::string TLBTool::getDeviceVer() { return DeviceProfile::shared().machine; }

bool TLBTool::isSimulator() { return getDeviceVer() == "x86_64"; }

bool TLBTool::isIPhone() { return DeviceProfile::shared().model == "iPhone"; }

bool TLBTool::isHaveSim() { return !DeviceProfile::shared().mobileNetworkCode.empty(); }

std::string TLBTool::getCurrentDeviceModel()
{
    static const std::pair<const char*, const char*> names[] = {
        { "iPhone1,1", "iPhone 2G (A1203)" },
        { "iPhone1,2", "iPhone 3G (A1241/A1324)" },
        { "iPhone2,1", "iPhone 3GS (A1303/A1325)" },
        { "iPhone3,1", "iPhone 4 (A1332)" },
        { "iPhone3,2", "iPhone 4 (A1332)" },
        { "iPhone3,3", "iPhone 4 (A1349)" },
        { "iPhone4,1", "iPhone 4S (A1387/A1431)" },
        { "iPhone5,1", "iPhone 5 (A1428)" },
        { "iPhone5,2", "iPhone 5 (A1429/A1442)" },
        { "iPhone5,3", "iPhone 5c (A1456/A1532)" },
        { "iPhone5,4", "iPhone 5c (A1507/A1516/A1526/A1529)" },
        { "iPhone6,1", "iPhone 5s (A1453/A1533)" },
        { "iPhone6,2", "iPhone 5s (A1457/A1518/A1528/A1530)" },
        { "iPhone7,1", "iPhone 6 Plus (A1522/A1524)" },
        { "iPhone7,2", "iPhone 6 (A1549/A1586)" },
        { "iPod1,1", "iPod Touch 1G (A1213)" },
        { "iPod2,1", "iPod Touch 2G (A1288)" },
        { "iPod3,1", "iPod Touch 3G (A1318)" },
        { "iPod4,1", "iPod Touch 4G (A1367)" },
        { "iPod5,1", "iPod Touch 5G (A1421/A1509)" },
        { "iPad1,1", "iPad 1G (A1219/A1337)" },
        { "iPad2,1", "iPad 2 (A1395)" },
        { "iPad2,2", "iPad 2 (A1396)" },
        { "iPad2,3", "iPad 2 (A1397)" },
        { "iPad2,4", "iPad 2 (A1395+New Chip)" },
        { "iPad2,5", "iPad Mini 1G (A1432)" },
        { "iPad2,6", "iPad Mini 1G (A1454)" },
        { "iPad2,7", "iPad Mini 1G (A1455)" },
        { "iPad3,1", "iPad 3 (A1416)" },
        { "iPad3,2", "iPad 3 (A1403)" },
        { "iPad3,3", "iPad 3 (A1430)" },
        { "iPad3,4", "iPad 4 (A1458)" },
        { "iPad3,5", "iPad 4 (A1459)" },
        { "iPad3,6", "iPad 4 (A1460)" },
        { "iPad4,1", "iPad Air (A1474)" },
        { "iPad4,2", "iPad Air (A1475)" },
        { "iPad4,3", "iPad Air (A1476)" },
        { "iPad4,4", "iPad Mini 2G (A1489)" },
        { "iPad4,5", "iPad Mini 2G (A1490)" },
        { "iPad4,6", "iPad Mini 2G (A1491)" },
        { "i386", "iPhone Simulator" },
        { "x86_64", "iPhone Simulator" },
    };
    auto machine = getDeviceVer();
    // Identifiers must match in full. A machine that is not in the table falls through the loop
    // and is answered unchanged, so a new device needs a row here to get a name.
    for (const auto& [identifier, name] : names) {
        if (machine == identifier)
            return name;
    }
    return machine;
}

double TLBTool::scaleAdaptWidth(double pixels)
{
    if (pixels == 0)
        return 0;
    // At a scale of 2, 3 pixels give 1.5 points, while 0.4 is raised to 1 and gives 0.5. A
    // negative value is raised to 1 too.
    if (pixels < 1)
        pixels = 1;
    auto scale = UIScreen::mainScreen()->scale();
    // A scale of zero or below would make the division meaningless, so the pixels are then
    // answered undivided.
    return scale > 0 ? pixels / scale : pixels;
}

void TLBTool::setStatusBarStyle(UIStatusBarStyle style, bool animated)
{
    if (systemVersion() >= 7)
        UIApplication::sharedApplication()->setStatusBarStyle(style, animated);
}

void TLBTool::recoverStatusBarStyle()
{
    if (systemVersion() >= 7)
        UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyle::Default, false);
}

// User defaults.

bool TLBTool::checkNSUserDefaultsKeyIsExist(const std::string& key)
{
    // This tests for the key, not for its value, so a setting stored as false still exists.
    // getNSUserDefaultsBoolForKey cannot tell that case from a missing key.
    return !key.empty() && readNSUserDefaultsAllKeysAndValues().contains(key);
}

void TLBTool::setNSUserDefaultsValue(const Json& value, const std::string& key)
{
    if (key.empty())
        return;
    auto userDefaults = defaults();
    userDefaults->setObject(value, key);
    userDefaults->synchronize();
}

Json TLBTool::getNSUserDefaultsValueForKey(const std::string& key)
{
    if (key.empty())
        return nullptr;
    return defaults()->objectForKey(key);
}

void TLBTool::removeNSUserDefaultsDataForKey(const std::string& key)
{
    if (key.empty())
        return;
    auto userDefaults = defaults();
    userDefaults->removeObjectForKey(key);
    userDefaults->synchronize();
}

void TLBTool::setNSUserDefaultsBool(bool value, const std::string& key)
{
    if (key.empty())
        return;
    auto userDefaults = defaults();
    userDefaults->setBool(value, key);
    userDefaults->synchronize();
}

bool TLBTool::getNSUserDefaultsBoolForKey(const std::string& key)
{
    return !key.empty() && defaults()->boolForKey(key);
}

Json TLBTool::readNSUserDefaultsAllKeysAndValues() { return defaults()->dictionaryRepresentation(); }

// Version record and environment switches.

bool TLBTool::isFirstInstallOrUpdate()
{
    auto stored = getNSUserDefaultsValueForKey(currentVersionKey);
    // The order of the tests matters: get is reached only for a text. An equal or newer stored
    // version answers false and is left in place, so starting an older version does not lower the
    // record. With "6.1" stored and 6.2 running, the comparison is negative, 6.2 is recorded and
    // the answer is true.
    if (stored.is_string() && !stored.get<std::string>().empty()
        && compareVersions(stored.get<std::string>(), TLBAppInfo::appVersion) >= 0)
        return false;
    setNSUserDefaultsValue(std::string(TLBAppInfo::appVersion), currentVersionKey);
    return true;
}

std::optional<std::string> TLBTool::getAppVersionInUserDefaut()
{
    auto stored = getNSUserDefaultsValueForKey(currentVersionKey);
    // An unset or non-text record gives no value, but a stored empty text is answered as an empty
    // text, which isFirstInstallOrUpdate treats as no record.
    if (!stored.is_string())
        return std::nullopt;
    return stored.get<std::string>();
}

void TLBTool::handleSetAPPVersion(const std::string& version)
{
    // Only the leading integer counts: "6.9.0" reads as 6 and turns the switch on, while "0.9",
    // "v6" and an empty text read as 0 and turn it off.
    if (integerValue(version) != 0) {
        setNSUserDefaultsBool(true, handleSetVersionSwitchKey);
        setNSUserDefaultsValue(version, handleSetVersionKey);
    } else {
        setNSUserDefaultsBool(false, handleSetVersionSwitchKey);
    }
}

std::optional<std::string> TLBTool::getHandleSetAPPVersion()
{
    // The switch is not consulted here. After it has been turned off, the version forced last is
    // still answered, so this value alone does not say that forcing is on.
    auto stored = getNSUserDefaultsValueForKey(handleSetVersionKey);
    if (!stored.is_string())
        return std::nullopt;
    return stored.get<std::string>();
}

std::string TLBTool::getDomainOfEnvironment()
{
    auto domain = NSBundle::mainBundle()->setting("TLBTool.cookieDomain");
    return domain.is_string() ? domain.get<std::string>() : std::string();
}

// URL texts.

std::string TLBTool::combinationURL(std::string_view base, const Json& parameters)
{
    std::string result(base);
    // Parameters that are not an object, JSON null included, leave the base as it is, and so does
    // an empty object, since the "?" is written only with the first key. The base should carry no
    // query of its own.
    if (!parameters.is_object())
        return result;
    bool isFirst = true;
    for (const auto& [key, value] : parameters.items()) {
        result.append(isFirst ? "?" : "&").append(key).append("=").append(JsonDescription::describe(value));
        isFirst = false;
    }
    return result;
}

Json TLBTool::getParameterWithURL(std::string_view url)
{
    std::string_view query;
    if (isParsableUrl(url)) {
        // The fragment is cut before the "?" is looked for, so "x?a=1#b" gives the query "a=1".
        // Without a "#", find answers npos and substr keeps the whole text.
        auto withoutFragment = url.substr(0, url.find('#'));
        if (auto mark = withoutFragment.find('?'); mark != std::string_view::npos)
            query = withoutFragment.substr(mark + 1);
    }
    // The plain search serves texts that do not parse and those where the first search found no
    // query. "x?a=b c#d" holds a space, so everything after the "?" is taken, "#d" included;
    // "x#y?a=1" gives "a=1" although its "?" lies in the fragment.
    if (query.empty()) {
        auto mark = url.find('?');
        if (mark == std::string_view::npos)
            return Json::object();
        query = url.substr(mark + 1);
    }
    return FormText(
        query, { .valueEnd = FormText::ValueEnd::OnlyOfTwoParts, .bareName = FormText::BareName::EmptyValue })
        .object();
}

std::string TLBTool::UrlValueEncode(std::string_view text)
{
    // "&", "=", "?" and "%" are outside this set, so an escaped value cannot end its pair early or
    // be mistaken for an escape when it is put into a query.
    static const auto allowed = Text::AllowedCharacters::alphanumerics().adding("-._~");
    return Text::percentEscape(text, allowed);
}

// Folders.

std::string TLBTool::getFilePathWithTuloDocuments() { return madeFolder(Sandbox::documentsPath, "TuloDocuments"); }

std::string TLBTool::getFilePathWithTuloLibrarys() { return madeFolder(Sandbox::libraryPath, "TuloLibrarys"); }

std::string TLBTool::getFilePathWithTuloCaches() { return madeFolder(Sandbox::cachesPath, "TuloCaches"); }

std::optional<std::string> TLBTool::getFilePathWithNoDelCaches(std::string_view name)
{
    if (!isSafeComponent(name))
        return std::nullopt;
    // The folder lies beside TuloCaches, not in it, which is why deleteTuloCachesManager leaves it
    // alone. The name "TuloCaches" itself would answer the folder that is cleared.
    return madeFolder(Sandbox::cachesPath, name);
}

std::string TLBTool::getFilePathWithTuloTemps() { return madeFolder(Sandbox::tmpPath, "TuloTemps"); }

std::optional<std::string> TLBTool::getImageCachePath(std::string_view name)
{
    if (!isSafeComponent(name))
        return std::nullopt;
    // Building the path creates TuloCaches when it is missing, through madeFolder. The name is
    // checked before that, so a refused name touches nothing on disk.
    return getFilePathWithTuloCaches() + "/ImageCache/" + std::string(name);
}

bool TLBTool::deleteTuloManagerWithFilePath(const std::string& path)
{
    // The check comes before the removal, because removing a folder takes everything in it. The
    // roots themselves are refused too, so Documents, Library and tmp cannot be removed whole
    // through this call.
    if (!isInsideAppFolders(path))
        return false;
    return NSFileManager::defaultManager()->removeItemAtPath(path);
}

bool TLBTool::deleteTuloCachesManager()
{
    // The path is put together here because getFilePathWithTuloCaches would first create the
    // folder. The name must stay the same as in that getter and in getCacheSize. Threads that
    // remember the folder notice its absence on their next request and make it again.
    return NSFileManager::defaultManager()->removeItemAtPath(Sandbox::cachesPath() + "/TuloCaches");
}

std::string TLBTool::getCacheSize()
{
    auto fileManager = NSFileManager::defaultManager();
    auto caches = Sandbox::cachesPath() + "/TuloCaches";
    std::uint64_t total = 0;
    // When there is no listing, the total stays 0 and the text is "0.0M". An item whose attributes
    // cannot be read is left out of the sum.
    if (auto items = fileManager->subpathsAtPath(caches)) {
        for (const auto& item : *items) {
            if (auto attributes = fileManager->attributesOfItemAtPath(caches + "/" + item))
                total += attributes->size;
        }
    }
    char text[64];
    // The divisor is decimal, not 1024 based: 2345678 bytes give "2.3M". Even the largest 64-bit
    // total fits the buffer with room to spare.
    std::snprintf(text, sizeof text, "%.1f%s", static_cast<double>(total) / 1000000.0, "M");
    return text;
}

// Permissions.

bool TLBTool::checkEnableRemoteNotification()
{
    return DeviceProfile::shared().notificationPermission == PermissionState::Authorized;
}

bool TLBTool::checkEnableAudio()
{
    auto& device = DeviceProfile::shared();
    // Before system 7 the answer is whether an audio input exists. From 7 on the microphone must
    // be authorized, so an undetermined state answers false here but true in checkEnableVideo.
    if (systemVersion() < 7)
        return device.isAudioInputAvailable;
    return requestAccess(device.microphonePermission);
}

bool TLBTool::checkEnableVideo()
{
    return systemVersion() < 7 || isNeitherDeniedNorRestricted(DeviceProfile::shared().cameraPermission);
}

bool TLBTool::checkEnableAlbum()
{
    return systemVersion() < 7 || isNeitherDeniedNorRestricted(DeviceProfile::shared().photosPermission);
}

namespace {

void requestAccessOf(PermissionKind kind, bool (*isEnabled)(), std::function<void(bool)> answered)
{
    // Without a callback nobody would receive the answer, so the user is not asked at all.
    if (!answered)
        return;
    // The lambda keeps a copy of the callback, because the original is still needed below when no
    // question was put. Moving it in would leave an empty function there, and calling that throws.
    auto asked = PermissionQuestion::ask(
        kind, [answered](PermissionState state) { answered(state == PermissionState::Authorized); });
    // The callback runs once only if ask leaves its block uncalled whenever it answers false;
    // otherwise the caller would hear twice.
    if (!asked)
        answered(isEnabled());
}

}

void TLBTool::requestVideoAccess(std::function<void(bool allowed)> answered)
{
    requestAccessOf(PermissionKind::Camera, &TLBTool::checkEnableVideo, std::move(answered));
}

void TLBTool::requestAlbumAccess(std::function<void(bool allowed)> answered)
{
    requestAccessOf(PermissionKind::Photos, &TLBTool::checkEnableAlbum, std::move(answered));
}

bool TLBTool::checkEnableLocation()
{
    auto& device = DeviceProfile::shared();
    // Both the device-wide location switch and the app's own permission must allow it; with the
    // switch off, even an authorized app gets false.
    return device.locationServicesEnabled && isNeitherDeniedNorRestricted(device.locationPermission);
}

bool TLBTool::checkEnableAddressBook() { return requestAccess(DeviceProfile::shared().contactsPermission); }

// Development data.

Json TLBTool::getDataFromFile(std::string_view fileName)
{
    auto firstDot = fileName.find('.');
    auto lastDot = fileName.rfind('.');
    // The name ends at the first dot and the type starts after the last one, so "a.b.txt" looks
    // for "a" of type "txt". A name without a dot is used whole with an empty type.
    std::string name(fileName.substr(0, firstDot));
    std::string type(lastDot == std::string_view::npos ? std::string_view() : fileName.substr(lastDot + 1));
    auto path = NSBundle::mainBundle()->pathForResource(name, type);
    if (path.empty())
        return nullptr;
    if (type == "txt") {
        auto text = FileIO::readFile(path);
        // A file that cannot be read and a text that does not parse both end as an empty optional,
        // and so as JSON null.
        auto value = text ? JsonDescription::parse(*text) : std::nullopt;
        return value ? std::move(*value) : Json();
    }
    auto value = PropertyList::readFile(path);
    // A property list whose top value is a single text, number or the like is answered as JSON
    // null, so callers get a container or null.
    if (!value || !(value->is_object() || value->is_array()))
        return nullptr;
    return std::move(*value);
}

void TLBTool::showPlistJSON()
{
    auto bundle = NSBundle::mainBundle();
    auto names = NSFileManager::defaultManager()->contentsOfDirectoryAtPath(bundle->resourcePath());
    if (!names)
        return;
    for (const auto& name : *names) {
        if (!Text::hasSuffix(name, ".plist"))
            continue;
        auto value = PropertyList::readFile(bundle->resourcePath() + "/" + name);
        // Only a dictionary is printed; an unreadable file or a list with an array at the top
        // shows "(null)" under its name, and the loop goes on to the next file.
        auto text = value && value->is_object() ? JsonDescription::jsonText(*value, 4) : std::string("(null)");
        std::fprintf(stderr, "\n\n\n\n\n%s\n%s\n", name.c_str(), text.c_str());
    }
}
