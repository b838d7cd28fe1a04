/*
 * Draws a floor's title strip once, in one of two styles: a background picture takes precedence
 * over the name, and a floor with neither leaves a plain white strip. In both styles a promotion
 * text adds the link through addLink, measured from the right edge of the last part drawn. A tap
 * on the link goes through ctrlPromsClicked to blockCtrlPromClicked, which is read at the tap and
 * so may be set after creation.
 */
#include "src/home/screen/TLFSYCommonHeaderView.h"

#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/floors/TLFSYControlView.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFSYCommonHeaderView)

namespace {

constexpr double headerLineWidth = 30;
constexpr double headerGap = 3;
constexpr double headerLogoSide = 20;
constexpr double headerBackWidth = 153;
constexpr double headerLinkGap = 15;
// The link stops this far before the header's right edge (its width leaves 25 after the 15-point gap).
constexpr double headerLinkRightGap = 25;
constexpr const char* headerDefaultColor = "999999";

}

// Mirrors the branches of initWithFrame: a promotion text alone makes no header, as it draws no
// link there either.
bool TLFSYCommonHeaderView::floorHasHeader(const TLMPromsCMSTempletItem& item)
{
    return !item.displayName.empty() || !item.backImgUrl.empty();
}

void TLFSYCommonHeaderView::initWithFrame(const CGRect& frame, const Ref<TLMPromsCMSTempletItem>& templetItem)
{
    // Comes first because addLink takes its measures from bounds().
    TLBView::initWithFrame(frame);
    _templetItem = templetItem;
    setBackgroundColor(UIColor::whiteColor());
    if (!templetItem)
        return;
    const auto& item = *templetItem;
    double width = frame.size.width;
    double height = frame.size.height;

    if (!item.backImgUrl.empty()) {
        _imgvBack = TLBImageView::getWithFrame(CGRectMake(0, 0, headerBackWidth, height));
        _imgvBack->setIsShowPlaceholderImg(false);
        // In a header 375 wide the picture runs from x = 111 to 264.
        _imgvBack->setCenter(CGPointMake(width / 2, height / 2));
        _imgvBack->setImageURL(item.backImgUrl);
        addSubview(_imgvBack);
        if (!item.templetPromo.empty())
            addLink(CGRectGetMaxX(_imgvBack->frame()), CGRectGetMaxX(_imgvBack->frame()));
        return;
    }
    if (item.displayName.empty())
        return;

    auto font = UIFont::systemFontOfSize(15);
    // The width is still unknown here; the real frame follows once the text is measured and the
    // logo placed.
    _labName = TLBLabel::getWithFrame(CGRectMake(0, 0, 0, height));
    _labName->setText(item.displayName);
    _labName->setFont(font);
    _labName->setTextColor(UIColor::blackColor());
    double textWidth = TLBUITools::getTextFrameWithText(item.displayName, font,
        CGSizeMake(UIScreen::mainScreen()->bounds().size.width, height), NSLineBreakMode::ByCharWrapping)
                           .width;
    bool hasLogo = !item.logoImgUrl.empty();
    // The lines, gaps, logo and text are centred as one group. A text 60 wide gives 60 + 60 + 6 =
    // 126 and a start at 124.5 in a width of 375; a logo adds 23, giving 149 and a start at 113.
    double groupWidth = textWidth + 2 * headerLineWidth + 2 * headerGap + (hasLogo ? headerLogoSide + headerGap : 0);

    _viewLeftLine = TLBView::getWithFrame(CGRectMake((width - groupWidth) / 2, height / 2, headerLineWidth, 0.5));
    addSubview(_viewLeftLine);
    // The running left edge of the next part; a logo pushes it on by its side and one gap.
    double labelX = CGRectGetMaxX(_viewLeftLine->frame()) + headerGap;
    if (hasLogo) {
        _imgvLogo = TLBImageView::getWithFrame(
            CGRectMake(labelX, (height - headerLogoSide) / 2, headerLogoSide, headerLogoSide));
        _imgvLogo->setIsShowPlaceholderImg(false);
        _imgvLogo->setImageURL(item.logoImgUrl);
        addSubview(_imgvLogo);
        labelX = CGRectGetMaxX(_imgvLogo->frame()) + headerGap;
    }
    _labName->setFrame(CGRectMake(labelX, 0, textWidth, height));
    addSubview(_labName);
    _viewRightLine = TLBView::getWithFrame(
        CGRectMake(CGRectGetMaxX(_labName->frame()) + headerGap, height / 2, headerLineWidth, 0.5));
    addSubview(_viewRightLine);

    // The grey is handed over as the fallback colour; the result replaces the black set above and
    // is shared by the text and both lines.
    auto color
        = TLBExtension::tlColorWithHexString(item.displayColor, TLBExtension::tlColorWithHexString(headerDefaultColor));
    _labName->setTextColor(color);
    _viewLeftLine->setBackgroundColor(color);
    _viewRightLine->setBackgroundColor(color);

    if (!item.templetPromo.empty())
        addLink(CGRectGetMaxX(_viewRightLine->frame()), CGRectGetMaxX(_viewRightLine->frame()));
}

// Needs _templetItem set. Both callers pass the same edge twice: the first value places the link,
// the second sets its width. For an edge at 264 in a width of 375 the link starts at 279 and is 86
// wide, ending at 365.
void TLFSYCommonHeaderView::addLink(double leftOfElement, double rightEdgeOfElement)
{
    double width = bounds().size.width;
    double height = bounds().size.height;
    _ctrlLink = std::make_shared<TLFSYControlView>();
    _ctrlLink->initWithFrame(
        CGRectMake(leftOfElement + headerLinkGap, 0, width - rightEdgeOfElement - headerLinkRightGap, height),
        _templetItem->templetPromo, linkImageName);
    _ctrlLink->addTarget(
        self<TLFSYCommonHeaderView>(), &TLFSYCommonHeaderView::ctrlPromsClicked, UIControlEvents::TouchUpInside);
    addSubview(_ctrlLink);
}

void TLFSYCommonHeaderView::ctrlPromsClicked(UIControl&)
{
    // Calling an empty std::function would throw, so a tap without a listener is ignored.
    if (blockCtrlPromClicked)
        blockCtrlPromClicked();
}
