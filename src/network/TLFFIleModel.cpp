/*
 * Stores a download's received size and reports it as a percent to the progress block, if one is
 * set. The finish block is kept under a mutex of its own.
 */
#include "src/network/TLFFIleModel.h"

#include "src/network/TLFFileGetHelp.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFFIleModel, TULO_PROPERTY(isComponent), TULO_PROPERTY(fileName), TULO_PROPERTY(fileVersion),
    TULO_PROPERTY(patchVersion), TULO_PROPERTY(fileplugType), TULO_PROPERTY(fileMD5), TULO_PROPERTY(fileURL),
    TULO_PROPERTY(destinationPath), TULO_PROPERTY(tempPath), TULO_PROPERTY(downLoadType), TULO_PROPERTY(fileSize),
    TULO_PROPERTY(indexDownLoad), TULO_PROPERTY(strBaiFenBi), TULO_PROPERTY(loaded))

void TLFFIleModel::setFileReceivedSize(const std::string& size)
{
    // Stored before any early return, so the size is kept even when nothing is reported.
    _fileReceivedSize = size;
    if (!_isObservingReceivedSize || !_progressBl)
        return;
    float total = TLFFileGetHelp::getFileSizeNumber(fileSize);
    // getProgress divides by the total, so an unknown size must stop here.
    if (total == 0)
        return;
    float received = TLFFileGetHelp::getFileSizeNumber(size);
    // With a total of "1000" and "250" received, 0.25 becomes 25.
    double percent = static_cast<double>(TLFFileGetHelp::getProgress(total, received)) * 100;
    // These copies keep the model and the block alive if the block replaces itself or drops the
    // model.
    auto protectedSelf = self<TLFFIleModel>();
    auto block = _progressBl;
    block(protectedSelf, percent);
}

void TLFFIleModel::setProgressBl(ProgressBlock block)
{
    if (!block)
        return;
    _progressBl = std::move(block);
    _isObservingReceivedSize = true;
}

void TLFFIleModel::setFinishBl(FinishBlock block)
{
    std::lock_guard lock(_finishBlMutex);
    _finishBl = std::move(block);
}

TLFFIleModel::FinishBlock TLFFIleModel::finishBl() const
{
    std::lock_guard lock(_finishBlMutex);
    // Returns a copy, so the caller runs the block without holding the lock.
    return _finishBl;
}
