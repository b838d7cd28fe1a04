/*
 * An export marks the session Exporting on the caller's thread, then a global-queue block reads
 * the asset, writes it to outputURL, sets the final status and calls the handler. The failure flag
 * is shared by the whole process and atomic, since that block may read it on another thread.
 */
#include "platform/ui/AVAssetExportSession.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"

#include <atomic>

namespace {

std::atomic<bool> exportsFail { false };

}

TULO_REGISTER_CLASS(AVAssetExportSession)

std::vector<std::string> AVAssetExportSession::exportPresetsCompatibleWithAsset(const std::string& assetPath)
{
    auto bytes = FileIO::readFile(assetPath);
    if (!bytes || bytes->empty())
        return {};
    return { AVAssetExportPresetLowQuality, AVAssetExportPresetMediumQuality, AVAssetExportPresetHighestQuality };
}

void AVAssetExportSession::setExportsFail(bool fail) { exportsFail = fail; }

void AVAssetExportSession::initWithAsset(const std::string& assetPath, const std::string& presetName)
{
    _assetPath = assetPath;
    _presetName = presetName;
}

void AVAssetExportSession::exportAsynchronouslyWithCompletionHandler(std::function<void()> handler)
{
    _status = AVAssetExportSessionStatus::Exporting;
    // The block holds its own reference, so the session survives a caller that lets go of it
    // early.
    auto protectedSelf = self<AVAssetExportSession>();
    DispatchQueue::global()->async([protectedSelf, handler = std::move(handler)] {
        auto bytes = FileIO::readFile(protectedSelf->_assetPath);
        // outputURL is read when the block runs, so it must stay unchanged until the handler is
        // called.
        bool isDone = !exportsFail && bytes && !protectedSelf->outputURL.empty()
            && FileIO::writeFileAtomically(protectedSelf->outputURL, *bytes);
        protectedSelf->_status = isDone ? AVAssetExportSessionStatus::Completed : AVAssetExportSessionStatus::Failed;
        if (handler)
            handler();
    });
}
