/*
 * Shows a short text in a bubble that fits its own width to the text and goes away by itself.
 * Initialising the view builds the label and starts a one-shot timer, so the display time counts
 * from creation and not from the moment the bubble is added to a card. Timer expiry and an outside
 * call both end in close(), which updates the button and the project through weak references and
 * then removes the view.
 */
#include "src/finance/crowdfunding/TLFZCListMapView.h"

#include "src/finance/crowdfunding/TLZCHPPageListModel.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFZCListMapView)

TLFZCListMapView::~TLFZCListMapView()
{
    if (timer)
        timer->invalidate();
}

void TLFZCListMapView::initWithFrame(const CGRect& frame)
{
    UIImageView::initWithFrame(frame);
    createView();
}

void TLFZCListMapView::createView()
{
    if (auto picture = UIImage::imageNamed("ZC_Crowdfunding_Pulldown"))
        setImage(picture->stretchableImageWithLeftCapWidth(15, 12));
    labTitle = TLBLabel::getWithFrame(
        CGRectZero, "", UIColor::whiteColor(), UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    // The bubble is never wider than its card less 30 points: a longer list of cities ends in an ellipsis.
    labTitle->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    addSubview(labTitle);
    // The timer holds the bubble only weakly: a bubble removed early is not kept alive by it.
    WeakRef<TLFZCListMapView> weakSelf = self<TLFZCListMapView>();
    // Does not repeat: one expiry calls hiddenMapView, and close() stops the timer if the bubble
    // goes earlier.
    timer = NSTimer::timerWithTimeInterval(showSeconds, false, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->hiddenMapView();
    });
    // Common modes let the timer fire while a list is being scrolled, when the default mode is not
    // served.
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Common);
}

void TLFZCListMapView::setTitle(const std::string& title)
{
    labTitle->setText(title);
    setNeedsLayout();
}

void TLFZCListMapView::layoutSubviews()
{
    UIImageView::layoutSubviews();
    auto textWidth = TLBExtension::tlSizeWithFont(
        labTitle->text(), labTitle->font(), CGSize { 10000, 15 }, static_cast<long>(labTitle->lineBreakMode()))
                         .width;
    if (auto parent = superview())
        textWidth = std::min(textWidth, parent->frame().size.width - 30);
    // A text 80 points wide gives a bubble of 86 and a label from 3 to 83. The width comes from
    // the text and the parent, not from the bubble's old frame, so a further layout pass gives the
    // same result.
    auto bubble = frame();
    bubble.size.width = textWidth + 6;
    setFrame(bubble);
    labTitle->setFrame(CGRect { 3, 4, bubble.size.width - 6, bubble.size.height - 4 });
}

void TLFZCListMapView::hiddenMapView()
{
    if (timer)
        timer->invalidate();
    close();
}

void TLFZCListMapView::close()
{
    if (auto button = btnMap.lock())
        button->setSelected(false);
    // State 0 is left as it is; any other becomes 2.
    if (auto project = model.lock(); project && project->enumShowMap != 0)
        project->enumShowMap = 2;
    if (timer)
        timer->invalidate();
    UIImageView::removeFromSuperview();
}
