/*
 * Shows the state of a paged list as a centred text with a spinner, and turns a tap into a request
 * for the next page. The owner drives it through setCellState, and the stored state decides
 * whether tapped does anything. A tap that counts calls the delegate and then moves the cell to
 * loading by itself.
 */
#include "src/ui/base/TLLoadMoreCell.h"

#include "src/ui/base/MBProfressHUD_SubLoadingView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLLoadMoreCell)

void TLLoadMoreCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto background = std::make_shared<UIView>();
    background->initWithFrame(CGRectZero);
    setBackgroundView(background);
    auto label = textLabel();
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(15));
    label->setTextColor(UIColor::colorWithRed(0.6, 0.6, 0.6, 1));
    label->setTextAlignment(NSTextAlignment::Center);

    auto bounds = this->bounds();
    // The spinner starts 55 points left of the middle, beside the centred text: in a 320-point
    // cell it begins at 105. The next line centres it vertically and keeps that x.
    mbHudLoadingV_ = MBProfressHUD_SubLoadingView::makeStopped(CGRectMake(CGRectGetMidX(bounds) - 55, 0, 20, 20));
    mbHudLoadingV_->setCenter(CGPointMake(mbHudLoadingV_->center().x, CGRectGetMidY(bounds)));
    contentView()->addSubview(mbHudLoadingV_);

    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLLoadMoreCell>(), &TLLoadMoreCell::tapped);
    addGestureRecognizer(tap);
}

void TLLoadMoreCell::setCellState(unsigned long state)
{
    _cellState = state;
    switch (state) {
    case stateNone:
    case stateNoMore:
        mbHudLoadingV_->stopAnimation();
        break;
    case stateLoading:
        textLabel()->setText("加载中...");
        mbHudLoadingV_->startAnimation();
        break;
    case stateTapToLoad:
        textLabel()->setText("加载更多...");
        mbHudLoadingV_->stopAnimation();
        break;
    default:
        break;
    }
}

void TLLoadMoreCell::tapped(UIGestureRecognizer&)
{
    // Also blocks repeated taps: once the cell is loading, further ones end here until the owner
    // sets the waiting state again.
    if (_cellState != stateTapToLoad)
        return;
    auto delegate = this->delegate.lock();
    if (!delegate)
        return;
    // Keeps the cell alive if the delegate's loadMore releases it, because setCellState still runs
    // afterwards.
    auto protectedSelf = self<TLLoadMoreCell>();
    delegate->loadMore();
    setCellState(stateLoading);
}
