/*
 * Keeps the home tab's data on disk: the page reply and the shop recommendation as JSON in the
 * caches folder, the skins with a small info file per type in the library folder. Paths are built
 * from the folder getters, which create what is missing and return nothing on failure, and the
 * readers and writers pass that on as an empty or false result. A skin's address determines its
 * file name, and that name determines its temporary file, archive and unpacked folder. The info
 * file holds the address of the installed skin, so it is the link by which an old skin is found
 * and removed. Installing therefore clears the old skin and its info, and the caller saves the new
 * info afterwards.
 */
#include "src/home/screen/TLFShouYeCache.h"

#include "src/home/content/TLMCMSBottomColumnTemplet.h"
#include "src/home/content/TLMCMSTopColumnTemplet.h"

#include "src/foundation/TLBTool.h"

#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/core/ZipArchive.h"
#include "platform/ui/ImageDecoder.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* shouYeCacheFolderName = "AppShouYeFloorCaches";
constexpr const char* shouYeFloorsFileName = "APPShouYeFloorsCache";
constexpr const char* shouYeShopRecommendFileName = "APPShouYeShopRecommendCache";
constexpr const char* shouYeSkinFolderName = "ShouYeSkinCaches";
constexpr const char* shouYeSkinTopInfoFileName = "APPShouYeSkinTopInfoCache";
constexpr const char* shouYeSkinBottomInfoFileName = "APPShouYeSkinBottomCache";
// A skin archive is a handful of pictures; anything far larger is not one.
constexpr UnzipLimits shouYeSkinUnzipLimits {
    .maxEntries = 200, .maxEntryBytes = 8ull * 1024 * 1024, .maxTotalBytes = 32ull * 1024 * 1024
};

// Text out of a bridged value; anything that is not a JSON string becomes empty, which
// getSYSkinFileNameWithDownloadUrl answers with nothing.
std::string shouYeText(const Value& value)
{
    auto* json = value.json();
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

Value shouYeOptionalText(const std::optional<std::string>& text) { return text ? Value(Json(*text)) : Value(); }

// Carries a missing folder through to the caller, so a folder that could not be created ends as a
// failed read or write instead of a path starting at "/".
std::optional<std::string> shouYeFileIn(const std::optional<std::string>& folder, const char* name)
{
    if (!folder)
        return std::nullopt;
    return *folder + "/" + name;
}

bool shouYeSaveJson(const std::optional<std::string>& path, const Json& value, std::string_view text = {})
{
    if (!path)
        return false;
    return JsonFile::write(*path, value, text);
}

// Hands out a copy the caller may change. An unreadable file and, when an object is wanted, a
// reply of another JSON type both count as no cache.
std::optional<Json> shouYeReadJson(const std::optional<std::string>& path, bool wantsObject)
{
    if (!path)
        return std::nullopt;
    auto value = JsonFile::read(*path);
    if (!value || (wantsObject && !value->is_object()))
        return std::nullopt;
    return *value;
}

// Like shouYeReadJson for objects, but shares the parsed value instead of copying it, which
// matters for a reply as large as a whole page.
std::shared_ptr<const Json> shouYeSharedObject(const std::optional<std::string>& path)
{
    auto value = path ? JsonFile::read(*path) : nullptr;
    return value && value->is_object() ? value : nullptr;
}

// An info file is an object with one named object inside, such as {"skinTopInfo": {"skinTopUrl":
// "..."}}. A gap at either level gives nothing, so callers may read fields from the result
// directly.
std::optional<Json> shouYeInfoEntry(const char* fileName, const char* key)
{
    auto info = shouYeReadJson(shouYeFileIn(TLFShouYeCache::getSYSkinFilePath(), fileName), true);
    if (!info)
        return std::nullopt;
    auto entry = info->find(key);
    if (entry == info->end() || !entry->is_object())
        return std::nullopt;
    return *entry;
}

// The first file below the folder named as a picture (relative path) that does not decode as one; nothing when all do.
std::optional<std::string> shouYeFirstUndecodedPicture(const std::string& folder)
{
    auto files = NSFileManager::defaultManager();
    for (const auto& path : files->subpathsAtPath(folder).value_or(std::vector<std::string> {})) {
        // The lowercase copy serves the suffix test only, so "BG.PNG" counts as a picture; the
        // file is read under its original spelling, which matters where file names are case
        // sensitive.
        auto name = Text::lowercase(path);
        bool isPicture = name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg")
            || name.ends_with(".gif");
        if (!isPicture || FileIO::isFolder(folder + "/" + path))
            continue;
        auto bytes = FileIO::readFile(folder + "/" + path);
        if (!bytes || !ImageDecoder::decodes(*bytes))
            return path;
    }
    return std::nullopt;
}

}

// Makes these methods callable by selector name. Argument lists arrive untyped, so each entry
// checks their length before indexing and answers an empty value when they are too short.
TULO_REGISTER_CLASS(TLFShouYeCache,
    TULO_CLASS_METHOD("getSYSkinTopInfo", [](const Values&) { return Value(TLFShouYeCache::getSYSkinTopInfo()); }),
    TULO_CLASS_METHOD(
        "getSYSkinBottomInfo", [](const Values&) { return Value(TLFShouYeCache::getSYSkinBottomInfo()); }),
    TULO_CLASS_METHOD("getSYSkinFileNameWithDownloadUrl:skinType:",
        [](const Values& arguments) {
            if (arguments.size() < 2)
                return Value();
            auto* type = arguments[1].json();
            // A type that is missing or no integer becomes -1, which is neither Top nor Bottom, so
            // the name lookup returns nothing instead of assuming one of the skins.
            long long skinType = type && type->is_number_integer() ? JsonNumber::integerOr(*type, -1LL) : -1;
            return shouYeOptionalText(
                TLFShouYeCache::getSYSkinFileNameWithDownloadUrl(shouYeText(arguments[0]), skinType));
        }),
    TULO_CLASS_METHOD("getSYSkinPathWithFileName:",
        [](const Values& arguments) {
            if (arguments.empty())
                return Value();
            return shouYeOptionalText(TLFShouYeCache::getSYSkinPathWithFileName(shouYeText(arguments[0])));
        }),
    TULO_CLASS_METHOD("deleteOldShouYeCachesData", [](const Values&) {
        TLFShouYeCache::deleteOldShouYeCachesData();
        return Value();
    }))

bool TLFShouYeCache::saveShouYeFloorsData(const Json& reply, std::string_view text)
{
    return shouYeSaveJson(shouYeFileIn(getSYCacheFilePath(), shouYeFloorsFileName), reply, text);
}

bool TLFShouYeCache::saveShouYeFloorsData(std::shared_ptr<const Json> reply, std::string_view text)
{
    auto path = shouYeFileIn(getSYCacheFilePath(), shouYeFloorsFileName);
    return path && JsonFile::write(*path, std::move(reply), text);
}

bool TLFShouYeCache::saveShouYeFloorsDataRepeating(
    std::shared_ptr<const Json> shownReply, const std::function<void(Json&)>& change, std::string_view text)
{
    auto path = shouYeFileIn(getSYCacheFilePath(), shouYeFloorsFileName);
    return path && JsonFile::writeChanged(*path, std::move(shownReply), change, text);
}

std::optional<Json> TLFShouYeCache::getShouYeFloorsData()
{
    return shouYeReadJson(shouYeFileIn(getSYCacheFilePath(), shouYeFloorsFileName), true);
}

std::shared_ptr<const Json> TLFShouYeCache::sharedShouYeFloorsData()
{
    return shouYeSharedObject(shouYeFileIn(getSYCacheFilePath(), shouYeFloorsFileName));
}

// The file's text exactly as stored, without parsing; unlike the JSON getters it does not check
// that the content is an object.
std::optional<std::string> TLFShouYeCache::getShouYeFloorsText()
{
    auto path = shouYeFileIn(getSYCacheFilePath(), shouYeFloorsFileName);
    return path ? FileIO::readFile(*path) : std::nullopt;
}

bool TLFShouYeCache::saveShouYeShopRecommendData(const Json& reply, std::string_view text)
{
    return shouYeSaveJson(shouYeFileIn(getSYCacheFilePath(), shouYeShopRecommendFileName), reply, text);
}

std::optional<Json> TLFShouYeCache::getShouYeShopRecommendData()
{
    return shouYeReadJson(shouYeFileIn(getSYCacheFilePath(), shouYeShopRecommendFileName), true);
}

std::shared_ptr<const Json> TLFShouYeCache::sharedShouYeShopRecommendData()
{
    return shouYeSharedObject(shouYeFileIn(getSYCacheFilePath(), shouYeShopRecommendFileName));
}

// Reading the path also creates the folder, so even a plain read can touch the disk. Nothing comes
// back if the folder cannot be made or a file stands in its place.
std::optional<std::string> TLFShouYeCache::getSYCacheFilePath()
{
    auto path = TLBTool::getFilePathWithTuloCaches() + "/" + shouYeCacheFolderName;
    return createFilePath(path) ? std::optional(path) : std::nullopt;
}

std::optional<std::string> TLFShouYeCache::getSYSkinFilePath()
{
    auto path = TLBTool::getFilePathWithTuloLibrarys() + "/" + shouYeSkinFolderName;
    return createFilePath(path) ? std::optional(path) : std::nullopt;
}

// Unfinished downloads get a folder of their own, apart from TargetDownload, so a partial file is
// not taken for a finished archive.
std::optional<std::string> TLFShouYeCache::getSYSkinDownloadTempPathWithFileName(const std::string& name)
{
    auto skins = getSYSkinFilePath();
    if (!skins)
        return std::nullopt;
    auto folder = *skins + "/TempDownload";
    if (!createFilePath(folder))
        return std::nullopt;
    return folder + "/" + name + ".temp";
}

std::optional<std::string> TLFShouYeCache::getSYSkinDownloadTargetPath()
{
    auto skins = getSYSkinFilePath();
    if (!skins)
        return std::nullopt;
    auto folder = *skins + "/TargetDownload";
    return createFilePath(folder) ? std::optional(folder) : std::nullopt;
}

std::optional<std::string> TLFShouYeCache::getSYSkinDownloadTargetPathWithFileName(const std::string& name)
{
    auto folder = getSYSkinDownloadTargetPath();
    return folder ? std::optional(*folder + "/" + name + ".zip") : std::nullopt;
}

// The unpacked skin sits beside its archive: "TargetDownload/SkinTop_a" next to
// "TargetDownload/SkinTop_a.zip". Only the parent folder is created here; the skin folder itself
// must not be, because its existence tells isNeedDownloadSkin that the skin is installed.
std::optional<std::string> TLFShouYeCache::getSYSkinPathWithFileName(const std::string& name)
{
    auto folder = getSYSkinDownloadTargetPath();
    return folder ? std::optional(*folder + "/" + name) : std::nullopt;
}

std::string TLFShouYeCache::lastPathComponentOfUrl(const std::string& url)
{
    auto end = url.find_first_of("?#");
    auto path = url.substr(0, end);
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    auto slash = path.rfind('/');
    auto component = slash == std::string::npos ? path : path.substr(slash + 1);
    // "https:" alone, or a bare host, is no file.
    if (slash != std::string::npos && slash > 0 && path[slash - 1] == '/')
        return {};
    return component;
}

std::optional<std::string> TLFShouYeCache::getSYSkinFileNameWithDownloadUrl(const std::string& url, long long skinType)
{
    if (url.empty() || (skinType != Top && skinType != Bottom))
        return std::nullopt;
    auto component = lastPathComponentOfUrl(url);
    // Only the last extension goes: "a.b.zip" keeps "a.b". A leading dot is not treated as an
    // extension, so ".zip" stays whole rather than becoming empty.
    auto dot = component.rfind('.');
    if (dot != std::string::npos && dot > 0)
        component.erase(dot);
    // Only letters, digits and a few marks reach the file system; the prefix keeps "." and ".." harmless.
    for (auto& character : component) {
        // Without the cast, bytes of 0x80 and above would be negative where char is signed and
        // would be replaced as control characters, which would spoil UTF-8 names.
        if (character == '\\' || static_cast<unsigned char>(character) < 0x20)
            character = '_';
    }
    return std::string(skinType == Top ? "SkinTop_" : "SkinBottom_") + component;
}

bool TLFShouYeCache::createFilePath(const std::string& path)
{
    bool isDirectory = false;
    auto manager = NSFileManager::defaultManager();
    // An existing file at this path is a failure and is left alone; only an existing folder counts
    // as success.
    if (manager->fileExistsAtPath(path, &isDirectory))
        return isDirectory;
    return manager->createDirectoryAtPath(path, IntermediateDirectories::Create);
}

bool TLFShouYeCache::saveSYSkinTopInfo(const TLMCMSTopColumnTemplet& column)
{
    Json info = { { "skinTopInfo", { { "skinTopUrl", column.skinTopUrl } } } };
    return shouYeSaveJson(shouYeFileIn(getSYSkinFilePath(), shouYeSkinTopInfoFileName), info);
}

// The result is never null: without a usable info file it is a fresh column, and
// isNeedDownloadSkin dereferences it without a check. An empty skinTopUrl then means that no skin
// is recorded.
Ref<TLMCMSTopColumnTemplet> TLFShouYeCache::getSYSkinTopInfo()
{
    auto column = std::make_shared<TLMCMSTopColumnTemplet>();
    if (auto entry = shouYeInfoEntry(shouYeSkinTopInfoFileName, "skinTopInfo"))
        column->skinTopUrl = JsonField::text(*entry, "skinTopUrl");
    return column;
}

// Besides the address, the bottom bar's activity and title are stored, so they can be restored
// without the page. The keys must match those read in getSYSkinBottomInfo.
bool TLFShouYeCache::saveSYSkinBottomInfo(const TLMCMSBottomColumnTemplet& column)
{
    Json info = { { "skinBottomInfo",
        { { "skinBottomUrl", column.skinBottomUrl }, { "bottomActivityUrl", column.bottomActivityUrl },
            { "bottomActivityType", column.bottomActivityType }, { "title", column.title } } } };
    return shouYeSaveJson(shouYeFileIn(getSYSkinFilePath(), shouYeSkinBottomInfoFileName), info);
}

Ref<TLMCMSBottomColumnTemplet> TLFShouYeCache::getSYSkinBottomInfo()
{
    auto column = std::make_shared<TLMCMSBottomColumnTemplet>();
    if (auto entry = shouYeInfoEntry(shouYeSkinBottomInfoFileName, "skinBottomInfo")) {
        column->skinBottomUrl = JsonField::text(*entry, "skinBottomUrl");
        column->bottomActivityUrl = JsonField::text(*entry, "bottomActivityUrl");
        column->title = JsonField::text(*entry, "title");
        auto type = entry->find("bottomActivityType");
        // A missing or non-integer type leaves the column's own default in place.
        if (type != entry->end() && type->is_number_integer())
            column->bottomActivityType = JsonNumber::integerOr(*type, 0LL);
    }
    return column;
}

void TLFShouYeCache::deleteFileWithPath(const std::string& path)
{
    auto manager = NSFileManager::defaultManager();
    // FIXME: a removal that fails leaves the item; nothing can be done about it here, the next update tries again.
    if (manager->fileExistsAtPath(path))
        manager->removeItemAtPath(path);
}

// The info file must go last: the folder's name is derived from the address stored in it, so
// deleting it first would leave the pictures behind with nothing pointing to them. With no address
// recorded there is no folder to look for, and only the info file is removed.
void TLFShouYeCache::deleteSYSkinCachesWithType(long long skinType)
{
    auto url = skinType == Top ? getSYSkinTopInfo()->skinTopUrl : getSYSkinBottomInfo()->skinBottomUrl;
    if (auto name = getSYSkinFileNameWithDownloadUrl(url, skinType == Top ? Top : Bottom)) {
        if (auto folder = getSYSkinPathWithFileName(*name))
            deleteFileWithPath(*folder);
    }
    if (auto info
        = shouYeFileIn(getSYSkinFilePath(), skinType == Top ? shouYeSkinTopInfoFileName : shouYeSkinBottomInfoFileName))
        deleteFileWithPath(*info);
}

// These two folder names differ from the ones used above, so the current page cache and skins are
// not touched.
void TLFShouYeCache::deleteOldShouYeCachesData()
{
    deleteFileWithPath(TLBTool::getFilePathWithTuloCaches() + "/ShouYeCaches");
    deleteFileWithPath(TLBTool::getFilePathWithTuloLibrarys() + "/ShouYePiFuCaches");
}

// Unpacks and checks the archive in a staging folder and swaps it in only once it has passed. A
// refused archive leaves the installed skin and its info as they were. On success the info of this
// type is gone, and the caller has to save the new one.
bool TLFShouYeCache::installSYSkinArchive(const std::string& archivePath, const std::string& name, long long skinType)
{
    auto destination = getSYSkinPathWithFileName(name);
    if (!destination)
        return false;
    auto staging = *destination + ".unpacking";
    // An earlier run that was cut off may have left this folder; its files would otherwise mix
    // with the new ones and be checked and installed with them.
    deleteFileWithPath(staging);
    if (!ZipArchive::unzipFileAtPath(archivePath, staging, shouYeSkinUnzipLimits).ok()) {
        deleteFileWithPath(staging);
        return false;
    }
    // The bars read their pictures by name at every start: one that unpacked as a folder is refused here rather than
    // met there.
    auto notFiles = ZipArchive::namedFilesThatAreNot(staging, { ".png", ".jpg", ".jpeg", ".gif" });
    if (!notFiles.empty()) {
        Log::warning("home skin: " + name + " refused, " + notFiles.front() + " is no file");
        deleteFileWithPath(staging);
        return false;
    }
    // Every start draws the skin's pictures: one that does not decode is refused now, once, rather than at each start.
    if (auto picture = shouYeFirstUndecodedPicture(staging)) {
        Log::warning("home skin: " + name + " refused, " + *picture + " is no picture that decodes");
        deleteFileWithPath(staging);
        return false;
    }
    // This removes the skin named in the info file, which usually has another folder than the new
    // one.
    deleteSYSkinCachesWithType(skinType);
    // The new skin's folder can still exist without being recorded, and moving onto an existing
    // item fails, so it is cleared separately.
    deleteFileWithPath(*destination);
    // Staging and destination share a parent folder, so the skin appears under its final name only
    // when complete. If the move fails, the old skin is already gone and its info too; the stored
    // address then reads as empty, and the next page that names a skin starts a new download.
    if (!NSFileManager::defaultManager()->moveItemAtPath(staging, *destination)) {
        deleteFileWithPath(staging);
        return false;
    }
    return true;
}
