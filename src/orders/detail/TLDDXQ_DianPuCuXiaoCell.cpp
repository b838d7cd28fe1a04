/*
 * Draws one line for each promotion entry of an order on a single white background view that
 * initWithStyle creates. Each configuration call starts that view afresh, gathers names and
 * quantities from one of two sources into a common list, and then draws the list in one loop.
 */
#include "src/orders/detail/TLDDXQ_DianPuCuXiaoCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

TULO_REGISTER_CLASS(TLDDXQ_DianPuCuXiaoCell)

void TLDDXQ_DianPuCuXiaoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    viewBg = OrderDetailLayout::plainView(CGRectZero, UIColor::whiteColor());
    contentView()->addSubview(viewBg);
}

void TLDDXQ_DianPuCuXiaoCell::dianPuCuXiaoCell(double height, const Ref<TLDDXQ_JiBenXinXiModel>& modelOrderHistories)
{
    using namespace OrderDetailLayout;
    // The model is dereferenced below, so a null one has to end here.
    if (!clearBackground(*viewBg, modelOrderHistories != nullptr, height))
        return;
    double width = screenWidth();
    viewBg->addSubview(hairLine(CGRectMake(14, height - 1, width - 14, 1)));

    // Name and quantity of each entry; shop coupons, when the order has any, take the place of its gifts.
    std::vector<std::pair<std::string, std::string>> entries;
    auto& detail = modelOrderHistories->orderDetail();
    // A value that is not an array is treated like an empty one and leads to the gifts.
    if (detail.shopCouponForOrder.is_array() && !detail.shopCouponForOrder.empty()) {
        for (auto& coupon : detail.shopCouponForOrder)
            entries.emplace_back(
                JsonField::textOrNumber(coupon, "couponName"), std::to_string(JsonField::count(coupon, "couponQuantity")));
    } else {
        for (auto& gift : detail.freeGiftForOrder) {
            // A null gift is left out of the list and so leaves no blank line.
            if (gift)
                entries.emplace_back(gift->couponName, std::to_string(gift->couponQuantity));
        }
    }
    auto red = rgb(239, 48, 48);
    auto grey = rgb(153, 153, 153);
    for (size_t index = 0; index < entries.size(); ++index) {
        // Lines are 20 points apart: index 0 sits at 10, index 2 at 50. The row's height is not
        // consulted, so the caller has to supply one that holds them all.
        double y = 20 * static_cast<double>(index) + 10;
        auto type = label(CGRectMake(14, y, 35, 12), "[赠品]", red, 12);
        auto text
            = label(CGRectMake(49, y, width - 63, 12), entries[index].first + "*" + entries[index].second, grey, 12);
        for (auto& each : { type, text }) {
            each->setBackgroundColor(UIColor::clearColor());
            viewBg->addSubview(each);
        }
    }
}
