/*
 * Builds and fills one goods row of the reservation list. initWithStyle creates the views,
 * setcellfordicwithdic then puts a goods record into them and keeps it in dicitem, and
 * setcolorforandstand paints the phase and the button. The painting step reads the start time from
 * dicitem, so it has to follow the filling step. A press on the button goes to the weakly held
 * delegate with cellindex, which the cell's user sets.
 */
#include "src/promotions/flashsale/TLYuYueGouMaiCell.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/promotions/activity/TLRushBuyGoodsEntry.h"
#include "src/promotions/activity/TLTimeCountDown.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLYuYueGouMaiCell)

namespace {

// Left edge of the 320-point column: 0 on a 320-point screen, 27.5 on a 375-point one. Subviews
// add it to offsets inside the card, which itself starts 10 points in, so a 230-point label at
// offset 35 is centred at 10 + 35 + 115 = 160, the column's middle.
double yuyueX0() { return (ControlStyle::screenWidth() - 320) / 2; }

Ref<UILabel> yuyueLabel(const CGRect& frame, double size, NSTextAlignment alignment)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(size));
    label->setTextAlignment(alignment);
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

Ref<UIColor> yuyueRed() { return ControlStyle::rgbColor(199, 0, 0); }

}

// Creates the view tree with fixed frames and styles. The texts, the picture, the button's look
// and the phase colour are set later by the two setter methods.
void TLYuYueGouMaiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    double x0 = yuyueX0();
    card = std::make_shared<UIView>();
    card->initWithFrame(CGRectMake(10, 0, ControlStyle::screenWidth() - 20, 414));
    card->setBackgroundColor(UIColor::whiteColor());
    card->tag = cardTag;
    contentView()->addSubview(card);

    labtimestart = yuyueLabel(CGRectMake(x0 + 33, 10, 150, 13), 12, NSTextAlignment::Right);
    card->addSubview(labtimestart);
    startorend = yuyueLabel(CGRectMake(x0 + 185, 10, 40, 12), 12, NSTextAlignment::Left);
    startorend->setTextColor(TLBExtension::tlColorWithHexString("999999"));
    card->addSubview(startorend);
    yuyuetimer = std::make_shared<TLTimeCountDown>();
    yuyuetimer->initWithFrame(CGRectMake(x0 + 81, 30, 138, 21));
    yuyuetimer->setBackgroundColor(UIColor::clearColor());
    card->addSubview(yuyuetimer);

    bigimage = TLBImageView::getWithFrame(CGRectMake(x0 + 40, 61, 220, 220));
    card->addSubview(bigimage);
    // The strip and the two labels over it are children of the picture, so their frames count from
    // its corner: 190 + 30 reaches the bottom edge at 220. The labels are siblings of the strip
    // rather than its children, since its alpha of 0.5 would fade them too.
    auto strip = std::make_shared<UIView>();
    strip->initWithFrame(CGRectMake(0, 190, 220, 30));
    strip->setBackgroundColor(UIColor::blackColor());
    strip->setAlpha(0.5);
    bigimage->addSubview(strip);
    yuyuejia = yuyueLabel(CGRectMake(5, 190, 131, 30), 18, NSTextAlignment::Left);
    yuyuejia->setFont(UIFont::italicSystemFontOfSize(18));
    yuyuejia->setTextColor(UIColor::whiteColor());
    bigimage->addSubview(yuyuejia);
    yuyuerenshu = yuyueLabel(CGRectMake(136, 190, 80, 30), 11, NSTextAlignment::Right);
    yuyuerenshu->setFont(UIFont::fontWithName("Arial", 11));
    yuyuerenshu->setTextColor(UIColor::whiteColor());
    bigimage->addSubview(yuyuerenshu);

    namelabel = yuyueLabel(CGRectMake(x0 + 35, 283, 230, 28), 14, NSTextAlignment::Center);
    namelabel->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    card->addSubview(namelabel);
    tittlelabelsec = yuyueLabel(CGRectMake(x0 + 35, 305, 230, 24), 12, NSTextAlignment::Center);
    tittlelabelsec->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    card->addSubview(tittlelabelsec);
    tittlelabelthr = yuyueLabel(CGRectMake(x0 + 35, 322, 230, 24), 12, NSTextAlignment::Center);
    tittlelabelthr->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    card->addSubview(tittlelabelthr);

    yuyuebutton = UIButton::buttonWithType(UIButtonType::Custom);
    // A provisional frame: setcellfordicwithdic places the button again once the number of
    // promotion lines is known.
    yuyuebutton->setFrame(CGRectMake(x0 + 70, 362, 180, 32));
    yuyuebutton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    yuyuebutton->setTitleColor(yuyueRed(), UIControlState::Normal);
    yuyuebutton->addTarget(self<TLYuYueGouMaiCell>(), &TLYuYueGouMaiCell::buttonclick, UIControlEvents::TouchUpInside);
    card->addSubview(yuyuebutton);
}

// Counts the non-empty promotion texts by the same test as setcellfordicwithdic, and needs no
// cell. The two must stay in step, or a height worked out from this count would not match the
// card.
int TLYuYueGouMaiCell::promotionLines(const Json& goods)
{
    return (JsonField::textOrNumberAsJson(goods, "promoDesc1").empty() ? 0 : 1)
        + (JsonField::textOrNumberAsJson(goods, "promoDesc2").empty() ? 0 : 1);
}

void TLYuYueGouMaiCell::setcellfordicwithdic(const Json& goods)
{
    dicitem = goods;
    yuyuerenshu->setText(JsonField::textOrNumberAsJson(goods, "boughtNum") + "人预约");
    if (auto picture = JsonField::textOrNumberAsJson(goods, "skuThumbImgUrl"); !picture.empty())
        bigimage->setImageURL(picture);
    yuyuejia->setText(JsonField::textOrNumberAsJson(goods, "skuReservePriceDesc"));
    // The texts are cleared first because a reused cell still holds those of its former goods, and
    // the steps below write a label only when the record has something for it.
    namelabel->setText("");
    tittlelabelsec->setText("");
    tittlelabelthr->setText("");
    if (goods.is_object() && goods.contains("title"))
        namelabel->setText(JsonField::textOrNumberAsJson(goods, "title"));
    double x0 = yuyueX0();
    int lines = 0;
    if (auto first = JsonField::textOrNumberAsJson(goods, "promoDesc1"); !first.empty()) {
        tittlelabelsec->setText(first);
        tittlelabelsec->setFrame(CGRectMake(x0 + 35, 305, 230, 24));
        lines = 1;
    }
    if (auto second = JsonField::textOrNumberAsJson(goods, "promoDesc2"); !second.empty()) {
        tittlelabelthr->setText(second);
        // A second text without a first moves up to 305, so no gap is left above it.
        tittlelabelthr->setFrame(CGRectMake(x0 + 35, lines == 1 ? 322 : 305, 230, 24));
        ++lines;
    }
    // Button and card move by the same amount, which keeps 18 points below the button: with no
    // lines it ends at 319 + 32 = 351 in a card of 369, with two lines at 385 in a card of 403.
    yuyuebutton->setFrame(CGRectMake(x0 + 60, 319 + promotionLineHeight * lines, 180, 32));
    card->setFrame(CGRectMake(10, 0, ControlStyle::screenWidth() - 20, 369 + promotionLineHeight * lines));
}

std::string TLYuYueGouMaiCell::timechangewith(std::int64_t seconds)
{
    // The store's times are China's: eight hours are added and the result written as UTC. A time at the end of the
    // range stays there rather than overflowing.
    NSDateFormatter formatter;
    formatter.setDateFormat("MM月dd日 HH:mm");
    formatter.setTimeZone("UTC");
    // For example, 0 becomes 28800 and reads "01月01日 08:00". The addition is done on integers,
    // before the conversion to double.
    return formatter.stringFromDate(
        NSDate::dateWithTimeIntervalSince1970(static_cast<double>(saturatingAdd<std::int64_t>(seconds, 28800))));
}

std::string TLYuYueGouMaiCell::startText() const
{
    return timechangewith(JsonField::longLongValue(dicitem, "rushbuyStartTime"));
}

// Codes 1 and 2 are the phase before the start, 3 to 6 the one after it. The texts for the later
// phase are written first and replaced for codes 1 and 2. Any other code returns early, with those
// texts set but the colours and the button left as they were.
void TLYuYueGouMaiCell::setcolorforandstand(std::int32_t code)
{
    startorend->setText("距结束");
    // Set for every code, so a press is reported in the ended state too and the delegate has to
    // tell the states apart.
    yuyuebutton->userInteractionEnabled = true;
    labtimestart->setText(startText() + "已开抢");
    struct Paint {
        const char* title;
        const char* titleColour; // Empty: white.
        const char* picture;
    };
    // Ordered by state code, starting at 1; a new state needs its entry at the matching place and
    // a wider range check below.
    static const Paint paints[] = {
        { "立即预约", "2a8c01", "btn_yuyue_yijingyuyuegreen.png" },
        { "已预约", "888888", "btn_yuyue_yijingyuyue.png" },
        { "立即抢购", "", "btn_yuyue_yijingyuyuered.png" },
        { "已购买", "888888", "btn_yuyue_yijingyuyue.png" },
        { "未预约", "888888", "btn_yuyue_yijingyuyue.png" },
        { "已结束", "888888", "btn_yuyue_yijingyuyue.png" },
    };
    if (code < 1 || code > 6)
        return;
    bool isReservationPhase = code <= 2;
    auto green = TLBExtension::tlColorWithHexString("2a8c01");
    auto phaseColour = isReservationPhase ? green : yuyueRed();
    if (isReservationPhase) {
        startorend->setText("距开始");
        labtimestart->setText(startText() + "开抢");
    }
    labtimestart->setTextColor(phaseColour);
    if (yuyuetimer->labtian)
        yuyuetimer->labtian->setBackgroundColor(phaseColour);
    // The range check above keeps this index inside the table: code 4 takes entry 3, "已购买", and
    // gets the red phase colour.
    const auto& paint = paints[code - 1];
    yuyuebutton->setTitle(paint.title, UIControlState::Normal);
    yuyuebutton->setTitleColor(
        *paint.titleColour ? TLBExtension::tlColorWithHexString(paint.titleColour) : UIColor::whiteColor(),
        UIControlState::Normal);
    yuyuebutton->setBackgroundImage(UIImage::imageNamed(paint.picture), UIControlState::Normal);
}

void TLYuYueGouMaiCell::buttonclick(UIControl&)
{
    // Locking keeps the delegate alive during the call. Without a delegate or a cellindex the
    // press is dropped.
    auto owner = delegate.lock();
    if (owner && cellindex)
        owner->selectcellwithindex(*cellindex, nullptr);
}
