#include "src/hybrid/packages/TLFHybridFileManager.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/hybrid/packages/TLFCheckNewConfigReq.h"
#include "src/hybrid/packages/TLFHybridLocalMap.h"
#include "src/hybrid/packages/TLFHybridServerPlugModel.h"
#include "src/hybrid/packages/TLFHybridTools.h"
#include "src/hybrid/packages/TLFSinglePlugDownLoad.h"
#include "src/network/TLFFIleModel.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Log.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

// The launch creates the manager by name, which starts its configuration check.
TULO_REGISTER_CLASS(TLFHybridFileManager, TULO_CLASS_METHOD("defautHybridFileManager", [](const Values&) -> Value {
    return TLFHybridFileManager::defautHybridFileManager();
}))

namespace {

std::mutex hybridManagerMutex;
Ref<TLFHybridFileManager> hybridManagerShared; // Guarded by hybridManagerMutex.

bool hybridIsOnWiFi() { return TLBaseAppInfo::shared()->strNetType() == "WIFI"; }

std::string hybridPackageKey(const std::string& plugId, const std::string& version) { return plugId + "_" + version; }

}

Ref<TLFHybridFileManager> TLFHybridFileManager::defautHybridFileManager()
{
    Ref<TLFHybridFileManager> manager;
    {
        std::lock_guard lock(hybridManagerMutex);
        if (hybridManagerShared)
            return hybridManagerShared;
        hybridManagerShared = std::make_shared<TLFHybridFileManager>();
        manager = hybridManagerShared;
    }
    manager->start();
    return manager;
}

void TLFHybridFileManager::resetForTesting()
{
    Ref<TLFHybridFileManager> dropped;
    {
        std::lock_guard lock(hybridManagerMutex);
        dropped = std::move(hybridManagerShared);
    }
    if (!dropped)
        return;
    NSNotificationCenter::defaultCenter().removeObserver(dropped.get());
    // The unpacking and the reading of the installed packages work on the sandbox of the test that started them.
    std::unique_lock lock(dropped->_startMutex);
    dropped->_startEnded.wait_for(lock, std::chrono::seconds(10), [&] { return !dropped->_isStarting; });
}

TLFHybridFileManager::TLFHybridFileManager() = default;

TLFHybridFileManager::~TLFHybridFileManager() { NSNotificationCenter::defaultCenter().removeObserver(this); }

void TLFHybridFileManager::start()
{
    auto weakSelf = this->weakSelf<TLFHybridFileManager>();
    NSNotificationCenter::defaultCenter().addObserver(
        self(), "TLK_PlugHasDownLoadFinish", nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->plugHasDownLoadFinish(notification);
        });
    {
        std::lock_guard lock(_startMutex);
        _isStarting = true;
    }
    DispatchQueue::global()->async([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->unzipFilePathFromBoudleToSedBox();
        strongSelf->initLocalLpugMap();
        {
            std::lock_guard lock(strongSelf->_startMutex);
            strongSelf->_isStarting = false;
        }
        strongSelf->_startEnded.notify_all();
        // The check's state and callbacks belong to the main thread.
        DispatchQueue::main()->async([weakSelf] {
            if (auto manager = weakSelf.lock())
                manager->reqCheckNetConfig(manager->clientFacts(), {}, nullptr, nullptr);
        });
    });
}

Json TLFHybridFileManager::clientFacts() const
{
    return Json { { "platform", "iphone" }, { "sdkVersion", versionSDK() },
        { "uuid", TLBaseAppInfo::shared()->strUDID }, { "channelName", "AppStore" },
        { "sysVersion", std::string(TLBAppInfo::appVersion) } };
}

std::string TLFHybridFileManager::versionSDK() const
{
    std::lock_guard lock(_versionMutex);
    return _versionSDK;
}

void TLFHybridFileManager::setVersionSDK(const std::string& version)
{
    std::lock_guard lock(_versionMutex);
    _versionSDK = version;
}

void TLFHybridFileManager::unzipFilePathFromBoudleToSedBox() { TLFHybridTools::unzipFilePathFromBoudleToSedBox(); }

void TLFHybridFileManager::initLocalLpugMap()
{
    auto installed = TLFHybridTools::getLocalFileDictroyMap(versionSDK());
    std::lock_guard lock(_mapsMutex);
    _keptMap.emplace();
    _installedMap = std::move(installed);
}

// The check.

void TLFHybridFileManager::reqCheckNetConfig(
    const Json&, const std::string& plugId, const std::shared_ptr<UIView>& view, CheckBlock finish)
{
    if (!plugId.empty() && getPlugIsLocalExist(plugId)) {
        if (finish)
            finish(true);
        return;
    }
    if (enumPlugListReqState == 1) {
        if (finish)
            _waitingForCheck.push_back(std::move(finish));
        return;
    }
    enumPlugListReqState = 1;
    if (finish)
        _waitingForCheck.push_back(std::move(finish));
    if (reqPluginList)
        reqPluginList->cancelRequest();
    auto request = std::make_shared<TLFCheckNewConfigReq>();
    request->strVersionSDK = versionSDK();
    reqPluginList = request;
    auto weakSelf = this->weakSelf<TLFHybridFileManager>();
    std::weak_ptr<TLFCheckNewConfigReq> weakRequest = request;
    auto isCurrent = [weakSelf, weakRequest]() -> Ref<TLFHybridFileManager> {
        auto strongSelf = weakSelf.lock();
        auto request = weakRequest.lock();
        return strongSelf && request && strongSelf->reqPluginList == request ? strongSelf : nullptr;
    };
    request->reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, {}, true, nullptr, {}, 0, 0, 60,
        [isCurrent](TLBaseDataRequest& finished) {
            if (auto strongSelf = isCurrent())
                strongSelf->finishCheck(static_cast<TLFCheckNewConfigReq&>(finished).isSignTrue);
        },
        [isCurrent](TLBaseDataRequest&) {
            if (auto strongSelf = isCurrent())
                strongSelf->finishCheck(false);
        });
}

void TLFHybridFileManager::finishCheck(bool isAuthentic)
{
    auto protectedSelf = self<TLFHybridFileManager>();
    if (isAuthentic) {
        startManagerWhenNetFinish();
        enumPlugListReqState = 2;
    } else {
        enumPlugListReqState = 0;
    }
    auto waiting = std::move(_waitingForCheck);
    _waitingForCheck.clear();
    for (auto& block : waiting)
        block(isAuthentic);
}

long long TLFHybridFileManager::startManagerWhenNetFinish()
{
    if (!reqPluginList || !reqPluginList->aryList)
        return 0;
    return resetLocalplugMapWithAry(*reqPluginList->aryList);
}

long long TLFHybridFileManager::resetLocalplugMapWithAry(const std::vector<Ref<TLFHybridServerPlugModel>>& list)
{
    if (list.empty())
        return 0;
    bool needsScan = false;
    {
        std::lock_guard lock(_mapsMutex);
        needsScan = !_installedMap;
    }
    if (needsScan) {
        auto installed = TLFHybridTools::getLocalFileDictroyMap(versionSDK());
        std::lock_guard lock(_mapsMutex);
        if (!_installedMap)
            _installedMap = std::move(installed);
    }
    {
        std::lock_guard lock(_mapsMutex);
        if (!_keptMap)
            _keptMap.emplace();
    }
    // A download that a caller waits for goes on under a list of the same plug-in version: a new downloader in its
    // place would drop the running one, and with it the report the caller waits for (a page that never opens).
    auto previous = allDownLoadingPlugs();
    std::vector<Ref<TLFSinglePlugDownLoad>> downloads;
    for (const auto& entry : list) {
        if (!entry)
            continue;
        auto download = getSinglePlugDownLoad(*entry);
        if (!download)
            continue;
        auto waited = std::find_if(previous.begin(), previous.end(), [&download](const auto& running) {
            return running->strPlugId == download->strPlugId && running->strPlugVersion == download->strPlugVersion
                && running->finishBlOutSide && running->downLoadState->enumTotallState == 0;
        });
        downloads.push_back(waited != previous.end() ? *waited : download);
    }
    std::map<std::string, Ref<TLFHybridLocalMap>> leftOver;
    {
        std::lock_guard lock(_mapsMutex);
        TLFHybridTools::setValuesForDic(mdicLcalPlug_, *_installedMap);
        TLFHybridTools::setValuesForDic(mdicDownloadPlug_, downloads);
        for (const auto& [key, record] : *_keptMap)
            _installedMap->erase(key);
        leftOver = std::move(*_installedMap);
        _installedMap.reset();
        _keptMap.reset();
    }
    for (const auto& [key, record] : leftOver) {
        TLFHybridTools::deleteFileByPlugId(record->pd, record->isComponent);
        mdicLcalPlug_.erase(record->pd);
    }
    sendAllPlugDownLoad(TLFSinglePlugDownLoad::sortByHandleDownLoad(downloads));
    return 2;
}

Ref<TLFSinglePlugDownLoad> TLFHybridFileManager::getSinglePlugDownLoad(TLFHybridServerPlugModel& entry)
{
    std::vector<Ref<TLFFIleModel>> files;
    if (auto own = getfIleModelWithLocalMap(nullptr, entry, false))
        files.push_back(own);
    for (const auto& component : entry.cl) {
        if (!component)
            continue;
        component->isComponent = true;
        if (auto file = getfIleModelWithLocalMap(component, entry, true))
            files.push_back(file);
    }
    if (files.empty())
        return nullptr;
    auto download = TLFSinglePlugDownLoad::initWithPlugId(entry.pd, entry.pv);
    download->strHandleDownLoad = entry.hd;
    download->pd = entry.pd;
    download->setAllAddress(files);
    return download;
}

Ref<TLFFIleModel> TLFHybridFileManager::getfIleModelWithLocalMap(
    const Ref<TLFHybridLocalMap>& component, TLFHybridServerPlugModel& entry, bool isComponent)
{
    auto listed = isComponent ? component : getLocalMapItemFrom(entry);
    if (!listed)
        return nullptr;
    auto key = hybridPackageKey(listed->pd, listed->pv);
    std::unique_lock lock(_mapsMutex);
    if (!_installedMap || !_keptMap)
        return nullptr;
    auto installed = _installedMap->find(key);
    if (installed != _installedMap->end()) {
        auto record = installed->second;
        lock.unlock();
        bool holds = TLFHybridTools::yanZhengSignIsTrue(record->pd, isComponent);
        lock.lock();
        if (holds) {
            (*_keptMap)[key] = record;
            if (TLFHybridTools::patchLevelValue(listed->ppv) <= TLFHybridTools::patchLevelValue(record->ppv))
                return nullptr;
            listed->downLoadType = 1;
            (*_keptMap)[key] = listed;
            return TLFHybridTools::getFileModelByZuJianModel(*listed);
        }
        _installedMap->erase(key);
        lock.unlock();
        // Until the listed version arrives, the app's own copy of a built-in package stands in for the damaged one.
        Log::warning(
            "hybrid store: the package " + record->pd + " no longer matches what was installed; it is removed");
        TLFHybridTools::deleteFileByPlugId(record->pd, isComponent);
        TLFHybridTools::restoreBuiltInPackage(record->pd, isComponent);
        lock.lock();
    }
    listed->downLoadType = 0;
    (*_keptMap)[key] = listed;
    return TLFHybridTools::getFileModelByZuJianModel(*listed);
}

Ref<TLFHybridLocalMap> TLFHybridFileManager::getLocalMapItemFrom(const TLFHybridServerPlugModel& entry)
{
    auto record = std::make_shared<TLFHybridLocalMap>();
    record->setPd(entry.strAppendId().empty() ? entry.pd : entry.strAppendId());
    record->isComponent = entry.isComponent;
    record->pt = entry.pt;
    record->plugUrl = entry.plugUrl;
    record->patchUrl = entry.patchUrl;
    record->pv = entry.pv;
    record->ppv = entry.ppv;
    record->downLoadType = entry.downLoadType;
    record->m = entry.m;
    record->pm = entry.pm;
    return record;
}

// Opening and background downloads.

void TLFHybridFileManager::sendSinglePlugDownLoad(
    const std::string& plugId, const std::shared_ptr<UIView>& view, ProgressBlock progress, FinishBlock finish)
{
    auto previous = getFirstObjectInDownLoadPlug();
    auto download = getSomeOneToFirstPlug(plugId);
    if (!download) {
        if (progress)
            progress(nullptr, true, true, 100.0);
        if (finish)
            finish(true, true, nullptr, nullptr);
        if (hybridIsOnWiFi())
            downLoadSinglePlug();
        return;
    }
    download->viewHUD = view;
    download->progressBlOutSide = std::move(progress);
    download->finishBlOutSide = std::move(finish);
    if (download->downLoadState->enumTotallState == 2)
        download->downLoadState->enumTotallState = 0;
    if (previous && previous != download)
        previous->restoreSem();
    download->sendReq();
}

void TLFHybridFileManager::downloadPlugWith(
    const std::string& plugId, const std::shared_ptr<UIView>& view, ProgressBlock progress, FinishBlock finish)
{
    auto weakSelf = this->weakSelf<TLFHybridFileManager>();
    std::weak_ptr<UIView> weakView = view;
    reqCheckNetConfig(clientFacts(), plugId, view,
        [weakSelf, weakView, plugId, progress = std::move(progress), finish = std::move(finish)](bool canGoOn) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && canGoOn) {
                strongSelf->sendSinglePlugDownLoad(plugId, weakView.lock(), progress, finish);
                return;
            }
            if (progress)
                progress(nullptr, true, false, 0);
            if (finish)
                finish(true, false, nullptr, nullptr);
        });
}

void TLFHybridFileManager::plugHasDownLoadFinish(const NSNotification& notification)
{
    auto download = std::dynamic_pointer_cast<TLFSinglePlugDownLoad>(notification.object);
    if (download) {
        auto state = download->downLoadState->enumTotallState;
        if (state == 1)
            remObjectInDownLoadPlugParam(download);
        else if (state == 2)
            setSomeOneToLastPlug(download);
    }
    if (hybridIsOnWiFi())
        downLoadSinglePlug();
}

void TLFHybridFileManager::downLoadSinglePlug()
{
    auto first = getFirstObjectInDownLoadPlug();
    if (!first || first->downLoadState->enumTotallState == 2)
        return;
    if (first->strHandleDownLoad == "N")
        first->sendReq();
}

// The queue.

void TLFHybridFileManager::sendAllPlugDownLoad(const std::vector<Ref<TLFSinglePlugDownLoad>>& downloads)
{
    std::lock_guard lock(lockMaryAllDownLoadingPlug_);
    maryAllDownLoadingPlug_ = downloads;
}

Ref<TLFSinglePlugDownLoad> TLFHybridFileManager::getFirstObjectInDownLoadPlug()
{
    std::lock_guard lock(lockMaryAllDownLoadingPlug_);
    return maryAllDownLoadingPlug_.empty() ? nullptr : maryAllDownLoadingPlug_.front();
}

Ref<TLFSinglePlugDownLoad> TLFHybridFileManager::getSomeOneToFirstPlug(const std::string& plugId)
{
    if (plugId.empty())
        return nullptr;
    std::lock_guard lock(lockMaryAllDownLoadingPlug_);
    auto found = std::find_if(maryAllDownLoadingPlug_.begin(), maryAllDownLoadingPlug_.end(),
        [&plugId](const auto& download) { return download->strPlugId == plugId; });
    if (found == maryAllDownLoadingPlug_.end())
        return nullptr;
    auto download = *found;
    maryAllDownLoadingPlug_.erase(found);
    maryAllDownLoadingPlug_.insert(maryAllDownLoadingPlug_.begin(), download);
    return download;
}

void TLFHybridFileManager::setSomeOneToLastPlug(const Ref<TLFSinglePlugDownLoad>& download)
{
    std::lock_guard lock(lockMaryAllDownLoadingPlug_);
    auto found = std::find(maryAllDownLoadingPlug_.begin(), maryAllDownLoadingPlug_.end(), download);
    if (found == maryAllDownLoadingPlug_.end())
        return;
    maryAllDownLoadingPlug_.erase(found);
    maryAllDownLoadingPlug_.push_back(download);
}

void TLFHybridFileManager::remObjectInDownLoadPlugParam(const Ref<TLFSinglePlugDownLoad>& download)
{
    std::lock_guard lock(lockMaryAllDownLoadingPlug_);
    std::erase(maryAllDownLoadingPlug_, download);
}

std::vector<Ref<TLFSinglePlugDownLoad>> TLFHybridFileManager::allDownLoadingPlugs()
{
    std::lock_guard lock(lockMaryAllDownLoadingPlug_);
    return maryAllDownLoadingPlug_;
}

// Readiness.

bool TLFHybridFileManager::getPlugIsLocalExist(const std::string& plugId)
{
    return enumPlugListReqState == 2 && (mdicLcalPlug_.contains(plugId) || mdicDownloadPlug_.contains(plugId));
}

bool TLFHybridFileManager::getPlugisNumal(const std::string& plugId)
{
    return !(enumPlugListReqState == 2 && !mdicLcalPlug_.contains(plugId) && !mdicDownloadPlug_.contains(plugId));
}

bool TLFHybridFileManager::getPlugisLocal(const std::string& plugId)
{
    if (enumPlugListReqState != 2)
        return false;
    auto queued = allDownLoadingPlugs();
    return std::none_of(
        queued.begin(), queued.end(), [&plugId](const auto& download) { return download->strPlugId == plugId; });
}

bool TLFHybridFileManager::judgeIsHandleDownLoadWithPluginId(const std::string& plugId)
{
    if (!reqPluginList || !reqPluginList->aryList)
        return true;
    for (const auto& entry : *reqPluginList->aryList) {
        if (entry && entry->pd == plugId)
            return entry->isPlug == "N";
    }
    return true;
}

// The component registry.

void TLFHybridFileManager::setHasDownLoadZuJianValue(const std::string& value, const std::string& key)
{
    std::lock_guard lock(lockMdicDownLoadZuJian_);
    mdicDownLoadZuJian_[key] = value;
}

std::optional<std::string> TLFHybridFileManager::getHasDownLoadZuJianValueForKey(const std::optional<std::string>& key)
{
    if (!key)
        return std::nullopt;
    std::lock_guard lock(lockMdicDownLoadZuJian_);
    auto found = mdicDownLoadZuJian_.find(*key);
    if (found == mdicDownLoadZuJian_.end())
        return std::nullopt;
    return found->second;
}

std::map<std::string, std::string> TLFHybridFileManager::getHasDownLoadZuJian()
{
    std::lock_guard lock(lockMdicDownLoadZuJian_);
    return mdicDownLoadZuJian_;
}
