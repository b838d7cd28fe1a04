/*
 * Turns the loaded order models into row heights by plain arithmetic, without building a view. The
 * methods start from a fixed base, add a step for an optional line whose data is present, and add
 * measured text where it may wrap. Nothing is cached, so a height follows the two models as they
 * stand at the call, and both should be set before the table asks. Missing data mostly gives 0,
 * but the progress row and the shop name row keep a base height.
 */
#include "src/orders/detail/TLFGetRowCellHeight.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_DingDanXinXiCell.h"
#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/orders/detail/TLDDXQ_WuLiuXinXiCell.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFGetRowCellHeight)

namespace {

// One line of the older detail's stacked rows.
constexpr double rowLineStep = 23;
// A pay window longer than this shows no countdown.
constexpr long long rowLongestCountdown = 7200;

// Only the exact text "Y" counts; an empty text, "y" or "1" reads as off.
bool rowFlag(const std::string& text) { return text == "Y"; }

// Three entries give 20 * 3 + 12 = 72. Zero is a case of its own, as the formula would leave an
// empty strip of 12 points.
double promotionRowHeight(size_t count) { return count == 0 ? 0 : 20 * static_cast<double>(count) + 12; }

}

double TLFGetRowCellHeight::height_DingDanLiuChengCell() const
{
    // The height without tracking. A tracking entry replaces it below and is not added to it.
    double base = 87;
    if (modelOrderHistories && !modelOrderHistories->orderHistories.empty()) {
        // Only the last entry is measured, and a null one keeps the 87. Text 30 high gives 30 + 97
        // = 127, and 174 with the 47 that follows.
        if (auto& last = modelOrderHistories->orderHistories.back())
            base = OrderDetailLayout::twoRowHeight(last->orderHistoryInfo, OrderDetailLayout::screenWidth() - 39) + 97;
    }
    double height = base + 47;
    // Whether a countdown shows is known only from the basic-info model, so without it the row
    // ends here, at 87 + 47 = 134 when there is no tracking either.
    if (!model_JiBenXinXi)
        return height;
    auto& head = model_JiBenXinXi->orderHead();
    // The limit is inclusive: 7200 seconds left still adds the 15 points, 7201 adds none.
    if (head.showRemainingPayTime && head.remainingPaySeconds() <= rowLongestCountdown)
        height += 15;
    return height;
}

double TLFGetRowCellHeight::height_WuLiuXinXiCell() const
{
    // The dereference below relies on this check to have turned away an absent shipping model.
    if (!model_JiBenXinXi || !TLDDXQ_WuLiuXinXiCell::isHaveShippingModel(model_JiBenXinXi->shippingGroupInforModel))
        return 0;
    auto& shipping = *model_JiBenXinXi->shippingGroupInforModel;
    // Measured once and used for each line. With a line of 16 the row starts at 39, each present
    // field adds 24, and the closing 24 makes 111 for both.
    double line = OrderDetailLayout::oneLineHeight(13);
    double height = line + 23;
    if (!shipping.deliveryCompanyName.empty())
        height += line + 8;
    if (!shipping.deliveryStaffPhone.empty())
        height += line + 8;
    return height + 24;
}

double TLFGetRowCellHeight::height_XDKIdAndPassCell() const
{
    if (!model_JiBenXinXi)
        return 0;
    // The state is compared as its Chinese text, so a change in that wording would hide the row.
    return model_JiBenXinXi->order().orderType == "82" && model_JiBenXinXi->orderHead().state == "已完成" ? 55 : 0;
}

double TLFGetRowCellHeight::height_ShouHuoRenCell() const
{
    // Type "82" has neither this row nor the delivery row; it is the type that can show the card
    // number row instead.
    if (!model_JiBenXinXi || !model_JiBenXinXi->addressInfo || model_JiBenXinXi->order().orderType == "82")
        return 0;
    return OrderDetailLayout::twoRowHeight(model_JiBenXinXi->address().address, OrderDetailLayout::screenWidth() - 28)
        + 110;
}

double TLFGetRowCellHeight::height_DianPuNameAndZhuangTaiCell() const
{
    // Unlike most rows this one keeps its single-line height when the model is missing.
    if (!model_JiBenXinXi)
        return 45;
    auto& detail = model_JiBenXinXi->orderDetail();
    bool showsShopName = detail.shopInfo && rowFlag(detail.shopInfo->showShopName);
    // Either flag is enough for the second line, and both together still give 90.
    return showsShopName || rowFlag(detail.isTulo) ? 90 : 45;
}

double TLFGetRowCellHeight::height_DianPuXinXiCell(const Ref<TLDDXQ_JBXX_OD_ProductInfosModel>& entry) const
{
    if (!entry)
        return 0;
    // The sizes are summed without looking inside, so a null element counts as a line too.
    auto lines = entry->freeGiftForItem.size() + entry->redCouponForItem.size() + entry->blueCouponForItem.size();
    if (lines == 0)
        return 0;
    // Each promotion line is 12 high and 4 apart, under the 85-point goods part and above a 15-point margin.
    return 85 + 16 * static_cast<double>(lines) - 4 + 15;
}

double TLFGetRowCellHeight::height_dianPuCuXiaoCell(const Json& entries) const
{
    // Anything but an array counts as no entries; size() on an object would count its keys.
    return promotionRowHeight(entries.is_array() ? entries.size() : 0);
}

double TLFGetRowCellHeight::height_dianPuCuXiaoCell(
    const std::vector<Ref<TLDDXQ_JBXX_OD_PIM_FreeGiftForItemModel>>& entries) const
{
    return promotionRowHeight(entries.size());
}

double TLFGetRowCellHeight::height_PeiSongXinXiCell() const
{
    if (!model_JiBenXinXi || !model_JiBenXinXi->deliveryInfo || model_JiBenXinXi->order().orderType == "82")
        return 0;
    auto& delivery = *model_JiBenXinXi->deliveryInfo;
    double height
        = OrderDetailLayout::twoRowHeight(delivery.userDeliveryType, OrderDetailLayout::screenWidth() - 94) + 110;
    if (!delivery.mark.empty())
        height += rowLineStep;
    return height + 22;
}

double TLFGetRowCellHeight::height_FaPiaoXinXiCell() const
{
    if (!model_JiBenXinXi || !model_JiBenXinXi->invoiceInfo)
        return 0;
    auto& invoice = *model_JiBenXinXi->invoiceInfo;
    double base = invoice.invoiceTypeStr.empty() ? 54 : 77;
    if (!invoice.headType.empty())
        base += rowLineStep;
    double width = OrderDetailLayout::screenWidth() - 28;
    double content = OrderDetailLayout::twoRowHeight(invoice.content, width);
    // FIXME: an empty address still counts its line, as the server's "no address" is the key's absence, which
    // the model cannot tell from an empty text; the row is then 10 points taller than it needs.
    return base + content + 10 + OrderDetailLayout::twoRowHeight(invoice.shippingAddress, width) + 32;
}

double TLFGetRowCellHeight::height_FuKuanXinXiCell() const
{
    if (!model_JiBenXinXi || !model_JiBenXinXi->orderInfo)
        return 0;
    auto& head = model_JiBenXinXi->orderHead();
    auto& order = *model_JiBenXinXi->orderInfo;
    double height = 77;
    // Pay type 2 takes the taller base whatever the order type, and pay type 1 never does. Another
    // pay type takes it for order type "10" until the state reads "定金已支付".
    if (head.payType == 2 || (head.payType != 1 && head.orderType == "10" && head.state != "定金已支付"))
        height = 100;
    height += rowLineStep;
    // Each of these flags adds its own 23 points by itself; three set flags add 69.
    for (auto* flag : { &order.isShowOrderPromotionAmount, &order.isShowDisCouponPayAmount, &order.isShowShopCoupon,
             &order.isShowCbPromotionsAmount, &order.isShowGiftCertPayAmount, &order.isShowEGiftCertPayAmount,
             &order.isShowQvzPayAmount, &order.isShowVcPayAmount }) {
        if (rowFlag(*flag))
            height += rowLineStep;
    }
    // These two flags share one line, so both set add 23, not 46.
    if (rowFlag(order.isShowBlueCouponsAmount) || rowFlag(order.isShenMa))
        height += rowLineStep;
    // From here a line needs an amount text besides its flag, unlike the flags in the loop above.
    if (rowFlag(order.isShowItemAllowanceAmount) && !order.itemAllowanceAmount.empty())
        height += rowLineStep;
    if (rowFlag(order.isShowtuloECardPayAmount) && !order.tuloECardPayAmount.empty())
        height += rowLineStep;
    if (rowFlag(order.isShowtulobean) && !order.tulobean.empty())
        height += rowLineStep;
    return height + 45;
}

double TLFGetRowCellHeight::height_DingDanXinXiCell() const
{
    if (!model_JiBenXinXi || !model_JiBenXinXi->orderInfo)
        return 0;
    auto& head = model_JiBenXinXi->orderHead();
    double height = head.tuloBeanSendCount > 0 ? 146 : 123;
    double width = OrderDetailLayout::screenWidth() - 93;
    // At most one notice is counted, and the deposit notice wins when the reminder flag is set as
    // well.
    if ((head.payType == 1 || head.payType == 2) && head.payOrderNow)
        height += OrderDetailLayout::twoRowHeight(TLDDXQ_DingDanXinXiCell::depositNotice(), width);
    else if (rowFlag(head.isReminder))
        height += OrderDetailLayout::twoRowHeight(TLDDXQ_DingDanXinXiCell::rewardNotice, width);
    return height + 22;
}
