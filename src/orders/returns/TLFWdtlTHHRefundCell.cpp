/*
 * Lays out one refund record as a card and computes the height that card needs. initWithStyle
 * builds the views once; setModelRefund stores a record and has updateVies refill the texts and
 * move whatever depends on the breakdown. breakdownLines decides for both the height and the
 * layout whether a breakdown is shown, so the two agree. The numbers in
 * getRefundCellHeightWithModel repeat the offsets used in initWithStyle and updateVies, and a
 * change to one needs the same change in the other.
 */
#include "src/orders/returns/TLFWdtlTHHRefundCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLMWdtlTHHRefundList.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFWdtlTHHRefundCell)

namespace {

// The breakdown by payment method, when the record has one: method code "4" and at least one line.
size_t breakdownLines(const TLMWdtlTHHRefundList* model)
{
    // Zero covers a null record, another method code and an empty breakdown alike, so callers need
    // one test for the plain card.
    return model && model->refundMethodCode == "4" ? model->refundDetails.size() : 0;
}

Ref<UIColor> grey() { return ControlStyle::rgbColor(153, 153, 153); }

// Greys the caption and leaves the value in the label's own colour. The range counts UTF-16 units,
// not bytes: "申请时间：" is 5 units but 15 bytes in UTF-8. The text must be set before the range is
// coloured.
void greyCaption(TLBLabel& label, const std::string& caption, const std::string& value)
{
    label.setText(caption + value);
    label.setTextColor(grey(), UIFont::systemFontOfSize(12), NSMakeRange(0, Text::utf16Length(caption)));
}

}

double TLFWdtlTHHRefundCell::getRefundCellHeightWithModel(const TLMWdtlTHHRefundList* model)
{
    auto lines = breakdownLines(model);
    if (lines == 0)
        return plainHeight;
    // One text row plus the 8 point gap below it. With a line height of 14 the step is 22, and two
    // breakdown lines give 66 + 59 + 36 + 44 + 7 = 212. The layout arrives at the same: the method
    // row ends at 117, the breakdown at 161, then 15 of space and the 36 high total row. The 7 is
    // that 15 less the one gap of 8 counted too many.
    auto step = THHLineHeight(12) + 8;
    return 3 * step + 59 + 36 + static_cast<double>(lines) * step + 7;
}

long long TLFWdtlTHHRefundCell::goodsCount(const TLMWdtlTHHRefundList* model)
{
    long long count = 0;
    if (!model)
        return count;
    for (auto& product : model->productItem) {
        // Missing products and blank counts are passed over; counts below 1 are dropped further
        // down, so they cannot reduce the sum. "2", "0", "" and "3" add up to 5.
        if (!product || product->productCount.empty())
            continue;
        auto value = OrderDetailLayout::longLongValue(product->productCount);
        // Saturating addition stops at the limit of the type instead of overflowing.
        if (value >= 1)
            count = saturatingAdd(count, value);
    }
    return count;
}

void TLFWdtlTHHRefundCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto font12 = UIFont::systemFontOfSize(12);
    auto line = THHLineHeight(12);
    auto line14 = THHLineHeight(14);
    auto pixel = TLBTool::scaleAdaptWidth(1);
    // Adds a full-width hairline at height y. The content view holds it, so the caller may ignore
    // the result, as for the fixed line at 44.
    auto rule = [&](double y) {
        auto view = TLBImageView::getWithFrame(CGRectMake(0, y, width, pixel));
        view->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
        contentView()->addSubview(view);
        return view;
    };
    labOrderID = TLBLabel::getWithFrame(
        CGRectMake(15, 22 - line14 / 2, width - 100, line14), "", dark, UIFont::systemFontOfSize(14));
    contentView()->addSubview(labOrderID);
    labProgress = TLBLabel::getWithFrame(CGRectMake(width - 115, 22 - line14 / 2, 100, line14), "",
        ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(14), NSTextAlignment::Right);
    contentView()->addSubview(labProgress);
    rule(44);
    imgvProduct = TLBImageView::getWithFrame(CGRectMake(15, 59, 60, 60));
    imgvProduct->layer()->borderWidth = pixel;
    imgvProduct->layer()->borderColor = ControlStyle::rgbColor(236, 236, 236);
    imgvProduct->setClipsToBounds(true);
    contentView()->addSubview(imgvProduct);
    // Text rows start level with the picture's top at 59 and follow each other by line + 8. The
    // width of width - 99 is the left edge of 84 plus a right margin of 15.
    auto textLabel = [&](double row) {
        auto label = TLBLabel::getWithFrame(CGRectMake(84, 59 + row * (line + 8), width - 99, line), "", dark, font12);
        contentView()->addSubview(label);
        return label;
    };
    labSubmitTime = textLabel(0);
    labRefundType = textLabel(1);
    labRefundMethod = textLabel(2);
    // The caption is measured so that the breakdown text can begin exactly where it ends.
    auto captionWidth = TLBExtension::tlSizeWithFont("退款明细：", font12, CGSizeMake(width, line), 0).width;
    labRefundDetail
        = TLBLabel::getWithFrame(CGRectMake(84, 59 + 3 * (line + 8), captionWidth, line), "", grey(), font12);
    contentView()->addSubview(labRefundDetail);
    auto detailX = CGRectGetMaxX(labRefundDetail->frame());
    labRealDetail = TLBLabel::getWithFrame(
        CGRectMake(detailX, labRefundDetail->frame().origin.y, width - 15 - detailX, line), "", dark, font12);
    labRealDetail->numberOfLines = 0;
    contentView()->addSubview(labRealDetail);
    // The positions of this line and of the total are placeholders; updateVies sets them for each
    // record.
    imgvLine1 = rule(0);
    labRefundAmmount
        = TLBLabel::getWithFrame(CGRectMake(15, 0, width - 30, line), "", dark, font12, NSTextAlignment::Right);
    contentView()->addSubview(labRefundAmmount);
}

void TLFWdtlTHHRefundCell::setModelRefund(const Ref<TLMWdtlTHHRefundList>& model)
{
    modelRefund = model;
    updateVies();
}

// Rewrites every text even for a null record or missing history, so a reused cell shows nothing of
// its previous record.
void TLFWdtlTHHRefundCell::updateVies()
{
    auto width = ControlStyle::screenWidth();
    auto line = THHLineHeight(12);
    auto record = modelRefund.get();
    auto history = record ? record->refundOrderHistory.get() : nullptr;
    // Takes a pointer to a member, so one null check on the history serves all the fields read
    // from it.
    auto historyText
        = [history](std::string TLMWdtlTHHRefundHistory::*field) { return history ? history->*field : std::string(); };
    // Hidden first and shown again just when there is a breakdown, since the previous record may
    // have had one.
    labRefundDetail->setHidden(true);
    labRealDetail->setHidden(true);
    auto detailFrame = labRefundDetail->frame();
    labRefundDetail->setFrame(CGRectMake(detailFrame.origin.x, detailFrame.origin.y, detailFrame.size.width, line));

    labOrderID->setText("编号：" + (record ? record->associatedOrderId : std::string()));
    labProgress->setText(historyText(&TLMWdtlTHHRefundHistory::status));
    auto first = record && !record->productItem.empty() ? record->productItem.front() : nullptr;
    imgvProduct->setImageURL(first ? first->productPicture : std::string());
    greyCaption(*labSubmitTime, "申请时间：", historyText(&TLMWdtlTHHRefundHistory::createDate2));
    greyCaption(*labRefundType, "退款类型：", historyText(&TLMWdtlTHHRefundHistory::refundType));
    greyCaption(*labRefundMethod, "退款方式：", record ? record->refundMethod : std::string());

    auto bottom = CGRectGetMaxY(labRefundMethod->frame());
    if (auto lines = breakdownLines(record)) {
        labRefundDetail->setHidden(false);
        labRealDetail->setHidden(false);
        labRefundDetail->setText("退款明细：");
        std::string text;
        for (auto& detail : record->refundDetails) {
            // A missing entry still adds a line holding "：￥", which keeps the number of text lines
            // equal to the count used for the height.
            if (!text.empty())
                text += "\n";
            text += (detail ? detail->paymentMethod : std::string()) + "：￥"
                + (detail ? detail->paymentAmmount : std::string());
        }
        labRealDetail->setText(text);
        labRealDetail->setLineSpace(8);
        auto count = static_cast<double>(lines);
        // n lines have n - 1 gaps: two lines of 14 take 28 + 8 = 36. The 8 must match the line
        // space set above.
        auto height = count * line + 8 * (count - 1);
        auto frame = labRealDetail->frame();
        labRealDetail->setFrame(CGRectMake(frame.origin.x, frame.origin.y, frame.size.width, height));
        labRealDetail->numberOfLines = static_cast<long>(lines);
        bottom += 8 + height;
    }
    // The picture reaches down to 119.
    bottom = std::max(bottom, 119.0);
    imgvLine1->setFrame(CGRectMake(15, std::ceil(bottom + 15), width, TLBTool::scaleAdaptWidth(1)));

    // Centres the text in the 36 high band under the line; with a line height of 14 it starts 11
    // below the band's top.
    labRefundAmmount->setFrame(CGRectMake(15, bottom + 15 + (36 - line) / 2, width - 30, line));
    auto total = historyText(&TLMWdtlTHHRefundHistory::refundAmmount);
    auto count = goodsCount(record);
    auto font = UIFont::systemFontOfSize(12);
    // Without a usable count the goods part is left out, and the caption starts at 0.
    if (count < 1) {
        labRefundAmmount->setText("退款总额：￥" + total);
        labRefundAmmount->setTextColor(grey(), font, NSMakeRange(0, Text::utf16Length("退款总额：")));
        return;
    }
    auto number = std::to_string(count);
    labRefundAmmount->setText("共" + number + "件商品    退款总额：￥" + total);
    auto digits = Text::utf16Length(number);
    // Three grey ranges leave the number and the amount dark. For 12 goods, "共" is at 0, the
    // digits at 1 and 2, "件商品" at 3 to 5, four spaces at 6 to 9, and the caption starts at 1 + 2 +
    // 3 + 4 = 10. Changing the wording or the spaces above shifts these offsets.
    labRefundAmmount->setTextColor(grey(), font, NSMakeRange(0, 1));
    labRefundAmmount->setTextColor(grey(), font, NSMakeRange(1 + digits, 3));
    labRefundAmmount->setTextColor(grey(), font, NSMakeRange(1 + digits + 3 + 4, Text::utf16Length("退款总额：")));
}
