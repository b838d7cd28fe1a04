/*
 * Shows a title beside one text, both picked by infoType, with the text either a fixed placeholder
 * or a value from the model. infoType has to be set before the model, because setting the model
 * runs updateViews, which reads it. The row height comes from a static method that is handed the
 * type and the text, so the caller must pass the same text the cell will show.
 */
#include "src/orders/returns/TLFWdtlTHHProgReturnTypeCell.h"

#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLMWdtlTHHProgDetailInfo.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFWdtlTHHProgReturnTypeCell)

namespace {

double returnTypeCaptionWidth() { return THHProgressRow::textWidth("返回方式", 13); }

// The 50 is the text's start at caption + 35 plus a right margin of 15.
double returnTypeTextWidth() { return THHProgressRow::width() - returnTypeCaptionWidth() - 50; }

}

double TLFWdtlTHHProgReturnTypeCell::getCellHeightWithType(long type, const std::string& content)
{
    if (type != 4)
        return 43;
    // Only type 4 may wrap. One line gives the usual 43, and three lines of 16 give 48 - 16 + 43 =
    // 75, which keeps the same margins above and below.
    return THHProgressRow::textHeight(content, 13, returnTypeTextWidth()) - THHProgressRow::line(13) + 43;
}

void TLFWdtlTHHProgReturnTypeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto line = THHProgressRow::line(13);
    auto y = (43 - line) / 2;
    labTitle = THHProgressRow::label(CGRectMake(15, y, returnTypeCaptionWidth(), line));
    contentView()->addSubview(labTitle);
    labReturn = THHProgressRow::label(CGRectMake(returnTypeCaptionWidth() + 35, y, returnTypeTextWidth(), line));
    labReturn->numberOfLines = 0;
    contentView()->addSubview(labReturn);
}

void TLFWdtlTHHProgReturnTypeCell::setModelProgDetailInfo(const Ref<TLMWdtlTHHProgDetailInfo>& model)
{
    modelProgDetailInfo = model;
    updateViews();
}

void TLFWdtlTHHProgReturnTypeCell::updateViews()
{
    setFltCommonDividerX(indexPath() && indexPath()->row() == 1 ? 0.01 : 15);
    auto* model = modelProgDetailInfo.get();
    // The address title goes by the method's code, not its display text; without a model it is the
    // mailing title.
    auto addressTitle = model && model->commonText(&TLMWdtlTHHProgRightCommonInfo::returnShipMethodCode) == "1"
        ? "取货信息"
        : "邮寄信息";
    std::string title = "返回方式";
    std::string text;
    switch (infoType) {
    case 1:
        title = "退款金额";
        text = afterApproval;
        break;
    case 2:
        text = model ? model->commonText(&TLMWdtlTHHProgRightCommonInfo::returnShipMethod) : std::string();
        break;
    case 3:
        title = addressTitle;
        text = afterApproval;
        break;
    case 4:
        title = addressTitle;
        text
            = model && model->returnRequestRightInfo ? model->returnRequestRightInfo->returnAddressDesc : std::string();
        break;
    default:
        break;
    }
    labTitle->setText(title);
    labReturn->setText(text);
    // The top stays where it was and the label grows downwards. It is refitted on each update, as
    // a reused cell may hold the height of a longer text.
    auto frame = labReturn->frame();
    labReturn->setFrame(CGRectMake(
        frame.origin.x, frame.origin.y, frame.size.width, THHProgressRow::textHeight(text, 13, returnTypeTextWidth())));
}
