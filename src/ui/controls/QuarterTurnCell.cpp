/*
 * Rotates a table cell and translates the frames it is given into bounds and centre.
 */
#include "src/ui/controls/QuarterTurnCell.h"

#include "platform/core/Registration.h"

#include <numbers>

TULO_REGISTER_CLASS(QuarterTurnCell)

void QuarterTurnCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    setTransform(CGAffineTransformMakeRotation(std::numbers::pi / 2));
}

void QuarterTurnCell::setFrame(const CGRect& frame)
{
    if (CGAffineTransformIsIdentity(transform())) {
        UITableViewCell::setFrame(frame);
        return;
    }
    // A row frame 320 wide and 80 high gives bounds 80 by 320, which cover the same box once
    // turned.
    setBounds(CGRectMake(0, 0, frame.size.height, frame.size.width));
    setCenter(CGPointMake(CGRectGetMidX(frame), CGRectGetMidY(frame)));
}
