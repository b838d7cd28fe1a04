// The package store of TLFHybridTools: built-in unpack, scan, installs, patches, verification and removal.

#include "src/hybrid/packages/TLFHybridTools.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/hybrid/packages/TLFGetwwwPath.h"
#include "src/hybrid/packages/TLFHybridFileManager.h"
#include "src/hybrid/packages/TLFHybridLocalMap.h"
#include "src/network/TLFFIleModel.h"

#include "platform/core/CryptoLibrary.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Log.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

// Written beside config.json by every install: what was installed, so that it can be checked later.
constexpr const char* packageRecordName = "packageRecord.json";

// SHA-256 of the file as 64 lower-case hex digits, or nothing when reading or hashing fails. The
// whole file is held in memory meanwhile.
std::optional<std::string> storeSha256(const fs::path& file)
{
    auto bytes = FileIO::readFile(file.string());
    if (!bytes)
        return std::nullopt;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    if (!context || EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1) {
        // EVP_MD_CTX_free accepts null, so this exit serves a failed allocation as well as a
        // failed start.
        EVP_MD_CTX_free(context);
        return std::nullopt;
    }
    EVP_DigestUpdate(context, bytes->data(), bytes->size());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    bool isDone = EVP_DigestFinal_ex(context, digest, &length) == 1;
    EVP_MD_CTX_free(context);
    if (!isDone)
        return std::nullopt;
    static const char* hexDigits = "0123456789abcdef";
    std::string text;
    for (unsigned index = 0; index < length; ++index) {
        // High half first: the byte 0x3f becomes "3f".
        text += hexDigits[digest[index] >> 4];
        text += hexDigits[digest[index] & 15];
    }
    return text;
}

// Every file of the package folder except its record, by path relative to the folder, with its digest; nothing
// when a file cannot be read or the folder holds a link.
std::optional<std::map<std::string, std::string>> storeFileDigests(const fs::path& folder)
{
    std::map<std::string, std::string> digests;
    std::error_code error;
    fs::recursive_directory_iterator walk(folder, error);
    if (error)
        return std::nullopt;
    for (auto entry = fs::begin(walk); entry != fs::end(walk); entry.increment(error)) {
        if (error)
            return std::nullopt;
        // Has to come before the file test, which follows links and would digest a target that may
        // lie outside the folder.
        if (entry->is_symlink(error))
            return std::nullopt;
        if (!entry->is_regular_file(error))
            continue;
        auto relative = fs::relative(entry->path(), folder, error).generic_string();
        // The record cannot contain its own digest. Only the one at the top of the folder is left
        // out; a file of the same name in a subfolder is digested like the others.
        if (relative == packageRecordName)
            continue;
        auto digest = storeSha256(entry->path());
        if (!digest)
            return std::nullopt;
        digests[relative] = *digest;
    }
    return digests;
}

// Describes the folder as it is now: the id, the two versions from config.json and the digest of
// each file, config.json included. Callers run it on a staged or unpacked folder before the swap,
// so a package and its record appear together. Any file changed afterwards makes storeRecordHolds
// fail.
bool storeWriteRecord(const fs::path& folder, const std::string& plugId)
{
    auto config = TLFGetwwwPath::getBoxConfigContenthWithPath((folder / "config.json").string()).value_or(Json());
    auto digests = storeFileDigests(folder);
    if (!digests)
        return false;
    Json record = { { "id", plugId }, { "version", JsonField::textOrNumberAsJson(config, "plugVersion") },
        { "patchVersion", JsonField::textOrNumberAsJson(config, "patchVersion") }, { "files", *digests } };
    return FileIO::writeFileAtomically((folder / packageRecordName).string(), JsonDescription::jsonText(record, 2));
}

// The thorough check: digests the package's files again and compares them with the record, so its
// cost grows with the size of the package. storeLooksWhole is the cheap counterpart.
bool storeRecordHolds(const fs::path& folder, const std::string& plugId)
{
    auto record = TLFGetwwwPath::getBoxConfigContenthWithPath((folder / packageRecordName).string());
    auto config = TLFGetwwwPath::getBoxConfigContenthWithPath((folder / "config.json").string());
    if (!record || !record->is_object() || !config || !config->is_object())
        return false;
    // Id and versions are compared before the digests are computed, so a package of another
    // version is turned down without reading all its files.
    if (JsonField::textOrNumberAsJson(*record, "id") != plugId
        || JsonField::textOrNumberAsJson(*record, "version") != JsonField::textOrNumberAsJson(*config, "plugVersion")
        || JsonField::textOrNumberAsJson(*record, "patchVersion")
            != JsonField::textOrNumberAsJson(*config, "patchVersion"))
        return false;
    auto files = record->find("files");
    auto digests = storeFileDigests(folder);
    // Equal counts together with a match for each file on disk mean that both sets are the same.
    // With 5 files recorded and 5 found, an added file would have no entry and fail in the loop
    // below; with 6 found, the counts already differ.
    if (files == record->end() || !files->is_object() || !digests || files->size() != digests->size())
        return false;
    for (const auto& [path, digest] : *digests) {
        auto recorded = files->find(path);
        if (recorded == files->end() || !recorded->is_string() || recorded->get<std::string>() != digest)
            return false;
    }
    return true;
}

// Whether the package still holds, as files, what its record names, with the config it was installed with: a check at
// every start, so by names and kinds alone; the digests are checked against the signed list.
bool storeLooksWhole(const fs::path& folder, const std::string& plugId)
{
    auto record = TLFGetwwwPath::getBoxConfigContenthWithPath((folder / packageRecordName).string());
    auto config = TLFGetwwwPath::getBoxConfigContenthWithPath((folder / "config.json").string());
    if (!record || !record->is_object() || !config || !config->is_object()
        || JsonField::textOrNumberAsJson(*record, "id") != plugId
        || JsonField::textOrNumberAsJson(*record, "version") != JsonField::textOrNumberAsJson(*config, "plugVersion"))
        return false;
    auto files = record->find("files");
    if (files == record->end() || !files->is_object())
        return false;
    for (const auto& [path, digest] : files->items()) {
        std::error_code error;
        auto relative = fs::path(path);
        // The paths are read from a file on disk, so an absolute or empty one, or one starting
        // with "..", counts as damage and is not looked up. The link itself is examined, so a link
        // standing where a file was installed counts as damage too.
        if (relative.is_absolute() || relative.empty() || *relative.begin() == ".."
            || !fs::is_regular_file(fs::symlink_status(folder / relative, error)))
            return false;
    }
    return true;
}

// The built-in packages the app holds: its manifest's entries with safe names, and the folder of their archives.
struct StoreBuiltIn {
    std::string plugId;
    // Part of the archive's name, see storeUnpackBuiltIn.
    std::string plugVersion;
    bool isComponent { false };
};

std::pair<std::vector<StoreBuiltIn>, fs::path> storeBuiltIns()
{
    auto manifestPath = NSBundle::mainBundle()->pathForResource("configBundle", "json");
    auto manifest
        = manifestPath.empty() ? std::optional<Json>() : TLFGetwwwPath::getBoxConfigContenthWithPath(manifestPath);
    std::vector<StoreBuiltIn> builtIns;
    // A missing, unreadable or non-array manifest gives no entries and an empty folder path, so
    // callers simply find nothing to unpack.
    if (!manifest || !manifest->is_array())
        return { builtIns, {} };
    for (const auto& entry : *manifest) {
        // value() throws on anything but an object, hence the is_object test in front of it.
        StoreBuiltIn builtIn { JsonField::textOrNumberAsJson(entry, "plugId"),
            JsonField::textOrNumberAsJson(entry, "plugVersion"),
            entry.is_object() && entry.value("isComponent", false) };
        // Both texts go into the archive's file name and the id into folder names too, so an entry
        // is dropped when either is not a single path segment. The remaining entries are still
        // used.
        if (TLFHybridTools::isSafePathSegment(builtIn.plugId) && TLFHybridTools::isSafePathSegment(builtIn.plugVersion))
            builtIns.push_back(std::move(builtIn));
    }
    return { builtIns, fs::path(manifestPath).parent_path() };
}

// A new empty folder in the unpack area, for staging or for an old package on its way out.
std::optional<fs::path> storeScratchFolder(const std::string& plugId, const char* purpose)
{
    // For the id "shop" and the purpose "stage" the name starts with ".shop.stage-". mkdtemp
    // creates the folder for the owner alone and writes the random ending over the six X in place,
    // so pattern holds the real name afterwards. It fails when the unpack area does not exist.
    std::string pattern = TLFGetwwwPath::getBoxTempUnZipPath() + "/." + plugId + "." + purpose + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return std::nullopt;
    return fs::path(pattern);
}

// Puts the staged folder in place of the package folder by renaming; the old package stays whole until the new
// one is in, and comes back when the swap fails.
bool storeSwapIntoPlace(const fs::path& stage, const fs::path& package, const std::string& plugId)
{
    std::error_code error;
    FileIO::createOwnerOnlyDirectories(package.parent_path().string(), error);
    std::optional<fs::path> aside;
    if (fs::exists(fs::symlink_status(package, error))) {
        aside = storeScratchFolder(plugId, "old");
        // A folder can be renamed onto another only while that one is empty, which the fresh
        // scratch folder is. Renaming also needs both paths on one file system, so the unpack area
        // and the package folders have to share one. A failure here leaves the installed package
        // where it was.
        if (!aside || ::rename(package.c_str(), aside->c_str()) != 0) {
            if (aside)
                fs::remove_all(*aside, error);
            return false;
        }
    }
    // Between the two renames nothing stands at the package's path, so readers outside the store's
    // queue can briefly find no package. On failure the stage is left for the caller to remove.
    if (::rename(stage.c_str(), package.c_str()) != 0) {
        if (aside && ::rename(aside->c_str(), package.c_str()) != 0)
            Log::error("hybrid store: a package could not be put back after a failed swap");
        return false;
    }
    // The old package is deleted only once the new one is in place, and trouble in deleting it
    // does not turn the finished swap into a failure.
    if (aside)
        fs::remove_all(*aside, error);
    return true;
}

// Lays the files of the unpack folder over a copy of the installed package and swaps the copy in; nothing changes
// unless every file was placed.
bool storeOverlay(
    const std::string& plugId, bool isComponent, const fs::path& unpackFolder, const std::vector<std::string>& files)
{
    if (!TLFHybridTools::isSafePathSegment(plugId))
        return false;
    fs::path package = TLFGetwwwPath::getBoxChajianPathWithPlugId(plugId, isComponent);
    auto stage = storeScratchFolder(plugId, "stage");
    if (!stage)
        return false;
    std::error_code error;
    bool isPlaced = true;
    // With nothing installed, the stage starts empty and ends up holding just the given files and
    // their record.
    if (fs::exists(package, error)) {
        // Links are copied as links, and storeWriteRecord below then refuses the stage, since a
        // package with a link in it gets no digests.
        fs::copy(package, *stage, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        isPlaced = !error;
    }
    for (const auto& file : files) {
        if (!isPlaced)
            break;
        // The file "src/a.js" of the unpack folder yields the relative path "src/a.js" and lands
        // at the same place in the stage. A file outside the unpack folder gives a path starting
        // with "..", which fails the whole overlay.
        auto relative = fs::path(file).lexically_relative(unpackFolder);
        if (relative.empty() || *relative.begin() == ".." || relative.is_absolute()) {
            isPlaced = false;
            continue;
        }
        auto target = *stage / relative;
        std::error_code placeError;
        FileIO::createOwnerOnlyDirectories(target.parent_path().string(), placeError);
        // A separate error variable, because looking up a target that does not exist yet may set
        // an error, and for a new file that is the normal case.
        std::error_code statusError;
        // A file does not replace a folder of the same name; the clash is turned into a placing
        // error.
        if (!placeError && fs::is_directory(fs::symlink_status(target, statusError)))
            placeError = std::make_error_code(std::errc::is_a_directory);
        if (!placeError)
            fs::copy_file(file, target, fs::copy_options::overwrite_existing, placeError);
        if (placeError) {
            Log::warning("hybrid store: a patch file cannot be placed in " + plugId);
            isPlaced = false;
        }
    }
    // The order matters: the record is written after the last file is laid, so that its digests
    // describe the patched state, and the swap runs only when the record exists. The chain stops
    // at the first failure, which leaves the installed package untouched.
    isPlaced = isPlaced && storeWriteRecord(*stage, plugId) && storeSwapIntoPlace(*stage, package, plugId);
    // After a successful swap the stage has been renamed away, so only a failure leaves something
    // to remove.
    if (!isPlaced)
        fs::remove_all(*stage, error);
    return isPlaced;
}

// The archive's MD5 against the signed list's, compared in constant time; an archive that cannot be read fails.
bool storeArchiveMatchesDigest(const std::string& archive, const std::string& digest)
{
    auto bytes = FileIO::readFile(archive);
    if (!bytes)
        return false;
    // Both sides are brought to lower case, so a digest listed in capitals matches as well.
    auto computed = Text::lowercase(TLBCommonCrypto::md5Encrypt(TLBCryptoInput::data(*bytes)).value_or(""));
    auto expected = Text::lowercase(digest);
    // CRYPTO_memcmp reads the same number of bytes from both texts, so their sizes have to be
    // equal before it is called. The test for an empty text keeps a failed computation from
    // matching an empty digest.
    return !computed.empty() && computed.size() == expected.size()
        && CRYPTO_memcmp(computed.data(), expected.data(), expected.size()) == 0;
}

// Compares what the archive says about itself in config.json with what the list announced. A full
// package needs the listed version, the given SDK version and a "src" folder; a patch needs the
// listed patch level.
bool storeVerifyUnpacked(const TLFFIleModel& model, const fs::path& unpackFolder, const std::string& versionSDK)
{
    auto config = TLFGetwwwPath::getBoxConfigContenthWithPath((unpackFolder / "config.json").string());
    if (!config || !config->is_object())
        return false;
    auto version = JsonField::textOrNumberAsJson(*config, "plugVersion");
    if (model.downLoadType == 0) {
        auto sdk = config->find("supportSdk");
        std::error_code error;
        // Versions are compared as text, so "1.0" and "1.00" are different versions.
        return version == model.fileVersion && sdk != config->end() && sdk->is_string()
            && sdk->get<std::string>() == versionSDK && fs::is_directory(unpackFolder / "src", error);
    }
    auto patch = JsonField::textOrNumberAsJson(*config, "patchVersion");
    // Levels are compared as numbers, so "2" matches "2.0". Empty texts are refused first, because
    // they would read as 0 and match a level of 0. The config of a patch may leave out the package
    // version, but one that is given has to match.
    return !model.patchVersion.empty() && !patch.empty()
        && TLFHybridTools::patchLevelValue(patch) == TLFHybridTools::patchLevelValue(model.patchVersion)
        && (version.empty() || version == model.fileVersion);
}

bool storePatchFitsInstalled(const TLFFIleModel& model)
{
    fs::path package = TLFGetwwwPath::getBoxChajianPathWithPlugId(model.fileName, model.isComponent);
    // The digests are checked before anything else: the overlay writes a new record over the
    // result, so a file altered earlier would from then on count as installed that way.
    if (!storeRecordHolds(package, model.fileName))
        return false;
    auto config = TLFGetwwwPath::getBoxConfigContenthWithPath((package / "config.json").string()).value_or(Json());
    auto version = JsonField::textOrNumberAsJson(config, "plugVersion");
    auto patch = JsonField::textOrNumberAsJson(config, "patchVersion");
    // With level 2 installed, a patch to level 3 fits, while one to 2 or 1 does not. A package
    // without a patch level reads as 0, so its first patch has to be above 0.
    return !model.fileVersion.empty() && version == model.fileVersion && !model.patchVersion.empty()
        && TLFHybridTools::patchLevelValue(patch) < TLFHybridTools::patchLevelValue(model.patchVersion);
}

// The text is part of the stored file: under another spelling, marks already written would read as
// false and the built-in packages would be unpacked over the installed ones again.
const char* unzipFlagKey = "JudgeIsUnzipSUccess";

}

// Members call one another from inside blocks on this queue, as installDownLoadFileModel does with
// unzipFilePathWithPlugId. sync therefore has to run a nested block in place; a queue that made it
// wait would block itself for good.
Ref<DispatchQueue> TLFHybridTools::storeQueue()
{
    // A local static is initialised once even when several threads arrive together, so all callers
    // share one queue.
    static const Ref<DispatchQueue> queue = DispatchQueue::serial("TLFHybridTools.store");
    return queue;
}

void TLFHybridTools::unzipFilePathFromBoudleToSedBox()
{
    auto info = TLBAppInfo::shared();
    if (info->isFirstInstallOrUpdate) {
        // Cleared before the unpack begins, so that a start cut off midway finds no mark next time
        // and unpacks again.
        saveLocalJieYaBiaoshi(false);
    } else if (getLocalJieYaBiaoshi()) {
        // The mark says every built-in package was unpacked once, not that each is still whole.
        for (const auto& builtIn : storeBuiltIns().first) {
            fs::path package = TLFGetwwwPath::getBoxChajianPathWithPlugId(builtIn.plugId, builtIn.isComponent);
            std::error_code error;
            bool isDamaged = false;
            storeQueue()->sync([&] {
                // A built-in package that is simply absent is not treated as damaged: only
                // something that stands at its path and fails the check is unpacked again.
                isDamaged = fs::exists(fs::symlink_status(package, error)) && !storeLooksWhole(package, builtIn.plugId);
            });
            // Called after the check's block has ended; the restore enters the queue by itself.
            if (isDamaged)
                restoreBuiltInPackage(builtIn.plugId, builtIn.isComponent);
        }
        return;
    }
    if (unzipFilePathWithBoudleZipName())
        saveLocalJieYaBiaoshi(true);
}

namespace {

// Unpacks one built-in package and installs it in place of what is there. On the store's queue.
bool storeUnpackBuiltIn(const StoreBuiltIn& builtIn, const fs::path& folder)
{
    auto tempRoot = TLFGetwwwPath::getBoxTempUnZipPath();
    auto unpack = tempRoot + "/" + builtIn.plugId;
    // The id "shop" with version "1.2" is looked for as "shop-1.2.zip" beside the manifest.
    auto archive = folder / (builtIn.plugId + "-" + builtIn.plugVersion + ".zip");
    // unzipFilePath needs an empty or missing destination, so leftovers of an earlier unpack go
    // first.
    TLFHybridTools::deltePath(unpack);
    if (!TLFHybridTools::unzipFilePath(archive.string(), unpack, builtIn.plugId))
        return false;
    // The record is written into the unpack folder, and without an entry name that whole folder is
    // renamed into place, record included. Everything in the archive is installed this way,
    // whereas a downloaded full package contributes only "src" and "config.json".
    if (storeWriteRecord(unpack, builtIn.plugId)
        && TLFHybridTools::copyUnZipPlugToTagretPathWithPlugId(
            builtIn.plugId, builtIn.isComponent, std::nullopt, unpack, true))
        return true;
    Log::warning("hybrid store: the built-in package " + builtIn.plugId + " could not be installed");
    return false;
}

}

bool TLFHybridTools::unzipFilePathWithBoudleZipName()
{
    storeQueue()->sync([] {
        // Empties the whole unpack area, so a folder returned earlier by unzipFilePathWithPlugId
        // is gone after this.
        createFilePathByStrong(TLFGetwwwPath::getBoxTempUnZipPath());
        auto builtIns = storeBuiltIns();
        // A package that cannot be installed is passed over and the remaining ones are still
        // tried.
        for (const auto& builtIn : builtIns.first)
            storeUnpackBuiltIn(builtIn, builtIns.second);
    });
    return true;
}

bool TLFHybridTools::restoreBuiltInPackage(const std::string& plugId, bool isComponent)
{
    auto [builtIns, archives] = storeBuiltIns();
    // A lambda cannot capture a structured binding before C++20, so the folder is held in a plain
    // variable for the block below.
    auto folder = archives;
    // Id and kind both have to match, because a plug-in and a component may bear the same id.
    auto found = std::find_if(builtIns.begin(), builtIns.end(),
        [&](const StoreBuiltIn& builtIn) { return builtIn.plugId == plugId && builtIn.isComponent == isComponent; });
    if (found == builtIns.end())
        return false;
    Log::warning("hybrid store: the package " + plugId + " was damaged; the app's own copy is unpacked again");
    bool isRestored = false;
    storeQueue()->sync([&] {
        createFilePathByStrong(TLFGetwwwPath::getBoxTempUnZipPath());
        // found points into builtIns, which is still alive here because sync returns only after
        // the block has run.
        isRestored = storeUnpackBuiltIn(*found, folder);
    });
    return isRestored;
}

bool TLFHybridTools::getLocalJieYaBiaoshi()
{
    auto flag = PropertyList::readFile(TLFGetwwwPath::getJieYaBiaoshiFilePath());
    if (!flag || !flag->is_object())
        return false;
    auto value = flag->find(unzipFlagKey);
    // Anything other than a stored true counts as not unpacked, so a damaged mark file leads to
    // another unpack and not to missing packages.
    return value != flag->end() && value->is_boolean() && value->get<bool>();
}

void TLFHybridTools::saveLocalJieYaBiaoshi(bool isUnzipped)
{
    PropertyList::writeFile(TLFGetwwwPath::getJieYaBiaoshiFilePath(), Json { { unzipFlagKey, isUnzipped } });
}

std::map<std::string, Ref<TLFHybridLocalMap>> TLFHybridTools::getLocalFileDictroyMap()
{
    return getLocalFileDictroyMap(TLFHybridFileManager::defautHybridFileManager()->versionSDK());
}

// Scans the component and plug-in folders and builds a record for each package made for this SDK
// version. It is not a mere read: packages for any other version are deleted on the way, so a
// wrong versionSDK would clear out the store.
std::map<std::string, Ref<TLFHybridLocalMap>> TLFHybridTools::getLocalFileDictroyMap(const std::string& versionSDK)
{
    std::map<std::string, Ref<TLFHybridLocalMap>> installed;
    storeQueue()->sync([&] {
        // Plug-ins last, so that a plug-in's record wins over a component with the same id and version.
        for (bool isComponent : { true, false }) {
            auto folder = isComponent ? TLFGetwwwPath::getBoxZujianPath() : TLFGetwwwPath::getBoxChajianPath();
            for (const auto& name : getFileListInPath(folder).value_or(std::vector<std::string> {})) {
                if (!isSafePathSegment(name))
                    continue;
                auto config = TLFGetwwwPath::getBoxConfigContenthWithPlugId(name, isComponent);
                // A folder whose config cannot be read is left out of the result but stays on
                // disk.
                if (!config)
                    continue;
                // The lookup is made only on an object; for any other kind, end() fills in and the
                // test below rejects the config.
                auto sdk = config->is_object() ? config->find("supportSdk") : config->end();
                if (!config->is_object() || sdk == config->end() || !sdk->is_string()
                    || sdk->get<std::string>() != versionSDK) {
                    deleteFileByPlugId(name, isComponent);
                    continue;
                }
                auto record = std::make_shared<TLFHybridLocalMap>();
                record->setPd(name);
                record->pv = JsonField::textOrNumberAsJson(*config, "plugVersion");
                record->isComponent = isComponent;
                record->ppv = JsonField::textOrNumberAsJson(*config, "patchVersion");
                // The folder "shop" with plugVersion "1.2" is filed under "shop_1.2"; a later
                // record with the same key replaces the earlier one.
                installed[name + "_" + record->pv] = record;
            }
        }
    });
    return installed;
}

std::optional<std::string> TLFHybridTools::unzipFilePathWithPlugId(const std::string& plugId)
{
    if (!isSafePathSegment(plugId))
        return std::nullopt;
    std::optional<std::string> unpacked;
    storeQueue()->sync([&] {
        // There is one unpack folder for each id, so unpacking an id again discards what its
        // previous unpack left there.
        auto folder = TLFGetwwwPath::getBoxTempUnZipPath() + "/" + plugId;
        if (!createFilePathByStrong(folder))
            return;
        if (unzipFilePath(TLFGetwwwPath::getHybridDocumentPathWithFileName(plugId), folder, plugId))
            unpacked = folder;
        else
            deltePath(folder);
    });
    return unpacked;
}

// Works in three ways. Without an entry name, fromPath becomes the whole package folder. With a
// name and isStrongDeleteOrgin, a new folder holding just that entry replaces the package. With a
// name alone, the entry is exchanged inside the existing package. The item is moved, so fromPath
// is gone after a success. No record is written here; a caller that needs one puts it into
// fromPath first, as storeUnpackBuiltIn does.
bool TLFHybridTools::copyUnZipPlugToTagretPathWithPlugId(const std::string& plugId, bool isComponent,
    const std::optional<std::string>& fileName, const std::string& fromPath, bool isStrongDeleteOrgin)
{
    if (!isSafePathSegment(plugId) || (fileName && !isSafePathSegment(*fileName)))
        return false;
    bool isMoved = false;
    storeQueue()->sync([&] {
        std::error_code error;
        fs::path package = TLFGetwwwPath::getBoxChajianPathWithPlugId(plugId, isComponent);
        // A missing source is noticed before the installed package is touched.
        if (!fs::exists(fs::symlink_status(fromPath, error)))
            return;
        if (!fileName) {
            isMoved = storeSwapIntoPlace(fromPath, package, plugId);
            return;
        }
        if (isStrongDeleteOrgin) {
            auto stage = storeScratchFolder(plugId, "stage");
            // The entry is moved into the stage first, so the old package makes way only when its
            // replacement is complete.
            isMoved = stage && ::rename(fromPath.c_str(), (*stage / *fileName).c_str()) == 0
                && storeSwapIntoPlace(*stage, package, plugId);
            if (stage && !isMoved)
                fs::remove_all(*stage, error);
            return;
        }
        FileIO::createOwnerOnlyDirectories(package.string(), error);
        auto target = package / *fileName;
        std::optional<fs::path> aside;
        // The old entry is set aside and not deleted, so that it can be renamed back if the new
        // one cannot be moved in.
        if (fs::exists(fs::symlink_status(target, error))) {
            aside = storeScratchFolder(plugId, "old");
            if (!aside || ::rename(target.c_str(), (*aside / *fileName).c_str()) != 0)
                return;
        }
        isMoved = ::rename(fromPath.c_str(), target.c_str()) == 0;
        if (!isMoved && aside)
            ::rename((*aside / *fileName).c_str(), target.c_str());
        if (aside)
            fs::remove_all(*aside, error);
    });
    return isMoved;
}

bool TLFHybridTools::copyUnZipPlugToTagretPathWithPlugId(
    const std::string& plugId, bool isComponent, const std::string& fromPath)
{
    if (!isSafePathSegment(plugId))
        return false;
    bool isInstalled = false;
    storeQueue()->sync([&] {
        std::error_code error;
        fs::path from(fromPath);
        // Only these two of a full archive are installed, and both must be there.
        if (!fs::is_directory(fs::symlink_status(from / "src", error))
            || !fs::is_regular_file(fs::symlink_status(from / "config.json", error)))
            return;
        auto stage = storeScratchFolder(plugId, "stage");
        if (!stage)
            return;
        // Both parts are moved into the stage, then recorded, then swapped in; the record has to
        // follow the moves to cover the files. If a later step fails, the parts already moved are
        // deleted with the stage, so fromPath cannot be used for a second try. The installed
        // package stays as it was.
        isInstalled = ::rename((from / "src").c_str(), (*stage / "src").c_str()) == 0
            && ::rename((from / "config.json").c_str(), (*stage / "config.json").c_str()) == 0
            && storeWriteRecord(*stage, plugId)
            && storeSwapIntoPlace(*stage, TLFGetwwwPath::getBoxChajianPathWithPlugId(plugId, isComponent), plugId);
        if (!isInstalled)
            fs::remove_all(*stage, error);
    });
    return isInstalled;
}

bool TLFHybridTools::copyTempPatchTowwwWithPatchPath(const std::string& patchPath, bool isComponent)
{
    bool isPlaced = false;
    storeQueue()->sync([&] {
        fs::path unpack(patchPath);
        // The folder's own name is taken as the package id, as unzipFilePathWithPlugId lays it
        // out. A path with a slash at its end has an empty file name, which storeOverlay refuses.
        auto plugId = unpack.filename().string();
        isPlaced = storeOverlay(plugId, isComponent, unpack, getAllFilePath(patchPath));
    });
    return isPlaced;
}

bool TLFHybridTools::copyPatchmaryFiles(const std::vector<std::string>& files, bool isComponent)
{
    bool isPlaced = true;
    storeQueue()->sync([&] {
        fs::path root = TLFGetwwwPath::getBoxTempUnZipPath();
        std::map<std::string, std::vector<std::string>> byPackage;
        for (const auto& file : files) {
            // The first segment below the unpack area names the package: "shop/src/a.js" belongs
            // to "shop". Files are grouped by it, so each package is staged and swapped once,
            // however many files it gets.
            auto relative = fs::path(file).lexically_relative(root);
            if (relative.empty() || *relative.begin() == ".." || !isSafePathSegment(relative.begin()->string())) {
                // A file that belongs to no package makes the result false, but the other files
                // are still placed.
                isPlaced = false;
                continue;
            }
            byPackage[relative.begin()->string()].push_back(file);
        }
        // storeOverlay stands left of the && so that it also runs after an earlier failure. Each
        // package changes completely or not at all, but the group does not: false can mean that
        // some packages were updated.
        for (const auto& [plugId, packageFiles] : byPackage)
            isPlaced = storeOverlay(plugId, isComponent, root / plugId, packageFiles) && isPlaced;
    });
    return isPlaced;
}

bool TLFHybridTools::yanZhengSignIsTrue(const std::string& plugId, bool isComponent)
{
    if (!isSafePathSegment(plugId))
        return false;
    bool holds = false;
    // Digests the package's files on the store's queue, so other store work waits until it is
    // finished.
    storeQueue()->sync(
        [&] { holds = storeRecordHolds(TLFGetwwwPath::getBoxChajianPathWithPlugId(plugId, isComponent), plugId); });
    return holds;
}

bool TLFHybridTools::deleteFileByPlugId(const std::string& plugId, bool isComponent)
{
    if (!isSafePathSegment(plugId))
        return false;
    bool isGone = false;
    // Also true when nothing was installed, since deltePath counts a missing path as done.
    storeQueue()->sync([&] { isGone = deltePath(TLFGetwwwPath::getBoxChajianPathWithPlugId(plugId, isComponent)); });
    return isGone;
}

void TLFHybridTools::delegateTargetFloderPathWithPlugId(const std::string& plugId)
{
    if (!isSafePathSegment(plugId))
        return;
    storeQueue()->sync([&] {
        if (auto folder = TLFGetwwwPath::getTargetFloderPathWithFileName(plugId, false))
            deltePath(*folder);
    });
}

void TLFHybridTools::delegateTempFloderPathWithPlugId(const std::string& plugId)
{
    if (!isSafePathSegment(plugId))
        return;
    storeQueue()->sync([&] {
        if (auto folder = TLFGetwwwPath::getTempFloderPathWithFileName(plugId, false))
            deltePath(*folder);
    });
}

// The answer holds only for the moment of the call. installDownLoadFileModel therefore makes the
// same check again inside its own block, as the package may have changed in between.
bool TLFHybridTools::patchFitsInstalledPackage(const TLFFIleModel& model)
{
    if (!isSafePathSegment(model.fileName))
        return false;
    bool fits = false;
    storeQueue()->sync([&] { fits = storePatchFitsInstalled(model); });
    return fits;
}

// Runs the whole install as one block on the store's queue, so no other store change can come
// between the checks and the swap. The archive's digest is checked before it is unpacked, its
// config before it is installed, and for a patch the installed base last of all. A refusal at any
// of these points leaves the installed package as it was.
bool TLFHybridTools::installDownLoadFileModel(const TLFFIleModel& model, const std::string& versionSDK)
{
    const auto& plugId = model.fileName;
    if (!isSafePathSegment(plugId))
        return false;
    bool isInstalled = false;
    storeQueue()->sync([&] {
        // An archive the list gives no digest for is refused like one that does not match: the digest is what ties
        // the files to the signed list.
        if (model.fileMD5.empty()
            || !storeArchiveMatchesDigest(TLFGetwwwPath::getHybridDocumentPathWithFileName(plugId), model.fileMD5)) {
            Log::warning("hybrid store: the archive of " + plugId + " does not match a listed digest");
            delegateTargetFloderPathWithPlugId(plugId);
            return;
        }
        auto unpacked = unzipFilePathWithPlugId(plugId);
        // Runs whether or not the unpack worked; from here on only the unpack folder is used.
        delegateTargetFloderPathWithPlugId(plugId);
        if (!unpacked)
            return;
        // Shows that the archive holds the listed package; the digest alone only shows that the
        // file is the listed one.
        if (!storeVerifyUnpacked(model, *unpacked, versionSDK)) {
            Log::warning("hybrid store: the archive of " + plugId + " is not the listed package");
            deltePath(*unpacked);
            return;
        }
        // Laid over another version, or over nothing, a patch makes a package that is none, which its record would
        // then call sound.
        if (model.downLoadType != 0 && !storePatchFitsInstalled(model)) {
            Log::warning("hybrid store: the patch of " + plugId + " is not for the installed package; it is refused");
            deltePath(*unpacked);
            return;
        }
        // A full package replaces the installed folder, while a patch is laid over a copy of it;
        // both end in the same swap.
        isInstalled = model.downLoadType == 0
            ? copyUnZipPlugToTagretPathWithPlugId(plugId, model.isComponent, *unpacked)
            : copyTempPatchTowwwWithPatchPath(*unpacked, model.isComponent);
        // A full install has moved "src" and "config.json" out by now, so this removes whatever
        // else the archive held. A patch was only copied, and its files all go here.
        deltePath(*unpacked);
    });
    return isInstalled;
}
