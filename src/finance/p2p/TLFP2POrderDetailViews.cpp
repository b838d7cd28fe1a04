/*
 * Draws the parts of the order detail: header, footer, pay bar, order row and repayment box. The
 * screen creates each part, runs its init method, then passes it a model. Taps travel the other
 * way, through weak references from the pay bar and the order row, so the views do not keep the
 * screen alive.
 */
#include "src/finance/p2p/TLFP2POrderDetailViews.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/fixedincome/FinanceOrderDetailParts.h"
#include "src/finance/p2p/TLFP2POrderDetailRequest.h"
#include "src/finance/p2p/TLFP2POrderDetailVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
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

// One number serves for red, green and blue, so 230 gives a light grey.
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
    labTitle = TLBLabel::getWithFrame(
        CGRect { 15, 0, width - 30, 44 }, "", UIColor::blackColor(), UIFont::systemFontOfSize(15));
    addSubview(labTitle);
    // The line begins 15 points in and runs to the right edge: on a width of 320 it is 305 wide.
    // At 43 with a height of 0.75 it stays inside the 44 points of the header.
    addSubview(p2pLine(CGRect { 15, 43, width - 15, 0.75 }, 230));
}

void TLFP2POrderDetailHeaderView::setHeaderViewContent(const Ref<TLMP2POrderDetailModel>& model)
{
    labTitle->setText(model ? model->packageNm : std::string());
}

void TLFP2POrderDetailFooterView::setFooterViewContent(const Ref<TLMP2POrderDetailModel>& model)
{
    // Without a model the refund note is emptied, so no text of an earlier order stays.
    if (model)
        setRefund(model->refundTitle, model->refundDescList);
    else
        setRefund("", Json());
}

// Nothing can be drawn yet, as both the bar and its amount depend on the order;
// setPayOrderDetailViewModel builds them.
void TLFP2POrderDetailPayView::initView() { }

void TLFP2POrderDetailPayView::setPayOrderDetailViewModel(const Ref<TLMP2POrderDetailModel>& model)
{
    // For any other state the bar's parts are never created, so btnPay, labAmount and imgvBg must
    // not be relied on outside "B001".
    if (!model || model->orderStat != "B001")
        return;
    // On a width of 320 the button spans 205 to 305, which leaves 15 points at the right. With 9
    // above and 35 of height, 9 remain below in the bar of 53.
    auto width = financeScreenWidth();
    auto bar = financeShowPayBar(*this, model->orderAmount + model->orderAmountUnit, FinancePayAmountHeight::Fitted,
        CGRect { width - 115, 9, 100, 35 },
        TLBControlAction { self<TLFP2POrderDetailPayView>(), &TLFP2POrderDetailPayView::btnClickPay });
    imgvBg = bar.background;
    labAmount = bar.amount;
    btnPay = bar.pay;
}

void TLFP2POrderDetailPayView::btnClickPay(UIControl& sender)
{
    // The screen may be gone by the time of the tap; then nothing happens.
    if (auto screen = delegate.lock())
        screen->tldOpOrderDetailDelegate(sender);
}

void TLFP2POrderDetailCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<TLFP2POrderDetailVC>& owner)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    vcSuper = owner;
    selectionStyle = UITableViewCellSelectionStyle::None;
    // Both labels start with empty frames and texts, as the cell does not know its row yet. They
    // are handed to financeShowOrderRow with each new content.
    labKey = TLBLabel::getWithFrame(CGRect {}, "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(13));
    labValue = TLBLabel::getWithFrame(
        CGRect {}, "", UIColor::blackColor(), UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    labValue->numberOfLines = 1;
    contentView()->addSubview(labKey);
    contentView()->addSubview(labValue);
}

void TLFP2POrderDetailCell::setCellContent(const Ref<TLMP2POrderDetailModel>& model)
{
    // The row number selects what is shown, so a cell without an index path stays as it is.
    if (!model || !indexPath())
        return;
    auto row = indexPath()->row();
    // The last argument is true only on the coupon row, and only if there are lines to show. The
    // row can thus be present because of other coupon information while this is false.
    auto shown = financeOrderRow(
        *model, row, row == financeOrderCouponRow && financeOrderHasCouponLines(model->couponInfo.get()));
    // btnInfo is passed along with the labels so that it can follow the row when the cell is
    // reused for another one.
    financeShowOrderRow(*contentView(), *labKey, *labValue, btnInfo, shown, { 10, 13 },
        TLBControlAction { self<TLFP2POrderDetailCell>(), &TLFP2POrderDetailCell::btnShowFXYHJ });
}

void TLFP2POrderDetailCell::btnShowFXYHJ(UIControl& sender)
{
    auto screen = vcSuper.lock();
    // The index path is read at the tap, not stored with the button, so a reused cell reports the
    // row it shows now.
    if (screen && indexPath())
        screen->orderShowFXYHJInf(*indexPath(), sender);
}

void TLFP2POrderDetailFootCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    // The box must be built before any content arrives, because setCellContent writes into
    // labValues.
    initCellHuanKuan();
}

void TLFP2POrderDetailFootCell::initCellHuanKuan()
{
    selectionStyle = UITableViewCellSelectionStyle::None;
    static const char* const captions[] = { "还款日", "还款状态", "还款金额", "类型", "还款渠道" };
    // labValues holds the value labels and labKeys receives the caption labels.
    // financeShowRepayment gets only the values, so the order of the captions has to agree with
    // the order in which it fills them.
    labValues = financeRepaymentBox(*contentView(), captions, &labKeys);
}

void TLFP2POrderDetailFootCell::setCellContent(const Ref<TLMP2POrderDetailPayListModel>& model)
{
    // A null model leaves the labels untouched.
    if (model)
        financeShowRepayment(labValues, *model);
}
