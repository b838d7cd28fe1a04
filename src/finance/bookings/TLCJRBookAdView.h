#pragma once

#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class TLBButton;
class TLCJRAdMessageLoopView;
class UIViewController;

// The booking form's message strip: the service's short messages cycling on one line, with a close button that
// sends btnCloseMessagesLoop: to the form (held weakly). Main thread.
class TLCJRBookAdView : public UIView {
    TULO_OBJECT(TLCJRBookAdView, UIView)
public:
    void initWithFrame(const CGRect& frame, const Ref<UIViewController>& vcSuper);
    void setAryMessages(const std::vector<std::string>& messages);

    std::vector<std::string> aryMessages;
    Ref<TLCJRAdMessageLoopView> viewLoop;
    Ref<TLBButton> btnClose;

private:
    void closeTapped(UIControl& sender);

    WeakRef<UIViewController> _vcSuper;
};
