#include "src/finance/bookings/TLCJRBookAdView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJRAdMessageLoopView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIViewController.h"

TULO_REGISTER_CLASS(TLCJRBookAdView)

void TLCJRBookAdView::initWithFrame(const CGRect& frame, const Ref<UIViewController>& vcSuper)
{
    UIView::initWithFrame(frame);
    _vcSuper = vcSuper;
    auto height = frame.size.height;
    auto width = financeScreenWidth();
    setBackgroundColor(ControlStyle::rgbColor(253, 248, 213));
    setClipsToBounds(true);
    btnClose = TLBButton::getWithFrame(CGRect { width - 15 - (height - 8), 4, height - 8, height - 8 },
        TLBControlAction { self<TLCJRBookAdView>(), &TLCJRBookAdView::closeTapped });
    btnClose->setImage(UIImage::imageNamed("Bill_Btn_Close"), UIControlState::Normal);
    btnClose->setBackgroundColor(UIColor::clearColor());
    addSubview(btnClose);
    viewLoop = std::make_shared<TLCJRAdMessageLoopView>();
    viewLoop->initWithFrame(CGRect { 15, 0, width - 59, height });
    viewLoop->colorMessage = ControlStyle::rgbColor(255, 130, 1);
    viewLoop->alignMessage = static_cast<long>(UIControlContentHorizontalAlignment::Left);
    addSubview(viewLoop);
}

void TLCJRBookAdView::setAryMessages(const std::vector<std::string>& messages)
{
    aryMessages = messages;
    viewLoop->setAryData({ messages.begin(), messages.end() });
}

void TLCJRBookAdView::closeTapped(UIControl& sender)
{
    auto form = _vcSuper.lock();
    if (form && form->respondsToSelector("btnCloseMessagesLoop:"))
        form->performSelector("btnCloseMessagesLoop:", { Value(sender.self<NSObject>()) });
}
