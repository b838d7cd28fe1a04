#include "src/finance/qianhe/TLCQHDetailBottomV.h"

#include "src/finance/qianhe/QianHeSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLCQHDetailBottomV)

void TLCQHDetailBottomV::initWithFrame(const CGRect& frame, const Ref<NSObject>& vc)
{
    UIView::initWithFrame(frame);
    _vcSuper = vc;
    setBackgroundColor(ControlStyle::rgbColor(249, 249, 249));
    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRect { 0, 0, frame.size.width, 0.5 });
    viewLine->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
    addSubview(viewLine);
    btnQH = TLBButton::getTypeB20WithFrame(CGRect { 10, (frame.size.height - 37) / 2, frame.size.width - 20, 37 },
        TLBControlAction { self<TLCQHDetailBottomV>(), &TLCQHDetailBottomV::depositTapped }, "存钱千合");
    addSubview(btnQH);
}

void TLCQHDetailBottomV::setModQHDetail(const Ref<TLMQHDetail>& detail)
{
    modQHDetail = detail;
    qianHeSetDepositState(*this, *btnQH, detail);
}

void TLCQHDetailBottomV::depositTapped(UIControl& sender)
{
    auto screen = _vcSuper.lock();
    if (screen && screen->respondsToSelector("btnQHTouZi:"))
        screen->performSelector("btnQHTouZi:", { Value(sender.self<NSObject>()) });
}
