/*
 * Shows a return shipment for reading only, as two lines of 43 points with a separator between
 * them. The captions are fixed when the cell is built, while the two values are filled by
 * updateViews each time the model is set. A missing model or shipment blanks both values, so a
 * reused cell keeps nothing of the earlier one.
 */
#include "src/orders/returns/TLFWdtlTHHProgLookLogisticsCell.h"

#include "src/foundation/TLBTool.h"
#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLMWdtlTHHProgDetailInfo.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFWdtlTHHProgLookLogisticsCell)

void TLFWdtlTHHProgLookLogisticsCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = THHProgressRow::width();
    auto line = THHProgressRow::line(13);
    auto caption = THHProgressRow::textWidth("物流公司", 13);
    // Centres a line of text in its 43-point half: a 16-point line starts at 13.5, and its twin in
    // the lower half at 56.5.
    auto y = (43 - line) / 2;
    contentView()->addSubview(THHProgressRow::label(CGRectMake(15, y, caption, line), "物流公司"));
    // The 40 is the 25 before the value, beyond the caption's width, plus a right margin of 15.
    labExpressName = THHProgressRow::label(CGRectMake(caption + 25, y, width - caption - 40, line));
    contentView()->addSubview(labExpressName);
    auto separator = TLBView::getWithFrame(CGRectMake(15, 43, width - 15, TLBTool::scaleAdaptWidth(1)));
    separator->setBackgroundColor(THHProgressRow::separatorGrey());
    contentView()->addSubview(separator);
    contentView()->addSubview(THHProgressRow::label(CGRectMake(15, y + 43, caption, line), "快递单号"));
    labExpressNo = THHProgressRow::label(CGRectMake(caption + 25, y + 43, width - caption - 40, line));
    contentView()->addSubview(labExpressNo);
}

void TLFWdtlTHHProgLookLogisticsCell::setModelProgDetailInfo(const Ref<TLMWdtlTHHProgDetailInfo>& model)
{
    modelProgDetailInfo = model;
    updateViews();
}

void TLFWdtlTHHProgLookLogisticsCell::updateViews()
{
    setFltCommonDividerX(indexPath() && indexPath()->row() == 1 ? 0.1 : 15);
    // A plain pointer is enough, since modelProgDetailInfo holds the shipment while the labels are
    // filled.
    auto* shipment = modelProgDetailInfo ? modelProgDetailInfo->returnShipExpressInfo.get() : nullptr;
    labExpressName->setText(shipment ? shipment->expressCompaneyName : std::string());
    labExpressNo->setText(shipment ? shipment->expressNo : std::string());
}
