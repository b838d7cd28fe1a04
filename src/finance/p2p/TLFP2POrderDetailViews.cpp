#include "src/finance/p2p/TLFP2POrderDetailViews.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/fixedincome/FinanceOrderDetailParts.h"
#include "src/finance/p2p/TLFP2POrderDetailRequest.h"
#include "src/finance/p2p/TLFP2POrderDetailVC.h"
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

TULO_REGISTER_CLASS(TLFP2POrderDetailHeaderView)
TULO_REGISTER_CLASS(TLFP2POrderDetailFooterView)
TULO_REGISTER_CLASS(TLFP2POrderDetailPayView)
TULO_REGISTER_CLASS(TLFP2POrderDetailCell)
TULO_REGISTER_CLASS(TLFP2POrderDetailFootCell)

namespace {

Ref<UIView> p2pLine(const CGRect& frame, int grey)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(ControlStyle::rgbColor(grey, grey, grey));
    return line;
}

}

void TLFP2POrderDetailHeaderView::initHeaderView()
{
    auto width = financeScreenWidth();
    setBackgroundColor(UIColor::whiteColor());
    labTitle = TLBLabel::getWithFrame(CGRect { 15, 0, width - 30, 44 }, "", UIColor::blackColor(),
        UIFont::systemFontOfSize(15));
    addSubview(labTitle);
    addSubview(p2pLine(CGRect { 15, 43, width - 15, 0.75 }, 230));
}

void TLFP2POrderDetailHeaderView::setHeaderViewContent(const Ref<TLMP2POrderDetailModel>& model)
{
    labTitle->setText(model ? model->packageNm : std::string());
}

void TLFP2POrderDetailFooterView::setFooterViewContent(const Ref<TLMP2POrderDetailModel>& model)
{
    if (model)
        setRefund(model->refundTitle, model->refundDescList);
    else
        setRefund("", Json());
}

void TLFP2POrderDetailPayView::initView() { }

void TLFP2POrderDetailPayView::setPayOrderDetailViewModel(const Ref<TLMP2POrderDetailModel>& model)
{
    if (!model || model->orderStat != "B001")
        return;
    auto width = financeScreenWidth();
    imgvBg = std::make_shared<UIImageView>();
    imgvBg->initWithFrame(CGRect { 0, 0, width, 53 });
    imgvBg->setImage(UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource("zcbuttonsBg", "png")));
    imgvBg->userInteractionEnabled = true;
    addSubview(imgvBg);

    auto text = "支付金额：" + model->orderAmount + model->orderAmountUnit;
    labAmount = TLBLabel::getWithFrame(
        CGRect { 15, 19, 0, 15 }, text, ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(14));
    labAmount->setTextColor(UIColor::blackColor(), UIFont::systemFontOfSize(14), NSRange { 0, 5 });
    labAmount->sizeToFit();
    imgvBg->addSubview(labAmount);

    btnPay = TLBButton::getTypeB20WithFrame(CGRect { width - 115, 9, 100, 35 },
        TLBControlAction { self<TLFP2POrderDetailPayView>(), &TLFP2POrderDetailPayView::btnClickPay }, "立即支付");
    imgvBg->addSubview(btnPay);
}

void TLFP2POrderDetailPayView::btnClickPay(UIControl& sender)
{
    if (auto screen = delegate.lock())
        screen->tldOpOrderDetailDelegate(sender);
}

void TLFP2POrderDetailCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<TLFP2POrderDetailVC>& owner)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    vcSuper = owner;
    selectionStyle = UITableViewCellSelectionStyle::None;
    labKey = TLBLabel::getWithFrame(CGRect {}, "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(13));
    labValue = TLBLabel::getWithFrame(
        CGRect {}, "", UIColor::blackColor(), UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    labValue->numberOfLines = 1;
    contentView()->addSubview(labKey);
    contentView()->addSubview(labValue);
}

std::pair<std::string, std::string> TLFP2POrderDetailCell::rowContent(const TLMP2POrderDetailModel& model, long row)
{
    switch (row) {
    case 0:
        return { "交易号", model.orderNo };
    case 1:
        return { "订单状态", model.orderStatNm };
    case 2:
        return { "下单时间", model.payBeginTm };
    case 3:
        return { "预期年化收益率", model.packageRate + model.packageRateUnit };
    case 4:
        return { "理财期限", model.packagePeriod + model.packagePeriodUnit };
    case 5:
        return { "到期日期", model.packageStopDt };
    case 6:
        return { "订单金额", model.orderAmount + model.orderAmountUnit };
    case 7:
        return { "本息合计", model.totalAmount + model.totalAmountUnit + model.totalAmountDesc };
    case 8:
        return { "支付渠道", model.payChannels };
    default:
        return { "优惠加息", model.couponInfo ? model.couponInfo->delayAddrateAmount : std::string() };
    }
}

void TLFP2POrderDetailCell::setCellContent(const Ref<TLMP2POrderDetailModel>& model)
{
    if (!model || !indexPath())
        return;
    auto row = indexPath()->row();
    auto [caption, value] = rowContent(*model, row);
    auto width = financeScreenWidth();
    labKey->setText(caption);
    labKey->sizeToFit();
    auto captionWidth = labKey->frame().size.width;
    labKey->setFrame(CGRect { 15, 0, captionWidth, 44 });
    labValue->setFrame(CGRect { captionWidth + 25, 14.5, width - 30 - captionWidth - 10, 15 });
    // Row 7's amount and unit stand out in red before its grey remark.
    bool twoColours = row == 7 && !value.empty();
    labValue->setTextColor(twoColours ? ControlStyle::rgbColor(153, 153, 153) : UIColor::blackColor());
    labValue->setText(value.empty() ? "--" : value);
    if (twoColours) {
        auto red = Text::utf16Length(model->totalAmount) + Text::utf16Length(model->totalAmountUnit);
        labValue->setTextColor(ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(13), NSRange { 0, red });
    }
    if (row == 9 && financeOrderHasCouponLines(model->couponInfo.get())) {
        if (!btnInfo) {
            btnInfo = TLBButton::getWithFrame(CGRect {},
                TLBControlAction { self<TLFP2POrderDetailCell>(), &TLFP2POrderDetailCell::btnShowFXYHJ });
            btnInfo->setNorImg(UIImage::imageNamed("JR_FX_Financing"));
        }
        btnInfo->setFrame(CGRect { 15 + captionWidth + 10, 13, 18, 18 });
        contentView()->addSubview(btnInfo);
    } else if (btnInfo) {
        btnInfo->removeFromSuperview();
    }
}

void TLFP2POrderDetailCell::btnShowFXYHJ(UIControl& sender)
{
    auto screen = vcSuper.lock();
    if (screen && indexPath())
        screen->orderShowFXYHJInf(*indexPath(), sender);
}

void TLFP2POrderDetailFootCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    initCellHuanKuan();
}

void TLFP2POrderDetailFootCell::initCellHuanKuan()
{
    selectionStyle = UITableViewCellSelectionStyle::None;
    static const char* const captions[] = { "还款日", "还款状态", "还款金额", "类型", "还款渠道" };
    labValues = financeRepaymentBox(*contentView(), captions, &labKeys);
}

void TLFP2POrderDetailFootCell::setCellContent(const Ref<TLMP2POrderDetailPayListModel>& model)
{
    if (!model || labValues.size() < 5)
        return;
    labValues[0]->setText(model->stopDt);
    labValues[1]->setText(model->payStat);
    labValues[2]->setText(model->payAmount + model->payAmountUnit);
    labValues[3]->setText(model->payType);
    labValues[4]->setText(model->payChannels);
}
