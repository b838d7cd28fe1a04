/*
 * Fills one flight row: times, airports, price with discount, and up to three offer marks.
 * initWithStyle creates the views, many with zero width, and setHangBanAllInf then sizes them from
 * their texts. Positions are chained from the right edge: the discount sits left of the price, and
 * each mark starts from the frame of the one before it, so the order of these steps matters. Rows
 * can be filled again for another flight, so each fill sets hidden states and texts both ways.
 */
#include "src/airtickets/lists/TLJFPHangBanCell.h"

#include "src/airtickets/lists/TLFJPCangWeiMod.h"
#include "src/airtickets/lists/TLFJPHangBanMod.h"
#include "src/airtickets/lists/TLFJPSearchDB.h"
#include "src/airtickets/lists/TLFJPYouHuiMod.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/foundation/TLComUtil.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

TULO_REGISTER_CLASS(TLJFPHangBanCell)

namespace {

constexpr double markSize = 16;
constexpr double markTop = 25;

Ref<UIColor> rowGrey() { return ControlStyle::rgbColor(153, 153, 153); }

// Rounded up to whole points so that the label is not narrower than its text: 40.2 becomes 41.
double textWidth(const Ref<TLBLabel>& label)
{
    return std::ceil(TextMetrics::sizeWithFont(label->text(), label->font()).width);
}

// The airport's name under its code, then the terminal; the terminal alone for a code the store does not name.
std::string airportText(const Json& names, const std::string& code, const std::string& terminal)
{
    return JsonField::text(names, code) + terminal;
}

// Centres by the screen's width, not the row's: a text 80 points wide on a 320 point screen starts
// at 120.
void centreOnScreen(const Ref<TLBLabel>& label, double top)
{
    double width = textWidth(label);
    label->setFrame(CGRectMake((ControlStyle::screenWidth() - width) / 2, top, width, 20));
}

// A hidden mark keeps a frame of zero width at x, because the next mark reads its position from
// there. Clearing the image also matters: showYHImgWith tests it to choose the gap.
void hideMark(const Ref<UIImageView>& mark, double x)
{
    mark->clearImage();
    mark->setHidden(true);
    mark->setFrame(CGRectMake(x, markTop, 0, 0));
}

void showMark(const Ref<UIImageView>& mark, const char* offerType, double x)
{
    mark->setImage(TLComUtil::getYouHuiImgWithType(offerType));
    mark->setHidden(false);
    mark->setFrame(CGRectMake(x, markTop, markSize, markSize));
}

}

Ref<TLBLabel> TLJFPHangBanCell::creatLableWithFrame(
    const CGRect& frame, const Ref<UIColor>& fontColor, const Ref<UIFont>& font)
{
    auto label = TLBLabel::getWithFrame(frame);
    label->setTextColor(fontColor);
    label->setFont(font);
    return label;
}

void TLJFPHangBanCell::initWithStyle(UITableViewCellStyle style, const std::string& identifier)
{
    UITableViewCell::initWithStyle(style, identifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    auto add = [this](const Ref<UIView>& view) { contentView()->addSubview(view); };
    sTimeLab = creatLableWithFrame(
        CGRectMake(10, 25, 60, 20), ControlStyle::rgbColor(255, 128, 0), UIFont::boldSystemFontOfSize(17));
    add(sTimeLab);
    tTimeLab = creatLableWithFrame(CGRectMake(10, 46, 0, 20), UIColor::blackColor(), UIFont::systemFontOfSize(14));
    add(tTimeLab);
    isCiRi = creatLableWithFrame(CGRectMake(10, 51, 25, 11), rowGrey(), UIFont::systemFontOfSize(10));
    isCiRi->setText("次日");
    isCiRi->setHidden(true);
    add(isCiRi);
    jingtingLab = creatLableWithFrame(CGRectMake(62, 35, 30, 13), rowGrey(), UIFont::systemFontOfSize(10));
    jingtingLab->setText("经停");
    jingtingLab->setTextAlignment(NSTextAlignment::Center);
    jingtingLab->layer()->cornerRadius = 7;
    jingtingLab->layer()->borderWidth = 0.5;
    jingtingLab->layer()->borderColor = rowGrey();
    jingtingLab->setHidden(true);
    add(jingtingLab);
    sAirportLab = creatLableWithFrame(CGRectMake(0, 25, 0, 20), UIColor::blackColor(), UIFont::systemFontOfSize(14));
    sAirportLab->setTextAlignment(NSTextAlignment::Center);
    add(sAirportLab);
    tAirportLab = creatLableWithFrame(CGRectMake(0, 46, 0, 20), UIColor::blackColor(), UIFont::systemFontOfSize(14));
    tAirportLab->setTextAlignment(NSTextAlignment::Center);
    add(tAirportLab);

    priceView = std::make_shared<UIView>();
    // 104 points wide and 10 points from the screen's right edge; the prices and marks inside are
    // placed against that 104.
    priceView->initWithFrame(CGRectMake(width - 114, 20, 104, 47));
    add(priceView);
    // Starts empty at the right edge; showPrice widens it to the left.
    priceLab = creatLableWithFrame(
        CGRectMake(104, 2, 0, 21), ControlStyle::rgbColor(239, 48, 48), UIFont::boldSystemFontOfSize(21));
    priceLab->setTextAlignment(NSTextAlignment::Right);
    priceView->addSubview(priceLab);
    zkLab = creatLableWithFrame(CGRectMake(104, 2, 0, 21), rowGrey(), UIFont::systemFontOfSize(10));
    zkLab->setTextAlignment(NSTextAlignment::Right);
    priceView->addSubview(zkLab);
    for (auto* mark : { &baoImg, &jiangImg, &fanImg }) {
        *mark = std::make_shared<UIImageView>();
        (*mark)->initWithFrame(CGRectMake(104 - markSize, markTop, markSize, markSize));
        (*mark)->setHidden(true);
        // Added hidden, and shown only when a flight has the matching offer.
        priceView->addSubview(*mark);
    }

    airDescLab = creatLableWithFrame(CGRectMake(10, 67, width - 20, 21), rowGrey(), UIFont::systemFontOfSize(12));
    add(airDescLab);
    downButton = std::make_shared<UIButton>();
    downButton->initWithFrame(CGRectMake(width / 2 - 37, 104, 64, 11));
    downButton->setImage(UIImage::imageNamed("tick_morejiantou"), UIControlState::Normal);
    downButton->addTarget(self<TLJFPHangBanCell>(), &TLJFPHangBanCell::moreTicket, UIControlEvents::TouchUpInside);
    add(downButton);
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, 114, width, 1));
    line->setImage(UIImage::imageNamed("jiantou_line"));
    add(line);
}

void TLJFPHangBanCell::setHangBanAllInf(const Ref<TLFJPHangBanMod>& flight, const Ref<TLFJPSearchDB>& store)
{
    // Without a flight the row keeps whatever it showed before.
    if (!flight)
        return;
    // Stands in for the name tables when no store is given.
    Json noNames;
    sTimeLab->setText(flight->qfsj);
    tTimeLab->setText(flight->ddsj);
    auto arrival = tTimeLab->frame();
    // Sized to the text because the next-day mark is placed at this label's right edge further
    // down.
    arrival.size.width = textWidth(tTimeLab);
    tTimeLab->setFrame(arrival);
    sAirportLab->setText(airportText(store ? store->qfjczd : noNames, flight->qfjc, flight->qfhzl));
    centreOnScreen(sAirportLab, 25);
    tAirportLab->setText(airportText(store ? store->ddjczd : noNames, flight->ddjc, flight->ddhzl));
    centreOnScreen(tAirportLab, 46);

    // A flight without cabins has no fare to show.
    auto cabin = flight->cwlb.empty() ? nullptr : flight->cwlb.front();
    bool ownFare = false;
    if (cabin) {
        for (auto& offer : cabin->yh) {
            // The first cabin's own fare is shown only if it carries an offer of type 1 and its
            // fare is set and below the flight's hbzdj. With hbzdj 800 and a fare of 750 the row
            // shows "￥750" without a discount; with both at 750 it goes through setZK instead.
            if (offer && offer->l == 1 && cabin->adFareTulo != 0 && flight->hbzdj > cabin->adFareTulo) {
                showPrice("￥" + TLBMoneyCompute::fixedPlaces(Decimal::fromDouble(cabin->adFareTulo), 0));
                zkLab->setHidden(true);
                ownFare = true;
                break;
            }
        }
        if (!ownFare) {
            // An earlier flight in the same row may have hidden the discount.
            zkLab->setHidden(false);
            // The discount came from the reply: read through the clamping reader, so that it is never out of range.
            setZK(JsonNumber::integerOr<std::int32_t>(Json(cabin->zk), 0), flight->hbzdj);
        }
    } else {
        // Clears the price and discount left by an earlier flight.
        showPrice("");
        zkLab->setText("");
        zkLab->setHidden(true);
    }

    airDescLab->setText(flight->airHBInfDescription(store ? store->hkgszd : noNames));
    // An empty list hides all three marks.
    showYHImgWith(cabin ? flight->hbYHType() : std::vector<long long> {});
    jingtingLab->setHidden(flight->jtcs == 0);
    // The journey time's hours ("26h05m" → 26): a day or more lands the next day.
    long hours = std::strtol(flight->xcls.substr(0, flight->xcls.find('h')).c_str(), nullptr, 10);
    // A text without an "h" is read as a whole, and one without a leading number counts as 0
    // hours, so the mark stays hidden.
    isCiRi->setHidden(hours < 24);
    auto mark = isCiRi->frame();
    // Needs the arrival label's final width, so it comes after that label was resized. The 5
    // points put the smaller text level with the time.
    mark.origin = CGPointMake(CGRectGetMaxX(tTimeLab->frame()), tTimeLab->frame().origin.y + 5);
    isCiRi->setFrame(mark);
}

// Keeps the right edge fixed while the width follows the text: in a view 104 points wide, a price
// 60 points wide starts at 44.
void TLJFPHangBanCell::showPrice(const std::string& text)
{
    priceLab->setText(text);
    double width = textWidth(priceLab);
    priceLab->setFrame(CGRectMake(priceView->bounds().size.width - width, 2, width, 21));
}

void TLJFPHangBanCell::setZK(std::int32_t zk, double price)
{
    // The price goes first because the discount below is placed from the price label's left edge.
    showPrice(TLFJPCangWeiMod::yuanText(price));
    char text[48];
    // zk counts hundredths of the full fare: 85 becomes "8.5折". Values outside 1 to 99, such as 0
    // or 100, read as full price.
    if (zk >= 1 && zk <= 99) {
        std::snprintf(text, sizeof text, "%.1f折", zk * 0.1);
        zkLab->setText(text);
    } else {
        zkLab->setText("全价");
    }
    // The extra 10 points leave a gap on the left, as the text is aligned right against the price.
    double width = textWidth(zkLab) + 10;
    zkLab->setFrame(CGRectMake(priceLab->frame().origin.x - width, 2, width, 21));
}

// Places the marks from right to left, for kinds 4, 1 and 3. With all three in a view 104 points
// wide they start at 88, 65 and 42, each 16 wide with a gap of 7. The type passed for the image is
// not the kind's number: kind 1 asks for "2" and kind 3 for "1".
void TLJFPHangBanCell::showYHImgWith(const std::vector<long long>& kinds)
{
    double width = priceView->bounds().size.width;
    auto has = [&](long long kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
    if (has(4))
        showMark(baoImg, "4", width - markSize);
    else
        hideMark(baoImg, width);
    // Read after the mark was shown or hidden: 88 when it is visible, 104 when it is not.
    double insuranceX = baoImg->frame().origin.x;
    if (has(1))
        showMark(jiangImg, "2", insuranceX - (baoImg->image() ? 23 : markSize));
    else
        hideMark(jiangImg, insuranceX);
    double reductionX = jiangImg->frame().origin.x;
    if (has(3))
        showMark(fanImg, "1", reductionX - 23);
    else
        hideMark(fanImg, reductionX);
}

void TLJFPHangBanCell::moreTicket(UIControl&)
{
    // Keeps the row alive while the listener handles the tap, which may reload the table that
    // holds it.
    auto protectedSelf = self<TLJFPHangBanCell>();
    if (auto listener = delegate.lock())
        listener->currentCell(*this);
}
