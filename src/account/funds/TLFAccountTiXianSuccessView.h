#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/ui/UIScrollView.h"

class TLBButton;

// The withdrawal's last page: the application was submitted, "查看提现申请" and how long the money takes.
class TLFAccountTiXianSuccessView : public UIScrollView {
    TULO_OBJECT(TLFAccountTiXianSuccessView, UIScrollView)
public:
    void initWithFrame(const CGRect& frame) override;
    void initViews();
    // The action of "查看提现申请" (touch-up-inside; the events are not used).
    void viewAddTarget(const TLBControlAction& action);
    // Points: the content's height plus 200.
    double fltFourHeight() const { return _fltFourHeight; }

    Ref<TLBButton> btnCheckApply;

private:
    double _fltFourHeight { 0 };
};
