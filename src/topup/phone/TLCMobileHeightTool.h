#pragma once

#include "src/ui/controls/TLBButton.h"

#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/NSParagraphStyle.h"

#include <string>

class UIColor;

// Measuring and dates of the top-up list cells.
class TLCMobileHeightTool final : public NSObject {
    TULO_OBJECT(TLCMobileHeightTool, NSObject)
public:
    // The height of the text in a multi-line "Arial" label of that width, wrapping at characters.
    static CGFloat getCellHeightWithContent(const std::string& text, CGFloat fltLabelW, const Ref<UIColor>& color,
        CGFloat space, CGFloat fontNumber, NSTextAlignment textAlignment);
    // Milliseconds as "yyyy.MM.dd" of the whole second, in the device's time zone.
    static std::string ConversionTimeFormatWithInt(long long milliseconds);
};

// A coupon cell's button: it carries the section of its row.
class TLCMobileButton : public TLBButton {
    TULO_OBJECT(TLCMobileButton, TLBButton)
public:
    long long intSelect { 0 };
};
