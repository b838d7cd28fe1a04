/*
 * Builds and fills the parts that order detail screens show: the coupon lines with their pop-over,
 * the ruled repayment box, the key and value rows, the pay bar, the repayments header and the
 * refund footer, and it opens the cashier. The functions keep no state between calls; views are
 * handed in by the caller or returned to it, and the caller holds on to them. Frames are worked
 * out by hand from the screen width and from texts already measured, so a text has to be set
 * before the frames that depend on its width.
 */
#include "src/finance/fixedincome/FinanceOrderDetailParts.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/coupons/TLMFXCouponUsedInf.h"
#include "src/finance/coupons/TLMFXYHQFPopView.h"
#include "src/foundation/ReplyId.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(FinanceRefundFooterView)

bool financeOrderHasCouponInfo(const TLMOrderFXCouponInf* coupon)
{
    // A rate raise alone counts here but not in financeOrderHasCouponLines, so an order with only
    // `delayAddrateAmount` has coupon information and yet nothing for the pop-over to list.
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
    // Each coupon present adds exactly two lines, even when one of them is empty, so description
    // and amount stay paired. An immediate benefit and two later coupons make 1 + 2 × 2 = 5 lines;
    // null entries are skipped.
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
    // The row's rectangle is converted to the table's superview, which takes the scroll position
    // into account. The button's own frame is then added to it, which holds while the button's
    // parent starts at the row's origin. A row at y 200 with an 18 × 18 button at (95, 13) puts
    // the pop-over at x 95 + 18 = 113 and y 200 + 13 + 18 + 2 = 233.
    auto row = table.convertRectToView(table.rectForRowAtIndexPath(indexPath), table.superview());
    auto corner = button.frame();
    auto pop = std::make_shared<TLMFXYHQFPopView>();
    pop->showInfEndWithInf(lines,
        CGRect { row.origin.x + corner.origin.x + corner.size.width,
            row.origin.y + corner.origin.y + corner.size.height + 2, 100, 50 },
        false, onView);
}

std::vector<Ref<TLBLabel>> financeRepaymentBox(
    UIView& content, const char* const (&keys)[5], std::vector<Ref<TLBLabel>>* keyLabels)
{
    auto boxWidth = financeScreenWidth() - 30;
    auto line = [](const CGRect& frame) {
        auto rule = std::make_shared<UIView>();
        rule->initWithFrame(frame);
        rule->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
        return rule;
    };
    auto box = std::make_shared<UIView>();
    box->initWithFrame(CGRect { 15, 0, boxWidth, 150 });
    box->setBackgroundColor(ControlStyle::rgbColor(250, 250, 250));
    content.addSubview(box);
    // Five rows of 30 need six rules, at 0, 30 and so on to 150. The last one, like the right-hand
    // rule below, starts exactly on the box's edge and is drawn just outside its frame, so
    // clipping the box to its bounds would hide both.
    for (int rule = 0; rule <= 5; ++rule)
        box->addSubview(line(CGRect { 0, 30.0 * rule, boxWidth, 0.5 }));
    box->addSubview(line(CGRect { 0, 0, 0.5, 150 }));
    box->addSubview(line(CGRect { boxWidth, 0, 0.5, 150 }));
    std::vector<Ref<TLBLabel>> values;
    for (int row = 0; row < 5; ++row) {
        auto key = TLBLabel::getWithFrame(CGRect { 10, 30.0 * row, 0, 30 }, keys[row],
            ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12));
        // The key is measured first because the value's frame starts from its width; the key then
        // gets the full row height back, which keeps its text centred in the row. With a box of
        // 345 and a key of 60, the value starts at 80 and is 255 wide, ending at 335, 10 before
        // the edge.
        key->sizeToFit();
        auto keyWidth = key->frame().size.width;
        key->setFrame(CGRect { 10, 30.0 * row, keyWidth, 30 });
        auto value = TLBLabel::getWithFrame(CGRect { keyWidth + 20, 30.0 * row, boxWidth - 30 - keyWidth, 30 }, "",
            ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(12), NSTextAlignment::Right);
        box->addSubview(key);
        box->addSubview(value);
        // Both vectors grow once per row, so the same index means the same row in each. Key labels
        // are appended: a vector that already holds some keeps them in front.
        if (keyLabels)
            keyLabels->push_back(key);
        values.push_back(value);
    }
    return values;
}

size_t financeUtf16Length(const std::string& text) { return Text::utf16Length(text); }

void financeSetLabelText(TLBLabel& label, const std::string& text) { label.setText(text); }

void financeShowOrderRow(UIView& content, TLBLabel& key, TLBLabel& value, Ref<TLBButton>& info,
    const FinanceOrderRow& row, const FinanceOrderRowPlaces& places, const TLBControlAction& showInfo)
{
    auto width = financeScreenWidth();
    const auto& [keyText, valueText] = row.content;
    key.setText(keyText);
    key.sizeToFit();
    auto keyWidth = key.frame().size.width;
    key.setFrame(CGRect { 15, 0, keyWidth, 44 });
    // On a 375-point screen with a key of 60 and a gap of 10, the value starts at 85 and is 275
    // wide, ending at 360. Its 15 points of height from 14.5 centre it in the 44-point row.
    value.setFrame(CGRect { 15 + keyWidth + places.valueGap, 14.5, width - 30 - keyWidth - places.valueGap, 15 });
    // The whole label goes back to black first, since a reused label may last have shown a total
    // in red and grey.
    value.setTextColor(UIColor::blackColor());
    value.setText(valueText.empty() ? "--" : valueText);
    if (row.isTotal && !valueText.empty()) {
        // The amount and its unit in red, the remark in grey; each only over what is there.
        auto font = UIFont::systemFontOfSize(13);
        // The ranges count UTF-16 units from the start of `valueText`, so they must follow setText
        // and match its parts. For "1000", "元" and a remark of 4 units, red covers units 0 to 4
        // and grey the 4 units from 5.
        value.setTextColor(ControlStyle::rgbColor(239, 48, 48), font, NSRange { 0, row.redLength });
        value.setTextColor(ControlStyle::rgbColor(153, 153, 153), font, NSRange { row.redLength, row.remarkLength });
    }
    if (row.hasInfo) {
        // The button is made once and kept in the caller's reference, so an existing one keeps the
        // action it was made with; a different `showInfo` on a later call has no effect on it.
        if (!info) {
            info = TLBButton::getWithFrame(CGRect {}, showInfo);
            info->setNorImg(UIImage::imageNamed("JR_FX_Financing"));
        }
        info->setFrame(CGRect { 15 + keyWidth + 10, places.infoTop, 18, 18 });
        content.addSubview(info);
    } else if (info) {
        // Only the view is detached. The reference stays filled, and the next row with info puts
        // the same button back.
        info->removeFromSuperview();
    }
}

FinancePayBar financeShowPayBar(UIView& bar, const std::string& amount, FinancePayAmountHeight amountHeight,
    const CGRect& payFrame, const TLBControlAction& pay)
{
    auto width = financeScreenWidth();
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRect { 0, 0, width, 53 });
    background->setImage(
        UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource("zcbuttonsBg", "png")));
    // Image views ignore touches by default, and the pay button is a subview of this one; without
    // this line it would never receive a tap.
    background->userInteractionEnabled = true;
    bar.addSubview(background);

    auto label = TLBLabel::getWithFrame(CGRect { 15, 19, 0, 15 }, "支付金额：" + amount,
        ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(14));
    // The caption "支付金额：" is 5 UTF-16 units long, its full-width colon included. A change to the
    // caption has to change this length too.
    label->setTextColor(UIColor::blackColor(), UIFont::systemFontOfSize(14), NSRange { 0, 5 });
    label->sizeToFit();
    // sizeToFit has set both width and height; the fixed form keeps the fitted width and puts the
    // height back to 15.
    if (amountHeight == FinancePayAmountHeight::Fixed)
        label->setFrame(CGRect { 15, 19, label->frame().size.width, 15 });
    background->addSubview(label);

    auto button = TLBButton::getTypeB20WithFrame(payFrame, pay, "立即支付");
    background->addSubview(button);
    return { background, label, button };
}

Ref<UIView> financeRepaymentsHeader()
{
    auto width = ControlStyle::screenWidth();
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, width, 45 });
    header->setBackgroundColor(UIColor::whiteColor());
    header->addSubview(TLBLabel::getWithFrame(
        CGRect { 15, 0, 100, 44 }, "还款明细:", UIColor::blackColor(), UIFont::systemFontOfSize(15)));
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { 15, 0, width - 15, 0.5 });
    line->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    header->addSubview(line);
    return header;
}

// Checks the order before building anything. An order without an amount passes, while an amount
// that is given must be positive. When the stack or the cashier screen is lacking, the call ends
// without a toast.
void financePushCashier(SBViewController& screen, const FinanceCashierOrder& order)
{
    // A blank number names no order to pay.
    if (!ReplyId::idText(Json(order.orderNo)) || (order.amount && !financeIsPositiveAmount(*order.amount))) {
        screen.showToastWithMessage(std::string(financeNoOrderText));
        return;
    }
    auto nav = screen.navigationController();
    std::vector<std::pair<const char*, Value>> keys { { "strOrderNo", Value(order.orderNo) } };
    if (order.amount)
        keys.push_back({ "strOrderAmount", Value(*order.amount) });
    keys.push_back({ "strOrderType", Value(order.orderType) });
    keys.push_back({ "strPackageID", Value(order.packageID) });
    // An absent value leaves its key out altogether, as with the amount above, instead of handing
    // over an empty one.
    if (order.prop27)
        keys.push_back({ "prop27", Value(*order.prop27) });
    auto cashier = financeScreen("TLFYBPOrderMainVC", std::move(keys));
    if (nav && cashier)
        nav->pushViewController(cashier, true);
}

// Creates both labels, so it has to run before setRefund, which uses them unchecked. Their widths
// come from the screen and not from `frame`.
void FinanceRefundFooterView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto width = financeScreenWidth();
    auto orange = ControlStyle::rgbColor(255, 128, 0);
    labTitle = TLBLabel::getWithFrame(CGRect { 15, 15, width - 30, 12 }, "", orange, UIFont::systemFontOfSize(12));
    labDesc = TLBLabel::getWithFrame(CGRect { 15, 37, width - 30, 12 }, "", orange, UIFont::systemFontOfSize(12));
    // Zero means no limit on lines, which lets the joined texts wrap.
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
    // sizeToFit wraps at the label's current width and may leave it narrower. Restoring the full
    // width first keeps a short note from squeezing the longer one that follows it.
    labDesc->setFrame(CGRect { 15, 37, financeScreenWidth() - 30, 12 });
    labDesc->setText(joined);
    labDesc->sizeToFit();
}
