#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class TLFCheckHotPatchInfoReq;
class TLFFIleModel;
class TLFHotPatchFileDownLoad;
class TLFHotPatchPlugInfoModel;
class TLFLocalHotPatchPlugInfoModel;
class UIView;

// The owner of the script patches. Created on the first call of defaultHotManager (nothing in the app makes that
// call), it asks the hot-patch service once per process which patches to run, removes the stored ones it no
// longer names, fetches those that are missing or outdated, and only when nothing needs fetching runs the stored,
// verified patches. A patch fetched in one process runs from the next on. Main thread, except the downloader.
class TLFHotPatchFileManager : public NSObject {
    TULO_OBJECT(TLFHotPatchFileManager, NSObject)
public:
    using CheckBlock = std::function<void(bool)>;

    static Ref<TLFHotPatchFileManager> defaultHotManager();
    static void resetForTesting();

    // On system 7 or later: initDate, then the check.
    void init();
    void initDate();
    // The first argument is not used. The block hears YES after a successful check, NO after a failed one.
    void reqCheckNetConfig(const Json& ignored, const Ref<UIView>& view, CheckBlock finish);
    void startDownLoadFile();
    void resetDownLoadHotPatchArray();
    void readLocalHotPatchFile();
    Ref<TLFHotPatchFileDownLoad> getHotPatchFileDownLoad(const std::vector<Ref<TLFHotPatchPlugInfoModel>>& entries);
    Ref<TLFFIleModel> getFileModel(const TLFHotPatchPlugInfoModel& entry);

    // 0 not checked or failed, 1 running, 2 checked.
    unsigned long long enumPlugListReqState { 0 };
    Ref<TLFCheckHotPatchInfoReq> reqCheckHotPatchInfo;
    Ref<TLFHotPatchFileDownLoad> fileDownLoad;

    std::map<std::string, Ref<TLFLocalHotPatchPlugInfoModel>> localIndex;
    std::vector<Ref<TLFHotPatchPlugInfoModel>> listedPatches;
    std::vector<std::string> keepList;
    std::vector<Ref<TLFFIleModel>> filesToFetch;
};
