#include "src/hybrid/hotpatch/TLFHotPatchFileManager.h"

#include "src/hybrid/hotpatch/TLFCheckHotPatchInfoReq.h"
#include "src/hybrid/hotpatch/TLFHotPatchFileDownLoad.h"
#include "src/hybrid/hotpatch/TLFHotPatchFilePath.h"
#include "src/hybrid/hotpatch/TLFHotPatchPlugInfoModel.h"
#include "src/hybrid/hotpatch/TLFHotpatchTool.h"
#include "src/hybrid/hotpatch/TLFLocalHotPatchPlugInfoModel.h"
#include "src/network/TLFFIleModel.h"

#include "platform/core/Decimal.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"

#include <algorithm>
#include <mutex>

TULO_REGISTER_CLASS(TLFHotPatchFileManager, TULO_PROPERTY(enumPlugListReqState))

namespace {

std::mutex hotPatchManagerMutex;
Ref<TLFHotPatchFileManager> hotPatchManager; // Guarded by hotPatchManagerMutex.

}

Ref<TLFHotPatchFileManager> TLFHotPatchFileManager::defaultHotManager()
{
    Ref<TLFHotPatchFileManager> created;
    {
        std::lock_guard lock(hotPatchManagerMutex);
        if (hotPatchManager)
            return hotPatchManager;
        hotPatchManager = std::make_shared<TLFHotPatchFileManager>();
        created = hotPatchManager;
    }
    // Outside the lock: the check may ask for the shared manager again.
    created->init();
    return created;
}

void TLFHotPatchFileManager::resetForTesting()
{
    Ref<TLFHotPatchFileManager> dropped;
    {
        std::lock_guard lock(hotPatchManagerMutex);
        dropped = std::move(hotPatchManager);
    }
    if (dropped && dropped->reqCheckHotPatchInfo)
        dropped->reqCheckHotPatchInfo->cancelRequest();
}

void TLFHotPatchFileManager::init()
{
    if (DeviceProfile::shared().systemVersionNumber() < 7)
        return;
    initDate();
    reqCheckNetConfig(Json(), nullptr, nullptr);
}

void TLFHotPatchFileManager::initDate()
{
    listedPatches.clear();
    keepList.clear();
    filesToFetch.clear();
}

void TLFHotPatchFileManager::reqCheckNetConfig(const Json&, const Ref<UIView>& view, CheckBlock finish)
{
    if (enumPlugListReqState == 2) {
        if (finish)
            finish(true);
        return;
    }
    enumPlugListReqState = 1;
    if (reqCheckHotPatchInfo) {
        reqCheckHotPatchInfo->cancelRequest();
        reqCheckHotPatchInfo = nullptr;
    }
    auto request = std::make_shared<TLFCheckHotPatchInfoReq>();
    request->setReqMode(0);
    request->setNetHUDShowView(view);
    request->setHttpReqType(0);
    request->setTimeOut(60);
    // The list decides which code runs: it comes only from the verified service.
    request->setIsHttpsReq(true);
    reqCheckHotPatchInfo = request;
    WeakRef<TLFHotPatchFileManager> weakSelf = self<TLFHotPatchFileManager>();
    WeakRef<TLFCheckHotPatchInfoReq> weakRequest = request;
    auto current = [weakSelf, weakRequest]() -> Ref<TLFHotPatchFileManager> {
        auto strongSelf = weakSelf.lock();
        auto strongRequest = weakRequest.lock();
        return strongSelf && strongRequest && strongSelf->reqCheckHotPatchInfo == strongRequest ? strongSelf : nullptr;
    };
    request->reqSuccess(
        [current, finish](TLBaseDataRequest&, long long) {
            auto strongSelf = current();
            if (!strongSelf)
                return;
            strongSelf->startDownLoadFile();
            strongSelf->enumPlugListReqState = 2;
            if (finish)
                finish(true);
        },
        [current, finish](TLBaseDataRequest&, long long) {
            auto strongSelf = current();
            if (!strongSelf)
                return;
            strongSelf->enumPlugListReqState = 0;
            if (finish)
                finish(false);
        },
        // Cancelled from the loading indicator: the state stays 1 until the next call.
        [](TLBaseDataRequest&) {});
}

void TLFHotPatchFileManager::startDownLoadFile() { resetDownLoadHotPatchArray(); }

void TLFHotPatchFileManager::resetDownLoadHotPatchArray()
{
    readLocalHotPatchFile();
    listedPatches
        = reqCheckHotPatchInfo ? reqCheckHotPatchInfo->pluglist : std::vector<Ref<TLFHotPatchPlugInfoModel>> {};
    keepList.clear();
    fileDownLoad = getHotPatchFileDownLoad(listedPatches);
    std::vector<std::string> stale;
    for (const auto& [key, model] : localIndex) {
        if (std::find(keepList.begin(), keepList.end(), key) == keepList.end())
            stale.push_back(key);
    }
    auto root = TLFHotPatchFilePath::getHotPatchUzipPath();
    for (const auto& key : stale) {
        TLFHotpatchTool::deletePath(root + "/" + key);
        localIndex.erase(key);
    }
    if (listedPatches.empty())
        return;
    if (fileDownLoad) {
        fileDownLoad->sendReq();
        return;
    }
    std::map<std::string, std::string> digests;
    for (const auto& entry : listedPatches) {
        if (entry)
            digests[TLFHotpatchTool::fileIdOf(entry->i, entry->v)] = entry->m;
    }
    TLFHotpatchTool::runHotPatchWithKeepList(keepList, digests);
}

void TLFHotPatchFileManager::readLocalHotPatchFile() { localIndex = TLFHotpatchTool::getLocalHotPatchFileDictModel(); }

Ref<TLFHotPatchFileDownLoad> TLFHotPatchFileManager::getHotPatchFileDownLoad(
    const std::vector<Ref<TLFHotPatchPlugInfoModel>>& entries)
{
    std::vector<Ref<TLFFIleModel>> fetch;
    for (const auto& entry : entries) {
        if (!entry)
            continue;
        if (auto model = getFileModel(*entry))
            fetch.push_back(model);
    }
    if (fetch.empty())
        return nullptr;
    filesToFetch = fetch;
    auto download = TLFHotPatchFileDownLoad::make();
    download->setAllAddress(fetch);
    return download;
}

Ref<TLFFIleModel> TLFHotPatchFileManager::getFileModel(const TLFHotPatchPlugInfoModel& entry)
{
    auto key = TLFHotpatchTool::fileIdOf(entry.i, entry.v);
    Ref<TLFLocalHotPatchPlugInfoModel> stored;
    for (const auto& [storedKey, model] : localIndex) {
        if (model->i == entry.i) {
            stored = model;
            break;
        }
    }
    auto fresh = [&entry] {
        return TLFHotpatchTool::getFileModelWithLocalHotPatchModel(*TLFHotpatchTool::getLocalHotPatchModel(entry));
    };
    if (!stored)
        return fresh();
    auto root = TLFHotPatchFilePath::getHotPatchUzipPath();
    auto model = fresh();
    // Only a copy that passed the check in this pass is kept: a failed one whose folder cannot be removed
    // must still never run.
    bool isVerified = TLFHotpatchTool::yanZhengSignIsTrue(*model);
    if (!isVerified) {
        TLFHotpatchTool::deletePath(root + "/" + key);
        localIndex.erase(key);
    }
    if (Decimal::fromString(entry.v) > Decimal::fromString(stored->v)) {
        TLFHotpatchTool::deletePath(root + "/" + key);
        localIndex.erase(key);
        return fresh();
    }
    if (isVerified)
        keepList.push_back(key);
    return nullptr;
}
