#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/UIAlertView.h"

// The rating prompt: at most twice after each install or update, a screen that just saw a success asks the
// user to rate the app. The count left lives in the user default "showIOSPingFenCount". Main thread.
class TLPingFenLogic : public NSObject, public UIAlertViewDelegate {
    TULO_OBJECT(TLPingFenLogic, NSObject)
public:
    static constexpr const char* countKey = "showIOSPingFenCount";
    static constexpr long long promptsPerVersion = 2;

    // After an install or update the prompt may show twice again.
    static void resetPingFenLogin();
    // Shows the prompt when it may still show, and counts it.
    void checkPingFenLogic();
    void showPingFenAlertView();
    // "去评分" opens the App Store page and ends the prompts until the next install or update.
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;
};
