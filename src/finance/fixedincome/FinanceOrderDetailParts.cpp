#include "src/finance/fixedincome/FinanceOrderDetailParts.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/coupons/TLMFXCouponUsedInf.h"
#include "src/finance/coupons/TLMFXYHQFPopView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(FinanceRefundFooterView)

bool financeOrderHasCouponInfo(const TLMOrderFXCouponInf* coupon)
{
    return coupon && (financeOrderHasCouponLines(coupon) || !coupon->delayAddrateAmount.empty());
}

bool financeOrderHasCouponLines(const TLMOrderFXCouponInf* coupon)
{
    return coupon && (!coupon->couponListDelay.empty() || !coupon->timelyAmount.empty());
}

std::vector<std::string> financeOrderCouponLines(const TLMOrderFXCouponInf* coupon)
{
    std::vector<std::string> lines;
    if (!coupon)
        return lines;
    if (!coupon->timelyAmount.empty())
        lines.push_back(coupon->timelyAmount);
    for (auto& used : coupon->couponListDelay)
        if (used) {
            lines.push_back(used->couponDesc);
            lines.push_back(used->amountDesc);
        }
    return lines;
}

void financeShowOrderCouponPopOver(UITableView& table, const NSIndexPath& indexPath, UIControl& button,
    const std::vector<std::string>& lines, const Ref<UIView>& onView)
{
    auto row = table.convertRectToView(table.rectForRowAtIndexPath(indexPath), table.superview());
    auto corner = button.frame();
    auto pop = std::make_shared<TLMFXYHQFPopView>();
    pop->showInfEndWithInf(lines,
        CGRect { row.origin.x + corner.origin.x + corner.size.width,
            row.origin.y + corner.origin.y + corner.size.height + 2, 100, 50 },
        false, onView);
}

void financePushCashier(const Ref<UINavigationController>& nav, const FinanceCashierOrder& order)
{
    std::vector<std::pair<const char*, Value>> keys { { "strOrderNo", Value(order.orderNo) },
        { "strOrderType", Value(order.orderType) }, { "strPackageID", Value(order.packageID) } };
    if (order.amount)
        keys.push_back({ "strOrderAmount", Value(*order.amount) });
    if (order.prop27)
        keys.push_back({ "prop27", Value(*order.prop27) });
    auto cashier = financeScreen("TLFYBPOrderMainVC", std::move(keys));
    if (nav && cashier)
        nav->pushViewController(cashier, true);
}

void FinanceRefundFooterView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto width = financeScreenWidth();
    auto orange = ControlStyle::rgbColor(255, 128, 0);
    labTitle = TLBLabel::getWithFrame(CGRect { 15, 15, width - 30, 12 }, "", orange, UIFont::systemFontOfSize(12));
    labDesc = TLBLabel::getWithFrame(CGRect { 15, 37, width - 30, 12 }, "", orange, UIFont::systemFontOfSize(12));
    labDesc->numberOfLines = 0;
    addSubview(labTitle);
    addSubview(labDesc);
}

void FinanceRefundFooterView::setRefund(const std::string& title, const Json& descList)
{
    labTitle->setText(title);
    std::string joined;
    if (descList.is_array())
        for (auto& text : descList)
            if (text.is_string())
                joined += text.get<std::string>();
    labDesc->setFrame(CGRect { 15, 37, financeScreenWidth() - 30, 12 });
    labDesc->setText(joined);
    labDesc->sizeToFit();
}
