#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UIAlertView.h"

#include <string>

class UIImageView;

// "关于": the logo, the version, the official account's picture (a long press saves it to the album) and the
// copyright. Two-finger taps are counted for the whole process: the 20th shows the distribution channel; the 30th
// and 40th show the push token and the device id, only while the diagnostics setting is on.
class TLAboutViewController : public SBViewController, public UIActionSheetDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLAboutViewController, SBViewController)
public:
    static constexpr const char* versionCode = "4.3.2";
    static constexpr const char* diagnosticsSetting = "TLAboutViewController.showsDiagnostics";

    // The top of the block for a screen height, in points.
    static double topOffset(double screenHeight);
    // Two-finger taps counted so far in this process.
    static int diagnosticTaps();
    static void resetForTesting();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl&);
    void btnClickStatement(UIControl&);
    void twoFingerTap(UIGestureRecognizer&);
    void longPress(UIGestureRecognizer& recognizer);
    void actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    Ref<UIImageView> imgvOfficialAccount;

private:
    void showValue(const std::string& value);
    // What the open diagnostics alert copies.
    std::string _copyValue;
};
