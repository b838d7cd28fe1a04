#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class SBRequest;
class UIControl;

// Logs the store's web site on a computer in with the app's account: the scan is reported at once (status 0),
// then the user confirms (1) or refuses (2). Main thread.
class TLQRScan_LoginVC : public SBViewController {
    TULO_OBJECT(TLQRScan_LoginVC, SBViewController)
public:
    // Seconds the result toast stands before the screen moves on.
    static constexpr double resultPauseSeconds = 1;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void loginButtonClick(UIControl&);
    void cancleButtonClick(UIControl&);
    void btnClickBack(UIControl&);
    // Sends the current status; with the loading indicator only when confirming.
    void req_twoDimensionCodeLogin_URL(bool showsLoading);
    void req_TwoDimensionCodeLogin_URL(const Json& params, bool showsLoading);

    std::string strKey;
    int intDimensionalStatus { 0 };
    Ref<SBRequest> reqTwoDimensionCodeLogin;
};
