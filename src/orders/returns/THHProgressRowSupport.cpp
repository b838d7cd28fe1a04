/*
 * Measures text and names the greys for the progress detail rows, keeping no state. The sizes come
 * from the shared text measuring in TLBExtension, and the widths start from the current screen
 * width.
 */
#include "src/orders/returns/THHProgressRowSupport.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <algorithm>

namespace THHProgressRow {

double width() { return ControlStyle::screenWidth(); }

// The smaller of the two: a 10-point line is at most 13 points high, however tall the sample text
// measures.
double line(double size) { return std::min(THHLineHeight(size), 1.3 * size); }

double textHeight(const std::string& text, double size, double width)
{
    return TLBExtension::tlSizeWithFont(text, UIFont::systemFontOfSize(size), CGSizeMake(width, 100), 0).height;
}

double textWidth(const std::string& text, double size)
{
    // Here width() is the screen-width function; in textHeight the parameter of the same name
    // hides it.
    return TLBExtension::tlSizeWithFont(text, UIFont::systemFontOfSize(size), CGSizeMake(width(), 100), 0).width;
}

Ref<UIColor> dark() { return ControlStyle::rgbColor(51, 51, 51); }
Ref<UIColor> middle() { return ControlStyle::rgbColor(102, 102, 102); }
Ref<UIColor> light() { return ControlStyle::rgbColor(153, 153, 153); }
Ref<UIColor> lineGrey() { return ControlStyle::rgbColor(210, 210, 210); }
Ref<UIColor> separatorGrey() { return ControlStyle::rgbColor(230, 230, 230); }

Ref<TLBLabel> label(const CGRect& frame, const std::string& text)
{
    return TLBLabel::getWithFrame(frame, text, middle(), UIFont::systemFontOfSize(13));
}

}
