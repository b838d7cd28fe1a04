#pragma once

#include "src/network/SBRequest.h"

#include <mutex>
#include <string>

// The global configuration of the launch: login and business switches, account-centre page addresses, the
// store's own host names and the start advertisement the next launches show. The reply is read on the
// pipeline's queue and applied to the app information on the main queue; the start picture is fetched on a
// background queue ten seconds later and kept in the start image file of the caches folder.
class TLRGetGlobalConfig : public SBRequest {
    TULO_OBJECT(TLRGetGlobalConfig, SBRequest)
public:
    static constexpr const char* startImageFileName = "appStartImageInfo";
    static constexpr double startImageDelaySeconds = 10;

    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;
    // Fetches the picture at the address (unless the start image file already holds it) and writes the
    // record with it. Blocks its thread during the download.
    void getDefaultImage(const std::string& url);

    // The path of the start image file.
    static std::string startImageFilePath();

    // The start image record of the latest reply; written only with its picture.
    Json mdicAppStartImage() const;

private:
    mutable std::mutex _recordMutex;
    Json _mdicAppStartImage; // Guarded by _recordMutex.
};
