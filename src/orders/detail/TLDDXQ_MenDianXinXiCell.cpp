/*
 * Builds the pick-up labels once in initWithStyle, then fills and places them again on each
 * menDianXinXiCell call. That call takes no data of its own: it reads tulostoreaddress and
 * decipheringCode, so both must be set before it. The address is laid out first, because the code
 * row is placed from the address label's bottom edge.
 */
#include "src/orders/detail/TLDDXQ_MenDianXinXiCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLDDXQ_MenDianXinXiCell)

namespace {

// Measures `text` at 13 points within `width`, for at most `rows` rows, and takes the "height"
// entry of the helper's result. Empty text gives 0 without measuring.
double pickUpRowsHeight(const std::string& text, double width, long rows)
{
    if (text.empty())
        return 0;
    auto cut = TLBUITools::getTrunkStringForMore(text, std::string(), width, 13, rows);
    return OrderDetailLayout::doubleValue(JsonField::textOrNumber(cut, "height"));
}

}

void TLDDXQ_MenDianXinXiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    using namespace OrderDetailLayout;
    selectionStyle = UITableViewCellSelectionStyle::None;
    _frame.install(*contentView());
    _frame.background->addSubview(rowTitle("门店信息"));
    auto dark = UIColor::colorWithWhite(0.2, 1);
    labAddress = label(CGRectZero, {}, dark, 13);
    labCodeTitle = label(CGRectZero, {}, dark, 13);
    labCode = label(CGRectZero, {}, dark, 13);
    for (auto& each : { labAddress, labCodeTitle, labCode }) {
        each->numberOfLines = 0;
        _frame.background->addSubview(each);
    }
}

void TLDDXQ_MenDianXinXiCell::menDianXinXiCell(double height)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    _frame.layout(height);
    labAddress->setText(tulostoreaddress);
    labAddress->setFrame(tulostoreaddress.empty()
            ? CGRectZero
            : CGRectMake(14, 54, width - 28, pickUpRowsHeight(tulostoreaddress, width - 28, 5)));
    // Both labels are emptied as well as collapsed, so that a cell used again does not keep the
    // code of an earlier order.
    if (decipheringCode.empty()) {
        labCodeTitle->setFrame(CGRectZero);
        labCodeTitle->setText({});
        labCode->setFrame(CGRectZero);
        labCode->setText({});
        return;
    }
    // The code row starts 10 points below the address, or at 64 when there is none; an address 32
    // points high puts it at 54 + 32 + 10 = 96.
    double y = (tulostoreaddress.empty() ? 54 : CGRectGetMaxY(labAddress->frame())) + 10;
    auto caption = measureCeil("电子签收码：", systemFont(13), unlimited);
    labCodeTitle->setFrame(CGRectMake(14, y, caption.width, caption.height));
    labCodeTitle->setText("电子签收码：");
    // The code takes the width the measured caption leaves: on a 320-point screen an 80-point
    // caption gives codeX 99 and a width of 320 - 14 - 99 = 207.
    double codeX = CGRectGetMaxX(labCodeTitle->frame()) + 5;
    labCode->setFrame(
        CGRectMake(codeX, y, width - 14 - codeX, pickUpRowsHeight(decipheringCode, width - 14 - codeX, 5)));
    labCode->setText(decipheringCode);
}
