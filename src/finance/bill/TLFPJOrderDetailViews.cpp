/*
 * Draws the parts of the bill order screen from one TLFPJOrderDetailModel. The cell turns its row
 * number into a value text and lays out title, value and, for coupons, an info button; the header
 * and footer show the product name and the refund note; the pay bar fills itself only for a
 * payable order. Each part is created empty and given its content in a second call. Taps are
 * passed to the screen through weak references, so no part keeps the screen alive.
 */
#include "src/finance/bill/TLFPJOrderDetailViews.h"

#include "src/finance/bill/TLFPJOrderDetailRequest.h"
#include "src/finance/bill/TLFPJOrderDetailVC.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLCPJOrderDetailCell)
TULO_REGISTER_CLASS(TLCPJOrderDetailHeaderView)
TULO_REGISTER_CLASS(TLCPJOrderDetailFooterView)
TULO_REGISTER_CLASS(TLCPJOrderDetailPayView)

namespace {

constexpr const char* noValue = "——";
// Row numbers shared with the title list of the screen; both sides have to change together.
constexpr long billTotalRow = 8;
constexpr long billCouponRow = 10;

std::string orDash(const std::string& value) { return value.empty() ? std::string(noValue) : value; }

}

void TLCPJOrderDetailCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<TLFPJOrderDetailVC>& owner)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    vcSuper = owner;
    selectionStyle = UITableViewCellSelectionStyle::None;
    labTitle
        = TLBLabel::getWithFrame(CGRect {}, "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(13));
    labValue = TLBLabel::getWithFrame(CGRect {}, "", nullptr, UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    labValue->setBackgroundColor(UIColor::clearColor());
    // The label was made without a colour, so its default is read back here and kept for rows
    // other than the total.
    _valueColor = labValue->textColor();
    contentView()->addSubview(labTitle);
    contentView()->addSubview(labValue);
}

// Only the main part is replaced by the dash; units are added after it. A rate of "5.2" with the
// unit "%" gives "5.2%", and an empty rate gives "——%".
std::string TLCPJOrderDetailCell::rowValue(const TLFPJOrderDetailModel& model, long row)
{
    switch (row) {
    case 0:
        return orDash(model.orderNo);
    case 1:
        return orDash(model.orderStatNm);
    case 2:
        return orDash(model.payBeginTm);
    case 3:
        return orDash(model.packageRate) + model.packageRateUnit;
    case 4:
        return orDash(model.packagePeriod) + model.packagePeriodUnit;
    case 5:
        return orDash(model.packageStopDt);
    case 6:
        return orDash(model.ensureNm);
    case 7:
        return orDash(model.orderAmount) + model.orderAmountUnit;
    case billTotalRow:
        return orDash(model.totalAmount) + model.totalAmountUnit + model.totalAmountDesc;
    case 9:
        return orDash(model.payChannels);
    default:
        // Reached by the coupon row and by any row number not listed. It gives an empty text
        // instead of a dash when there is nothing to show.
        return model.couponInfo ? model.couponInfo->delayAddrateAmount : std::string();
    }
}

void TLCPJOrderDetailCell::setOrderDetailWithModel(const Ref<TLFPJOrderDetailModel>& model, const std::string& strTitle)
{
    // The row comes from the index path, so a cell that has not been given one keeps its old
    // content.
    if (!model || !indexPath())
        return;
    auto row = indexPath()->row();
    auto width = financeScreenWidth();
    labTitle->setText(strTitle);
    // The fitted width is needed twice: for the title's frame and further down to place the info
    // button right after it.
    labTitle->sizeToFit();
    auto titleSize = labTitle->frame().size;
    labTitle->setFrame(CGRect { 15, 15, titleSize.width, titleSize.height });

    // A reused cell gives the total's grey back.
    labValue->setTextColor(row == billTotalRow ? ControlStyle::rgbColor(153, 153, 153) : _valueColor);
    labValue->setText(rowValue(*model, row));
    labValue->sizeToFit();
    auto valueSize = labValue->frame().size;
    // Right alignment is done by position: on a width of 375 a value 100 wide starts at 375 - 15 -
    // 100 = 260.
    labValue->setFrame(CGRect { width - 15 - valueSize.width, 15, valueSize.width, valueSize.height });

    // Stricter than the test for showing the row: an order may have coupon information but no
    // lines to list, and then the row has no button.
    if (row == billCouponRow && financeOrderHasCouponLines(model->couponInfo.get())) {
        // Created at the first need and kept in btnInfo, so a reused cell takes it off and puts it
        // back without making another.
        if (!btnInfo) {
            btnInfo = TLBButton::getWithFrame(
                CGRect {}, TLBControlAction { self<TLCPJOrderDetailCell>(), &TLCPJOrderDetailCell::btnShowFXYHJ });
            btnInfo->setNorImg(UIImage::imageNamed("JR_FX_Financing"));
        }
        // A title 52 wide puts the button at 15 + 52 + 10 = 77.
        btnInfo->setFrame(CGRect { 15 + titleSize.width + 10, 11, 18, 18 });
        contentView()->addSubview(btnInfo);
    } else if (btnInfo) {
        // Without this a cell reused for another row would still show the coupon button.
        btnInfo->removeFromSuperview();
    }
}

void TLCPJOrderDetailCell::btnShowFXYHJ(UIControl& sender)
{
    // The index path is read at the tap, so the screen hears of the row the cell shows now, not
    // the one it was made for.
    auto screen = vcSuper.lock();
    if (screen && indexPath())
        screen->orderShowFXYHJInf(*indexPath(), sender);
}

void TLCPJOrderDetailHeaderView::initHeaderView()
{
    auto width = financeScreenWidth();
    setBackgroundColor(UIColor::whiteColor());
    labName = TLBLabel::getWithFrame(CGRect { 15, 0, width - 30, 44 }, "", nullptr, UIFont::systemFontOfSize(15));
    addSubview(labName);
    auto line = std::make_shared<UIView>();
    // Starts at 43 so that the 0.75 line ends inside the header's height of 44; it is inset on the
    // left only.
    line->initWithFrame(CGRect { 15, 43, width - 15, 0.75 });
    line->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    addSubview(line);
}

void TLCPJOrderDetailHeaderView::setHeaderViewContent(const Ref<TLFPJOrderDetailModel>& model)
{
    if (labName)
        labName->setText(model ? model->packageNm : std::string());
}

void TLCPJOrderDetailFooterView::setFooterViewContent(const Ref<TLFPJOrderDetailModel>& model)
{
    if (model)
        setRefund(model->refundTitle, model->refundDescList);
    else
        setRefund("", Json());
}

bool TLCPJOrderDetailPayView::isPayable(const TLFPJOrderDetailModel& model)
{
    // The amount is required besides the status because the cashier is handed that very text. The
    // screen uses the same test to size its table, which keeps table and bar in agreement.
    return model.orderStat == "B001" && !model.orderAmount.empty();
}

void TLCPJOrderDetailPayView::setPayOrderDetailViewModel(const Ref<TLFPJOrderDetailModel>& model)
{
    // Each call past this point adds a new set of subviews, so a bar is filled once; the screen
    // makes a new bar for every loaded order.
    if (!model || !isPayable(*model))
        return;
    auto width = financeScreenWidth();
    imgvBg = std::make_shared<UIImageView>();
    imgvBg->initWithFrame(CGRect { 0, 0, width, 53 });
    imgvBg->setImage(UIImage::imageNamed("buttonsBg"));
    // Image views ignore touches by default, and the pay button inside this one would then get no
    // taps.
    imgvBg->userInteractionEnabled = true;
    addSubview(imgvBg);

    labAmount
        = TLBLabel::getWithFrame(CGRect { 15, 20, 0, 13 }, "支付金额：" + model->orderAmount + model->orderAmountUnit,
            ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(13));
    labAmount->sizeToFit();
    // Keeps the fitted width but sets the height back to 13, so the text stays on its line
    // whatever height the fitting chose.
    labAmount->setFrame(CGRect { 15, 20, labAmount->frame().size.width, 13 });
    imgvBg->addSubview(labAmount);

    btnPay = TLBButton::getTypeB20WithFrame(CGRect { width - 115, 9, 100, 35 },
        TLBControlAction { self<TLCPJOrderDetailPayView>(), &TLCPJOrderDetailPayView::btnClickPay }, "立即支付");
    imgvBg->addSubview(btnPay);
}

void TLCPJOrderDetailPayView::btnClickPay(UIControl& sender)
{
    // The screen may pop itself from here.
    auto protectedSelf = self<TLCPJOrderDetailPayView>();
    if (auto screen = delegate.lock())
        screen->tldOpOrderDetailDelegate(sender);
}
