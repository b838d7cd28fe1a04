/*
 * Provides the file helpers of the package store, the patch-level record kept in a package folder,
 * and the conversion of list records into download models. Read failures surface as false, an
 * empty result or nullopt. An id is checked with isSafePathSegment before a path is built from it
 * here, because ids come from list data and folder names. The download model made from a record is
 * what installDownLoadFileModel later checks an archive against.
 */
#include "src/hybrid/packages/TLFHybridTools.h"

#include "src/hybrid/packages/TLFGetwwwPath.h"
#include "src/hybrid/packages/TLFHybridLocalMap.h"
#include "src/hybrid/packages/TLFSinglePlugDownLoad.h"
#include "src/network/TLFFIleModel.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/PropertyList.h"
#include "platform/core/ZipArchive.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace {

std::string hybridToolsPatchRecordPath(const std::string& plugId, bool isComponent)
{
    return TLFGetwwwPath::getBoxChajianPathWithPlugId(plugId, isComponent) + "/patchV.json";
}

// Reads the number a text starts with and ignores what follows: " +12b" gives 12. from_chars
// accepts neither leading blanks nor a plus sign, so both are stepped over first. Text without a
// number, or with one outside the type's range, gives 0.
template <class Number> Number hybridToolsLeadingNumber(std::string_view text)
{
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    if (start < text.size() && text[start] == '+')
        ++start;
    Number value {};
    auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    return error == std::errc() ? value : Number {};
}

}

bool TLFHybridTools::createFilePath(const std::string& folder)
{
    return NSFileManager::defaultManager()->createDirectoryAtPath(folder);
}

bool TLFHybridTools::createFilePathByStrong(const std::string& folder)
{
    deltePath(folder);
    return NSFileManager::defaultManager()->createDirectoryAtPath(folder);
}

bool TLFHybridTools::deltePath(const std::string& path)
{
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link still counts as present and
    // is removed. A path that does not exist is a success.
    auto status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(status))
        return true;
    std::filesystem::remove_all(path, error);
    return !error;
}

std::optional<std::vector<std::string>> TLFHybridTools::getFileListInPath(const std::string& folder)
{
    return NSFileManager::defaultManager()->contentsOfDirectoryAtPath(folder);
}

void TLFHybridTools::clearTargetWWWPath()
{
    storeQueue()->sync([] { deltePath(TLFGetwwwPath::getDocumentPath() + "/www"); });
}

std::vector<std::string> TLFHybridTools::getAllFilePath(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    std::filesystem::recursive_directory_iterator walk(folder, error);
    if (error)
        return files;
    for (auto entry = std::filesystem::begin(walk); entry != std::filesystem::end(walk); entry.increment(error)) {
        if (error)
            break;
        // is_regular_file follows links, so links need a test of their own to stay out of the
        // list.
        if (entry->path().filename() == ".DS_Store" || !entry->is_regular_file(error) || entry->is_symlink(error))
            continue;
        files.push_back(entry->path().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

bool TLFHybridTools::unzipFilePath(const std::string& archive, const std::string& destination, const std::string&)
{
    return static_cast<bool>(ZipArchive::unzipFileAtPath(archive, destination));
}

std::optional<Json> TLFHybridTools::getFileDataFromPath(const std::string& path)
{
    return TLFGetwwwPath::getBoxConfigContenthWithPath(path);
}

std::optional<std::string> TLFHybridTools::getYanQianStr(const std::optional<std::string>& path)
{
    if (!path)
        return std::nullopt;
    return FileIO::readFile(*path);
}

std::string TLFHybridTools::getDBpatchVersionByplugId(const std::string& plugId, bool isComponent)
{
    if (!isSafePathSegment(plugId))
        return {};
    auto record = PropertyList::readFile(hybridToolsPatchRecordPath(plugId, isComponent));
    if (!record || !record->is_object() || !record->contains("patchVersion"))
        return {};
    const auto& value = record->at("patchVersion");
    if (value.is_string())
        return value.get<std::string>();
    // The level may be stored as text or as a number; both come back as text.
    return value.is_number() ? JsonDescription::jsonText(value) : std::string();
}

void TLFHybridTools::saveDBpatchVersionByplugId(
    const std::string& plugId, const std::string& patchVersion, bool isComponent)
{
    // An empty level leaves an earlier record as it is.
    if (patchVersion.empty() || !isSafePathSegment(plugId))
        return;
    PropertyList::writeFile(hybridToolsPatchRecordPath(plugId, isComponent), Json { { "patchVersion", patchVersion } });
}

bool TLFHybridTools::judgeisCanUpdateSingleFileByPlugId(
    const std::string& plugId, bool isComponent, const std::string& patchVersion)
{
    // Levels are compared as numbers, so a recorded "9" is below "10", which a text comparison
    // would deny. A missing record reads as 0, and level "1" then counts as an update.
    auto recorded = hybridToolsLeadingNumber<long long>(getDBpatchVersionByplugId(plugId, isComponent));
    return recorded < hybridToolsLeadingNumber<long long>(patchVersion);
}

Ref<TLFFIleModel> TLFHybridTools::getFileModelByZuJianModel(const TLFHybridLocalMap& record)
{
    auto model = std::make_shared<TLFFIleModel>();
    model->fileName = record.pd;
    model->fileVersion = record.pv;
    model->patchVersion = record.ppv;
    model->isComponent = record.isComponent;
    model->fileplugType = record.pt;
    model->downLoadType = record.downLoadType;
    // Address and digest have to be chosen by the same test: 0 takes plugUrl with m, any other
    // value patchUrl with pm.
    model->fileURL = record.downLoadType != 0 ? record.patchUrl : record.plugUrl;
    // The list gives one digest for the whole package's archive and one for the patch archive of its patch level.
    model->fileMD5 = record.downLoadType != 0 ? record.pm : record.m;
    // A patch model also carries the whole package's address and digest.
    if (record.downLoadType != 0) {
        model->wholeFileURL = record.plugUrl;
        model->wholeFileMD5 = record.m;
    }
    // An id that is not one path segment leaves both paths empty.
    if (isSafePathSegment(record.pd)) {
        model->destinationPath = TLFGetwwwPath::getTargetFloderPathWithFileName(record.pd, true).value_or("");
        model->tempPath = TLFGetwwwPath::getTempFloderPathWithFileName(record.pd, true).value_or("");
    }
    return model;
}

Ref<TLFFIleModel> TLFHybridTools::getFileModelByPlugModel(const TLFHybridLocalMap& record)
{
    return getFileModelByZuJianModel(record);
}

void TLFHybridTools::setValuesForDic(Json& dictionary, const std::map<std::string, Ref<TLFHybridLocalMap>>& records)
{
    dictionary = Json::object();
    for (const auto& [key, record] : records) {
        // The entry is named by the record's id and not by the map's key, so two versions of one
        // package end up as one entry.
        if (record && !record->isComponent)
            dictionary[record->pd] = "1";
    }
}

void TLFHybridTools::setValuesForDic(Json& dictionary, const std::vector<Ref<TLFSinglePlugDownLoad>>& downloads)
{
    dictionary = Json::object();
    for (const auto& download : downloads) {
        if (download)
            dictionary[download->pd] = "1";
    }
}

bool TLFHybridTools::isSafePathSegment(const std::string& text)
{
    if (text.empty() || text == "." || text == "..")
        return false;
    // Explicit ranges keep the test independent of the locale. A slash falls outside them, so an
    // id cannot add a path level.
    for (char character : text) {
        bool isAllowed = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z')
            || (character >= '0' && character <= '9') || character == '.' || character == '_' || character == '-';
        if (!isAllowed)
            return false;
    }
    return true;
}

float TLFHybridTools::patchLevelValue(const std::string& text) { return hybridToolsLeadingNumber<float>(text); }
