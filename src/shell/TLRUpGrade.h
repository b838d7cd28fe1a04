#pragma once

#include "src/network/SBRequest.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include <string>

// The upgrade check: asks the store whether a newer version exists and offers it (normal alert, which the
// user may postpone) or demands it (forced alert, after which the app ends). The reply is read on the
// pipeline's queue; the App Store address and the alerts are handled on the main queue.
class TLRUpGrade : public SBRequest, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLRUpGrade, SBRequest)
public:
    static constexpr long normalAlertTag = 1509181052;
    static constexpr long forcedAlertTag = 1509181053;
    // The major version the store knows the app by.
    static constexpr const char* bigVersion = "4.3.2";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;

    // The app's version code, as text.
    std::string strVersion;

private:
    // Main thread.
    void showAlert(long tag, const std::string& title, const std::string& message, const std::string& firstButton);
};
