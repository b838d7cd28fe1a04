/*
 * Draws the load-more footer as one line of text with an optional spinner, centred together. The
 * owner's calls pick a text through showText and then place it with updateLabTitleFrame, in that
 * order, since the label's width is measured from its current text. The _hasMore flag overrules
 * the loading calls: while it is false, beginLoadData and loadDataSucessed change nothing.
 */
#include "src/promotions/channel/TLFQGLoadMoreView.h"

#include "src/ui/base/MBProfressHUD_SubLoadingView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFQGLoadMoreView)

namespace {

// The band below the text that the list's bottom bar covers, in points.
constexpr double bottomBand = 49;
constexpr double loadingSide = 20;

}

void TLFQGLoadMoreView::initWithFrame(const CGRect& frame)
{
    // The base has to take the frame first, because the label and spinner read it when they are
    // made just below.
    UIView::initWithFrame(frame);
    addSubview(labTitle());
    addSubview(loadingView());
    loadingView()->stopAnimation();
    loadingView()->setHidden(true);
    labTitle()->setHidden(false);
}

Ref<TLBLabel> TLFQGLoadMoreView::labTitle()
{
    if (!_labTitle) {
        auto size = frame().size;
        _labTitle = TLBLabel::getWithFrame(CGRectMake(0, 0, size.width, size.height - bottomBand));
        _labTitle->setText(textMore);
        _labTitle->setTextColor(ControlStyle::rgbColor(153, 153, 153));
        _labTitle->setFont(UIFont::boldSystemFontOfSize(13));
        _labTitle->setTextAlignment(NSTextAlignment::Center);
    }
    return _labTitle;
}

Ref<MBProfressHUD_SubLoadingView> TLFQGLoadMoreView::loadingView()
{
    if (!_loadingView) {
        auto size = frame().size;
        _loadingView = std::make_shared<MBProfressHUD_SubLoadingView>();
        // Centred vertically: in a 79-point footer y is (79 - 49 - 20) * 0.5 = 5. The x of 0 is
        // provisional until updateLabTitleFrame runs with animation.
        _loadingView->initWithFrame(
            CGRectMake(0, (size.height - bottomBand - loadingSide) * 0.5, loadingSide, loadingSide));
        _loadingView->stopAnimation();
    }
    return _loadingView;
}

// Left alignment suits a label cut to its text's width, so each caller fits the frame right after.
void TLFQGLoadMoreView::showText(const std::string& text)
{
    labTitle()->setHidden(false);
    labTitle()->setText(text);
    labTitle()->setTextAlignment(NSTextAlignment::Left);
}

void TLFQGLoadMoreView::beginLoadData()
{
    if (!_hasMore)
        return;
    showText(textLoading);
    loadingView()->setHidden(false);
    loadingView()->startAnimation();
    updateLabTitleFrame(true);
}

void TLFQGLoadMoreView::loadDataSucessed(bool success)
{
    // Keeps the end text from being replaced by the pull-up or failure text when the last page
    // reports success.
    if (!_hasMore)
        return;
    loadingView()->stopAnimation();
    loadingView()->setHidden(true);
    showText(success ? textMore : textFailed);
    updateLabTitleFrame(false);
}

void TLFQGLoadMoreView::setHasMore(bool hasMore)
{
    if (hasMore == _hasMore)
        return;
    _hasMore = hasMore;
    if (!hasMore)
        loadingView()->setHidden(true);
    updateLayoutWithIsAnimation(false);
}

void TLFQGLoadMoreView::updateLayoutWithIsAnimation(bool isAnimation)
{
    labTitle()->setHidden(false);
    loadingView()->setHidden(!isAnimation);
    if (isAnimation)
        loadingView()->startAnimation();
    else
        loadingView()->stopAnimation();
    // Having no more to load wins over loading, whatever isAnimation says.
    showText(!_hasMore ? textNoMore : isAnimation ? textLoading : textMore);
    updateLabTitleFrame(isAnimation);
}

void TLFQGLoadMoreView::updateLabTitleFrame(bool isAnimation)
{
    auto size = frame().size;
    double height = size.height - bottomBand;
    auto label = labTitle();
    double width = label->sizeThatFits(CGSizeMake(size.width, height)).width;
    if (isAnimation) {
        auto loading = loadingView();
        auto loadingFrame = loading->frame();
        // The 30 is the 20-point spinner plus the 10-point gap. At a width of 320 with 60 points
        // of text the spinner starts at 115 and the text runs from 145 to 205, leaving 115 points
        // on both sides.
        loadingFrame.origin.x = (size.width - 30 - width) * 0.5;
        loading->setFrame(loadingFrame);
        label->setFrame(CGRectMake(CGRectGetMaxX(loadingFrame) + 10, 0, width, height));
    } else {
        label->setFrame(CGRectMake((size.width - width) * 0.5, 0, width, height));
    }
}
