/*
 * Shows two equal buttons whose taps go to the blocks set by the owner. The contact button is made
 * in initWithStyle with an empty frame and gets its place only from setIsOpen, while the phone
 * button is made and placed by the first phoneCallCell with a positive height. setIsOnline then
 * decides the contact button's icon and colour and whether the mask above it takes the touches.
 */
#include "src/orders/detail/TLDDXQ_PhoneCallCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLDDXQ_PhoneCallCell)

namespace {

// Two buttons share the width less three gaps of 10: on 320 points each is 145 wide, the left one
// spanning 10 to 155 and the right one 165 to 310.
double serviceButtonWidth() { return (OrderDetailLayout::screenWidth() - 30) / 2; }

}

void TLDDXQ_PhoneCallCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    _frame.install(*contentView());
    auto protectedSelf = self<TLDDXQ_PhoneCallCell>();
    btnKeFu = TLBButton::getTypeB40WithFrame(
        CGRectZero, TLBControlAction { protectedSelf, &TLDDXQ_PhoneCallCell::btnKeFuClick }, "联系客服");
    _frame.background->addSubview(btnKeFu);
    // Added after btnKeFu so that it is stacked above it; the other order would leave the button's
    // touches unblocked. It stays transparent until setIsOnline says otherwise.
    viewMask = OrderDetailLayout::plainView(CGRectZero, UIColor::whiteColor());
    viewMask->setAlpha(0);
    _frame.background->addSubview(viewMask);
}

void TLDDXQ_PhoneCallCell::phoneCallCell(double height)
{
    _frame.layout(height);
    if (height <= 0)
        return;
    double width = OrderDetailLayout::screenWidth();
    double buttonWidth = serviceButtonWidth();
    // The background spans the whole row here; the band lies over its bottom.
    _frame.background->setFrame(CGRectMake(0, 0, width, height));
    // Made once and kept, so that repeated layouts of the same cell do not stack further buttons.
    if (!btnCall) {
        btnCall = TLBButton::getTypeB40WithFrame(CGRectMake(width - buttonWidth - 10, 15, buttonWidth, 28),
            TLBControlAction { self<TLDDXQ_PhoneCallCell>(), &TLDDXQ_PhoneCallCell::btnCallClick }, "客服电话");
        btnCall->setImage(UIImage::imageNamed("icon_dianhua_small"), UIControlState::Normal);
        _frame.background->addSubview(btnCall);
    }
}

void TLDDXQ_PhoneCallCell::setIsOpen(bool isOpen)
{
    // Button and mask get the same frame and are hidden together, so that the mask covers exactly
    // the button.
    auto frame = CGRectMake(10, 15, serviceButtonWidth(), 28);
    btnKeFu->setFrame(frame);
    viewMask->setFrame(frame);
    btnKeFu->setHidden(isOpen);
    viewMask->setHidden(isOpen);
}

void TLDDXQ_PhoneCallCell::setIsOnline(bool isOnline)
{
    btnKeFu->setImage(UIImage::imageNamed(isOnline ? "kefu-min" : "kefu2-min"), UIControlState::Normal);
    btnKeFu->setTitleColor(isOnline ? UIColor::colorWithRed(0.937, 0.188, 0.188, 1) : UIColor::colorWithWhite(0.2, 1),
        UIControlState::Normal);
    // The mask lies over the button: at 0.7 it greys it and takes its touches, transparent it lets them through.
    viewMask->setAlpha(isOnline ? 0 : 0.7);
}

void TLDDXQ_PhoneCallCell::btnCallClick(TLBButton& sender)
{
    // Keeps the cell alive while the block runs, as the block may cause the row to be released.
    // The check matters too: calling an empty std::function throws.
    auto protectedSelf = self<TLDDXQ_PhoneCallCell>();
    if (blockBtnCallClick)
        blockBtnCallClick(sender);
}

void TLDDXQ_PhoneCallCell::btnKeFuClick(TLBButton& sender)
{
    auto protectedSelf = self<TLDDXQ_PhoneCallCell>();
    if (blockBtnKeFuCallClick)
        blockBtnKeFuCallClick(sender);
}
