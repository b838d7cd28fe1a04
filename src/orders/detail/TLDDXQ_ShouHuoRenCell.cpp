/*
 * Creates the three consignee labels once and refills them on each shouHuoRenCell call, which also
 * reads strShowXiuGaiBtn for the modify control, so that text must be set first. A tap on the
 * control goes to the weakly held delegate.
 */
#include "src/orders/detail/TLDDXQ_ShouHuoRenCell.h"

#include "src/foundation/PersonalNumberMask.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"

TULO_REGISTER_CLASS(TLDDXQ_ShouHuoRenCell)

void TLDDXQ_ShouHuoRenCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    using namespace OrderDetailLayout;
    selectionStyle = UITableViewCellSelectionStyle::None;
    _frame.install(*contentView());
    auto title = rowTitle("收货人信息");
    title->setFrame(CGRectMake(14, 17, 75, 15));
    _frame.background->addSubview(title);
    auto dark = UIColor::colorWithWhite(0.2, 1);
    labName = label(CGRectZero, {}, dark, 13);
    labPhone = label(CGRectZero, {}, dark, 13);
    labAddress = label(CGRectZero, {}, dark, 13);
    labAddress->numberOfLines = 0;
    for (auto& each : { labName, labPhone, labAddress })
        _frame.background->addSubview(each);
    _frame.installModify(*contentView(), { self<TLDDXQ_ShouHuoRenCell>(), &TLDDXQ_ShouHuoRenCell::btnXiuGaiClicked });
}

void TLDDXQ_ShouHuoRenCell::shouHuoRenCell(double height, const Ref<TLDDXQ_JBXX_AddressInfoModel>& model)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    _frame.layout(height);
    _frame.layoutModify(strShowXiuGaiBtn);
    if (!model) {
        // Clears the texts too, so that a reused cell does not go on holding the previous
        // consignee's data.
        for (auto& each : { labName, labPhone, labAddress }) {
            each->setFrame(CGRectZero);
            each->setText({});
        }
        return;
    }
    labName->setFrame(CGRectMake(14, 53, 91, 15));
    labName->setText(model->consignee);
    // Ends 15 points before the right edge: on a 320-point screen it is 178 wide, from 127 to 305.
    labPhone->setFrame(CGRectMake(127, 54, width - 142, 13));
    // The fallback to the landline is chosen before the mask is applied, so whichever number is
    // shown has passed through PersonalNumberMask.
    labPhone->setText(PersonalNumberMask::phone(model->mobile.empty() ? model->phone : model->mobile));
    // The height is measured with the same width as the frame, width - 28, so that the measured
    // wrapping matches what the label draws.
    labAddress->setFrame(CGRectMake(14, 78, width - 28, twoRowHeight(model->address, width - 28)));
    labAddress->setText(model->address);
}

void TLDDXQ_ShouHuoRenCell::btnXiuGaiClicked(UIControl&)
{
    // Holds the cell while the listener runs, since it may rebuild the table that owns the row.
    auto protectedSelf = self<TLDDXQ_ShouHuoRenCell>();
    if (auto listener = delegate.lock())
        listener->enterShouHuoRenXinXi();
}
