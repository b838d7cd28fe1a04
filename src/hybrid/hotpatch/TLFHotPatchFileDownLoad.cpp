#include "src/hybrid/hotpatch/TLFHotPatchFileDownLoad.h"

#include "src/hybrid/hotpatch/TLFHotPatchFilePath.h"
#include "src/hybrid/hotpatch/TLFHotpatchTool.h"
#include "src/hybrid/packages/ArchiveTransfer.h"
#include "src/network/TLFFIleModel.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <filesystem>

TULO_REGISTER_CLASS(TLFHotPatchDownLoadFileReq)
TULO_REGISTER_CLASS(TLFHotPatchFileDownLoad)

namespace {

constexpr long long hotPatchPermits = 3;

// Patches are code: their archives come only over verified HTTPS.
bool hotPatchIsSecureURL(const std::string& url) { return Text::hasPrefix(Text::lowercase(url), "https://"); }

}

TLFHotPatchFileDownLoad::TLFHotPatchFileDownLoad()
    : _stepQueue(DispatchQueue::serial("RequestQueueHotPatch"))
    , _permits(std::make_unique<TransferPermits>(hotPatchPermits))
{
}

TLFHotPatchFileDownLoad::~TLFHotPatchFileDownLoad() { cancelAllReq(); }

Ref<TLFHotPatchFileDownLoad> TLFHotPatchFileDownLoad::make()
{
    auto download = std::make_shared<TLFHotPatchFileDownLoad>();
    WeakRef<TLFHotPatchFileDownLoad> weakSelf = download;
    download->progressBl = [weakSelf](const Ref<TLFFIleModel>& model, double percent) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->progressBlock(model, percent);
    };
    download->finishBl = [weakSelf](bool isFinish, bool isSuccess, const Ref<TLFFIleModel>& model) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->finishBlock(isFinish, isSuccess, model);
    };
    return download;
}

std::string TLFHotPatchFileDownLoad::fileKeyOf(const TLFFIleModel& model)
{
    return model.fileName + "_" + model.fileVersion;
}

void TLFHotPatchFileDownLoad::setAllAddress(const std::vector<Ref<TLFFIleModel>>& models)
{
    std::lock_guard lock(_mutex);
    for (const auto& model : models) {
        if (!model)
            continue;
        model->setProgressBl(progressBl);
        model->setFinishBl(finishBl);
        _outstanding.push_back(model);
    }
}

std::vector<Ref<TLFFIleModel>> TLFHotPatchFileDownLoad::outstandingFiles() const
{
    std::lock_guard lock(_mutex);
    return _outstanding;
}

void TLFHotPatchFileDownLoad::sendReq()
{
    restoreSem();
    size_t count = 0;
    unsigned long long batch = 0;
    {
        std::lock_guard lock(_mutex);
        _snapshot = _outstanding;
        count = _snapshot.size();
        batch = ++_batch;
    }
    WeakRef<TLFHotPatchFileDownLoad> weakSelf = self<TLFHotPatchFileDownLoad>();
    for (size_t index = 0; index < count; ++index) {
        _stepQueue->async([weakSelf, batch, index] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->runStep(batch, index);
        });
    }
}

void TLFHotPatchFileDownLoad::runStep(unsigned long long batch, size_t index)
{
    _permits->take();
    Ref<TLFFIleModel> model;
    {
        std::lock_guard lock(_mutex);
        if (batch == _batch && index < _snapshot.size())
            model = _snapshot[index];
    }
    if (!model) {
        _permits->giveBack();
        return;
    }
    if (checkFileState(*model) == 1) {
        finishBlock(true, true, model);
        return;
    }
    downloadFileModel(model, progressBl, finishBl);
}

void TLFHotPatchFileDownLoad::restoreSem()
{
    cancelAllReq();
    {
        std::lock_guard lock(_mutex);
        _snapshot.clear();
        ++_batch;
    }
    _permits->giveAllBack();
}

void TLFHotPatchFileDownLoad::cancelAllReq()
{
    std::vector<Ref<TLBaseDataRequest>> running;
    {
        std::lock_guard lock(_mutex);
        for (auto& [key, request] : _runningRequests)
            running.push_back(request);
        _runningRequests.clear();
    }
    for (auto& request : running)
        request->cancelRequest();
}

long long TLFHotPatchFileDownLoad::checkFileState(const TLFFIleModel& model)
{
    std::lock_guard lock(_mutex);
    return _runningRequests.contains(fileKeyOf(model)) ? 1 : 0;
}

void TLFHotPatchFileDownLoad::downloadFileModel(const Ref<TLFFIleModel>& model, ProgressBlock, FinishBlock finish)
{
    if (model->fileURL.empty() || !hotPatchIsSecureURL(model->fileURL) || model->destinationPath.empty()
        || model->tempPath.empty()) {
        if (finish)
            finish(true, false, model);
        return;
    }
    for (const auto& path : { model->tempPath, model->destinationPath })
        TLFHotPatchFilePath::createFilePath(std::filesystem::path(path).parent_path().string());
    auto request = std::make_shared<TLFHotPatchDownLoadFileReq>();
    request->setReqUrl(model->fileURL);
    request->setIsIgnoreIsSuccess(true);
    request->setDownLoadFileModel(model);
    auto key = fileKeyOf(*model);
    {
        std::lock_guard lock(_mutex);
        _runningRequests[key] = request;
    }
    WeakRef<TLFHotPatchFileDownLoad> weakSelf = self<TLFHotPatchFileDownLoad>();
    // A batch ended before the main thread starts the transfer has dropped the request, which then never starts.
    auto isStillWanted = [weakSelf, request, key] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return false;
        std::lock_guard lock(strongSelf->_mutex);
        auto running = strongSelf->_runningRequests.find(key);
        return running != strongSelf->_runningRequests.end() && running->second == request;
    };
    ArchiveTransfer::startOnMainThread(request, isStillWanted, [weakSelf, model](bool isFetched) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->doFinishblockIsFinish(true, isFetched, model);
    });
}

void TLFHotPatchFileDownLoad::doFinishblockIsFinish(bool isFinish, bool isSuccess, const Ref<TLFFIleModel>& model)
{
    auto finish = model->finishBl();
    if (!finish)
        return;
    if (!(isFinish && isSuccess)) {
        finish(isFinish, isSuccess, model);
        return;
    }
    TLFHotpatchTool::delegateTempHotPatchPathWithFileName(model->fileName);
    DispatchQueue::global()->async([finish, model] {
        bool isStored = TLFHotpatchTool::installDownLoadFileModel(*model);
        finish(true, isStored, model);
    });
}

void TLFHotPatchFileDownLoad::finishBlock(bool, bool, const Ref<TLFFIleModel>& model)
{
    auto protectedSelf = self<TLFHotPatchFileDownLoad>();
    {
        std::lock_guard lock(_mutex);
        _runningRequests.erase(fileKeyOf(*model));
        std::erase(_outstanding, model);
    }
    _permits->giveBack();
}
