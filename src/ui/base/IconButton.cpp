/*
 * Stacks a full-size image button and a round count badge, which stays hidden until setIconStr
 * receives a count of at least 1. Call initWithFrame first, because setIconStr uses the label
 * without checking that it exists.
 */
#include "src/ui/base/IconButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <cstdlib>
#include <limits>

TULO_REGISTER_CLASS(IconButton)

namespace {

// Points: the badge's side, and the text width past which it widens.
constexpr double badgeSide = 16;
constexpr double badgeTextWidth = 12;

}

void IconButton::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    backButton = UIButton::buttonWithType(UIButtonType::Custom);
    backButton->setFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
    backButton->setImage(UIImage::imageNamed("Details_Btn_Cart"), UIControlState::Normal);
    addSubview(backButton);

    iconLable = std::make_shared<UILabel>();
    // On a 40-point-wide control the badge starts at x 28 and overhangs by 4; the first count
    // shown moves it flush with the right edge.
    iconLable->initWithFrame(CGRectMake(frame.size.width - 12, -8, badgeSide, badgeSide));
    iconLable->setBackgroundColor(UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1));
    iconLable->setTextColor(UIColor::whiteColor());
    iconLable->setFont(UIFont::boldSystemFontOfSize(12));
    iconLable->setTextAlignment(NSTextAlignment::Center);
    iconLable->layer()->masksToBounds = true;
    iconLable->layer()->cornerRadius = badgeSide / 2;
    iconLable->setHidden(true);
    addSubview(iconLable);
}

std::string IconButton::iconStr() const { return iconLable ? iconLable->text() : std::string(); }

// "12+" reads as 12 and is shown whole, while "", "abc" and "-3" hide the badge.
void IconButton::setIconStr(const std::string& count)
{
    // The text's leading integer, as the platform's string reads it (0 when there is none).
    if (std::strtoll(count.c_str(), nullptr, 10) < 1) {
        iconLable->setHidden(true);
        return;
    }
    iconLable->setText(count);
    iconLable->setHidden(false);
    // The width is unbounded so that the text is measured on one line.
    double textWidth = TextMetrics::sizeWithFont(count, iconLable->font(),
        CGSizeMake(std::numeric_limits<double>::max(), badgeSide), NSLineBreakMode::ByWordWrapping)
                           .width;
    auto frame = iconLable->frame();
    // A text 20 wide makes the badge 25; one of 12 or less leaves the current width alone.
    if (textWidth > badgeTextWidth)
        frame.size.width = textWidth + 5;
    // Must follow the width change: a 25-point badge on a 40-point control starts at 15.
    frame.origin.x = bounds().size.width - frame.size.width;
    iconLable->setFrame(frame);
}
