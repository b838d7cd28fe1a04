/*
 * Fills one table row with the applied card amount on the right and, when cards are usable, a
 * small badge next to the title. The row's frame is prepared at initialisation and the labels are
 * added by a single later setupCell call, with sizeWithString measuring the texts that are centred
 * vertically.
 */
#include "src/checkout/fillorder/TLFTXDDShiYongXDKCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBMoneyCompute.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFTXDDShiYongXDKCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

void TLFTXDDShiYongXDKCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    contentView()->setBackgroundColor(UIColor::whiteColor());
}

CGSize TLFTXDDShiYongXDKCell::sizeWithString(const std::string& text, double fontSize)
{
    auto font = UIFont::systemFontOfSize(fontSize);
    return CGSizeMake(TextMetrics::widthOfText(text, *font), std::min(20.0, font->lineHeight()));
}

// amountLabel doubles as the mark of a filled row: a second call returns at once, so labels are
// never added twice and new data is not shown.
void TLFTXDDShiYongXDKCell::setupCell(const Json& detail)
{
    if (amountLabel)
        return;
    auto width = screenWidth();
    hairlineIn(*contentView(), 10, 0, width - 10);
    auto titleSize = sizeWithString("星点卡", 13);
    labelIn(*contentView(), CGRectMake(10, (45 - titleSize.height) / 2, titleSize.width, titleSize.height), "星点卡",
        UIFont::systemFontOfSize(13), grey(51));
    arrowIn(*contentView(), 15.5 + 7);

    // Only an amount above zero counts as used and is shown in red with a minus sign; zero or less
    // gives the grey unused text.
    auto amount = decimalValue(detail.is_object() ? detail.value("prepaidCardAomount", Json()) : Json());
    bool isUsed = amount > Decimal::zero();
    auto amountText = isUsed ? "-￥" + TLBMoneyCompute::twoPlacesOrUnknown(amount) : std::string("未使用");
    // On a width of 375 the label is 261 wide and ends at 341, leaving 34 points for the arrow.
    amountLabel = labelIn(*contentView(), CGRectMake(80, 12.5, width - 24 - 10 - 80, 20), amountText,
        UIFont::systemFontOfSize(13), isUsed ? rgb(239, 48, 48) : grey(153));
    amountLabel->setTextAlignment(NSTextAlignment::Right);

    auto count = JsonField::count(detail, "availablePrepaidCardCount");
    // With a count of 0 or less badgeLabel stays null, so code using it must check.
    if (count >= 1) {
        auto badge = std::to_string(count) + "张可用";
        auto size = sizeWithString(badge, 11);
        // The extra 8 points leave 4 on each side of the centred text.
        badgeLabel = labelIn(*contentView(), CGRectMake(76, (45 - size.height) / 2, size.width + 8, size.height), badge,
            UIFont::systemFontOfSize(11), UIColor::whiteColor());
        badgeLabel->setTextAlignment(NSTextAlignment::Center);
        badgeLabel->setBackgroundColor(rgb(255, 131, 107));
        badgeLabel->layer()->cornerRadius = 2;
    }
}
