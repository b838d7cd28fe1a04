/*
 * Shows who receives the order: a heading, name and phone side by side, and the address below
 * them. initWithStyle creates the labels once with empty texts, and updateContentViewWithModel
 * fills them for each order. The address height is not worked out here but taken from the model.
 */
#include "src/finance/qianhe/TLCQHOrderDetailAddressCell.h"

#include "src/finance/qianhe/TLMQHOrderDetailModel.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCQHOrderDetailAddressCell)

void TLCQHOrderDetailAddressCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto grey102 = ControlStyle::rgbColor(102, 102, 102);
    labTop = TLBLabel::getWithFrame(
        CGRect { 15, 15, 100, 15 }, "收货人信息", ControlStyle::rgbColor(51, 51, 51), UIFont::boldSystemFontOfSize(15));
    labName = TLBLabel::getWithFrame(CGRect { 15, 45, 100, 15 }, "", grey102, UIFont::fontWithName("Arial", 13));
    labPhone = TLBLabel::getWithFrame(CGRect { 135, 45, 100, 15 }, "", grey102, UIFont::fontWithName("Arial", 13));
    labAddress
        = TLBLabel::getWithFrame(CGRect { 15, 70, width - 30, 15 }, "", grey102, UIFont::fontWithName("Arial", 13));
    // 0 lifts the line limit, so the frame set with the order decides how much of the address
    // shows.
    labAddress->numberOfLines = 0;
    for (const auto& label : { labTop, labName, labPhone, labAddress })
        contentView()->addSubview(label);
}

void TLCQHOrderDetailAddressCell::updateContentViewWithModel(const Ref<TLMQHOrderDetailModel>& order)
{
    // Without an order the labels take the values of a new model, which replaces the texts of the
    // previous order.
    auto model = order ? order : std::make_shared<TLMQHOrderDetailModel>();
    labName->setText(model->consignee);
    // The label gets only what the mask returns; the model keeps the number as it was.
    labPhone->setText(PersonalNumberMask::phone(model->phone));
    labAddress->setText(model->address);
    labAddress->setFrame(CGRect { 15, 70, ControlStyle::screenWidth() - 30, model->fltAddress });
}
