/*
 * Offers two stateless helpers for list cells, one that measures wrapped text and one that turns a
 * millisecond time into a day.
 */
#include "src/topup/phone/TLCMobileHeightTool.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"

#include <cmath>

TULO_REGISTER_CLASS(TLCMobileHeightTool)
TULO_REGISTER_CLASS(TLCMobileButton, TULO_PROPERTY(intSelect))

CGFloat TLCMobileHeightTool::getCellHeightWithContent(const std::string& text, CGFloat fltLabelW,
    const Ref<UIColor>& color, CGFloat space, CGFloat fontNumber, NSTextAlignment)
{
    if (text.empty())
        return 0;
    auto font = UIFont::fontWithName("Arial", fontNumber);
    auto lineHeight = TextMetrics::sizeWithFont("测", font).height;
    auto size = TextMetrics::sizeWithFont(text, font, CGSizeMake(fltLabelW, 100000), NSLineBreakMode::ByCharWrapping);
    // The line count is derived from the measured height, because spacing goes between lines and
    // not after the last. With a line height of 18, a text 54 high has 3 lines, so a space of 4
    // gives 54 + 4 * 2 = 62.
    auto lines = lineHeight > 0 ? std::ceil(size.height / lineHeight) : 1;
    return size.height + space * std::max(0.0, lines - 1);
}

std::string TLCMobileHeightTool::ConversionTimeFormatWithInt(long long milliseconds)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy.MM.dd");
    // The integer division drops the milliseconds before the conversion: 1999 becomes second 1.
    return formatter.stringFromDate(NSDate::dateWithTimeIntervalSince1970(static_cast<double>(milliseconds / 1000)));
}
