/*
 * Turns colours, images, styled text and frames into short strings, so that a test can compare
 * what is drawn with plain text. A missing object gives "-" or an empty list in the string
 * readers, and the test then fails on the comparison instead of crashing.
 */
#include "tests/cart/CartRowsTestSupport.h"

#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIView.h"

#include <cmath>
#include <cstdio>

namespace CartRowsTest {

std::string colourOf(const Ref<UIColor>& colour)
{
    if (!colour)
        return "-";
    double red = 0, green = 0, blue = 0, alpha = 0;
    colour->getRed(&red, &green, &blue, &alpha);
    char text[48];
    // Rounded, because a cast alone cuts off: a component that comes back as 50.99 after the
    // multiplication has to read as 51.
    std::snprintf(text, sizeof text, "%d %d %d", static_cast<int>(std::lround(red * 255)),
        static_cast<int>(std::lround(green * 255)), static_cast<int>(std::lround(blue * 255)));
    return text;
}

std::string imageNameOf(const Ref<UIImage>& image) { return image ? image->name() : "-"; }

std::vector<std::string> runsOf(const Ref<NSAttributedString>& text)
{
    std::vector<std::string> runs;
    if (!text)
        return runs;
    text->enumerateAttributes(
        NSMakeRange(0, text->length()), [&](const NSAttributes& attributes, NSRange range, bool*) {
            auto piece = text->attributedSubstringFromRange(range)->string();
            std::string colour = "-";
            std::string size = "-";
            if (auto found = attributes.find(NSForegroundColorAttributeName); found != attributes.end())
                colour = colourOf(found->second.objectAs<UIColor>());
            if (auto found = attributes.find(NSFontAttributeName); found != attributes.end()) {
                if (auto font = found->second.objectAs<UIFont>()) {
                    char points[16];
                    // %g drops trailing zeros, so 15.0 points reads "15" and 13.5 stays "13.5".
                    std::snprintf(points, sizeof points, "%g", font->pointSize());
                    size = points;
                }
            }
            runs.push_back(piece + "|" + colour + "|" + size);
        });
    return runs;
}

std::string frameOf(const Ref<UIView>& view) { return view ? NSStringFromCGRect(view->frame()) : "-"; }

// Looks at the view's own hidden flag only; a hidden parent is not noticed.
bool isShown(const Ref<UIView>& view) { return view && !view->isHidden(); }

// The control must not be null, unlike the views above.
void tap(const Ref<UIControl>& control) { control->sendActionsForControlEvents(UIControlEvents::TouchUpInside); }

}
