#include "src/checkout/options/OptionButtonFlow.h"

#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/UIFont.h"

namespace OptionButtonFlow {

namespace {

    double measuredWidth(const std::string& title, double screenWidth)
    {
        return TLBUITools::getTextFrameWithText(
            title, UIFont::systemFontOfSize(13), CGSizeMake(screenWidth, 2000), NSLineBreakMode::ByWordWrapping)
            .width;
    }

}

double buttonWidth(const std::string& title)
{
    auto screenWidth = DeviceProfile::shared().screenWidth;
    auto width = measuredWidth(title, screenWidth);
    return width <= measuredWidth("增值税发", screenWidth) ? 74 : width + 14;
}

std::vector<CGRect> layout(const std::vector<std::string>& titles, double top, double screenWidth)
{
    std::vector<CGRect> frames;
    double x = 0;
    double y = top;
    for (auto& title : titles) {
        auto width = buttonWidth(title);
        if (x + 10 + width + 10 > screenWidth) {
            y += 33 + 10;
            x = 0;
        }
        frames.push_back(CGRectMake(x + 10, y, width, 33));
        x += 10 + width;
    }
    return frames;
}

double blockHeight(const std::vector<std::string>& titles, double screenWidth)
{
    if (titles.empty())
        return 0;
    return layout(titles, 0, screenWidth).back().origin.y + 33;
}

}
