/*
 * Draws one showtime as a fixed row of labels and a buy button. initWithStyle builds the views
 * once, and setcontent fills them for each showtime, sets the type label's width by whether the
 * promotion mark shows, and lets fitTypeInItsRoom find a font for it. A tap on the button goes
 * through buyClick to the callback the owner has set.
 */
#include "src/cinema/cinemas/TLYngYuanDetailCell.h"

#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLStrikeThroughLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLYngYuanDetailCell)

namespace {

std::string yuanText(double amount) { return "¥" + TLBMoneyCompute::twoPlaces(Decimal::fromDouble(amount)); }

std::string showtimeClock(const std::string& showDate)
{
    // Reading and writing use the same default time zone, so the clock comes out as it was sent: a
    // text ending in 19:30:00 gives 19:30. A text in another format gives an empty string and a
    // blank time label.
    NSDateFormatter reading;
    reading.setDateFormat("yyyy-MM-dd HH:mm:ss");
    auto date = reading.dateFromString(showDate);
    if (!date)
        return {};
    NSDateFormatter writing;
    writing.setDateFormat("HH:mm");
    return writing.stringFromDate(*date);
}

}

void TLYngYuanDetailCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    double width = UIScreen::mainScreen()->bounds().size.width;
    backView = std::make_shared<UIView>();
    backView->initWithFrame(CGRectMake(0, 0, width, rowHeight));
    backView->setBackgroundColor(UIColor::whiteColor());
    // Added first, so the white ground lies under the labels and the button.
    contentView()->addSubview(backView);

    timeLabel = TLBLabel::getWithFrame(CGRectMake(15, 0, 50, rowHeight), "", UIColor::blackColor(),
        UIFont::boldSystemFontOfSize(16), NSTextAlignment::Left);
    // The columns hang on this width. On a screen 320 wide the type takes 75 to 109, the mark 129
    // to 144, the price 149 to 204 and the button 229 to 305, which leaves 15 points at the right.
    // setcontent later changes the type's width only, so the others stay put.
    typeLabel = TLBLabel::getWithFrame(CGRectMake(75, 0, width - 286, rowHeight), "", UIColor::blackColor(),
        UIFont::systemFontOfSize(14), NSTextAlignment::Center);
    onSaleIV = TLBImageView::getWithFrame(
        CGRectMake(CGRectGetMaxX(typeLabel->frame()) + 20, 8, 15, 15), UIImage::imageNamed("cuxiao1"));
    double priceX = CGRectGetMaxX(onSaleIV->frame()) + 5;
    priceLabel = TLBLabel::getWithFrame(CGRectMake(priceX, 0, 55, rowHeight), "", ControlStyle::rgbColor(239, 48, 48),
        UIFont::boldSystemFontOfSize(13), NSTextAlignment::Left);
    labOldPrice = std::make_shared<TLStrikeThroughLabel>();
    labOldPrice->initWithFrame(CGRectMake(priceX, 30, 55, 10));
    labOldPrice->setStrikeThroughEnabled(true);
    labOldPrice->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    // This call takes fractions of one where rgbColor takes 0 to 255: 153 / 255 = 0.6, the same
    // grey as the text.
    labOldPrice->setstrikeLineColor(153.0 / 255, 153.0 / 255, 153.0 / 255);
    labOldPrice->setFont(UIFont::systemFontOfSize(10));
    buyBtn = TLBButton::getTypeB10WithFrame(CGRectMake(width - 91, 8, 76, 28),
        TLBControlAction { self<TLYngYuanDetailCell>(), &TLYngYuanDetailCell::buyClick }, "选座购票");
    buyBtn->setTitle("停止购票", UIControlState::Disabled);
    buyBtn->setTitleColor(ControlStyle::rgbColor(153, 153, 153), UIControlState::Disabled);
    // The 10 point caps keep the box's corners from being stretched. Without the image the
    // disabled button just gets no background of its own.
    if (auto box = UIImage::imageNamed("box_yanzhengma"))
        buyBtn->setBackgroundImage(box->stretchableImageWithLeftCapWidth(10, 10), UIControlState::Disabled);
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, 43, width, 1));
    line->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
    for (const Ref<UIView>& view :
        std::initializer_list<Ref<UIView>> { timeLabel, typeLabel, onSaleIV, priceLabel, labOldPrice, buyBtn, line })
        contentView()->addSubview(view);
}

void TLYngYuanDetailCell::setcontent(const Ref<TLPaiQiItem>& showtime)
{
    paiQi = showtime;
    // A null showtime clears paiQi and leaves the labels as they were.
    if (!showtime)
        return;
    timeLabel->setText(showtimeClock(showtime->foretellShowDate));
    typeLabel->setText(showtime->foretellName);
    priceLabel->setText(yuanText(showtime->foretellPrice));
    // The mall price decides, the market price is what shows; compared as decimals, so 35.00 is not below 35.
    bool isBelowMall = Decimal::fromDouble(showtime->foretellPrice) < Decimal::fromDouble(showtime->foretellMallPrice);
    // Sold at 35 with a mall price of 40 and a market price of 60, the row shows 35 and strikes
    // out 60. Sold at 40 the struck price is emptied, which also removes what a reused cell showed
    // before.
    labOldPrice->setText(isBelowMall ? yuanText(showtime->foretellMarketPrice) : std::string());
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    // Colours, button and mark are set for both outcomes, because a reused cell still carries the
    // state of its last showtime.
    timeLabel->setTextColor(showtime->isShow ? UIColor::blackColor() : grey);
    typeLabel->setTextColor(showtime->isShow ? UIColor::blackColor() : grey);
    priceLabel->setTextColor(showtime->isShow ? ControlStyle::rgbColor(239, 48, 48) : grey);
    buyBtn->setEnabled(showtime->isShow);
    onSaleIV->setHidden(!showtime->hasActive);
    // Without the mark the type may run on to the price: at a width of 320 it gets 149 - 75 = 74
    // points, with the mark 129 - 75 = 54.
    double right = showtime->hasActive ? onSaleIV->frame().origin.x : priceLabel->frame().origin.x;
    typeLabel->setFrame(CGRectMake(75, 0, right - 75, rowHeight));
    // Comes after the text and the frame, since the fitting measures the one within the other.
    fitTypeInItsRoom();
}

void TLYngYuanDetailCell::fitTypeInItsRoom()
{
    // A language and a format ("国语IMAX 3D") outgrow the narrow room between the time and the price on a small
    // screen: the type takes a second line, then a smaller font, before it would lose its end.
    for (double size : { 14.0, 12.0, 10.0 }) {
        typeLabel->setFont(UIFont::systemFontOfSize(size));
        // Back to one line at each size, as the last try or the last showtime may have left two.
        // The order is 14 on one line, 14 on two, then 12 and 10 likewise; a text too long even
        // for the last stays at 10 on two lines.
        typeLabel->numberOfLines = 1;
        if (!typeLabel->layoutInBounds().isTruncated())
            return;
        typeLabel->numberOfLines = 2;
        if (!typeLabel->layoutInBounds().isTruncated())
            return;
    }
}

void TLYngYuanDetailCell::buyClick(UIControl&)
{
    // Calling an empty std::function would throw, so a cell without a callback ignores the tap.
    if (selectSeatAndBuy)
        selectSeatAndBuy();
}
