/*
 * Lays out and fills the table row that breaks an order's price down by leg. The labels are built
 * once at fixed places when the cell is created; handing over an order then fills them and moves
 * the parts whose position depends on the order. Everything below the payment line sits in one
 * container view, so a single shift of that container moves the legs, the insurance and the coupon
 * together. The static height method repeats the same arithmetic without a cell, so a change to
 * the layout has to be made in both.
 */
#include "src/airtickets/orders/TLFJPOrderDetailPriceInfoCell.h"

#include "src/airtickets/orders/TLFJPOrderDetailModel.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFJPOrderDetailPriceInfoCell)

namespace {

// Amounts are whole yuan and the decimals are fixed text: 120 becomes "￥120.00".
std::string wholeYuan(long amount) { return "￥" + std::to_string(amount) + ".00"; }

// Decides whether the payment line is shown. The cell's layout and heightFor both ask it, which
// keeps the container's offset and the measured height in step.
bool hasHeader(std::int32_t state) { return state != 1 && state != 5; }

// Gives callers a fare they can read without null checks: a leg out of range, a null ticket or a
// ticket without fares yields one shared default model. The returned reference otherwise points
// into the order, so it must not outlive it.
const TLFJPOrderDetailPriceInfoModel& fareOf(const TLFJPOrderDetailModel& order, size_t leg)
{
    static const auto none = std::make_shared<TLFJPOrderDetailPriceInfoModel>();
    if (leg < order.tickets.size() && order.tickets[leg] && order.tickets[leg]->fareCalc)
        return *order.tickets[leg]->fareCalc;
    return *none;
}

// The bottom of the insurance view inside the container: 90, 130, 180 or 260.
double insuranceBottom(const TLFJPOrderDetailModel& order)
{
    bool hasChildren = fareOf(order, 0).chdTkCnt >= 1;
    bool isReturn = order.tickets.size() == 2;
    // A leg's rows take 50, or 90 with the child rows, and on a return trip a 20 high heading
    // stands above each leg. Return with children: 2 * (20 + 90) = 220, plus 40 for the insurance
    // view gives 260. A ticket count other than two is measured as a single leg.
    return (isReturn ? (hasChildren ? 220 : 140) : (hasChildren ? 90 : 50)) + 40;
}

}

void TLFJPOrderDetailPriceInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    this->style = 1;
    double width = ControlStyle::screenWidth();
    double inner = width - 30;
    auto reserve = TLFJPPriceGrid::addLine(contentView(), 11, "预定日期:");
    reserve.number->setHidden(true);
    reserveDateLab = reserve.price;
    // The value takes the right half of the line: on a 320 wide screen inner is 290, so it starts
    // at 160 and is 145 wide.
    reserveDateLab->setFrame(CGRectMake(15 + inner / 2, 11, inner / 2, 20));
    auto payment = TLFJPPriceGrid::addLine(contentView(), 31, "支付方式:");
    payment.number->setHidden(true);
    paymentTitleLab = payment.title;
    paymentModeLab = payment.price;
    paymentModeLab->setFrame(CGRectMake(15 + inner / 2, 31, inner / 2, 20));
    viewAirlineBack = std::make_shared<UIView>();
    viewAirlineBack->initWithFrame(CGRectMake(0, 61, width, 120));
    viewAirlineBack->setBackgroundColor(UIColor::clearColor());
    go = TLFJPPriceGrid::addLegBlock(viewAirlineBack, 0, false);
    TLBExtension::setOriginY(*go.contentView, 0);
    // The outbound heading is needed only when there is a return leg to tell it from, so it starts
    // hidden with the rows moved up to 0.
    go.icon->setHidden(true);
    go.title->setHidden(true);
    back = TLFJPPriceGrid::addLegBlock(viewAirlineBack, 110, true);
    back.view->setHidden(true);
    // Fills the members insurance and xuLine as well as returning the view; setOrderDetial later
    // writes through insurance.
    baoXianView = TLFJPPriceGrid::addInsuranceView(viewAirlineBack, 90, 5.5, 13, insurance, &xuLine);
    ViewCouponTotal = std::make_shared<UIView>();
    ViewCouponTotal->initWithFrame(CGRectMake(0, 130, width, 20));
    ViewCouponTotal->setBackgroundColor(UIColor::clearColor());
    auto coupon = TLFJPPriceGrid::addLine(ViewCouponTotal, 0, "优惠:");
    coupon.number->setHidden(true);
    labCouponTotal = coupon.price;
    viewAirlineBack->addSubview(ViewCouponTotal);
    contentView()->addSubview(viewAirlineBack);
}

void TLFJPOrderDetailPriceInfoCell::setOrderDetial(const Ref<TLFJPOrderDetailModel>& order)
{
    orderDetial = order;
    // A null order is stored, but the labels keep their last text.
    if (!order)
        return;
    bool showsPayment = hasHeader(order->orderStatus);
    paymentTitleLab->setHidden(!showsPayment);
    paymentModeLab->setHidden(!showsPayment);
    // Without the payment line the container moves up by that line's 20 points, from 61 to 41.
    TLBExtension::setOriginY(*viewAirlineBack, showsPayment ? 61 : 41);
    reserveDateLab->setText(order->orderTime);
    paymentModeLab->setText(order->payType);
    // The first leg's child count decides for both legs, so the two blocks have the same height
    // and the offsets below hold for either.
    bool hasChildren = fareOf(*order, 0).chdTkCnt >= 1;
    auto fill = [&](const TLFJPPriceGrid::LegBlock& block, const TLFJPOrderDetailPriceInfoModel& fare) {
        block.adult.number->setText(TLFJPPriceGrid::count(fare.adTkCnt));
        block.adult.price->setText(wholeYuan(fare.adFareTulo) + "/人");
        block.adultFees.number->setText(TLFJPPriceGrid::count(fare.adTkCnt));
        // The fee and the fuel charge are shown as one sum, and the cast makes the addition happen
        // in long, the type wholeYuan takes.
        block.adultFees.price->setText(wholeYuan(static_cast<long>(fare.adConstFee) + fare.adFuelFee) + "/人");
        block.child.number->setText(TLFJPPriceGrid::count(fare.chdTkCnt));
        block.child.price->setText(wholeYuan(fare.chdFareTulo) + "/人");
        block.childFuel.number->setText(TLFJPPriceGrid::count(fare.chdTkCnt));
        block.childFuel.price->setText(wholeYuan(static_cast<long>(fare.chdConstFee) + fare.chdFuelFee) + "/人");
        // The child rows are filled even when hidden; setting the flag both ways lets a reused
        // cell change from one order to the next.
        block.setChildrenHidden(!hasChildren);
    };
    auto legs = order->tickets.size();
    if (legs == 1 || legs == 2) {
        bool isReturn = legs == 2;
        go.icon->setHidden(!isReturn);
        go.title->setHidden(!isReturn);
        back.view->setHidden(!isReturn);
        TLBExtension::setOriginY(*go.contentView, isReturn ? 20 : 0);
        fill(go, fareOf(*order, 0));
        if (isReturn) {
            fill(back, fareOf(*order, 1));
            // The return block starts where the outbound one ends: heading 20 plus rows 50 or 90.
            TLBExtension::setOriginY(*back.view, hasChildren ? 110 : 70);
        }
        double bottom = insuranceBottom(*order);
        TLBExtension::setOriginY(*baoXianView, bottom - 40);
        // The extra 30 leaves room for the coupon line, which ends 15 below the insurance view.
        TLBExtension::setHeight(*viewAirlineBack, bottom + 30);
    }
    insurance.number->setText(TLFJPPriceGrid::count(order->insCount));
    insurance.price->setText(wholeYuan(order->insPrice) + "/份");
    ViewCouponTotal->setHidden(order->couponTotal == 0);
    if (order->couponTotal != 0) {
        // Has to follow the move of the insurance view above, because the coupon's position is
        // read from that view's new bottom.
        ViewCouponTotal->setFrame(
            CGRectMake(0, TLBExtension::bottom(*baoXianView) - 5, ControlStyle::screenWidth(), 20));
        labCouponTotal->setText(wholeYuan(order->couponTotal));
    }
}

double TLFJPOrderDetailPriceInfoCell::heightFor(const TLFJPOrderDetailModel& order)
{
    // The coupon adds 15, not its full 20, because it overlaps the insurance view by 5. A paid
    // single trip for adults with a coupon comes to 61 + 90 + 15 = 166.
    return (hasHeader(order.orderStatus) ? 61 : 41) + insuranceBottom(order) + (order.couponTotal != 0 ? 15 : 0);
}
