#pragma once

#include "src/hybrid/Forward.h"

#include "platform/core/NSObject.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class DispatchQueue;
class TLBaseDataRequest;
class TransferPermits;
class UIView;

// The counters and results of one plug-in's downloads.
class TLFPlugDownLoadState : public NSObject {
    TULO_OBJECT(TLFPlugDownLoadState, NSObject)
public:
    long long intOrginNum { 0 }; // Files of the current batch.
    long long intHasFinishNum { 0 }; // Files of the current batch that ended, fetched or not.
    // 0 none yet, 1 fetched, 2 failed; a failure stays recorded.
    unsigned long long enumPlugState() const { return _enumPlugState; }
    void setEnumPlugState(unsigned long long state);
    unsigned long long enumPatchState() const { return _enumPatchState; }
    void setEnumPatchState(unsigned long long state);
    // 0 new or running, 1 the last batch left nothing outstanding, 2 it left files outstanding.
    unsigned long long enumTotallState { 0 };

private:
    unsigned long long _enumPlugState { 0 };
    unsigned long long _enumPatchState { 0 };
};

// Fetches the archives of one plug-in (its own, whole or patch, and those of its components) in batches: a
// batch takes every outstanding file, transfers at most three at a time in list order, installs each archive,
// and ends with one completion report and the notification "TLK_PlugHasDownLoadFinish". Fetched files leave
// the outstanding list; failed ones stay for the next batch.
//
// The caller's blocks run on the main thread after a failed transfer, on the step queue for a file that needs
// no transfer, and on a background queue after an install: receivers that touch the screen move to the main
// thread.
class TLFSinglePlugDownLoad : public NSObject {
    TULO_OBJECT(TLFSinglePlugDownLoad, NSObject)
public:
    // (file or nothing, finished, succeeded, overall percent 0 to 100).
    using ProgressBlock = std::function<void(const Ref<TLFFIleModel>&, bool isFinish, bool isSuccess, double)>;
    // (finished, succeeded, the file that ended last or nothing, the downloader or nothing); once per batch.
    using FinishBlock = std::function<void(
        bool isFinish, bool isSuccess, const Ref<TLFFIleModel>&, const Ref<TLFSinglePlugDownLoad>&)>;

    static Ref<TLFSinglePlugDownLoad> initWithPlugId(const std::string& plugId, const std::string& plugVersion);
    ~TLFSinglePlugDownLoad() override;

    void setAllAddress(const std::vector<Ref<TLFFIleModel>>& models);
    // Ordered by strHandleDownLoad without regard to case: "N" before "Y".
    static std::vector<Ref<TLFSinglePlugDownLoad>> sortByHandleDownLoad(
        const std::vector<Ref<TLFSinglePlugDownLoad>>& downloads);
    std::vector<Ref<TLFFIleModel>> getAllAddress() const;
    // Ends any running batch and starts a new one over the outstanding files.
    void sendReq();
    // Ends the current batch at once: its transfers are cancelled without reports.
    void restoreSem();
    void cancelAllReq();
    // 2 a component already fetched in this process, 1 a transfer of its file key running, else 0.
    long long checkFileState(const TLFFIleModel& model);
    void downloadFileModel(const Ref<TLFFIleModel>& model, const Ref<UIView>& view);
    void progressBlock(double percent, const Ref<TLFFIleModel>& model);
    void finishBlock(bool isFinish, bool isSuccess, const Ref<TLFFIleModel>& model);

    std::string pd;
    std::string strPlugId;
    std::string strPlugVersion;
    std::string strHandleDownLoad; // "N": may be fetched in the background on Wi-Fi.
    Ref<TLFPlugDownLoadState> downLoadState;
    std::weak_ptr<UIView> viewHUD;
    ProgressBlock progressBlOutSide;
    FinishBlock finishBlOutSide;

    // The file key of a file: "<fileName>_<fileVersion>".
    static std::string fileKeyOf(const TLFFIleModel& model);

    TLFSinglePlugDownLoad();

private:
    void runStep(unsigned long long batch, size_t index);
    void doFinishblockIsFinish(bool isFinish, bool isSuccess, const Ref<TLFFIleModel>& model);

    Ref<DispatchQueue> _stepQueue;
    std::unique_ptr<TransferPermits> _permits;

    mutable std::mutex _mutex;
    struct RunningRequest {
        Ref<TLBaseDataRequest> request; // The only owner of the transfer: dropping it ends the transfer.
        Ref<TLFFIleModel> model;
    };
    std::map<std::string, RunningRequest> _runningRequests; // By file key; guarded by _mutex.
    std::vector<Ref<TLFFIleModel>> _outstanding; // Guarded by _mutex.
    std::vector<Ref<TLFFIleModel>> _snapshot; // Guarded by _mutex.
    std::set<std::string> _startedInBatch; // File keys the current batch began; guarded by _mutex.
    unsigned long long _batch { 0 }; // Guarded by _mutex; a new number whenever a batch ends or starts.
    std::map<std::string, double> _fileProgress; // Guarded by _mutex.
    double _overallProgress { 0 }; // Guarded by _mutex.
};
