/*
 * Builds a coupon tile from one JSON entry and reports taps on it to a weakly held delegate.
 * Initialising stores the entry and lays the tile out; the layout reads everything from that
 * stored entry, including whether the coupon may be exchanged, which picks the colours and
 * pictures and decides if touches are taken. A tap on the background and a press of the button end
 * in the same delegate call, which receives the tile and its entry.
 */
#include "src/account/points/TLBlueCreditsView.h"

#include "src/account/TLAccountViews.h"
#include "src/account/funds/FundsSupport.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLBlueCreditsView)

void TLBlueCreditsView::initWithFrame(const CGRect& frame, const Json& blueCreditsInfo)
{
    // The entry must be stored before updateView, which reads it for the whole layout.
    UIView::initWithFrame(frame);
    dataDict = blueCreditsInfo;
    updateView();
}

// Anything other than the exact text "Y", a missing field included, counts as not exchangeable.
bool TLBlueCreditsView::isExchangeable() const { return JsonField::textOrNumber(dataDict, "isAllowedSelect") == "Y"; }

// Rebuilds the tile from nothing, so it can be called again after dataDict changes; until then the
// old pictures and texts stay on screen. Views fetched earlier, duiHuanButton and background among
// them, are replaced by new ones.
void TLBlueCreditsView::updateView()
{
    // Walks a copy of the list, since removing a child changes the parent's own list during the
    // loop.
    for (auto& child : std::vector<Ref<UIView>>(subviews()))
        child->removeFromSuperview();
    bool exchangeable = isExchangeable();
    auto red = TLAccountViews::rgb(239, 48, 48);
    auto pointsColour = exchangeable ? red : UIColor::whiteColor();
    background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRectMake(0, 0, width, height));
    background->setImage(UIImage::imageNamed(exchangeable ? "jiangquan-bg" : "jiangquan-bg-hui"));
    // The recognizer below sits on this picture, so the picture itself has to accept touches for a
    // tap to arrive.
    background->userInteractionEnabled = exchangeable;
    if (exchangeable) {
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->addTarget(self<TLBlueCreditsView>(), &TLBlueCreditsView::itemTap);
        background->addGestureRecognizer(tap);
    }
    addSubview(background);

    auto needPoint = std::to_string(FundsSupport::integerOf(JsonField::textOrNumber(dataDict, "needPoint")));
    // Both texts are measured in the italic fonts they are drawn with, because the caption starts
    // where the points end: points 40 wide put the caption at x 57.
    double pointsWidth = TextMetrics::widthOfText(needPoint, *UIFont::italicSystemFontOfSize(18));
    double captionWidth = TextMetrics::widthOfText("积分可兑换", *UIFont::italicSystemFontOfSize(12));
    auto points = TLAccountViews::label(CGRectMake(17, 8, pointsWidth, 22), needPoint, 18, pointsColour);
    points->setFont(UIFont::italicSystemFontOfSize(18));
    addSubview(points);
    auto caption
        = TLAccountViews::label(CGRectMake(17 + pointsWidth, 12, captionWidth, 16), "积分可兑换", 12, pointsColour);
    caption->setFont(UIFont::italicSystemFontOfSize(12));
    addSubview(caption);
    auto arc = std::make_shared<UIImageView>();
    // The underline runs from the left edge below both texts: the 17 of left margin, the two
    // measured widths and 15 more. Points of 40 and a caption of 60 give 132.
    arc->initWithFrame(CGRectMake(0, 31, pointsWidth + captionWidth + 15 + 17, 2));
    if (auto image = UIImage::imageNamed(exchangeable ? "yixingyuanhu" : "yixingyuanhu-hui"))
        arc->setImage(image->stretchableImageWithLeftCapWidth(15, 1));
    addSubview(arc);

    auto digits = std::to_string(FundsSupport::integerOf(JsonField::textOrNumber(dataDict, "couponAmount")));
    // The three parts are measured apart because they are drawn in three sizes; the 2 is slack so
    // the label does not cut the text short.
    double amountWidth = TextMetrics::widthOfText("¥", *UIFont::systemFontOfSize(18))
        + TextMetrics::widthOfText(digits, *UIFont::systemFontOfSize(30))
        + TextMetrics::widthOfText("蓝券", *UIFont::systemFontOfSize(12)) + 2;
    // Centred in 145 points: an amount 85 wide starts at x 30.
    auto amount = TLAccountViews::label(
        CGRectMake((145 - amountWidth) / 2, 53, amountWidth, 50), "¥" + digits + "蓝券", 30, UIColor::whiteColor());
    auto text = NSMutableAttributedString::create(
        "¥" + digits + "蓝券", { { NSFontAttributeName, Value(UIFont::systemFontOfSize(30)) } });
    // The whole text starts at 30 points, and the two smaller ranges are then laid over it. For
    // "¥50蓝券" the sign is unit 0, the digits are 1 and 2, and the suffix is the range from 3 with
    // length 2; the colour covers all 5 units.
    text->addAttribute(NSFontAttributeName, Value(UIFont::systemFontOfSize(18)), NSMakeRange(0, 1));
    auto digitUnits = Text::utf16Length(digits);
    text->addAttribute(NSFontAttributeName, Value(UIFont::systemFontOfSize(12)), NSMakeRange(1 + digitUnits, 2));
    text->addAttribute(NSForegroundColorAttributeName, Value(UIColor::whiteColor()), NSMakeRange(0, digitUnits + 3));
    amount->setAttributedText(text);
    addSubview(amount);
    auto description = TLAccountViews::label(
        CGRectMake(10, 90, 125, 16), JsonField::textOrNumber(dataDict, "desc"), 12, UIColor::whiteColor());
    description->setTextAlignment(NSTextAlignment::Right);
    addSubview(description);
    auto converted = TLAccountViews::label(CGRectMake(10, height - 28, 70, 16),
        "已兑换" + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(dataDict, "convertedNum")) + "张", 11,
        UIColor::grayColor());
    addSubview(converted);
    // Placed from the bottom right corner: x is 147 - 69 - 6 = 72 and y is 156 - 21 - 8 = 127.
    duiHuanButton = TLBButton::getWithFrame(CGRectMake(width - 69 - 6, height - 21 - 8, 69, 21),
        { self<TLBlueCreditsView>(), &TLBlueCreditsView::duiHuanBtnClick });
    duiHuanButton->setTitle("立即兑换", UIControlState::Normal);
    duiHuanButton->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    duiHuanButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    duiHuanButton->setBackgroundImage(
        UIImage::imageNamed(exchangeable ? "anniuhong" : "anniuhui"), UIControlState::Normal);
    // The grey picture is already the disabled look: drawn lighter again its white title would not read.
    duiHuanButton->adjustsImageWhenDisabled = false;
    duiHuanButton->setEnabled(exchangeable);
    addSubview(duiHuanButton);
}

void TLBlueCreditsView::itemTap(UIGestureRecognizer&)
{
    // A strong reference keeps the tile, and the dataDict passed by reference, alive through the
    // call even if the delegate drops the tile meanwhile.
    auto protectedSelf = self<TLBlueCreditsView>();
    if (auto listener = delegate.lock(); listener && isExchangeable())
        listener->blueCreditsChooseForView(*this, dataDict);
}

void TLBlueCreditsView::duiHuanBtnClick(UIControl&)
{
    auto protectedSelf = self<TLBlueCreditsView>();
    // Eligibility is read again from dataDict at the moment of the press, so an entry changed
    // since the last layout is judged by its present value. With no delegate left, nothing
    // happens.
    if (auto listener = delegate.lock(); listener && isExchangeable())
        listener->blueCreditsChooseForView(*this, dataDict);
}
