#pragma once

#include "platform/core/NSObject.h"

// The spacing, button size and font sizes a warning view lays its content out with; the warning view writes
// the values of its kind into them.
class TLMWarningViewSize : public NSObject {
    TULO_OBJECT(TLMWarningViewSize, NSObject)
public:
    // Points from the icon's bottom to the title.
    unsigned long intHdTopMargin { 0 };
    // Points from the title's bottom to the message.
    unsigned long intSubHdTopMarginToHd { 0 };
    // Points from the icon's bottom to the message when there is no title.
    unsigned long intSubHdTopMarginToImgv { 0 };
    // Points from the last text (or the icon) to the button row.
    unsigned long intBtnTopMargin { 0 };
    // Button size, points.
    unsigned long intBtnW { 0 };
    unsigned long intBtnH { 0 };
    // Font sizes, points.
    unsigned long intHdFont { 0 };
    unsigned long intSubHdFont { 0 };
};
