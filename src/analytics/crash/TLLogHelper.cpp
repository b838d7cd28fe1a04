#include "src/analytics/crash/TLLogHelper.h"

#include "src/analytics/crash/TLMCrashInfo.h"
#include "src/analytics/tables/TrackingKit.h"
#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSException.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/Sandbox.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <regex>
#include <unistd.h>

TULO_REGISTER_CLASS(TLLogHelper)

namespace {

constexpr const char* crashFolderName = "exceptionLog";
constexpr const char* crashFileExtension = ".dat";
// The version the crash reports name, whatever the bundle says.
constexpr const char* crashReportedVersion = "4.3.2";

std::string crashAppName()
{
    auto name = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleName");
    return name.is_string() ? name.get<std::string>() : std::string();
}

std::string upperHex(std::uintptr_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%" PRIXPTR, value);
    return text;
}

// Writes a new file under a name not taken yet: the content goes to a temporary file first, which is then
// linked under the chosen name, so that the name appears only with its whole content and never replaces
// another file.
bool writeNewCrashFile(const std::string& folder, std::string_view data)
{
    auto fileName = TLLogHelper::getExceptionFileName();
    auto stem = fileName.substr(0, fileName.size() - std::string_view(crashFileExtension).size());
    auto temporary = folder + "/." + stem + "-" + std::to_string(::getpid()) + ".tmp";
    if (!FileIO::writeFileAtomically(temporary, data))
        return false;
    bool isSaved = false;
    for (int attempt = 0; attempt < 1000 && !isSaved; ++attempt) {
        auto name = attempt == 0 ? fileName : stem + "-" + std::to_string(attempt) + crashFileExtension;
        if (::link(temporary.c_str(), (folder + "/" + name).c_str()) == 0)
            isSaved = true;
        else if (errno != EEXIST)
            break;
    }
    ::unlink(temporary.c_str());
    return isSaved;
}

bool saveCrashFile(std::string_view data, const Json& prefixName)
{
    auto folder = TLLogHelper::folderPath(prefixName);
    if (!folder || !NSFileManager::defaultManager()->createDirectoryAtPath(*folder))
        return false;
    return writeNewCrashFile(*folder, data);
}

// The crash files of a folder, in listing order.
std::vector<std::string> crashFilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    for (auto& name :
        NSFileManager::defaultManager()->contentsOfDirectoryAtPath(folder).value_or(std::vector<std::string> {})) {
        if (Text::hasSuffix(name, crashFileExtension))
            files.push_back(folder + "/" + name);
    }
    return files;
}

}

void TLLogHelper::exceptionHandler(const NSException& exception)
{
    if (auto text = crashFileText(exception)) {
        // FIXME: a failed write cannot be reported; the process is ending.
        saveFileWithData(*text, crashFolderName);
    }
}

std::optional<std::string> TLLogHelper::crashFileText(const NSException& exception)
{
    if (exception.callStackSymbols.empty())
        return std::nullopt;
    auto appName = crashAppName();
    std::string arch;
    std::string loadAddress;
    for (auto& image : loadedImages()) {
        if (!appName.empty() && image.path.find(appName) != std::string::npos) {
            arch = architectureName(image.cpuType, image.cpuSubtype);
            loadAddress = upperHex(image.loadAddress);
            break;
        }
    }
    Json record {
        { "strTuloCrashReson", exception.reason },
        { "strTuloCrashName", exception.name },
        { "strTuloCrashArch", arch },
        { "strTuloCrashSystemVersion", TLBaseAppInfo::shared()->strSysVersion },
        { "strTuloCrashOther", "systems" },
    };
    Json frames = Json::array();
    for (auto& line : exception.callStackSymbols) {
        if (auto frame = parseStackLine(line, appName, loadAddress)) {
            frames.push_back(
                { { "strTuloCrashImageName", frame->imageName }, { "strTuloCrashStackAddress", frame->stackAddress },
                    { "strTuloCrashLoadAddress", frame->loadAddress } });
        }
    }
    if (!frames.empty())
        record["aryTuloCrashThreadBackTrace"] = std::move(frames);
    return JsonDescription::jsonText(record);
}

std::optional<TLLogHelper::StackFrame> TLLogHelper::parseStackLine(
    const std::string& line, const std::string& appName, const std::string& appLoadAddress)
{
    static const std::regex addressPattern("0x[0-9a-f]{8,16}", std::regex::icase);
    static const std::regex offsetPattern("\\+ [0-9]+");
    std::smatch address;
    std::smatch offset;
    if (!std::regex_search(line, address, addressPattern) || !std::regex_search(line, offset, offsetPattern))
        return std::nullopt;
    auto addressStart = static_cast<size_t>(address.position(0));
    auto addressEnd = addressStart + static_cast<size_t>(address.length(0));
    auto offsetStart = static_cast<size_t>(offset.position(0));
    if (offsetStart < addressEnd)
        return std::nullopt;
    // The first three characters hold the frame number.
    auto image
        = addressStart > 3 ? Text::trimWhitespace(std::string_view(line).substr(3, addressStart - 3)) : std::string();
    // The symbol sits between the address and the offset mark, one space on either side.
    auto symbol = line.substr(addressEnd, offsetStart - addressEnd);
    if (!symbol.empty() && symbol.front() == ' ')
        symbol.erase(0, 1);
    if (!symbol.empty() && symbol.back() == ' ')
        symbol.pop_back();
    return StackFrame { image, address.str(0), symbol == appName ? appLoadAddress : symbol };
}

std::string TLLogHelper::architectureName(std::uint32_t cpuType, std::uint32_t cpuSubtype)
{
    switch (cpuType) {
    case 7:
        return "i386";
    case 12:
        switch (cpuSubtype) {
        case 6:
            return "armv6";
        case 9:
            return "armv7";
        case 10:
            return "armv7f";
        case 11:
            return "armv7s";
        case 12:
            return "armv7k";
        default:
            return "arm";
        }
    case 0x1000007:
        return "x86_64";
    case 0x100000C:
        return "arm64";
    default:
        return {};
    }
}

bool TLLogHelper::saveFileWithData(std::string_view data, const Json& prefixName)
{
    return saveCrashFile(data, prefixName);
}

bool TLLogHelper::saveLocalFileWithData(std::string_view data, const Json& prefixName)
{
    return saveCrashFile(data, prefixName);
}

std::string TLLogHelper::getExceptionFileName()
{
    auto seconds = static_cast<long long>(std::floor(NSDate::date().timeIntervalSince1970()));
    return "exception" + std::to_string(seconds) + crashFileExtension;
}

std::string TLLogHelper::getExceptionTimeWithFilePath(const std::string& path)
{
    auto attributes = NSFileManager::defaultManager()->attributesOfItemAtPath(path);
    if (!attributes)
        return {};
    // Crash files are written once, so their last change is their creation.
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return formatter.stringFromDate(NSDate::dateWithTimeIntervalSince1970(attributes->modificationDate));
}

Json TLLogHelper::getLocalLogsWithPrefixName(const Json& prefixName)
{
    Json entries = Json::array();
    auto folder = folderPath(prefixName);
    if (!folder)
        return entries;
    auto facts = TLBaseAppInfo::shared();
    for (auto& path : crashFilesIn(*folder)) {
        auto text = FileIO::readFile(path);
        auto parsed = text ? JsonDescription::parse(*text).value_or(Json()) : Json();
        auto info = std::make_shared<TLMCrashInfo>();
        info->toSelf(parsed);
        std::string frames;
        for (size_t index = 0; index < info->aryTuloCrashThreadBackTrace.size(); ++index) {
            auto& frame = info->aryTuloCrashThreadBackTrace[index];
            frames += (index ? "\n" : "") + (frame ? frame->description() : std::string());
        }
        Json entry {
            { "softwareVersionCode", crashReportedVersion },
            { "systemVersionCode", facts->strSysVersion },
            { "phoneMobel", facts->strModel },
            { "uuid", facts->strUDID },
            { "phoneScreen", facts->strScreenWH },
            { "phonePlatform", facts->strSysName },
            { "crashLogs", frames },
            { "appName", crashAppName() },
            { "others", info->strTuloCrashOther },
            { "createTime", getExceptionTimeWithFilePath(path) },
            { "reason", info->strTuloCrashReson },
            { "name", info->strTuloCrashName },
        };
        entries.insert(entries.begin(), std::move(entry));
    }
    return entries;
}

bool TLLogHelper::deleteAllLocalLogsWithPrefixName(const Json& prefixName)
{
    auto folder = folderPath(prefixName);
    if (!folder)
        return false;
    auto files = NSFileManager::defaultManager();
    if (files->fileExistsAtPath(*folder))
        files->removeItemAtPath(*folder);
    return !files->fileExistsAtPath(*folder);
}

void TLLogHelper::customExceptionInfo(const NSException&) { }

std::optional<std::string> TLLogHelper::folderPath(const Json& prefixName)
{
    if (!TrackingKit::isNonEmptyString(prefixName))
        return std::nullopt;
    auto& name = prefixName.get_ref<const std::string&>();
    if (name == "." || name == ".." || name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
        return std::nullopt;
    return NSTemporaryDirectory() + "/" + name;
}
