/*
 * Lays out the two tab buttons and sends both taps through one path, which drops a repeated tap,
 * stores the new tab and only then tells the delegate.
 */
#include "src/account/favourites/TLFShouCangSegement.h"

#include "src/ui/controls/SegmentStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLFShouCangSegement)

void TLFShouCangSegement::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(true);
    double width = frame.size.width;
    double height = frame.size.height;
    btnShangPin = TLBButton::getWithFrame(CGRectMake(0, 0, width / 2, height),
        TLBControlAction { self<TLFShouCangSegement>(), &TLFShouCangSegement::btnClickShangPin });
    SegmentStyle::applyTitle(*btnShangPin, "商品收藏");
    SegmentStyle::applyEndImages(*btnShangPin, SegmentStyle::End::Left);
    addSubview(btnShangPin);
    // The two buttons overlap by 2 points.
    btnDianPu = TLBButton::getWithFrame(CGRectMake(width / 2 - 2, 0, width / 2, height),
        TLBControlAction { self<TLFShouCangSegement>(), &TLFShouCangSegement::btnClickDianPu });
    SegmentStyle::applyTitle(*btnDianPu, "店铺收藏");
    SegmentStyle::applyEndImages(*btnDianPu, SegmentStyle::End::Right);
    addSubview(btnDianPu);
}

void TLFShouCangSegement::setIntCurrentSelect(long select)
{
    intCurrentSelect = select;
    // The callback runs before the buttons are redrawn and also when the same tab is set again, so
    // an owner's copy of the tab is current by the time the delegate hears of a tap.
    if (changeCurrentSelect)
        changeCurrentSelect(select);
    if (btnDianPu)
        btnDianPu->setSelected(select == 2);
    // Any value other than 2 lights the goods button, 0 included.
    if (btnShangPin)
        btnShangPin->setSelected(select != 2);
}

void TLFShouCangSegement::btnClickShangPin(UIControl&) { tapped(1); }

void TLFShouCangSegement::btnClickDianPu(UIControl&) { tapped(2); }

void TLFShouCangSegement::tapped(long type)
{
    if (intCurrentSelect == type)
        return;
    // Keeps the switch alive while the callback and the delegate run, since either may drop the
    // last other reference to it.
    auto protectedSelf = self<TLFShouCangSegement>();
    setIntCurrentSelect(type);
    if (auto listener = delegateSegement.lock())
        listener->shouCangSegment(*this, type);
}
