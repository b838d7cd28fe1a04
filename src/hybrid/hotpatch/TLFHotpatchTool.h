#pragma once

#include "src/hybrid/Forward.h"

#include "platform/core/NSObject.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class TLFFIleModel;
class TLFHotPatchPlugInfoModel;
class TLFLocalHotPatchPlugInfoModel;

// The script-patch store: file models, the stored-patch index, unpacking, verification, removal and the loader.
// A patch is proven by the list that named it, which came over verified HTTPS, and by the MD5 of its "hp.js"
// against that list's digest; anything else never runs.
class TLFHotpatchTool {
public:
    // "<id>*<version>".
    static std::string fileIdOf(const std::string& plugId, const std::string& version);
    // An id is one segment of [A-Za-z0-9._-]; a version is digits with at most one "." between digits.
    static bool isUsableId(const std::string& plugId);
    static bool isUsableVersion(const std::string& version);

    static Ref<TLFLocalHotPatchPlugInfoModel> getLocalHotPatchModel(const TLFHotPatchPlugInfoModel& entry);
    // The file model of the patch, with its archive and temporary folders created.
    static Ref<TLFFIleModel> getFileModelWithLocalHotPatchModel(const TLFLocalHotPatchPlugInfoModel& model);
    // The stored patches by "<id>*<version>", from the folder names of the unpacked root.
    static std::map<std::string, Ref<TLFLocalHotPatchPlugInfoModel>> getLocalHotPatchFileDictModel();
    // Entry names of the folder, sorted; nothing when it does not exist.
    static std::optional<std::vector<std::string>> getFileListInPath(const std::string& path);
    // Unpacks the patch's archive into a fresh staging folder; its path, or nothing.
    static std::optional<std::string> unzipFilePathWithPlugId(const TLFFIleModel& model);
    static bool unzipFilePath(const std::string& archive, const std::string& destination, const std::string& fileName);
    // The stored patch's "hp.js" matches the model's digest.
    static bool yanZhengSignIsTrue(const TLFFIleModel& model);
    // The "hp.js" in the folder matches the digest: 32 hexadecimal digits, any case, compared in constant time.
    static bool scriptMatchesDigest(const std::string& folder, const std::string& digest);
    static bool textMatchesDigest(const std::string& script, const std::string& digest);
    static bool deletePath(const std::string& path);
    static void deleteHotPatchUzipFile(const TLFFIleModel& model);
    static void delegateTargetHotPatchPathWithFileName(const std::string& plugId);
    static void delegateTempHotPatchPathWithFileName(const std::string& plugId);
    // After a transfer: unpack into staging, remove the archive, verify, move into place; YES when stored.
    // A background queue.
    static bool installDownLoadFileModel(const TLFFIleModel& model);
    // Starts the script engine and runs each kept patch's "hp.js" as its own script, in folder-name order;
    // missing, empty or non-UTF-8 scripts are skipped, and one whose text does not match its digest (by kept
    // key) is refused and logged. Main thread.
    static void runHotPatchWithKeepList(
        const std::vector<std::string>& keepList, const std::map<std::string, std::string>& digests);
};
