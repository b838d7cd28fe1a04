/*
 * Measures and draws the amounts row as a column of caption and value lines. Height and drawing
 * apply the same tests to the same keys, so a line that is skipped takes no space in either. A
 * change to the condition or step of one must be made in the other too.
 */
#include "src/checkout/presale/TLYSTXDD_YingFuZongELieBiaoCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/presale/PresaleRowSupport.h"
#include "src/foundation/TLBMoneyCompute.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLYSTXDD_YingFuZongELieBiaoCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;
using namespace PresaleRowSupport;

double TLYSTXDD_YingFuZongELieBiaoCell::getYingFuZongELieBiaoHeight(const Json& orderDetail)
{
    // The deposit line ends at 15 + 13 = 28 and the freight line at 34 + 13 = 47. A freight of 0
    // still has its line, and so does a missing one.
    double height = decimalOf(orderDetail, "freight") >= Decimal::zero() ? 47 : 28;
    for (auto* key : { "promDiscount", "useRedTicketPrice", "payBalance" }) {
        // Each deduction takes a gap of 6 and a line of 13. Free freight with one deduction gives
        // 47 + 19 + 15 = 81.
        if (decimalOf(orderDetail, key) > Decimal::zero())
            height += 19;
    }
    return height + 15;
}

void TLYSTXDD_YingFuZongELieBiaoCell::yingFuZongELieBiaoCell(double height, const Json& neiRong)
{
    auto width = screenWidth();
    viewBg_ = rowBackground(*this, height);
    lines.clear();
    auto line = [&](double y, const std::string& caption, const std::string& value) {
        auto captionLabel = rowLabel(*viewBg_, CGRectMake(14, y, 80, 13), caption, 13, 153);
        auto valueLabel = rowLabel(*viewBg_, CGRectMake(104, y, width - 119, 13), value, 13, 51);
        valueLabel->setTextAlignment(NSTextAlignment::Right);
        lines.emplace_back(captionLabel, valueLabel);
    };
    line(15, "定金总计",
        TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(neiRong, "orderProdCount")) + "件     ¥"
            + TLBMoneyCompute::twoPlacesOrUnknown(decimalOf(neiRong, "deposit")));
    // The bottom of the last line drawn so far. Deductions hang from it, so skipped ones leave no
    // gap: after a freight line the first shown one starts at 53.
    double next = 28;
    if (auto freight = decimalOf(neiRong, "freight"); freight >= Decimal::zero()) {
        line(34, "运费", "+¥" + TLBMoneyCompute::twoPlacesOrUnknown(freight));
        next = 47;
    }
    const std::pair<const char*, const char*> deductions[]
        = { { "促销优惠", "promDiscount" }, { "使用红券", "useRedTicketPrice" }, { "使用账户余额", "payBalance" } };
    for (auto& [caption, key] : deductions) {
        auto value = decimalOf(neiRong, key);
        if (value <= Decimal::zero())
            continue;
        line(next + 6, caption, "-¥" + TLBMoneyCompute::twoPlacesOrUnknown(value));
        next += 19;
    }
}
