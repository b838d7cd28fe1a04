#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <mutex>
#include <string>

// The file model of one download (packages, patches, skins, emoticons): where it comes from, where the finished
// and the partial file go, what kind of package it is, and its progress. The download transport writes the
// sizes while it receives; every change of the received size is turned into a percent for `progressBl`.
// No lock: one transfer writes a model at a time.
class TLFFIleModel : public NSObject {
    TULO_OBJECT(TLFFIleModel, NSObject)
public:
    // Percent 0 to 100; called on the thread on which the transport writes the received size.
    using ProgressBlock = std::function<void(const Ref<TLFFIleModel>& model, double percent)>;
    using FinishBlock = std::function<void(bool isFinish, bool isSuccess, const Ref<TLFFIleModel>& model)>;

    bool isComponent { false }; // A shared component of the hybrid package store, not a plug-in.
    std::string fileName; // Id of the package or patch: names its folders and keys.
    std::string fileVersion;
    std::string patchVersion;
    std::string fileplugType;
    std::string fileMD5;
    std::string fileURL;
    std::string destinationPath;
    std::string tempPath; // The partial file a resumed transfer continues.
    unsigned long long downLoadType { 0 }; // 0 whole package, 1 patch.
    // For a patch: the whole package's address and digest, fetched in its place when the installed package is not the
    // base the patch is made for.
    std::string wholeFileURL;
    std::string wholeFileMD5;
    std::string fileSize; // Size text of the whole file ("2.861023M"), or plain digits when `loaded` counted.
    std::string fileReceivedData;
    long long indexDownLoad { 0 }; // Position in its plug-in downloader's list.
    std::string strBaiFenBi;
    long long loaded { 0 }; // Bytes already on disk from an earlier attempt.

    // Decimal count of the bytes received so far. Setting it reports the percent of `fileSize` to `progressBl`
    // while the model observes itself, and reports nothing while `fileSize` reads as 0.
    const std::string& fileReceivedSize() const { return _fileReceivedSize; }
    void setFileReceivedSize(const std::string& size);

    // An empty block is ignored; a new block replaces the observation rather than adding a second.
    void setProgressBl(ProgressBlock block);
    const ProgressBlock& progressBl() const { return _progressBl; }
    bool isObservingReceivedSize() const { return _isObservingReceivedSize; }

    // Set and read atomically: the downloaders call it from several threads.
    void setFinishBl(FinishBlock block);
    FinishBlock finishBl() const;

private:
    std::string _fileReceivedSize;
    bool _isObservingReceivedSize { false };
    ProgressBlock _progressBl;
    mutable std::mutex _finishBlMutex;
    FinishBlock _finishBl; // Guarded by _finishBlMutex.
};
