/*
 * Builds one cabin fare row and fills it from a cabin record. initWithStyle creates the subviews
 * once, and setCangWeiAllInf then passes the record's values to the class, seat, price and offer
 * setters. The setters measure the new text and move their labels to fit, so a row can be filled
 * again with other data. Prices are laid out leftward from the "预定" button and offer tags leftward
 * from the screen edge. Taps on the two buttons go to the weakly held delegate with the cell
 * itself as argument.
 */
#include "src/airtickets/lists/TLFJPCangWeiCell.h"

#include "src/airtickets/lists/TLFJPCangWeiMod.h"
#include "src/airtickets/lists/TLFJPYouHuiMod.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLStrikeThroughLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <array>
#include <cmath>
#include <cstdio>

TULO_REGISTER_CLASS(TLFJPCangWeiCell)

namespace {

Ref<UIColor> cabinGrey() { return ControlStyle::rgbColor(153, 153, 153); }

// Rounds the measured width up to a whole point, so a frame of this width is not a fraction too
// narrow for its text.
double cabinTextWidth(const Ref<UILabel>& label)
{
    return std::ceil(TextMetrics::sizeWithFont(label->text(), label->font()).width);
}

// "%.1f折" for 1 to 99, "全价" for 100, nothing otherwise.
std::string discountText(long long zk)
{
    if (zk == 100)
        return "全价";
    if (zk < 1 || zk > 99)
        return {};
    char text[32];
    // The percentage becomes tenths with one decimal kept: 85 gives "8.5折" and 90 gives "9.0折".
    std::snprintf(text, sizeof text, "%.1f折", zk * 0.1);
    return text;
}

// The tag starts with no width and no final x. The caller must set its frame, first in
// initWithStyle and later in setYHView once the text is known.
Ref<TLBLabel> offerTag(const Ref<UIColor>& colour)
{
    auto tag = TLBLabel::getWithFrame(
        CGRectMake(0, 49, 0, 14), std::string(), colour, UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    tag->layer()->borderWidth = 1;
    tag->layer()->borderColor = colour;
    tag->layer()->cornerRadius = 2;
    return tag;
}

}

// The order matters in two places: labSeatCount starts from the measured frame of labCWType, and
// labZK from the frame of labGMPrice. The price and tag frames given here are only starting
// places, which setZK and setYHView replace when the row is filled.
void TLFJPCangWeiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    contentView()->setBackgroundColor(ControlStyle::rgbColor(247, 247, 247));
    auto add = [this](const Ref<UIView>& view) { contentView()->addSubview(view); };
    labCWType = TLBLabel::getWithFrame(
        CGRectMake(10, 21, 0, 17), "经济舱", UIColor::blackColor(), UIFont::systemFontOfSize(14));
    // The label is created with zero width because its font is needed to measure it. The second
    // frame gives it the width of its default text.
    labCWType->setFrame(CGRectMake(10, 21, cabinTextWidth(labCWType), 17));
    add(labCWType);
    labSeatCount = TLBLabel::getWithFrame(CGRectMake(CGRectGetMaxX(labCWType->frame()) + 7, 21, 80, 17), std::string(),
        cabinGrey(), UIFont::systemFontOfSize(14));
    add(labSeatCount);
    butTuiQian = TLBButton::getWithFrame(
        CGRectMake(10, 46, 73, 22), TLBControlAction { self<TLFJPCangWeiCell>(), &TLFJPCangWeiCell::tuiQianClick });
    butTuiQian->setTitle("退改签说明", UIControlState::Normal);
    butTuiQian->setTitleColor(cabinGrey(), UIControlState::Normal);
    butTuiQian->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    add(butTuiQian);
    butYuding = TLBButton::getTypeB20WithFrame(CGRectMake(width - 63, 14, 53, 28),
        TLBControlAction { self<TLFJPCangWeiCell>(), &TLFJPCangWeiCell::yuDingClick }, "预定");
    add(butYuding);
    labOldPrice = std::make_shared<TLStrikeThroughLabel>();
    labOldPrice->initWithFrame(CGRectMake(width - 63 - 8 - 111, 34, 111, 14));
    labOldPrice->setFont(UIFont::systemFontOfSize(10));
    labOldPrice->setTextColor(cabinGrey());
    labOldPrice->setTextAlignment(NSTextAlignment::Right);
    labOldPrice->setStrikeThroughEnabled(true);
    labOldPrice->setstrikeLineColor(165 / 255.0, 165 / 255.0, 165 / 255.0);
    add(labOldPrice);
    labGMPrice = TLBLabel::getWithFrame(CGRectMake(width - 63 - 8 - 111, 13, 111, 21), std::string(),
        ControlStyle::rgbColor(239, 48, 48), UIFont::boldSystemFontOfSize(16), NSTextAlignment::Right);
    add(labGMPrice);
    labZK = TLBLabel::getWithFrame(CGRectMake(labGMPrice->frame().origin.x - 30, 13, 20, 21), std::string(),
        cabinGrey(), UIFont::systemFontOfSize(10), NSTextAlignment::Right);
    add(labZK);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(84, 55, 9, 5));
    arrow->setImage(UIImage::imageNamed("down_bow.png"));
    add(arrow);
    labYHBao = offerTag(ControlStyle::rgbColor(118, 171, 219));
    labYHBao->setFrame(CGRectMake(width - 50, 49, 40, 14));
    add(labYHBao);
    labYHYouhui = offerTag(ControlStyle::rgbColor(78, 169, 93));
    labYHYouhui->setFrame(CGRectMake(width - 50 - 60, 49, 52, 14));
    add(labYHYouhui);
    labYHFan = offerTag(ControlStyle::rgbColor(230, 96, 14));
    labYHFan->setFrame(CGRectMake(width - 50 - 60 - 83, 49, 75, 14));
    add(labYHFan);
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, 77, width, 1));
    line->setImage(UIImage::imageNamed("jiantou_line"));
    add(line);
}

// A null cabin leaves the row showing what it showed before.
void TLFJPCangWeiCell::setCangWeiAllInf(const Ref<TLFJPCangWeiMod>& cabin)
{
    if (!cabin)
        return;
    setcangType(cabin->c);
    seatCount(cabin->sy);
    setZK(cabin->zk, cabin->crj, cabin->adFareTulo);
    setYHView(cabin->yh);
}

// Maps the three known codes to a class name, then resizes the label and moves the seat count to
// start 7 points after it. Another code returns early, leaving text and frames untouched.
void TLFJPCangWeiCell::setcangType(const std::string& code)
{
    const char* text = code == "Y" ? "经济舱" : code == "F" ? "头等舱" : code == "C" ? "商务舱" : nullptr;
    if (!text)
        return;
    labCWType->setText(text);
    auto frame = labCWType->frame();
    frame.size.width = cabinTextWidth(labCWType);
    labCWType->setFrame(frame);
    auto seats = labSeatCount->frame();
    seats.origin.x = CGRectGetMaxX(frame) + 7;
    labSeatCount->setFrame(seats);
}

// Counts below 10 are shown exactly, so 9 gives "剩余9张", while 10 and above all give ">9张".
void TLFJPCangWeiCell::seatCount(long long seats)
{
    char text[48];
    if (seats < 10)
        std::snprintf(text, sizeof text, "剩余%lld张", seats);
    else
        std::snprintf(text, sizeof text, ">9张");
    labSeatCount->setText(text);
}

// The text must be set before this call, since the width comes from it. With the button at x 257
// and a text 40 points wide, the label starts at 257 - 8 - 40 = 209 and ends at 249. Only the
// height of the old frame is kept.
void TLFJPCangWeiCell::placePrice(const Ref<UILabel>& label, double top)
{
    double width = cabinTextWidth(label);
    label->setFrame(CGRectMake(butYuding->frame().origin.x - 8 - width, top, width, label->frame().size.height));
}

// Chooses between two layouts. With a member price below the fare, that price is the main one and
// the struck-through label carries discount and fare together. Otherwise the fare is the main
// price, with the discount in its own label to the left.
void TLFJPCangWeiCell::setZK(long long zk, double price, double gmPrice)
{
    auto discount = discountText(zk);
    auto member = TLFJPCangWeiMod::wholeYuan(gmPrice);
    // The comparison uses whole yuan, as displayed, so two prices that would look equal do not
    // count as a saving: 450.2 against 450.9 is 450 against 450 and takes the plain layout, while
    // 450.9 against 451.2 is 450 against 451 and takes the member layout. A member price that cuts
    // to 0 counts as none.
    if (!member.isZero() && member < TLFJPCangWeiMod::wholeYuan(price)) {
        labGMPrice->setText(TLFJPCangWeiMod::yuanText(gmPrice));
        labOldPrice->setHidden(false);
        labOldPrice->setText(discount.empty() ? std::string() : discount + " " + TLFJPCangWeiMod::yuanText(price));
        labZK->setHidden(true);
    } else {
        labOldPrice->setHidden(true);
        labGMPrice->setText(TLFJPCangWeiMod::yuanText(price));
        labZK->setHidden(false);
        labZK->setText(discount);
    }
    placePrice(labGMPrice, 13);
    placePrice(labOldPrice, 34);
    // This has to follow placePrice for labGMPrice, because the discount ends where the main price
    // begins. The extra 10 points widen the label beyond its text.
    if (!labZK->isHidden() && !discount.empty()) {
        double width = cabinTextWidth(labZK) + 10;
        labZK->setFrame(CGRectMake(labGMPrice->frame().origin.x - width, 13, width, 21));
    }
}

// Sorts the offers into three fixed slots, then lays the tags out from right to left. Null offers
// and kinds other than 1, 3 and 4 are passed over, so the order of the list does not change the
// order on screen.
void TLFJPCangWeiCell::setYHView(const std::vector<Ref<TLFJPYouHuiMod>>& offers)
{
    // Slot 0 insurance, 1 price cut, 2 voucher; a later offer of a kind replaces an earlier one.
    std::array<std::string, 3> slots;
    for (auto& offer : offers) {
        if (!offer)
            continue;
        char text[64];
        if (offer->l == 4) {
            slots[0] = "送保险";
        } else if (offer->l == 1) {
            std::snprintf(text, sizeof text, "已降￥%d", offer->z);
            slots[1] = text;
        } else if (offer->l == 3) {
            std::snprintf(text, sizeof text, "返机票券￥%d", offer->z);
            slots[2] = text;
        }
    }
    double right = ControlStyle::screenWidth() - 10;
    bool previousHasText = false;
    for (auto [tag, text] : { std::pair { labYHBao, slots[0] }, { labYHYouhui, slots[1] }, { labYHFan, slots[2] } }) {
        tag->setText(text);
        // The 8 point gap is taken only when this slot and the one just before it both have text.
        // On a 320 point screen right starts at 310. A first text 36 points wide gets a tag of 41
        // starting at 269, and a second tag then ends at 261. An empty slot gets zero width and
        // leaves right where it was.
        double end = right - (previousHasText && !text.empty() ? 8 : 0);
        double width = text.empty() ? 0 : cabinTextWidth(tag) + 5;
        tag->setFrame(CGRectMake(end - width, 49, width, 14));
        right = end - width;
        previousHasText = !text.empty();
    }
}

void TLFJPCangWeiCell::tuiQianClick(UIControl&)
{
    // Holds a strong reference for the length of the call, so the cell outlives a listener that
    // drops it, for instance by rebuilding its rows. If the delegate is already gone, the tap does
    // nothing.
    auto protectedSelf = self<TLFJPCangWeiCell>();
    if (auto listener = delegate.lock())
        listener->tuiQianCW(*this);
}

void TLFJPCangWeiCell::yuDingClick(UIControl&)
{
    auto protectedSelf = self<TLFJPCangWeiCell>();
    if (auto listener = delegate.lock())
        listener->yuDingCWToBuy(*this);
}
