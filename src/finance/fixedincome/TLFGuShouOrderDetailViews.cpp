#include "src/finance/fixedincome/TLFGuShouOrderDetailViews.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/fixedincome/TLFGuShouOrderDetailRequest.h"
#include "src/finance/fixedincome/TLFGuShouOrderDetailVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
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

constexpr long couponRow = 10;
constexpr long totalRow = 8;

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

std::pair<std::string, std::string> TLFGuShouOrderDetailCell::rowContent(
    const TLMGuShouOrderDetailModel& model, long row)
{
    switch (row) {
    case 0:
        return { "", "  " };
    case 1:
        return { "交易号", model.orderNo };
    case 2:
        return { "订单状态", model.orderStatNm };
    case 3:
        return { "下单时间", model.payBeginTm };
    case 4:
        return { "预期年化收益率", model.packageRate + model.packageRateUnit };
    case 5:
        return { "理财期限", model.packagePeriod + model.packagePeriodUnit };
    case 6:
        return { "到期日期", model.packageStopDt };
    case 7:
        return { "订单金额", model.orderAmount + model.orderAmountUnit };
    case totalRow:
        return { "本息合计", model.totalAmount + model.totalAmountUnit + model.totalAmountDesc };
    case 9:
        return { "支付渠道", model.payChannels };
    default:
        return { "优惠加息", model.couponInfo ? model.couponInfo->delayAddrateAmount : std::string() };
    }
}

void TLFGuShouOrderDetailCell::setModel(const Ref<TLMGuShouOrderDetailModel>& model)
{
    if (!model || !indexPath())
        return;
    auto row = indexPath()->row();
    auto width = financeScreenWidth();
    auto [key, value] = rowContent(*model, row);
    if (row == 0) {
        labName->setText(model->packageNm);
        labName->setFrame(CGRect { 15, 0, width - 30, 44 });
        viewLine->setFrame(CGRect { 15, 43.5, width - 15, 0.5 });
    } else {
        labName->setText("");
        labName->setFrame(CGRect {});
        viewLine->setFrame(CGRect {});
    }
    labKey->setText(key);
    labKey->sizeToFit();
    auto keyWidth = labKey->frame().size.width;
    labKey->setFrame(CGRect { 15, 0, keyWidth, 44 });
    labValue->setFrame(CGRect { 15 + keyWidth, 14.5, width - 30 - keyWidth, 15 });
    labValue->setTextColor(UIColor::blackColor());
    labValue->setText(value.empty() ? "--" : value);
    if (row == totalRow && !value.empty()) {
        // The amount and its unit in red, the remark in grey; each only over what is there.
        auto red = Text::utf16Length(model->totalAmount) + Text::utf16Length(model->totalAmountUnit);
        auto font = UIFont::systemFontOfSize(13);
        labValue->setTextColor(ControlStyle::rgbColor(239, 48, 48), font, NSRange { 0, red });
        labValue->setTextColor(
            ControlStyle::rgbColor(153, 153, 153), font, NSRange { red, Text::utf16Length(model->totalAmountDesc) });
    }
    if (row == couponRow && financeOrderHasCouponLines(model->couponInfo.get())) {
        if (!btnInfo) {
            btnInfo = TLBButton::getWithFrame(CGRect {},
                TLBControlAction { self<TLFGuShouOrderDetailCell>(), &TLFGuShouOrderDetailCell::btnShowFXYHJ });
            btnInfo->setNorImg(UIImage::imageNamed("JR_FX_Financing"));
        }
        btnInfo->setFrame(CGRect { 15 + keyWidth + 10, 11, 18, 18 });
        contentView()->addSubview(btnInfo);
    } else if (btnInfo) {
        btnInfo->removeFromSuperview();
    }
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
    if (!model || labValues.size() < 5)
        return;
    labValues[0]->setText(model->stopDt);
    labValues[1]->setText(model->payStat);
    labValues[2]->setText(model->payAmount + model->payAmountUnit);
    labValues[3]->setText(model->payType);
    labValues[4]->setText(model->payChannels);
}

void TLFGuShouODPayView::setModel(const Ref<TLMGuShouOrderDetailModel>& model)
{
    if (!model || model->orderStat != "B001")
        return;
    auto width = financeScreenWidth();
    imgvBg = std::make_shared<UIImageView>();
    imgvBg->initWithFrame(CGRect { 0, 0, width, 53 });
    imgvBg->setImage(UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource("zcbuttonsBg", "png")));
    imgvBg->userInteractionEnabled = true;
    addSubview(imgvBg);

    labAmount
        = TLBLabel::getWithFrame(CGRect { 15, 19, 0, 15 }, "支付金额：" + model->orderAmount + model->orderAmountUnit,
            ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(14));
    labAmount->setTextColor(UIColor::blackColor(), UIFont::systemFontOfSize(14), NSRange { 0, 5 });
    labAmount->sizeToFit();
    labAmount->setFrame(CGRect { 15, 19, labAmount->frame().size.width, 15 });
    imgvBg->addSubview(labAmount);

    btnPay = TLBButton::getTypeB20WithFrame(CGRect { width - 100, 0, 100, 53 },
        TLBControlAction { self<TLFGuShouODPayView>(), &TLFGuShouODPayView::btnClickPay }, "立即支付");
    imgvBg->addSubview(btnPay);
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
