/*
 * Stacks up to three text lines on a white card and turns the telephone number into a button. The
 * labels are created once in initWithStyle, while the button and the grey strip are replaced at
 * each fill because their frames depend on the data. A tap goes through showAlertTelPhone to
 * OlderPhoneCall, and the choice made in its sheet comes back through
 * actionSheetClickedButtonAtIndex.
 */
#include "src/orders/detail/TLDDXQ_WuLiuXinXiCell.h"

#include "src/orders/detail/OlderPhoneCall.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <cmath>

TULO_REGISTER_CLASS(TLDDXQ_WuLiuXinXiCell)

bool TLDDXQ_WuLiuXinXiCell::isHaveShippingModel(const Ref<TLDDXQ_JBXX_ShippingGroupInforModel>& model)
{
    // The null test has to stay first, since the other two read through the pointer.
    return model && !model->shippingGroupID.empty() && !model->deliveryCompanyName.empty();
}

void TLDDXQ_WuLiuXinXiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    viewBg = OrderDetailLayout::plainView(CGRectZero, UIColor::whiteColor());
    contentView()->addSubview(viewBg);
    auto black = UIColor::blackColor();
    lab_company = OrderDetailLayout::label(CGRectZero, {}, black, 13);
    lab_groupId = OrderDetailLayout::label(CGRectZero, {}, black, 13);
    lab_phone = OrderDetailLayout::label(CGRectZero, {}, black, 13);
    for (auto& each : { lab_company, lab_groupId, lab_phone }) {
        each->setBackgroundColor(UIColor::clearColor());
        viewBg->addSubview(each);
    }
}

void TLDDXQ_WuLiuXinXiCell::wuLiuXinXiCell(double height, const Ref<TLDDXQ_JBXX_ShippingGroupInforModel>& model)
{
    if (!isHaveShippingModel(model))
        return;
    using namespace OrderDetailLayout;
    double width = screenWidth();
    viewBg->setFrame(CGRectMake(0, 0, width, height));
    // The rows follow from this one line height: with 16 points the company sits at y 15, the
    // shipping-group number at 15 + 16 + 8 = 39 and the telephone at 63.
    double line = oneLineHeight(13);
    lab_company->setFrame(CGRectMake(14, 15, width - 28, line));
    lab_company->setText("途洛快递(" + model->deliveryCompanyName + ")");
    lab_groupId->setFrame(CGRectMake(14, CGRectGetMaxY(lab_company->frame()) + 8, width - 28, line));
    lab_groupId->setText("货运单号：" + model->shippingGroupID);

    // A reused cell may still carry the button of another order, so it goes before the new number
    // is known; without this, buttons would pile up.
    if (_phoneButton)
        _phoneButton->removeFromSuperview();
    _phoneButton = nullptr;
    strPhoneNum = model->deliveryStaffPhone;
    if (strPhoneNum.empty()) {
        lab_phone->setFrame(CGRectZero);
        lab_phone->setText({});
    } else {
        auto font = systemFont(13);
        lab_phone->setText("配送员电话：");
        lab_phone->setFrame(CGRectMake(14, CGRectGetMaxY(lab_groupId->frame()) + 8,
            std::ceil(TextMetrics::widthOfText("配送员电话：", *font)), line));
        // The button starts where the caption ends, which is why the caption's frame is set to its
        // measured width first.
        auto caption = lab_phone->frame();
        _phoneButton = TLBButton::getWithFrame(CGRectMake(CGRectGetMaxX(caption), caption.origin.y,
                                                   std::ceil(TextMetrics::widthOfText(strPhoneNum, *font)) + 4, line),
            TLBControlAction { self<TLDDXQ_WuLiuXinXiCell>(), &TLDDXQ_WuLiuXinXiCell::showAlertTelPhone });
        _phoneButton->setTitle(strPhoneNum, UIControlState::Normal);
        _phoneButton->setTitleColor(rgb(25, 127, 231), UIControlState::Normal);
        _phoneButton->titleLabel()->setFont(font);
        viewBg->addSubview(_phoneButton);
    }

    if (_gapStrip)
        _gapStrip->removeFromSuperview();
    // The strip goes into the content view after viewBg, so it covers the card's last 10 points.
    _gapStrip = gapStrip(CGRectMake(0, height - 10, width, 10));
    contentView()->addSubview(_gapStrip);
}

void TLDDXQ_WuLiuXinXiCell::showAlertTelPhone(TLBButton&)
{
    // This strong reference keeps the cell alive until the call returns.
    auto protectedSelf = self<TLDDXQ_WuLiuXinXiCell>();
    OlderPhoneCall::offer(protectedSelf, std::static_pointer_cast<UIActionSheetDelegate>(protectedSelf), strPhoneNum);
}

void TLDDXQ_WuLiuXinXiCell::actionSheetClickedButtonAtIndex(UIActionSheet& actionSheet, long buttonIndex)
{
    OlderPhoneCall::answer(actionSheet, buttonIndex);
}
