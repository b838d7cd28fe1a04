#include "src/finance/fixedincome/TLFGuShouOrderDetailViews.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/fixedincome/TLFGuShouOrderDetailRequest.h"
#include "src/finance/fixedincome/TLFGuShouOrderDetailVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFGuShouOrderDetailCell)
TULO_REGISTER_CLASS(TLFGuShouODHuanKuanCell)
TULO_REGISTER_CLASS(TLFGuShouODPayView)
TULO_REGISTER_CLASS(TLFGuShouODFooterView)

namespace {

Ref<UIView> detailLine(const CGRect& frame, int grey)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(ControlStyle::rgbColor(grey, grey, grey));
    return line;
}

// The coupon row, one after the shared rows' since row 0 is the product name.
constexpr long couponRow = financeOrderCouponRow + 1;

}

void TLFGuShouOrderDetailCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<TLFGuShouOrderDetailVC>& owner)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    vcSuper = owner;
    selectionStyle = UITableViewCellSelectionStyle::None;
    labName = TLBLabel::getWithFrame(CGRect {}, "", nullptr, UIFont::systemFontOfSize(15));
    viewLine = detailLine(CGRect {}, 230);
    labKey = TLBLabel::getWithFrame(CGRect {}, "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(13));
    labValue = TLBLabel::getWithFrame(CGRect {}, "", nullptr, UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    for (auto& part : std::initializer_list<Ref<UIView>> { labName, viewLine, labKey, labValue })
        contentView()->addSubview(part);
}

void TLFGuShouOrderDetailCell::setModel(const Ref<TLMGuShouOrderDetailModel>& model)
{
    if (!model || !indexPath())
        return;
    auto row = indexPath()->row();
    auto width = financeScreenWidth();
    if (row == 0) {
        labName->setText(model->packageNm);
        labName->setFrame(CGRect { 15, 0, width - 30, 44 });
        viewLine->setFrame(CGRect { 15, 43.5, width - 15, 0.5 });
    } else {
        labName->setText("");
        labName->setFrame(CGRect {});
        viewLine->setFrame(CGRect {});
    }
    // Row 0 is the product name; the rows the P2P order shows too come after it.
    auto shown = row == 0
        ? FinanceOrderRow { { "", "  " }, false, 0, 0, false }
        : financeOrderRow(*model, row - 1, row == couponRow && financeOrderHasCouponLines(model->couponInfo.get()));
    financeShowOrderRow(*contentView(), *labKey, *labValue, btnInfo, shown, { 0, 11 },
        TLBControlAction { self<TLFGuShouOrderDetailCell>(), &TLFGuShouOrderDetailCell::btnShowFXYHJ });
}

void TLFGuShouOrderDetailCell::btnShowFXYHJ(UIControl& sender)
{
    auto screen = vcSuper.lock();
    if (screen && indexPath())
        screen->orderShowFXYHJInf(*indexPath(), sender);
}

void TLFGuShouODHuanKuanCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    static const char* const keys[] = { "到期日", "还款状态", "还款金额", "类型", "还款渠道" };
    labValues = financeRepaymentBox(*contentView(), keys);
}

void TLFGuShouODHuanKuanCell::setModel(const Ref<TLMGuShouOrderDetailPayListModel>& model)
{
    if (model)
        financeShowRepayment(labValues, *model);
}

void TLFGuShouODPayView::setModel(const Ref<TLMGuShouOrderDetailModel>& model)
{
    if (!model || model->orderStat != "B001")
        return;
    auto width = financeScreenWidth();
    auto bar = financeShowPayBar(*this, model->orderAmount + model->orderAmountUnit, FinancePayAmountHeight::Fixed,
        CGRect { width - 100, 0, 100, 53 },
        TLBControlAction { self<TLFGuShouODPayView>(), &TLFGuShouODPayView::btnClickPay });
    imgvBg = bar.background;
    labAmount = bar.amount;
    btnPay = bar.pay;
}

void TLFGuShouODPayView::btnClickPay(UIControl& sender)
{
    // The screen may pop itself from here.
    auto protectedSelf = self<TLFGuShouODPayView>();
    if (auto screen = delegate.lock())
        screen->tldReGuShouOrderDetailDelegate(sender);
}

void TLFGuShouODFooterView::setModel(const Ref<TLMGuShouOrderDetailModel>& model)
{
    if (model)
        setRefund(model->refundTitle, model->refundDescList);
    else
        setRefund("", Json());
}
