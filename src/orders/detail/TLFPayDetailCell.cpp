/*
 * Draws and measures the price breakdown of an order with the amount to pay below it.
 * payDetailLines builds one table of lines; the height method walks it to add up room, and
 * setupCellModel walks it to create the labels and store each in its field. Both take the line
 * height from payDetailLineHeight and the tip condition from payDetailShowsTip. The height may be
 * larger than what is drawn, because the goods total and the freight take room by rules of their
 * own.
 */
#include "src/orders/detail/TLFPayDetailCell.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

#include <cmath>
#include <vector>

TULO_REGISTER_CLASS(TLFPayDetailCell, TULO_CLASS_METHOD("getCellHeightModel:", [](const Values& arguments) {
    return Value(TLFPayDetailCell::getCellHeightModel(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>()));
}))

namespace {

// One money line of the card: its title, whether it shows, its amount text and the field that keeps it.
struct PayDetailLine {
    // Points at a string literal, which outlives the table.
    const char* title;
    // Hidden lines stay in the table, so that the height method can still count them and
    // setupCellModel can clear their fields.
    bool isShown;
    std::string amount;
    // A pointer to a member: it lets one loop fill whichever label belongs to the line, and the
    // height method recognises a line by it.
    Ref<TLBLabel> TLFPayDetailCell::*field;
};

// The flag alone is not enough; with an empty amount the line would show only a sign and a
// currency mark.
bool payDetailIsFlagged(const std::string& flag, const std::string& amount) { return flag == "Y" && !amount.empty(); }

// One sample text stands for all lines, so that the height and the drawing advance by the same
// step.
double payDetailLineHeight()
{
    return TLBUITools::getTextFrameWithText("商品总价", OrderDetailLayout::systemFont(13),
        CGSizeMake(OrderDetailLayout::screenWidth() - 20, OrderDetailLayout::unlimited),
        NSLineBreakMode::ByWordWrapping)
        .height;
}

bool payDetailIsPresale(const TLDDXQ_JiBenXinXiModel& model) { return model.orderHead().orderType == "10"; }

// The goods total counts whenever it is no presale and no presale stage is to be paid, whether or not the
// amount has text.
bool payDetailCountsGoodsTotal(const TLDDXQ_JiBenXinXiModel& model)
{
    // An order that is no presale counts the total with pay type 0 or 3, for example, but not with
    // 1 or 2.
    int payType = model.orderHead().payType;
    return !payDetailIsPresale(model) && payType != 1 && payType != 2;
}

bool payDetailShowsTip(const TLDDXQ_JiBenXinXiModel& model)
{
    // The tip goes by orderKind() and its own text, not by payDetailIsPresale.
    return model.order().orderKind() == 5 && !model.orderHead().preSaleTip.empty();
}

// The money lines in their order. The freight line always takes its room in the height, shown or not.
std::vector<PayDetailLine> payDetailLines(const TLDDXQ_JiBenXinXiModel& model)
{
    auto& order = model.order();
    int payType = model.orderHead().payType;
    bool isPresale = payDetailIsPresale(model);
    // Every figure with its two decimals.
    auto money = [](const std::string& amount) { return TLBMoneyCompute::twoPlacesOrAsGiven(amount); };
    // The order here is the order on screen. For a presale, pay type 1 allows the deposit alone, 2
    // and 3 the deposit and the balance, and 0 neither. The goods total has no sign, charges have
    // a plus and deductions a minus. Tax is tested as a number, so "0.00" hides it although the
    // text is not empty. A new line needs a label field of its own, since the height method tells
    // lines apart by field.
    return {
        { "定金", !order.depositsAmount.empty() && payType >= 1 && payType <= 3 && isPresale,
            "+￥" + money(order.depositsAmount), &TLFPayDetailCell::labDeposit },
        { "尾款", !order.balanceAmount.empty() && (payType == 2 || payType == 3) && isPresale,
            "+￥" + money(order.balanceAmount), &TLFPayDetailCell::labTail },
        { "商品总价", !order.amount.empty() && payDetailCountsGoodsTotal(model),
            std::to_string(model.orderDetail().orderProductTotalCount) + "件 ￥" + money(order.amount),
            &TLFPayDetailCell::labTotalPrice },
        { "运费", !order.shippingAmount.empty(), "+￥" + money(order.shippingAmount),
            &TLFPayDetailCell::labShippingAmount },
        { "税费", OrderDetailLayout::doubleValue(order.hwgOrderComprehensiveTaxAmount) > 0,
            "+￥" + money(order.hwgOrderComprehensiveTaxAmount), &TLFPayDetailCell::labTaxes },
        { "订单优惠", payDetailIsFlagged(order.isShowOrderPromotionAmount, order.orderPromotionAmount),
            "-￥" + money(order.orderPromotionAmount), &TLFPayDetailCell::labOrderCoupon },
        { "节能补贴", payDetailIsFlagged(order.isShowItemAllowanceAmount, order.itemAllowanceAmount),
            "-￥" + money(order.itemAllowanceAmount), &TLFPayDetailCell::labJieNengBuTie },
        { "使用店铺券", payDetailIsFlagged(order.isShowShopCoupon, order.shopCoupon), "-￥" + money(order.shopCoupon),
            &TLFPayDetailCell::labUseStoreTicket },
        { "使用红券", payDetailIsFlagged(order.isShowGiftCertPayAmount, order.giftCertPayAmount),
            "-￥" + money(order.giftCertPayAmount), &TLFPayDetailCell::labUseRedTicket },
        { "使用蓝券", payDetailIsFlagged(order.isShowBlueCouponsAmount, order.blueCouponsAmount),
            "-￥" + money(order.blueCouponsAmount), &TLFPayDetailCell::labUseBlueTicket },
        { "使用星点卡", payDetailIsFlagged(order.isShowtuloECardPayAmount, order.tuloECardPayAmount),
            "-￥" + money(order.tuloECardPayAmount), &TLFPayDetailCell::labUseXDK },
        { "使用闪星", payDetailIsFlagged(order.isShowtulobean, order.tulobean), "-￥" + money(order.tulobean),
            &TLFPayDetailCell::labUseTuloBean },
        { "使用余额", payDetailIsFlagged(order.isShowVcPayAmount, order.vcPayAmount), "-￥" + money(order.vcPayAmount),
            &TLFPayDetailCell::labUseYuE },
        { "招行优惠", payDetailIsFlagged(order.isShowCMBPayDis, order.cmbPayDisAmount),
            "-￥" + money(order.cmbPayDisAmount), &TLFPayDetailCell::labZHYouHui },
    };
}

}

double TLFPayDetailCell::getCellHeightModel(const Ref<NSObject>& model)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail)
        return 0;
    using namespace OrderDetailLayout;
    double lineHeight = payDetailLineHeight();
    double height = 10;
    for (auto& line : payDetailLines(*detail)) {
        bool counts = line.isShown;
        // The two exceptions to isShown. With a line height of 16, an ordinary order whose freight
        // is hidden still gets 10 + 21 + 21 = 52 for the goods total and the freight.
        if (line.field == &TLFPayDetailCell::labTotalPrice)
            counts = payDetailCountsGoodsTotal(*detail);
        else if (line.field == &TLFPayDetailCell::labShippingAmount)
            counts = true;
        if (counts)
            height += lineHeight + 5;
    }
    double width = screenWidth();
    // The 5 points above the divider, the divider itself and the 10 below it, as setupCellModel
    // places them.
    height += 15 + onePixel();
    height += std::ceil(measure("实付款", systemFont(17), width - 20).height);
    // The text is measured at the width the tip label gets, and the 4 is the gap above it.
    if (payDetailShowsTip(*detail))
        height += std::ceil(measure(detail->orderHead().preSaleTip, systemFont(12), width - 110).height) + 4;
    return height + 20;
}

Ref<TLBLabel> TLFPayDetailCell::getLabelWithY(
    double y, double hei, const std::string& title, const std::string& content)
{
    using namespace OrderDetailLayout;
    // Title and amount share this full-width frame; the title keeps to the left and the amount is
    // aligned to the right.
    auto frame = CGRectMake(10, y, screenWidth() - 20, hei);
    contentView()->addSubview(label(frame, title, rgb(153, 153, 153), 13));
    auto amount = label(frame, content, rgb(51, 51, 51), 13);
    amount->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(amount);
    // Only the amount label is handed back for the fields; the title stays reachable as a subview
    // alone.
    return amount;
}

void TLFPayDetailCell::setupCellModel(const Ref<NSObject>& model, double height)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail || height == 0)
        return;
    using namespace OrderDetailLayout;
    removeSubViews();
    auto lines = payDetailLines(*detail);
    // Clears the fields of hidden lines as well. Otherwise a line shown for the previous order and
    // hidden for this one would keep a label that is no longer in the cell.
    for (auto& line : lines)
        this->*line.field = nullptr;
    labPayment = labTip = nullptr;
    viewLine = nullptr;

    double width = screenWidth();
    double lineHeight = payDetailLineHeight();
    double y = 10;
    for (auto& line : lines) {
        if (!line.isShown)
            continue;
        this->*line.field = getLabelWithY(y, lineHeight, line.title, line.amount);
        // Only drawn lines advance y, so hidden ones leave no hole between their neighbours.
        y += lineHeight + 5;
    }

    y += 5;
    viewLine = TLBView::getWithFrame(CGRectMake(10, y, width - 10, onePixel()));
    viewLine->setBackgroundColor(rgb(242, 242, 242));
    contentView()->addSubview(viewLine);
    y += onePixel() + 10;

    auto paid = "￥" + detail->order().needPayAmount;
    auto paidSize = measure(paid, systemFont(17), width - 20);
    // Rounded up so that a fraction of a point does not cut the text. A width of 80.3 becomes 81,
    // and on a screen of 375 the label starts at 375 - 10 - 81 = 284.
    double paidWidth = std::ceil(paidSize.width);
    labPayment = label(
        CGRectMake(width - 10 - paidWidth, y, paidWidth, std::ceil(paidSize.height)), paid, rgb(239, 48, 48), 17);
    labPayment->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(labPayment);
    // Only money taken is "实付款": an order the store says was not paid shows what it asks.
    auto captionText = detail->order().isShowActualPayAmount == "N" ? "应付款:" : "实付款:";
    // Runs from x = 10 to 4 points before the amount: an amount starting at 284 gives a width of
    // 270, ending at 280. With the right alignment the caption stays next to the amount however
    // long that is.
    auto caption = label(CGRectMake(10, y, labPayment->frame().origin.x - 14, std::ceil(paidSize.height)), captionText,
        rgb(51, 51, 51), 14);
    caption->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(caption);
    y += paidSize.height;

    if (payDetailShowsTip(*detail)) {
        y += 4;
        auto& tip = detail->orderHead().preSaleTip;
        // Starting at 100 with a width of the screen less 110, the tip ends 10 from the right
        // edge, in line with the amount above.
        labTip = label(CGRectMake(100, y, width - 110, 30), tip, rgb(239, 48, 48), 12);
        labTip->setTextAlignment(NSTextAlignment::Right);
        fitToText(*labTip);
        contentView()->addSubview(labTip);
    }
    showViewGapSpace(true, height);
}
