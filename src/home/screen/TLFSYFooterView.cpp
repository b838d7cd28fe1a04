/*
 * Switches a list footer between an invitation, a loading text with spinner, a failure text and an
 * end mark. The three texts share showTitle, while setIsHaveMore(false) brings the mark, after
 * which beginLoadData and loadDataDidSucessed do nothing until it is set to true again.
 * _withSpinner remembers the last arrangement, so that layoutSubviews can repeat it at a new size.
 * Each part is created by its getter on first use and then kept.
 */
#include "src/home/screen/TLFSYFooterView.h"

#include "src/ui/base/MBProfressHUD_SubLoadingView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFSYFooterView)

namespace {

constexpr double footerSpinnerSide = 20; // Points.
constexpr double footerSpinnerGap = 10; // Points between the spinner and the text.
constexpr double noMoreImageWidth = 155;
constexpr double noMoreImageHeight = 15;
constexpr double noMoreLineWidth = 42;
// 21 is half of the line's 42, which leaves 7 points free between the image and the line.
constexpr double noMoreLineInset = 7 + 21; // From the image's edge to the line's centre.

}

void TLFSYFooterView::initWithFrame(const CGRect& frame)
{
    // The base call sets the bounds from which the getters below size the parts.
    UICollectionReusableView::initWithFrame(frame);
    addSubview(labTitle());
    addSubview(loadingView());
    addSubview(viewNoMore());
    _labTitle->setHidden(false);
    _loadingView->stopAnimation();
    _loadingView->setHidden(true);
    _viewNoMore->setHidden(true);
    _isHaveMore = true;
    updateLabTitleFrame(false);
}

// 89 - 49 = 40 for a footer of the standard height; a footer lower than 49 would give a negative
// height.
double TLFSYFooterView::partHeight() const { return bounds().size.height - tabBarHeight; }

const Ref<TLBLabel>& TLFSYFooterView::labTitle()
{
    if (!_labTitle) {
        _labTitle = TLBLabel::getWithFrame(CGRect { 0, 0, bounds().size.width, partHeight() }, moreText,
            UIColor::colorWithRed(153 / 255.0, 153 / 255.0, 153 / 255.0, 1), UIFont::boldSystemFontOfSize(13),
            NSTextAlignment::Center);
    }
    return _labTitle;
}

const Ref<MBProfressHUD_SubLoadingView>& TLFSYFooterView::loadingView()
{
    if (!_loadingView) {
        _loadingView = std::make_shared<MBProfressHUD_SubLoadingView>();
        // The x of 0 is provisional: updateLabTitleFrame places the spinner beside the text when
        // it is shown.
        _loadingView->initWithFrame(
            CGRect { 0, (partHeight() - footerSpinnerSide) / 2, footerSpinnerSide, footerSpinnerSide });
        _loadingView->stopAnimation();
    }
    return _loadingView;
}

const Ref<UIView>& TLFSYFooterView::viewNoMore()
{
    // Laid out once, from the bounds at first use; layoutSubviews rearranges the text and the
    // spinner, not this part.
    if (!_viewNoMore) {
        auto width = bounds().size.width;
        auto height = partHeight();
        _viewNoMore = std::make_shared<UIView>();
        _viewNoMore->initWithFrame(CGRect { 0, 0, width, height });
        _viewNoMore->setBackgroundColor(UIColor::clearColor());
        // For a footer of 375 by 89 the image spans x = 110 to 265 at y = 12.5; the lines are
        // centred at 82 and 293, so the left one ends at 103.
        CGRect imageFrame { (width - noMoreImageWidth) / 2, (height - noMoreImageHeight) / 2, noMoreImageWidth,
            noMoreImageHeight };
        _viewNoMore->addSubview(TLBImageView::getWithFrame(imageFrame, UIImage::imageNamed("zi")));
        auto scale = UIScreen::mainScreen()->scale();
        // One physical pixel, such as a third of a point at scale 3; a scale of 0 counts as 1 to
        // avoid dividing by zero.
        double lineHeight = 1 / (scale > 0 ? scale : 1);
        double lineY = CGRectGetMidY(imageFrame) - lineHeight / 2;
        for (double centreX :
            { CGRectGetMinX(imageFrame) - noMoreLineInset, CGRectGetMaxX(imageFrame) + noMoreLineInset }) {
            auto line = std::make_shared<UIView>();
            line->initWithFrame(CGRect { centreX - noMoreLineWidth / 2, lineY, noMoreLineWidth, lineHeight });
            line->setBackgroundColor(UIColor::colorWithRed(210 / 255.0, 210 / 255.0, 210 / 255.0, 1));
            _viewNoMore->addSubview(line);
        }
    }
    return _viewNoMore;
}

void TLFSYFooterView::layoutSubviews()
{
    UICollectionReusableView::layoutSubviews();
    updateLabTitleFrame(_withSpinner);
}

// Centres the text, or the spinner and text as one group. With a width of 375 and a text 80 wide
// the spinner starts at (375 - 20 - 10 - 80) / 2 = 132.5 and the text at 162.5, leaving 132.5 free
// on the right as well.
void TLFSYFooterView::updateLabTitleFrame(bool withSpinner)
{
    _withSpinner = withSpinner;
    auto width = bounds().size.width;
    auto height = partHeight();
    auto& label = labTitle();
    // Gives the text's natural width; the height it sets is replaced below by the whole part
    // height. The text must therefore be set before this method runs.
    label->sizeToFit();
    auto labelWidth = label->frame().size.width;
    auto& spinner = loadingView();
    if (withSpinner) {
        double spinnerX = (width - footerSpinnerSide - footerSpinnerGap - labelWidth) / 2;
        spinner->setFrame(CGRect { spinnerX, (height - footerSpinnerSide) / 2, footerSpinnerSide, footerSpinnerSide });
        label->setFrame(CGRect { spinnerX + footerSpinnerSide + footerSpinnerGap, 0, labelWidth, height });
    } else {
        label->setFrame(CGRect { (width - labelWidth) / 2, 0, labelWidth, height });
    }
}

// Moves to one of the text looks from whatever was shown, including the end mark. It does not look
// at _isHaveMore; the callers do that where it matters.
void TLFSYFooterView::showTitle(const std::string& text, bool withSpinner)
{
    viewNoMore()->setHidden(true);
    auto& label = labTitle();
    label->setHidden(false);
    label->setText(text);
    label->setTextAlignment(NSTextAlignment::Left);
    auto& spinner = loadingView();
    spinner->setHidden(!withSpinner);
    if (withSpinner)
        spinner->startAnimation();
    else
        spinner->stopAnimation();
    updateLabTitleFrame(withSpinner);
}

void TLFSYFooterView::updateLayoutWithIsAnimation(bool isAnimation)
{
    showTitle(isAnimation ? loadingText : moreText, isAnimation);
}

void TLFSYFooterView::beginLoadData()
{
    if (!_isHaveMore)
        return;
    updateLayoutWithIsAnimation(true);
}

void TLFSYFooterView::loadDataDidSucessed(bool succeeded)
{
    if (!_isHaveMore)
        return;
    // Success brings back the invitation even after the last page; the end mark needs
    // setIsHaveMore(false).
    showTitle(succeeded ? moreText : failedText, false);
}

void TLFSYFooterView::setIsHaveMore(bool isHaveMore)
{
    // Repeating the current value must not touch the parts, or a second true would wipe a loading
    // or failure text.
    if (isHaveMore == _isHaveMore)
        return;
    _isHaveMore = isHaveMore;
    if (isHaveMore) {
        // Goes through showTitle, which also hides the end mark.
        updateLayoutWithIsAnimation(false);
        return;
    }
    viewNoMore()->setHidden(false);
    labTitle()->setHidden(true);
    loadingView()->stopAnimation();
    loadingView()->setHidden(true);
}
