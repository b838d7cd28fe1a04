#include "src/hybrid/packages/TLFSinglePlugDownLoad.h"

#include "src/hybrid/packages/ArchiveTransfer.h"
#include "src/hybrid/packages/TLFDownLoadFileReq.h"
#include "src/hybrid/packages/TLFHybridFileManager.h"
#include "src/hybrid/packages/TLFHybridTools.h"
#include "src/network/TLFFIleModel.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/HeldCall.h"
#include "platform/core/Log.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIView.h"

#include <algorithm>
#include <filesystem>

TULO_REGISTER_CLASS(
    TLFPlugDownLoadState, TULO_PROPERTY(intOrginNum), TULO_PROPERTY(intHasFinishNum), TULO_PROPERTY(enumTotallState))
TULO_REGISTER_CLASS(TLFSinglePlugDownLoad, TULO_PROPERTY(pd), TULO_PROPERTY(strPlugId), TULO_PROPERTY(strPlugVersion),
    TULO_PROPERTY(strHandleDownLoad))

namespace {

constexpr long long plugDownLoadPermits = 3;

}

void TLFPlugDownLoadState::setEnumPlugState(unsigned long long state)
{
    if (_enumPlugState != 2)
        _enumPlugState = state;
}

void TLFPlugDownLoadState::setEnumPatchState(unsigned long long state)
{
    if (_enumPatchState != 2)
        _enumPatchState = state;
}

TLFSinglePlugDownLoad::TLFSinglePlugDownLoad()
    : downLoadState(std::make_shared<TLFPlugDownLoadState>())
    , _stepQueue(DispatchQueue::serial("RequestQueueHybridy"))
    , _permits(std::make_unique<TransferPermits>(plugDownLoadPermits))
{
}

TLFSinglePlugDownLoad::~TLFSinglePlugDownLoad()
{
    std::vector<Ref<TLBaseDataRequest>> runningRequests;
    {
        std::lock_guard lock(_mutex);
        for (auto& [key, running] : _runningRequests)
            runningRequests.push_back(running.request);
        _runningRequests.clear();
        ++_batch;
    }
    for (auto& request : runningRequests)
        request->cancelRequest();
    // Steps still queued hold no reference and wait for nothing once every permit is back.
    _permits->giveAllBack();
}

Ref<TLFSinglePlugDownLoad> TLFSinglePlugDownLoad::initWithPlugId(
    const std::string& plugId, const std::string& plugVersion)
{
    auto download = std::make_shared<TLFSinglePlugDownLoad>();
    download->strPlugId = plugId;
    download->strPlugVersion = plugVersion;
    return download;
}

std::string TLFSinglePlugDownLoad::fileKeyOf(const TLFFIleModel& model)
{
    return model.fileName + "_" + model.fileVersion;
}

void TLFSinglePlugDownLoad::setAllAddress(const std::vector<Ref<TLFFIleModel>>& models)
{
    auto weakSelf = this->weakSelf<TLFSinglePlugDownLoad>();
    std::lock_guard lock(_mutex);
    long long index = 0;
    for (const auto& model : models) {
        if (!model)
            continue;
        model->setProgressBl([weakSelf](const Ref<TLFFIleModel>& file, double percent) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->progressBlock(percent, file);
        });
        model->setFinishBl([weakSelf](bool isFinish, bool isSuccess, const Ref<TLFFIleModel>& file) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->finishBlock(isFinish, isSuccess, file);
        });
        model->indexDownLoad = index++;
        _outstanding.push_back(model);
    }
    downLoadState->intOrginNum = static_cast<long long>(_outstanding.size());
}

std::vector<Ref<TLFSinglePlugDownLoad>> TLFSinglePlugDownLoad::sortByHandleDownLoad(
    const std::vector<Ref<TLFSinglePlugDownLoad>>& downloads)
{
    auto sorted = downloads;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& left, const auto& right) {
        return Text::lowercase(left->strHandleDownLoad) < Text::lowercase(right->strHandleDownLoad);
    });
    return sorted;
}

std::vector<Ref<TLFFIleModel>> TLFSinglePlugDownLoad::getAllAddress() const
{
    std::lock_guard lock(_mutex);
    return _outstanding;
}

void TLFSinglePlugDownLoad::sendReq()
{
    restoreSem();
    std::vector<Ref<TLFFIleModel>> snapshot;
    unsigned long long batch = 0;
    {
        std::lock_guard lock(_mutex);
        _snapshot = _outstanding;
        snapshot = _snapshot;
        batch = ++_batch;
    }
    auto protectedSelf = self<TLFSinglePlugDownLoad>();
    if (snapshot.empty()) {
        callHeld(progressBlOutSide, nullptr, true, true, 100.0);
        callHeld(finishBlOutSide, true, true, nullptr, protectedSelf);
        return;
    }
    auto weakSelf = this->weakSelf<TLFSinglePlugDownLoad>();
    for (size_t index = 0; index < snapshot.size(); ++index) {
        _stepQueue->async([weakSelf, batch, index] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->runStep(batch, index);
        });
    }
}

void TLFSinglePlugDownLoad::runStep(unsigned long long batch, size_t index)
{
    _permits->take();
    Ref<TLFFIleModel> model;
    {
        std::lock_guard lock(_mutex);
        if (batch == _batch && index < _snapshot.size()) {
            model = _snapshot[index];
            _startedInBatch.insert(fileKeyOf(*model));
        }
    }
    if (!model) {
        _permits->giveBack();
        return;
    }
    if (checkFileState(*model) != 0) {
        finishBlock(true, true, model);
        return;
    }
    auto view = viewHUD.lock();
    downloadFileModel(model, view);
}

void TLFSinglePlugDownLoad::restoreSem()
{
    cancelAllReq();
    {
        std::lock_guard lock(_mutex);
        _snapshot.clear();
        _startedInBatch.clear();
        ++_batch;
        downLoadState->intOrginNum = static_cast<long long>(_outstanding.size());
        downLoadState->intHasFinishNum = 0;
        _overallProgress = 0;
        _fileProgress.clear();
    }
    _permits->giveAllBack();
}

void TLFSinglePlugDownLoad::cancelAllReq()
{
    std::vector<Ref<TLBaseDataRequest>> runningRequests;
    {
        std::lock_guard lock(_mutex);
        for (auto& [key, running] : _runningRequests)
            runningRequests.push_back(running.request);
        _runningRequests.clear();
    }
    // A cancelled transfer reports nothing back.
    for (auto& request : runningRequests)
        request->cancelRequest();
}

long long TLFSinglePlugDownLoad::checkFileState(const TLFFIleModel& model)
{
    auto key = fileKeyOf(model);
    if (model.isComponent && TLFHybridFileManager::defautHybridFileManager()->getHasDownLoadZuJianValueForKey(key))
        return 2;
    std::lock_guard lock(_mutex);
    return _runningRequests.contains(key) ? 1 : 0;
}

void TLFSinglePlugDownLoad::downloadFileModel(const Ref<TLFFIleModel>& model, const Ref<UIView>& view)
{
    if (model->fileURL.empty()) {
        if (auto finish = model->finishBl())
            finish(true, false, model);
        return;
    }
    // An earlier install of the same id may have removed the folders; the transfer writes into both.
    for (const auto& path : { model->tempPath, model->destinationPath }) {
        if (!path.empty())
            TLFHybridTools::createFilePath(std::filesystem::path(path).parent_path().string());
    }
    auto request = std::make_shared<TLFDownLoadFileReq>();
    request->setReqUrl(model->fileURL);
    request->setIsIgnoreIsSuccess(true);
    request->setDownLoadFileModel(model);
    request->setNetHUDShowView(view);
    {
        std::lock_guard lock(_mutex);
        _runningRequests[fileKeyOf(*model)] = RunningRequest { request, model };
    }
    auto weakSelf = this->weakSelf<TLFSinglePlugDownLoad>();
    // A batch ended before the main thread starts the transfer has dropped the request, which then never starts.
    auto isStillWanted = [weakSelf, request, model] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return false;
        std::lock_guard lock(strongSelf->_mutex);
        auto running = strongSelf->_runningRequests.find(fileKeyOf(*model));
        return running != strongSelf->_runningRequests.end() && running->second.request == request;
    };
    ArchiveTransfer::startOnMainThread(request, isStillWanted, [weakSelf, model](bool isFetched) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->doFinishblockIsFinish(true, isFetched, model);
    });
}

void TLFSinglePlugDownLoad::doFinishblockIsFinish(bool isFinish, bool isSuccess, const Ref<TLFFIleModel>& model)
{
    auto finish = model->finishBl();
    if (!finish)
        return;
    if (!(isFinish && isSuccess)) {
        finish(isFinish, isSuccess, model);
        return;
    }
    TLFHybridTools::delegateTempFloderPathWithPlugId(model->fileName);
    auto versionSDK = TLFHybridFileManager::defautHybridFileManager()->versionSDK();
    auto weakSelf = this->weakSelf<TLFSinglePlugDownLoad>();
    DispatchQueue::global()->async([weakSelf, finish, model, versionSDK] {
        // A patch whose base is not installed (none, another version, one changed since) is no use: the whole
        // package is fetched in its place.
        if (model->downLoadType != 0 && !model->wholeFileURL.empty()
            && !TLFHybridTools::patchFitsInstalledPackage(*model)) {
            if (auto strongSelf = weakSelf.lock()) {
                Log::warning("hybrid download: the installed " + model->fileName
                    + " is not the patch's base; the whole package is fetched");
                model->downLoadType = 0;
                model->fileURL = model->wholeFileURL;
                model->fileMD5 = model->wholeFileMD5;
                model->wholeFileURL.clear();
                model->wholeFileMD5.clear();
                TLFHybridTools::delegateTargetFloderPathWithPlugId(model->fileName);
                strongSelf->downloadFileModel(model, strongSelf->viewHUD.lock());
                return;
            }
        }
        bool isInstalled = TLFHybridTools::installDownLoadFileModel(*model, versionSDK);
        finish(true, isInstalled, model);
    });
}

void TLFSinglePlugDownLoad::progressBlock(double percent, const Ref<TLFFIleModel>& model)
{
    double overall = 0;
    {
        std::lock_guard lock(_mutex);
        // A report outside a batch (none running, or one that has just been reset) has no share to count.
        if (downLoadState->intOrginNum <= 0 || !_startedInBatch.contains(fileKeyOf(*model)))
            return;
        _fileProgress[model->fileName] = percent;
        for (const auto& [name, filePercent] : _fileProgress)
            overall += filePercent;
        overall /= static_cast<double>(downLoadState->intOrginNum);
        _overallProgress = overall;
    }
    callHeld(progressBlOutSide, model, false, false, overall);
}

void TLFSinglePlugDownLoad::finishBlock(bool isFinish, bool isSuccess, const Ref<TLFFIleModel>& model)
{
    auto protectedSelf = self<TLFSinglePlugDownLoad>();
    auto key = fileKeyOf(*model);
    bool isBatchOver = false;
    bool isAllFetched = false;
    {
        std::lock_guard lock(_mutex);
        // The end of a transfer from a batch that restoreSem ended: its permit is already back.
        if (!_startedInBatch.contains(key))
            return;
        // A second file with the same key counts as fetched while the first still runs: the first keeps its
        // transfer, which only its own end removes.
        if (auto running = _runningRequests.find(key);
            running != _runningRequests.end() && running->second.model == model)
            _runningRequests.erase(running);
        downLoadState->intHasFinishNum += 1;
        unsigned long long result = isSuccess ? 1 : 2;
        if (model->downLoadType == 0)
            downLoadState->setEnumPlugState(result);
        else
            downLoadState->setEnumPatchState(result);
        if (isSuccess) {
            if (model->isComponent)
                TLFHybridFileManager::defautHybridFileManager()->setHasDownLoadZuJianValue("Success", key);
            std::erase(_outstanding, model);
        }
        if (downLoadState->intHasFinishNum == downLoadState->intOrginNum) {
            isBatchOver = true;
            isAllFetched = _outstanding.empty();
            downLoadState->enumTotallState = isAllFetched ? 1 : 2;
        }
    }
    if (isBatchOver) {
        cancelAllReq();
        NSNotificationCenter::defaultCenter().postNotificationName("TLK_PlugHasDownLoadFinish", protectedSelf);
        callHeld(finishBlOutSide, true, isAllFetched, model, protectedSelf);
    }
    _permits->giveBack();
}
