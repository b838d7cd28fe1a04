#include "src/ui/controls/TLPageIndicatorView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <string>

TULO_REGISTER_CLASS(TLPageIndicatorView)

namespace {

constexpr double badgeWidth = 51.2;
constexpr double badgeHeight = 22.4;
constexpr double cornerRadius = 3;
// Points between the badge's top and the bottom of the screen.
constexpr double bottomDistance = 35;
constexpr double textPadding = 10;
constexpr double indicatorFadeSeconds = 0.25;

}

void TLPageIndicatorView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(CGRectMake(frame.origin.x, frame.origin.y, badgeWidth, badgeHeight));
    setAlpha(0);
    userInteractionEnabled = false;
    layer()->cornerRadius = cornerRadius;
    setBackgroundColor(UIColor::clearColor());

    auto size = bounds().size;
    contentView = std::make_shared<UIView>();
    contentView->initWithFrame(CGRectMake(0, 0, size.width + 2, size.height - 1));
    contentView->layer()->cornerRadius = cornerRadius;
    contentView->setBackgroundColor(ControlStyle::rgbColor(61, 66, 69, 0.6));
    addSubview(contentView);

    curNumLabel = std::make_shared<UILabel>();
    curNumLabel->initWithFrame(bounds());
    curNumLabel->setTextAlignment(NSTextAlignment::Center);
    curNumLabel->setTextColor(UIColor::whiteColor());
    curNumLabel->setFont(UIFont::systemFontOfSize(15));
    curNumLabel->setBackgroundColor(UIColor::clearColor());
    curNumLabel->setText("0/0");
    addSubview(curNumLabel);
}

void TLPageIndicatorView::changeCurNum(std::int32_t current, std::int32_t total)
{
    auto text = std::to_string(current) + "/" + std::to_string(total);
    if (text == curNumLabel->text())
        return;
    curNumLabel->setText(text);
    double height = bounds().size.height;
    double width = TLBUITools::getTextFrameWithText(text, curNumLabel->font(),
                       CGSizeMake(ControlStyle::screenWidth(), height), NSLineBreakMode::ByWordWrapping)
                       .width
        + textPadding;
    setFrame(CGRectMake(
        ControlStyle::screenWidth() / 2 - width / 2, ControlStyle::screenHeight() - bottomDistance, width, height));
    curNumLabel->setFrame(CGRectMake(0, 0, width, height));
    contentView->setFrame(CGRectMake(0, 2, width, height - 1));
}

void TLPageIndicatorView::show(bool visible)
{
    WeakRef<TLPageIndicatorView> weakSelf = self<TLPageIndicatorView>();
    UIView::animateWithDuration(indicatorFadeSeconds, [weakSelf, visible] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->setAlpha(visible ? 1 : 0);
    });
}
