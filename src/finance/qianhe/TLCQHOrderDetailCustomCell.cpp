/*
 * Turns one row of the order into a caption and a value, picked by the section and row of the
 * cell's index path. A lookup returns the texts together with the value's left edge and, for
 * values that may wrap, a pointer to a height kept in the order model. The assignment step then
 * writes both labels and sizes the value label and the cell from that height. Nothing is measured
 * here, so the index path and the model's heights have to be in place before a cell is filled.
 */
#include "src/finance/qianhe/TLCQHOrderDetailCustomCell.h"

#include "src/finance/qianhe/TLMQHOrderDetailModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

#include <optional>

namespace {

std::string qianHeValueOrDashes(const std::string& value) { return value.empty() ? "--" : value; }

// One caption line: its caption, value and, for multi-line values, the measured height and the value's x.
struct QianHeCaptionLine {
    const char* caption;
    std::string value;
    // Points into the order model, so a line must not outlive the order it was built from. Null
    // stands for a value that keeps the fixed 15-point label.
    const double* height { nullptr };
    double valueX { 75 };
};

std::optional<QianHeCaptionLine> qianHeCaptionLine(const TLMQHOrderDetailModel& order, long section, long row)
{
    // Row 0 has no case in these sections and falls through to the empty result.
    if (section == 2) {
        switch (row) {
        case 1:
            return QianHeCaptionLine { "产品名称：", order.packageNm, &order.fltPackageNm };
        case 2:
            return QianHeCaptionLine { "交易单号：", order.p2pOrderId, &order.fltOrderID };
        case 3:
            return QianHeCaptionLine { "年化利率：", order.packageRate };
        case 4:
            // The number and its unit only make sense together: "30" and "天" give "30天", while
            // either one empty leaves the value empty and shows as "--".
            return QianHeCaptionLine { "锁定期限：",
                order.investPeriod.empty() || order.investPeriodUnit.empty()
                    ? std::string()
                    : order.investPeriod + order.investPeriodUnit };
        case 5:
            return QianHeCaptionLine { "投资金额：", order.payAmount_column };
        case 6:
            return QianHeCaptionLine { "到期本息：", order.userProfit };
        case 7:
            return QianHeCaptionLine { "到期日期：", order.rateStopTm, &order.fltDate };
        case 8:
            return QianHeCaptionLine { "支付渠道：", order.paybankcode_colunm };
        }
    } else if (section == 3) {
        switch (row) {
        case 1:
            // This caption is wider, so its value starts at 90; on a 320-point screen the value is
            // then 215 points wide instead of 230.
            return QianHeCaptionLine { "千合订单号：", order.proOrderId, &order.fltQHOrderID, 90 };
        case 2:
            return QianHeCaptionLine { "商品订单号：", order.orderId, nullptr, 90 };
        case 3:
            return QianHeCaptionLine { "订单状态：", order.orderStatus_column };
        case 4:
            return QianHeCaptionLine { "下单时间：", order.orderCreateTime };
        }
    } else if (section == 4) {
        switch (row) {
        case 1:
            return QianHeCaptionLine { "发票类型：", order.invoiceType };
        case 2:
            return QianHeCaptionLine { "发票抬头：", order.head, &order.fltHead };
        case 3:
            return QianHeCaptionLine { "发票内容：", order.invoiceContent };
        }
    }
    return std::nullopt;
}

}

TULO_REGISTER_CLASS(TLCQHOrderDetailCustomCell)

void TLCQHOrderDetailCustomCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto grey51 = ControlStyle::rgbColor(51, 51, 51);
    labLeft = TLBLabel::getWithFrame(CGRect { 15, 5, width - 30, 15 }, "", grey51, UIFont::fontWithName("Arial", 13));
    contentView()->addSubview(labLeft);
    labRight = TLBLabel::getWithFrame(CGRect { 75, 5, width - 90, 15 }, "", grey51, UIFont::fontWithName("Arial", 13));
    labRight->numberOfLines = 0;
    contentView()->addSubview(labRight);
}

double TLCQHOrderDetailCustomCell::heightForValueHeight(double valueHeight)
{
    // Both branches meet at 15 points, which gives 20; a height of 32 gives 37, the value plus the
    // 5 points above it.
    return valueHeight > 15 ? valueHeight + 5 : 20;
}

void TLCQHOrderDetailCustomCell::assignmentToSubviewWithModel(const Ref<TLMQHOrderDetailModel>& order)
{
    auto width = ControlStyle::screenWidth();
    // A reused cell may still have the frame of a taller or shifted value, and a plain row sets no
    // frame further down.
    labRight->setFrame(CGRect { 75, 5, width - 90, 15 });
    if (!order || !indexPath())
        return;
    auto line = qianHeCaptionLine(*order, indexPath()->section(), indexPath()->row());
    if (!line)
        return;
    labLeft->setText(line->caption);
    labRight->setText(qianHeValueOrDashes(line->value));
    auto valueWidth = width - line->valueX - 15;
    if (line->height) {
        labRight->setFrame(CGRect { line->valueX, 5, valueWidth, *line->height });
        // The cell takes its height from the same function that is offered to callers, so row and
        // label agree.
        setFrame(CGRect { 0, 0, width, heightForValueHeight(*line->height) });
    } else if (line->valueX != 75)
        labRight->setFrame(CGRect { line->valueX, 5, valueWidth, 15 });
}
