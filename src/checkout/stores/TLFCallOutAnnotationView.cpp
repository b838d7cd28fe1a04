/*
 * Draws a map callout that sizes itself to its texts: a black box with two labels and an arrow
 * button, and a pointer image beneath. The initializer builds the parts with empty frames, and
 * layoutSubviews then gives them frames, texts and the button's tag, after compulateMaxWidth has
 * chosen the content width. The text setters only store and request a layout, so labels change at
 * the next layout pass. A tap on the arrow goes to the delegate, which tells the store by the tag.
 */
#include "src/checkout/stores/TLFCallOutAnnotationView.h"

#include "src/checkout/stores/Annotation.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFCallOutAnnotationView)

namespace {

// Points.
constexpr double calloutWidthStep = 10;
// Kept free of the content width: a 320-point screen allows 250 points of text. The box adds 42,
// so it is at most 292 wide there.
constexpr double calloutSideRoom = 70;
// The box takes 60 points of this; the pointer image starts at 61, just under it.
constexpr double calloutHeight = 65;
constexpr double calloutBoxHeight = 60;
constexpr double calloutArrowWidth = 30;

double calloutWidthLimit() { return DeviceProfile::shared().screenWidth - calloutSideRoom; }

}

void TLFCallOutAnnotationView::initWithAnnotationReuseIdentifierTitleSubtitle(const Ref<MKAnnotation>& annotation,
    const std::string& reuseIdentifier, const std::string& title, const std::string& subtitle)
{
    initWithAnnotation(annotation, reuseIdentifier);
    _strTitle = title;
    _strSubTitle = subtitle;
    setBackgroundColor(UIColor::clearColor());
    // Applies to the whole callout and multiplies with the subtitle's own 0.7, so the address is
    // drawn at 0.56.
    setAlpha(0.8);
    // Lifts the view's centre 48 points above the coordinate. At a height of 65 its lower edge
    // ends 15.5 points above the coordinate, leaving room for the pin.
    centerOffset = CGPoint { 0, -48 };

    viewBack = std::make_shared<UIView>();
    viewBack->initWithFrame(CGRectZero);
    viewBack->setBackgroundColor(UIColor::blackColor());
    addSubview(viewBack);

    labTitle = std::make_shared<TLBLabel>();
    labTitle->initWithFrame(CGRectZero);
    labTitle->setTextColor(UIColor::whiteColor());
    labTitle->setFont(UIFont::systemFontOfSize(14));
    viewBack->addSubview(labTitle);

    labSubTitle = std::make_shared<TLBLabel>();
    labSubTitle->initWithFrame(CGRectZero);
    labSubTitle->setTextColor(UIColor::whiteColor());
    labSubTitle->setFont(UIFont::systemFontOfSize(12));
    labSubTitle->numberOfLines = 2;
    labSubTitle->setAlpha(0.7);
    viewBack->addSubview(labSubTitle);

    btnRightArrow = UIButton::buttonWithType(UIButtonType::Custom);
    btnRightArrow->setImage(UIImage::imageNamed("Map_arrow"), UIControlState::Normal);
    btnRightArrow->addTarget(
        self<TLFCallOutAnnotationView>(), &TLFCallOutAnnotationView::btnClick, UIControlEvents::TouchUpInside);
    viewBack->addSubview(btnRightArrow);

    imgvbottomArrow = std::make_shared<TLBImageView>();
    imgvbottomArrow->initWithImage(UIImage::imageNamed("Map_sanjiao"));
    addSubview(imgvbottomArrow);

    // Lays out at once, so the callout already has its final size when the initializer returns.
    setNeedsLayout();
    layoutIfNeeded();
}

void TLFCallOutAnnotationView::setStrTitle(const std::string& title)
{
    _strTitle = title;
    setNeedsLayout();
}

void TLFCallOutAnnotationView::setStrSubTitle(const std::string& subtitle)
{
    _strSubTitle = subtitle;
    setNeedsLayout();
}

double TLFCallOutAnnotationView::compulateMaxWidth() const
{
    double limit = calloutWidthLimit();
    auto subtitleFont = UIFont::systemFontOfSize(12);
    double width = minimumContentWidth;
    CGSize measured;
    // Widen in steps until the address takes at most two lines, never past the limit.
    while (true) {
        measured = TLBUITools::getTextFrameWithText(
            _strSubTitle, subtitleFont, CGSizeMake(width, 1000), NSLineBreakMode::ByCharWrapping);
        // With a limit of 250 the widths tried are 153, 163 and so on up to 243; 253 would pass
        // the limit, so the loop ends there even if the address needs more lines.
        if (measured.height < 35 || width + calloutWidthStep > limit)
            break;
        width += calloutWidthStep;
    }
    // The title is measured on one line and may widen the box beyond what the address needs.
    auto titleSize = TLBUITools::getTextFrameWithText(
        _strTitle, UIFont::systemFontOfSize(14), CGSizeMake(limit, 18), NSLineBreakMode::ByTruncatingTail);
    // The measured widths count, not the width tried: an address of 140 and a title of 180 give
    // 180, while two texts of 100 give the minimum 153. The inner max keeps the upper bound from
    // falling below the lower one on a very narrow screen, which std::clamp does not allow.
    return std::clamp(
        std::max(measured.width, titleSize.width), minimumContentWidth, std::max(limit, minimumContentWidth));
}

void TLFCallOutAnnotationView::layoutSubviews()
{
    MKAnnotationView::layoutSubviews();
    // A layout that comes before the initializer has built the parts has nothing to place.
    if (!viewBack)
        return;
    double width = compulateMaxWidth();
    // 12 points of left margin plus 30 for the arrow. A content width of 153 gives a box of 195,
    // with the arrow at 165, exactly where the text ends.
    double boxWidth = width + 42;
    // Only the size changes here; the origin is kept as it was set.
    auto origin = frame().origin;
    setFrame(CGRect { origin, CGSize { boxWidth, calloutHeight } });
    viewBack->setFrame(CGRectMake(0, 0, boxWidth, calloutBoxHeight));
    labTitle->setFrame(CGRectMake(12, 7, width, 14));
    labTitle->setText(_strTitle);
    labSubTitle->setFrame(CGRectMake(12, 27, width, 30));
    labSubTitle->setText(_strSubTitle);
    btnRightArrow->setFrame(CGRectMake(boxWidth - calloutArrowWidth, 0, calloutArrowWidth, calloutBoxHeight));
    auto store = std::dynamic_pointer_cast<Annotation>(annotation());
    // The tag is the list index plus 10000, so the third store gives 10002. An annotation of
    // another class, or none, gives 0, which no store in the list has.
    btnRightArrow->tag = store ? store->intTag : 0;
    auto pointerSize = imgvbottomArrow->frame().size;
    imgvbottomArrow->setFrame(
        CGRectMake((boxWidth - pointerSize.width) / 2, 61, pointerSize.width, pointerSize.height));
}

void TLFCallOutAnnotationView::btnClick(UIControl& sender)
{
    // Holds the view until the method ends, since the listener may take the callout off the map
    // and release it during the call.
    auto protectedSelf = self<TLFCallOutAnnotationView>();
    if (auto listener = delegate.lock())
        listener->callOutViewClickedButton(*this, sender);
}
