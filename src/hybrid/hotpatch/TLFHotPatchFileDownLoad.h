#pragma once

#include "src/network/SBRequest.h"

#include "platform/core/NSObject.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class DispatchQueue;
class TLFFIleModel;
class TransferPermits;

// The transfer of one patch archive.
class TLFHotPatchDownLoadFileReq : public SBRequest {
    TULO_OBJECT(TLFHotPatchDownLoadFileReq, SBRequest)
};

// Fetches patch archives, at most three at a time, starting them in list order from the serial queue
// "RequestQueueHotPatch". A fetched archive is unpacked and verified on a background queue; every patch leaves
// the outstanding list when it ends, fetched or not, and nothing is reported to anyone. Only https archive
// addresses are fetched.
class TLFHotPatchFileDownLoad : public NSObject {
    TULO_OBJECT(TLFHotPatchFileDownLoad, NSObject)
public:
    using ProgressBlock = std::function<void(const Ref<TLFFIleModel>&, double)>;
    using FinishBlock = std::function<void(bool isFinish, bool isSuccess, const Ref<TLFFIleModel>&)>;

    TLFHotPatchFileDownLoad();
    ~TLFHotPatchFileDownLoad() override;
    static Ref<TLFHotPatchFileDownLoad> make();

    void setAllAddress(const std::vector<Ref<TLFFIleModel>>& models);
    std::vector<Ref<TLFFIleModel>> outstandingFiles() const;
    void sendReq();
    // Cancels the running transfers without reports and gives every permit back.
    void restoreSem();
    void cancelAllReq();
    // 1 when a transfer of the file key runs, else 0.
    long long checkFileState(const TLFFIleModel& model);
    void downloadFileModel(const Ref<TLFFIleModel>& model, ProgressBlock progress, FinishBlock finish);
    void doFinishblockIsFinish(bool isFinish, bool isSuccess, const Ref<TLFFIleModel>& model);
    void progressBlock(const Ref<TLFFIleModel>& model, double percent) { }
    void finishBlock(bool isFinish, bool isSuccess, const Ref<TLFFIleModel>& model);

    // "<fileName>_<fileVersion>".
    static std::string fileKeyOf(const TLFFIleModel& model);

    ProgressBlock progressBl;
    FinishBlock finishBl;

private:
    void runStep(unsigned long long batch, size_t index);

    Ref<DispatchQueue> _stepQueue;
    std::unique_ptr<TransferPermits> _permits;
    mutable std::mutex _mutex;
    std::map<std::string, Ref<TLBaseDataRequest>> _runningRequests; // Guarded by _mutex.
    std::vector<Ref<TLFFIleModel>> _outstanding; // Guarded by _mutex.
    std::vector<Ref<TLFFIleModel>> _snapshot; // Guarded by _mutex.
    unsigned long long _batch { 0 }; // Guarded by _mutex.
};
