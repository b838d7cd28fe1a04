/*
 * Keeps the background, gap strip and modify control that a row adds to its container and sizes
 * again at each configuration. The install calls make the views once, and the layout calls use
 * them without a check, so each install must come before its layout.
 */
#include "src/orders/detail/OlderRowFrame.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UIView.h"

void OlderRowFrame::install(UIView& container)
{
    if (background)
        return;
    background = OrderDetailLayout::plainView(CGRectZero, UIColor::whiteColor());
    container.addSubview(background);
}

void OlderRowFrame::layout(double rowHeight)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // The strip is made anew for each height, so the old one has to leave the container first or
    // strips would pile up.
    if (strip)
        strip->removeFromSuperview();
    strip = nullptr;
    if (rowHeight <= 0) {
        background->setFrame(CGRectZero);
        return;
    }
    // For a height of 54 the background covers 0 to 44 and the strip 44 to 54.
    background->setFrame(CGRectMake(0, 0, width, rowHeight - 10));
    strip = gapStrip(CGRectMake(0, rowHeight - 10, width, 10));
    if (auto container = background->superview())
        container->addSubview(strip);
}

void OlderRowFrame::installModify(UIView& container, const TLBTargetAction<UIControl>& action)
{
    if (modifyButton)
        return;
    modifyLabel = OrderDetailLayout::label(CGRectZero, "修改", UIColor::colorWithRed(0.098, 0.498, 0.906, 1), 12);
    container.addSubview(modifyLabel);
    modifyButton = TLBButton::getWithFrame(CGRectZero, action);
    container.addSubview(modifyButton);
}

void OlderRowFrame::layoutModify(const std::string& strShowXiuGaiBtn)
{
    double width = OrderDetailLayout::screenWidth();
    bool shown = strShowXiuGaiBtn == "Y";
    // On a screen 320 wide the word spans x 281 to 305 and the button 266 to 316, a larger area to
    // tap.
    modifyLabel->setFrame(shown ? CGRectMake(width - 39, 17, 24, 12) : CGRectZero);
    modifyButton->setFrame(shown ? CGRectMake(width - 54, 0, 50, 54) : CGRectZero);
}
