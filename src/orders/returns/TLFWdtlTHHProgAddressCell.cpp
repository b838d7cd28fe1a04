/*
 * Lays out one table row with a caption, a name, a phone number and an address of up to two lines,
 * all read from the model. The static height method works without a cell, so its widths and gaps
 * have to match those updateViews gives the labels. Setting the model runs updateViews, which
 * places the name first, because the phone and the address take their positions from its frame. A
 * null model leaves the texts blank under the mailing caption.
 */
#include "src/orders/returns/TLFWdtlTHHProgAddressCell.h"

#include "src/foundation/PersonalNumberMask.h"
#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLMWdtlTHHProgDetailInfo.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFWdtlTHHProgAddressCell)

namespace {

double addressCaptionWidth() { return THHProgressRow::textWidth("取货信息", 13); }

// The 50 is the text's start at caption + 35 plus a right margin of 15. With a caption of 52 on a
// 320-point screen the width is 218, from 87 to 305.
double addressWidth() { return THHProgressRow::width() - addressCaptionWidth() - 50; }

}

double TLFWdtlTHHProgAddressCell::getCellHeightWithModel(const TLMWdtlTHHProgDetailInfo* model)
{
    auto address = model ? model->addressText(&TLMWdtlTHHProgRightAddress::addressDetial) : std::string();
    // The 30 is a margin of 15 above and below the first line. An address adds its measured height
    // and the gap of 10 above it.
    auto height = THHProgressRow::line(13) + 30;
    if (!address.empty())
        height += THHProgressRow::textHeight(address, 13, addressWidth()) + 10;
    return height;
}

void TLFWdtlTHHProgAddressCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(15);
    auto line = THHProgressRow::line(13);
    labTitle = THHProgressRow::label(CGRectMake(15, 15, addressCaptionWidth(), line));
    contentView()->addSubview(labTitle);
    labName = THHProgressRow::label(CGRectMake(addressCaptionWidth() + 35, 15, 0.1, line));
    contentView()->addSubview(labName);
    labTelephone = THHProgressRow::label(CGRectMake(0, 15, 0, line));
    contentView()->addSubview(labTelephone);
    labAddress = THHProgressRow::label(CGRectMake(addressCaptionWidth() + 35, 15 + line + 10, addressWidth(), 0));
    labAddress->numberOfLines = 2;
    contentView()->addSubview(labAddress);
}

void TLFWdtlTHHProgAddressCell::setModelProgDetailInfo(const Ref<TLMWdtlTHHProgDetailInfo>& model)
{
    modelProgDetailInfo = model;
    updateViews();
}

void TLFWdtlTHHProgAddressCell::updateViews()
{
    auto* model = modelProgDetailInfo.get();
    auto width = THHProgressRow::width();
    auto line = THHProgressRow::line(13);
    auto x = addressCaptionWidth() + 35;
    // The method is told by its display text, so both the caption and the masking of the phone
    // hang on this exact wording. Other texts, or no model, count as mailing.
    bool isPickUp = model && model->commonText(&TLMWdtlTHHProgRightCommonInfo::returnShipMethod) == "上门取货";
    labTitle->setText(isPickUp ? "取货信息" : "邮寄信息");
    auto name = model ? model->addressText(&TLMWdtlTHHProgRightAddress::name) : std::string();
    if (!name.empty()) {
        // A long name is cut at a third of the screen; the phone follows it.
        labName->setFrame(CGRectMake(x, 15, std::min(THHProgressRow::textWidth(name, 13), width / 3), line));
        labName->setText(name);
    } else {
        labName->setFrame(CGRectMake(x, 15, 0.1, line));
        labName->setText("");
    }
    auto phoneX = CGRectGetMaxX(labName->frame()) + 15;
    // A 60-point name starting at 87 puts the phone at 162, with 143 points left on a 320-point
    // screen. The max keeps the width from going below zero.
    labTelephone->setFrame(CGRectMake(phoneX, 15, std::max(0.0, width - 15 - phoneX), line));
    // A pick-up comes to the member, whose own number is masked; goods mailed back go to the service centre, whose
    // number the member must read whole.
    auto phone = model ? model->addressText(&TLMWdtlTHHProgRightAddress::phoneNum) : std::string();
    labTelephone->setText(isPickUp ? PersonalNumberMask::phone(phone) : phone);
    auto address = model ? model->addressText(&TLMWdtlTHHProgRightAddress::addressDetial) : std::string();
    labAddress->setFrame(CGRectMake(x, CGRectGetMaxY(labName->frame()) + 10, addressWidth(),
        std::min(THHProgressRow::textHeight(address, 13, addressWidth()), 2 * line)));
    labAddress->setText(address);
}
