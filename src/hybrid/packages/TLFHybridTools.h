#pragma once

#include "src/hybrid/Forward.h"

#include "platform/core/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class DispatchQueue;
class UINavigationController;

// The hybrid package store and its file helpers: installing the packages that ship with the app, listing what
// is installed, installing downloaded full packages and patches, verifying and removing packages.
//
// Every change of the store (built-in unpack, scan, removals, installs) runs on one serial queue, so two of
// them never interleave. A new or patched package is built in a staging folder and swapped in by renaming:
// whatever fails, the installed package stays whole. Ids are single path segments (isSafePathSegment); any
// other id is refused before a path is built from it.
class TLFHybridTools {
public:
    // File helpers. Every file error turns into a no, an empty text or nothing.
    static bool createFilePath(const std::string& folder);
    static bool createFilePathByStrong(const std::string& folder);
    static bool deltePath(const std::string& path);
    static std::optional<std::vector<std::string>> getFileListInPath(const std::string& folder);
    static void clearTargetWWWPath();
    // Full paths of every file below the folder, ".DS_Store" left out.
    static std::vector<std::string> getAllFilePath(const std::string& folder);
    // Lays the files (paths below the unpack area) over their installed packages; yes when every one was placed.
    static bool copyPatchmaryFiles(const std::vector<std::string>& files, bool isComponent);
    // Unpacks into the destination folder, which must be empty or missing; nothing is left of a refused archive.
    static bool unzipFilePath(const std::string& archive, const std::string& destination, const std::string& fileName);
    static std::optional<Json> getFileDataFromPath(const std::string& path);
    static std::optional<std::string> getYanQianStr(const std::optional<std::string>& path);
    static std::string getDBpatchVersionByplugId(const std::string& plugId, bool isComponent);
    static void saveDBpatchVersionByplugId(
        const std::string& plugId, const std::string& patchVersion, bool isComponent);
    static bool judgeisCanUpdateSingleFileByPlugId(
        const std::string& plugId, bool isComponent, const std::string& patchVersion);
    static Ref<TLFFIleModel> getFileModelByZuJianModel(const TLFHybridLocalMap& record);
    static Ref<TLFFIleModel> getFileModelByPlugModel(const TLFHybridLocalMap& record);
    static void setValuesForDic(Json& dictionary, const std::map<std::string, Ref<TLFHybridLocalMap>>& records);
    static void setValuesForDic(Json& dictionary, const std::vector<Ref<TLFSinglePlugDownLoad>>& downloads);

    // One segment of [A-Za-z0-9._-], not "." or "..": the only ids, versions and patch levels used in paths.
    static bool isSafePathSegment(const std::string& text);
    // The 32-bit float value of a patch level (a number or numeric text); 0 when it has none.
    static float patchLevelValue(const std::string& text);

    // The store.
    // Installs the built-in packages at the first start after an install or update, or until one unpack completed;
    // at any other start, unpacks again, with a warning, each built-in package found damaged (a file it was installed
    // with missing or no file, its config unreadable).
    static void unzipFilePathFromBoudleToSedBox();
    static bool unzipFilePathWithBoudleZipName();
    // Unpacks the app's own copy of the package again, with a warning, when the app holds one: for a package that was
    // found damaged and removed. False when the app holds none or it could not be installed.
    static bool restoreBuiltInPackage(const std::string& plugId, bool isComponent);
    static bool getLocalJieYaBiaoshi();
    static void saveLocalJieYaBiaoshi(bool isUnzipped);
    // The installed packages under "<id>_<version>"; removes those built for another SDK version.
    static std::map<std::string, Ref<TLFHybridLocalMap>> getLocalFileDictroyMap();
    static std::map<std::string, Ref<TLFHybridLocalMap>> getLocalFileDictroyMap(const std::string& versionSDK);
    // Unpacks the downloaded archive of the id into a fresh unpack folder; its path, or nothing.
    static std::optional<std::string> unzipFilePathWithPlugId(const std::string& plugId);
    // Puts one unpacked item in place: the whole package folder when there is no entry name.
    static bool copyUnZipPlugToTagretPathWithPlugId(const std::string& plugId, bool isComponent,
        const std::optional<std::string>& fileName, const std::string& fromPath, bool isStrongDeleteOrgin);
    // Installs a full package from its unpack folder: only "src" and "config.json", both required.
    static bool copyUnZipPlugToTagretPathWithPlugId(
        const std::string& plugId, bool isComponent, const std::string& fromPath);
    // Lays the patch in the unpack folder over the installed package; all files or none.
    static bool copyTempPatchTowwwWithPatchPath(const std::string& patchPath, bool isComponent);
    // The installed package of that id still is what its install record says was installed.
    static bool yanZhengSignIsTrue(const std::string& plugId, bool isComponent);
    static bool deleteFileByPlugId(const std::string& plugId, bool isComponent);
    static void delegateTargetFloderPathWithPlugId(const std::string& plugId);
    static void delegateTempFloderPathWithPlugId(const std::string& plugId);
    // The install procedure of one downloaded archive (unpack, verify, install, clean up); yes when installed.
    // Runs on a background queue.
    // A patch is laid only over the installed package it is made for (see patchFitsInstalledPackage); refused, with a
    // warning, over any other or over none.
    static bool installDownLoadFileModel(const TLFFIleModel& model, const std::string& versionSDK);
    // Whether the installed package is the base the patch is made for: still what its own list of files and digests
    // says, of the patch's package version, at a lower patch level.
    static bool patchFitsInstalledPackage(const TLFFIleModel& model);

    // The queue every change of the store runs on.
    static Ref<DispatchQueue> storeQueue();

    // The page-opening helpers: push a hybrid page screen for a home-floor item ("plugId", "keyProms") or for a
    // text made of a page key, "_" and a plug-in id; yes when a screen was pushed. Main thread.
    static bool judgeIsJumpToHybridApp(const Json& item, const Ref<UINavigationController>& nav,
        const std::optional<std::string>& homePosition, const Json& homeOmniture);
    static bool judgeIsJumpToHybridAppPlugId(const std::string& keyAndPlugId, const Ref<UINavigationController>& nav);
};
