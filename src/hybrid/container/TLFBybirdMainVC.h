#pragma once

#include "src/hybrid/container/TLFBybridBaseVC.h"

class UIControl;

// The hybrid page screen the app opens: the page with a navigation bar whose back walks the page's own
// history first and whose share button page script turns on. Main thread.
class TLFBybirdMainVC : public TLFBybridBaseVC {
    TULO_OBJECT(TLFBybirdMainVC, TLFBybridBaseVC)
public:
    void viewDidLoad() override;
    void sharedBtn(UIControl* sender);
    void btnClickBack(UIControl* sender);
    // The share button of the bar; hidden until page script gives share content.
    Ref<UIView> shareButton() const;

    Ref<NSObject> share; // The share sheet in use.
};
