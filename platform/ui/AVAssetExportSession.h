#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <string>
#include <vector>

inline constexpr const char* AVAssetExportPresetHighestQuality = "AVAssetExportPresetHighestQuality";
inline constexpr const char* AVAssetExportPresetMediumQuality = "AVAssetExportPresetMediumQuality";
inline constexpr const char* AVAssetExportPresetLowQuality = "AVAssetExportPresetLowQuality";
inline constexpr const char* AVFileTypeMPEG4 = "public.mpeg-4";

enum class AVAssetExportSessionStatus {
    Unknown = 0,
    Waiting = 1,
    Exporting = 2,
    Completed = 3,
    Failed = 4,
    Cancelled = 5
};

// Exports a recorded video file to another file. Headless nothing is transcoded: the export copies the file. A
// missing or empty file is no video, for which no preset is compatible. The export runs on a global queue and its
// handler runs there once the status is Completed or Failed.
class AVAssetExportSession final : public NSObject {
    TULO_OBJECT(AVAssetExportSession, NSObject)
public:
    static std::vector<std::string> exportPresetsCompatibleWithAsset(const std::string& assetPath);
    // For tests: the next exports fail.
    static void setExportsFail(bool fail);

    void initWithAsset(const std::string& assetPath, const std::string& presetName);
    void exportAsynchronouslyWithCompletionHandler(std::function<void()> handler);
    AVAssetExportSessionStatus status() const { return _status; }

    std::string outputURL;
    std::string outputFileType;
    bool shouldOptimizeForNetworkUse { false };
    const std::string& presetName() const { return _presetName; }

private:
    std::string _assetPath;
    std::string _presetName;
    AVAssetExportSessionStatus _status { AVAssetExportSessionStatus::Unknown }; // Written before the handler runs.
};
