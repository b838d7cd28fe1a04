/*
 * Offers return, exchange or both, as the model's returnType allows, and tells the form which one
 * is tapped. setModelDetail leads to updateViews, which decides what is shown, while updateButton
 * marks the selection from currentReturnType, the cell's own state. A tap changes that state and
 * hands it on through notifySuperVC; when the form is gone, only the cell's state changes.
 */
#include "src/orders/returns/TLFWdtlTHHADTypeCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLFWdtlTHHApplyDetailVC.h"
#include "src/orders/returns/TLMWdtlTHHApplyDetail.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFWdtlTHHADTypeCell)

void TLFWdtlTHHADTypeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto font = UIFont::systemFontOfSize(14);
    auto size = TLBExtension::tlSizeWithFont("售后类型", font, CGSizeMake(1000, 100), 0);
    labType = TLBLabel::getWithFrame(CGRectMake(15, 26 - size.height / 2, size.width, size.height), "售后类型",
        ControlStyle::rgbColor(153, 153, 153), font);
    contentView()->addSubview(labType);
    auto me = self<TLFWdtlTHHADTypeCell>();
    // Two slots beside the caption, kept for updateViews: with a caption 56 wide the first is at
    // 15 + 56 + 10 = 81 and the second at 81 + 90 + 10 = 181. Both buttons are centred on 26, like
    // the caption.
    fltReturnX = CGRectGetMaxX(labType->frame()) + 10;
    btnReturnGood = THHGetType31Button(
        { me, &TLFWdtlTHHADTypeCell::btnClickedReturn }, "退货", CGRectMake(fltReturnX, 26 - 16.5, 90, 33));
    fltExchangeX = CGRectGetMaxX(btnReturnGood->frame()) + 10;
    btnExchangeGood = THHGetType31Button(
        { me, &TLFWdtlTHHADTypeCell::btnClickedExchange }, "换货", CGRectMake(fltExchangeX, 26 - 16.5, 90, 33));
    for (auto& button : { btnReturnGood, btnExchangeGood }) {
        button->setHidden(true);
        contentView()->addSubview(button);
    }
}

void TLFWdtlTHHADTypeCell::setModelDetail(const Ref<TLMWdtlTHHApplyDetail>& model)
{
    modelDetail = model;
    updateViews();
}

void TLFWdtlTHHADTypeCell::updateViews()
{
    for (auto& button : { btnReturnGood, btnExchangeGood }) {
        button->setHidden(true);
        button->setSelected(false);
    }
    auto place = [](TLBButton& button, double x) {
        auto frame = button.frame();
        button.setFrame(CGRectMake(x, frame.origin.y, 90, 33));
        button.setHidden(false);
    };
    // No model gives an empty type, which like any unknown one shows neither button.
    auto type = modelDetail ? modelDetail->returnType : std::string();
    if (type == "1") {
        place(*btnReturnGood, fltReturnX);
    } else if (type == "2") {
        // On its own, the exchange button moves up into the first slot.
        place(*btnExchangeGood, fltReturnX);
    } else if (type == "3") {
        place(*btnReturnGood, fltReturnX);
        place(*btnExchangeGood, fltExchangeX);
    }
    updateButton();
}

void TLFWdtlTHHADTypeCell::updateButton()
{
    // 1 stands for return and 2 for exchange; another value selects neither.
    btnReturnGood->setSelected(currentReturnType == 1);
    btnExchangeGood->setSelected(currentReturnType == 2);
}

void TLFWdtlTHHADTypeCell::btnClickedReturn(UIControl&)
{
    currentReturnType = 1;
    notifySuperVC();
}

void TLFWdtlTHHADTypeCell::btnClickedExchange(UIControl&)
{
    currentReturnType = 2;
    notifySuperVC();
}

void TLFWdtlTHHADTypeCell::notifySuperVC()
{
    // Keeps the cell alive until the form's calls have returned.
    auto protectedSelf = self<TLFWdtlTHHADTypeCell>();
    if (auto form = superVC.lock()) {
        // The type goes in first, so updateData runs with the new one already set.
        form->setCurrentReturnType(currentReturnType);
        form->updateData();
    }
}
