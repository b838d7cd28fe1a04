/*
 * Draws the price breakdown by showing and stacking labels that were created in advance, one
 * caption and value pair per line kind. initWithStyle fills both vectors in enum order, so the
 * kind is the index; it must run before any configuration. Each configuration hides every pair,
 * then places the ones that apply from the top down. Amounts are handled as text: signs are put in
 * front, and nothing is added up or checked against the amount payable.
 */
#include "src/orders/detail/TLDDXQ_FuKuanXinXiCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLDDXQ_FuKuanXinXiCell)

namespace {

// Line kinds in drawing order.
enum PaymentLine : size_t {
    DepositLine,
    BalanceLine,
    GoodsTotalLine,
    OrderPromotionLine,
    ShippingLine,
    DisCouponLine,
    ShopCouponLine,
    BrandCouponLine,
    RedCouponLine,
    BlueCouponLine,
    ElectronicCouponLine,
    WalletLine,
    BalancePayLine,
    AllowanceLine,
    CardLine,
    PointsLine,
    PayableLine,
    PaymentLineCount,
};

// Indexed by PaymentLine, so a new kind needs its caption at the same position; a missing last
// entry would be a null pointer.
constexpr const char* paymentCaptions[PaymentLineCount] = { "定金:", "尾款:", "商品总价:", "订单优惠:", "运费金额:",
    "使用星酷券:", "使用店铺券:", "使用品牌券:", "使用红券:", "使用蓝券:", "使用电子券:", "使用稳钱袋:", "使用余额:",
    "节能补贴:", "星点卡金额:", "闪星金额:", "应付金额:" };

constexpr double paymentFirstLineY = 54;
constexpr double paymentLineStep = 23;

bool paymentFlag(const std::string& text) { return text == "Y"; }

}

void TLDDXQ_FuKuanXinXiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    using namespace OrderDetailLayout;
    view_HuiSe = gapStrip(CGRectMake(0, 0, screenWidth(), 10));
    contentView()->addSubview(view_HuiSe);
    view_Bg = OrderDetailLayout::plainView(CGRectZero, UIColor::whiteColor());
    contentView()->addSubview(view_Bg);

    auto dark = rgb(51, 51, 51);
    view_Bg->addSubview(rowTitle("付款信息"));
    for (size_t kind = 0; kind < PaymentLineCount; ++kind) {
        auto caption = label(CGRectZero, paymentCaptions[kind], dark, 13);
        auto value = label(CGRectZero, {}, kind == PayableLine ? rgb(239, 48, 48) : dark, 13);
        for (auto& each : { caption, value }) {
            each->setBackgroundColor(UIColor::clearColor());
            each->setTextAlignment(NSTextAlignment::Left);
            each->setHidden(true);
            view_Bg->addSubview(each);
        }
        _captions.push_back(caption);
        _values.push_back(value);
    }
}

// kind must be below PaymentLineCount. The value starts at the caption's right edge, 14 + 91 =
// 105.
void TLDDXQ_FuKuanXinXiCell::placeLine(size_t kind, double y, const std::string& value)
{
    _captions[kind]->setFrame(CGRectMake(14, y, 91, 13));
    _captions[kind]->setHidden(false);
    _values[kind]->setFrame(CGRectMake(105, y, 91, 13));
    _values[kind]->setText(value);
    _values[kind]->setHidden(false);
}

// strDingDanJinE has to be set before this call, because the last line is built from it here and
// does not follow later changes.
void TLDDXQ_FuKuanXinXiCell::fuKuanXinXiCell(double height, const Ref<TLDDXQ_JBXX_OrderInfoModel>& orderInfo,
    const Ref<TLDDXQ_JBXX_H_OrderHeadInfoModel>& headInfo)
{
    double width = OrderDetailLayout::screenWidth();
    view_HuiSe->setFrame(CGRectMake(0, height - 10, width, 10));
    view_Bg->setFrame(CGRectMake(0, 0, width, height - 10));
    for (size_t kind = 0; kind < PaymentLineCount; ++kind) {
        _captions[kind]->setHidden(true);
        _values[kind]->setHidden(true);
    }
    if (!orderInfo)
        return;
    auto& order = *orderInfo;
    auto head = headInfo ? headInfo : std::make_shared<TLDDXQ_JBXX_H_OrderHeadInfoModel>();

    double y = paymentFirstLineY;
    // Moves y only for lines that are drawn, so those left out leave no gap: goods total, shipping
    // and a red coupon alone take 54, 77 and 100, and the payable line follows at 123.
    auto add = [&](size_t kind, const std::string& value) {
        placeLine(kind, y, value);
        y += paymentLineStep;
    };
    auto added = [](const std::string& amount) { return "+￥" + amount; };
    auto deducted = [](const std::string& amount) { return "-￥" + amount; };

    bool isPresale = head->orderType == "10";
    if (head->payType == 2 || head->payType == 1 || isPresale) {
        add(DepositLine, added(head->depositsAmount));
        // Pay type 1 shows the deposit alone and 2 shows deposit and balance, whatever the state.
        // An order that is here only through order type "10" drops the balance while its state is
        // "定金已支付".
        bool depositOnly = head->payType == 1 || (head->payType != 2 && head->state == "定金已支付");
        if (!depositOnly)
            add(BalanceLine, added(order.balanceAmount));
    } else {
        add(GoodsTotalLine, added(order.amount));
        // placeLine gives 91 points; this value is widened to end 15 points from the right edge,
        // 200 wide on a 320-point screen.
        auto frame = _values[GoodsTotalLine]->frame();
        frame.size.width = width - 120;
        _values[GoodsTotalLine]->setFrame(frame);
    }

    if (paymentFlag(order.isShowOrderPromotionAmount))
        add(OrderPromotionLine, deducted(order.orderPromotionAmount));
    add(ShippingLine, added(order.shippingAmount));
    // Points into the order's own strings, which outlive these loops, so no amount is copied to
    // build the lists.
    struct FlaggedLine {
        PaymentLine kind;
        const std::string* flag;
        const std::string* amount;
    };
    for (auto& line : { FlaggedLine { DisCouponLine, &order.isShowDisCouponPayAmount, &order.disCouponPayAmount },
             FlaggedLine { ShopCouponLine, &order.isShowShopCoupon, &order.shopCoupon },
             FlaggedLine { BrandCouponLine, &order.isShowCbPromotionsAmount, &order.cbPromotionsAmount },
             FlaggedLine { RedCouponLine, &order.isShowGiftCertPayAmount, &order.giftCertPayAmount } }) {
        if (paymentFlag(*line.flag))
            add(line.kind, deducted(*line.amount));
    }
    // The same line serves blue coupons and promotion codes; its caption follows the current order.
    bool isShenMa = paymentFlag(order.isShenMa);
    _captions[BlueCouponLine]->setText(isShenMa ? "使用神码:" : "使用蓝券:");
    // Either flag brings up the line, and both cases show blueCouponsAmount.
    if (paymentFlag(order.isShowBlueCouponsAmount) || isShenMa)
        add(BlueCouponLine, deducted(order.blueCouponsAmount));
    for (auto& line :
        { FlaggedLine { ElectronicCouponLine, &order.isShowEGiftCertPayAmount, &order.egiftCertpayAmount },
            FlaggedLine { WalletLine, &order.isShowQvzPayAmount, &order.qvzPayAmount },
            FlaggedLine { BalancePayLine, &order.isShowVcPayAmount, &order.vcPayAmount } }) {
        if (paymentFlag(*line.flag))
            add(line.kind, deducted(*line.amount));
    }
    for (auto& line : { FlaggedLine { AllowanceLine, &order.isShowItemAllowanceAmount, &order.itemAllowanceAmount },
             FlaggedLine { CardLine, &order.isShowtuloECardPayAmount, &order.tuloECardPayAmount },
             FlaggedLine { PointsLine, &order.isShowtulobean, &order.tulobean } }) {
        // These three also need an amount: a flag of "Y" with an empty text draws nothing.
        if (paymentFlag(*line.flag) && !line.amount->empty())
            add(line.kind, deducted(*line.amount));
    }
    placeLine(PayableLine, y, "￥" + strDingDanJinE);
}
