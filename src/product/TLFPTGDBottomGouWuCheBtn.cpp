/*
 * Puts a count badge on a cart image button and keeps it in place as the count or the button's
 * size changes. Both initializers build the badge through setUpBadge. setIntIcon fits it to its
 * text; setIntIcon and setFrame both start it at half the button's width and let
 * updateLabIconOriginX pull it back inside.
 */
#include "src/product/TLFPTGDBottomGouWuCheBtn.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFPTGDBottomGouWuCheBtn)

namespace {

constexpr double cartBadgeTop = 3; // Points.
constexpr double cartBadgeFirstRadius = 14.5;

}

void TLFPTGDBottomGouWuCheBtn::initWithFrame(const CGRect& frame)
{
    TLBButton::initWithFrame(frame);
    setUpBadge();
}

void TLFPTGDBottomGouWuCheBtn::initWithFrame(const CGRect& frame, const TLBControlAction& action)
{
    TLBButton::initWithFrame(frame, action);
    setUpBadge();
}

void TLFPTGDBottomGouWuCheBtn::setUpBadge()
{
    // A repeated initializer call finds the badge already made and adds no second one.
    if (labIcon)
        return;
    setImage(UIImage::imageNamed("tabr_08gouwuche"), UIControlState::Normal);
    labIcon = TLBLabel::getWithFrame(CGRectZero);
    labIcon->setBackgroundColor(ControlStyle::red());
    labIcon->setTextColor(UIColor::whiteColor());
    labIcon->setFont(UIFont::boldSystemFontOfSize(12));
    labIcon->setTextAlignment(NSTextAlignment::Center);
    labIcon->setClipsToBounds(true);
    labIcon->layer()->cornerRadius = cartBadgeFirstRadius;
    labIcon->setHidden(true);
    addSubview(labIcon);
}

void TLFPTGDBottomGouWuCheBtn::setFrame(const CGRect& frame)
{
    TLBButton::setFrame(frame);
    // The badge is made only after the base initializer has run, so a frame set before that finds
    // none.
    if (!labIcon)
        return;
    auto badge = labIcon->frame();
    labIcon->setFrame(CGRectMake(frame.size.width / 2, cartBadgeTop, badge.size.width, badge.size.height));
    updateLabIconOriginX();
}

void TLFPTGDBottomGouWuCheBtn::setIntIcon(long long count)
{
    if (count < 1) {
        labIcon->setHidden(true);
        return;
    }
    labIcon->setText(count <= 99 ? std::to_string(count) : "99+");
    labIcon->setHidden(false);
    labIcon->sizeToFit();
    auto fitted = labIcon->frame().size;
    double width = fitted.width + 5;
    double height = fitted.height;
    // The badge is at least as wide as it is high: a digit fitted to 7 by 15 becomes 15 by 15, and
    // a radius of half the height makes it a circle.
    labIcon->setFrame(CGRectMake(bounds().size.width / 2, cartBadgeTop, std::max(width, height), height));
    labIcon->layer()->cornerRadius = height / 2;
    updateLabIconOriginX();
}

void TLFPTGDBottomGouWuCheBtn::updateLabIconOriginX()
{
    auto badge = labIcon->frame();
    double width = bounds().size.width;
    // In a button 50 wide, a badge of 30 moves from 25 to 20; one of 25 already ends at the edge
    // and stays.
    if (badge.size.width > width / 2)
        labIcon->setFrame(CGRectMake(width - badge.size.width, badge.origin.y, badge.size.width, badge.size.height));
}
