/*
 * Lays out one rush-buy row, refills it from goods data and reports taps on its button.
 * setdataWithDict writes all the parts except timeLabel, which is created here but gets its time
 * from outside. The cell keeps no copy of the goods: buyButtonPressed passes the cell itself to
 * mDelegate, and the listener has to work out which goods it stands for.
 */
#include "src/home/activities/TLzuiTuLuoQiangGouCell.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/home/activities/TLTimeLabel.h"
#include "src/home/activities/ZuiTuLuoRowParts.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLzuiTuLuoQiangGouCell)

void TLzuiTuLuoQiangGouCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    double width = ControlStyle::screenWidth();
    // The lower line is placed from `height`, so the table has to give the row that same height.
    ZuiTuLuoRowParts::addHairlines(*this, height);
    goodImageView = ZuiTuLuoRowParts::makePicture(*this);
    imageLabel = ZuiTuLuoRowParts::makeBadge(*this);
    goodNameLabel = ZuiTuLuoRowParts::makeNameLine(*this, CGRectMake(165, 17, width - 180, 40));
    timeLabel = std::make_shared<TLTimeLabel>();
    timeLabel->initWithFrame(CGRectZero);
    timeLabel->setFrame(CGRectMake(165, 62, 90, 22));
    contentView()->addSubview(timeLabel);
    leftLabel = std::make_shared<UILabel>();
    leftLabel->initWithFrame(CGRectMake(165, 89, 145, 12));
    leftLabel->setFont(UIFont::systemFontOfSize(12));
    leftLabel->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    contentView()->addSubview(leftLabel);
    nowLabel = ZuiTuLuoRowParts::makePrice(*this, CGRectMake(165, 111, 100, 20), ControlStyle::rgbColor(199, 0, 0));
    discountLabel = std::make_shared<UILabel>();
    discountLabel->initWithFrame(CGRectMake(265, 111, 70, 15));
    discountLabel->setFont(UIFont::systemFontOfSize(11));
    discountLabel->setTextColor(ControlStyle::rgbColor(255, 128, 0));
    contentView()->addSubview(discountLabel);
    // lineImageView is filled by this call as well; setdataWithDict relies on it being there.
    originalLabel = ZuiTuLuoRowParts::makeListPrice(*this, CGRectMake(167, 128, 70, 15), lineImageView);
    // The button is the lowest part of the row and ends at 184, which leaves 18 below it in the
    // height of 202.
    buyButton = TLBButton::getTypeB10WithFrame(CGRectMake(165, 148, 89, 36),
        { self<TLzuiTuLuoQiangGouCell>(), &TLzuiTuLuoQiangGouCell::buyButtonPressed }, "立即抢购");
    contentView()->addSubview(buyButton);
}

void TLzuiTuLuoQiangGouCell::setdataWithDict(const Json& goods)
{
    auto type = JumpSupport::valueFor(goods, "goodType");
    // Accepts the text "1" or a number equal to 1, so 1.0 passes too. Other kinds return before
    // the first view is changed.
    if (JsonField::textOrNumber(goods, "goodType") != "1" && !(type.is_number() && type.get<double>() == 1))
        return;
    ZuiTuLuoRowParts::fillPicture(*goodImageView, goods);
    ZuiTuLuoRowParts::fillBadge(*imageLabel, goods);
    ZuiTuLuoRowParts::fillNameLine(*goodNameLabel, goods, ControlStyle::rgbColor(199, 27, 0));
    leftLabel->setText("仅剩：" + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(goods, "remainNum")) + "件");
    auto price = JsonField::textOrNumber(goods, "skuPromoPrice");
    nowLabel->setText("￥" + price);
    if (auto discount = JumpSupport::nonEmptyText(goods, "discountRate")) {
        discountLabel->setText(*discount + "折");
        // Earlier goods without a discount may have hidden the label, so it has to be shown again
        // here.
        discountLabel->setHidden(false);
    } else {
        discountLabel->setHidden(true);
    }
    auto original = JumpSupport::nonEmptyText(goods, "skuOriginalPrice");
    // A list price appears only if it was sent and its text differs from the price: "199" beside
    // "159" is shown, "159" beside "159" is not.
    if (original && *original != price) {
        ZuiTuLuoRowParts::showListPrice(*originalLabel, *lineImageView, *original);
    } else {
        // showListPrice makes both the label and its line visible, so both are hidden again here.
        originalLabel->setHidden(true);
        lineImageView->setHidden(true);
    }
}

void TLzuiTuLuoQiangGouCell::buyButtonPressed(UIControl& sender)
{
    // Ends the pressed look at once, before the listener runs.
    sender.setHighlighted(false);
    // The listener may reload the table and release this row, so the cell holds itself until the
    // call is over.
    auto protectedSelf = self<TLzuiTuLuoQiangGouCell>();
    // The listener is held weakly; once it is gone, the tap has no effect.
    if (auto listener = mDelegate.lock())
        listener->zuiTuLuoQiangGouButtonPressed(*this);
}
