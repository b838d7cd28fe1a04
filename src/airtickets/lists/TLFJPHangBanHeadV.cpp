/*
 * Draws the day header above a flight list: the previous day on the left, the next day on the
 * right, and the current date and price between them. initWithFrame builds everything inside
 * subView, except the coloured strip, which has no height until writeQuJPInf opens it and moves
 * subView down. Owners clear the header with emptyAllValue, which also blocks both sides, and then
 * allow each side again as needed. Taps on a side go to the weakly held delegate.
 */
#include "src/airtickets/lists/TLFJPHangBanHeadV.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLFJPHangBanHeadV)

namespace {

// Points.
constexpr double headBandHeight = 60;
constexpr double headStripHeight = 30;

Ref<UIImageView> headImage(const CGRect& frame, const char* name)
{
    auto image = std::make_shared<UIImageView>();
    image->initWithFrame(frame);
    image->setImage(UIImage::imageNamed(name));
    return image;
}

Ref<TLBLabel> dayLabel(const CGRect& frame, const std::string& text, NSTextAlignment alignment)
{
    return TLBLabel::getWithFrame(
        frame, text, ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12), alignment);
}

}

void TLFJPHangBanHeadV::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double width = frame.size.width;
    double screenWidth = ControlStyle::screenWidth();
    // The strip keeps zero height here, so a header that never receives outbound text shows the
    // band at its very top.
    labQuTicketInf = TLBLabel::getWithFrame(CGRectMake(0, 0, width, 0), std::string(), UIColor::whiteColor(),
        UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    labQuTicketInf->setBackgroundColor(ControlStyle::rgbColor(254, 164, 73));
    addSubview(labQuTicketInf);
    subView = std::make_shared<UIView>();
    subView->initWithFrame(CGRectMake(0, 0, width, headBandHeight));
    subView->setBackgroundColor(ControlStyle::rgbColor(247, 247, 247));
    addSubview(subView);

    viewYesterday = std::make_shared<UIView>();
    viewYesterday->initWithFrame(CGRectMake(10, 0, 70, headBandHeight));
    imgYesterday = headImage(CGRectMake(0, 24, 5, 9), "left_bow");
    viewYesterday->addSubview(imgYesterday);
    labYesterday = dayLabel(CGRectMake(10, 15, 42, 14), "前一天", NSTextAlignment::Left);
    viewYesterday->addSubview(labYesterday);
    labYesterdayPrice = dayLabel(CGRectMake(10, 29, 42, 14), std::string(), NSTextAlignment::Left);
    viewYesterday->addSubview(labYesterdayPrice);
    auto lastTap = std::make_shared<UITapGestureRecognizer>();
    lastTap->addTarget(self<TLFJPHangBanHeadV>(), &TLFJPHangBanHeadV::yesterdayTap);
    viewYesterday->addGestureRecognizer(lastTap);
    subView->addSubview(viewYesterday);

    viewTomorrow = std::make_shared<UIView>();
    // Placed from the screen width, while the centred labels use the frame width. On a 320 point
    // screen it spans 240 to 310, mirroring the 10 point margin of the left side.
    viewTomorrow->initWithFrame(CGRectMake(screenWidth - 80, 0, 70, headBandHeight));
    imgTomorrow = headImage(CGRectMake(65, 24, 5, 9), "right_bow");
    viewTomorrow->addSubview(imgTomorrow);
    labTomorrow = dayLabel(CGRectMake(18, 15, 42, 14), "后一天", NSTextAlignment::Right);
    viewTomorrow->addSubview(labTomorrow);
    labTomorrowPrice = dayLabel(CGRectMake(18, 34, 42, 14), std::string(), NSTextAlignment::Right);
    viewTomorrow->addSubview(labTomorrowPrice);
    auto nextTap = std::make_shared<UITapGestureRecognizer>();
    nextTap->addTarget(self<TLFJPHangBanHeadV>(), &TLFJPHangBanHeadV::tomorrowTap);
    viewTomorrow->addGestureRecognizer(nextTap);
    subView->addSubview(viewTomorrow);

    auto grey = ControlStyle::rgbColor(102, 102, 102);
    labDeptdate = TLBLabel::getWithFrame(CGRectMake((width - 90) / 2, 15, 90, 14), std::string(), grey,
        UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    subView->addSubview(labDeptdate);
    labNowPrice = TLBLabel::getWithFrame(CGRectMake((width - 90) / 2, 34, 90, 14), std::string(), grey,
        UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    subView->addSubview(labNowPrice);
    subView->addSubview(headImage(CGRectMake(0, headBandHeight - 1, width, 1), "jiantou_line"));
    // Centred on the bottom edge of the band: at a width of 320 it starts at x 152 and covers y 54
    // to 60, ending level with the line added just before.
    subView->addSubview(headImage(CGRectMake((width - 16) / 2, headBandHeight - 6, 16, 6), "list_bow"));
}

// Switches a whole side on or off. Interaction is set on the area because that view carries the
// tap recognizer, so a blocked side sends no taps. Only the arrow and caption are dimmed to half,
// and the price label keeps its look.
void TLFJPHangBanHeadV::allowSide(
    const Ref<UIView>& area, const Ref<UIImageView>& arrow, const Ref<TLBLabel>& caption, bool allowed)
{
    area->userInteractionEnabled = allowed;
    arrow->setAlpha(allowed ? 1 : 0.5);
    caption->setAlpha(allowed ? 1 : 0.5);
}

// Clears the date and the three prices and blocks both sides, leaving the captions and the
// outbound strip alone. Calls to allowLastButton and allowNextButton must come after it, or their
// effect is undone.
void TLFJPHangBanHeadV::emptyAllValue()
{
    for (auto& label : { labYesterdayPrice, labTomorrowPrice, labNowPrice, labDeptdate })
        label->setText(std::string());
    allowSide(viewYesterday, imgYesterday, labYesterday, false);
    allowSide(viewTomorrow, imgTomorrow, labTomorrow, false);
}

void TLFJPHangBanHeadV::allowLastButton() { allowSide(viewYesterday, imgYesterday, labYesterday, true); }

void TLFJPHangBanHeadV::allowNextButton() { allowSide(viewTomorrow, imgTomorrow, labTomorrow, true); }

// No value leaves the header as it is, while an empty string still opens the strip. The band's y
// is set to 30 rather than increased by 30, so filling the same header repeatedly does not push it
// further down. The band then covers 30 to 90.
void TLFJPHangBanHeadV::writeQuJPInf(const std::optional<std::string>& text)
{
    if (!text)
        return;
    labQuTicketInf->setText(*text);
    labQuTicketInf->setFrame(CGRectMake(0, 0, frame().size.width, headStripHeight));
    auto band = subView->frame();
    band.origin.y = headStripHeight;
    subView->setFrame(band);
}

void TLFJPHangBanHeadV::yesterdayTap(UIGestureRecognizer&)
{
    // Keeps the header alive until the listener returns, since changing the day may lead the
    // listener to rebuild the list and release this view. Without a living delegate the tap has no
    // effect.
    auto protectedSelf = self<TLFJPHangBanHeadV>();
    if (auto listener = delegate.lock())
        listener->lastDayPriceButtonClick();
}

void TLFJPHangBanHeadV::tomorrowTap(UIGestureRecognizer&)
{
    auto protectedSelf = self<TLFJPHangBanHeadV>();
    if (auto listener = delegate.lock())
        listener->nextDayPriceButtonClick();
}
