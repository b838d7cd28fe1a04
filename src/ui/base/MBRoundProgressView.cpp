/*
 * Starts the progress view out with no progress, as a pie on a clear background, in a 37-point
 * square unless given a frame.
 */
#include "src/ui/base/MBRoundProgressView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(MBRoundProgressView)

void MBRoundProgressView::init() { initWithFrame(CGRectMake(0, 0, 37, 37)); }

void MBRoundProgressView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    opaque = false;
    progress = 0;
    annular = false;
}
