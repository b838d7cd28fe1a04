#include "src/finance/p2p/TLCP2PMineCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/p2p/TLFP2PMineRequest.h"
#include "src/finance/p2p/TLFP2PMineVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCP2PMineCell)

namespace {

Ref<UIView> p2pMineLine(double y)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { 15, y, financeScreenWidth() - 15, 0.5 });
    line->setBackgroundColor(ControlStyle::rgbColor(224, 224, 224));
    return line;
}

// "value unit" in 12 points with all but its last character in Arial 16, or "--" without a value.
void p2pShowMoney(const Ref<TLBLabel>& label, const std::string& value, const std::string& unit)
{
    label->setFont(UIFont::systemFontOfSize(12));
    if (value.empty()) {
        label->setText("--");
        return;
    }
    auto text = value + " " + unit;
    label->setText(text);
    auto length = Text::utf16Length(text);
    if (length > 1)
        label->setTextColor(nullptr, UIFont::fontWithName("Arial", 16), NSRange { 0, length - 1 });
}

}

bool TLCP2PMineCell::hasCouponMark(const TLMP2POrderModel& model)
{
    return model.couponInfo && (!model.couponInfo->couponListDelay.empty() || !model.couponInfo->timelyAmount.empty());
}

bool TLCP2PMineCell::hasContract(const TLMP2POrderModel& model) { return !model.contractUrl.empty(); }

void TLCP2PMineCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<TLFP2PMineVC>& owner)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    vcSuper = owner;
    auto width = financeScreenWidth();
    auto red = ControlStyle::rgbColor(239, 48, 48);
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    auto column = (width - 30) / 3;
    labPackageName = TLBLabel::getWithFrame(CGRect { 15, 16, 0, 12 }, "", dark, UIFont::systemFontOfSize(11));
    labPackageRate = TLBLabel::getWithFrame(CGRect { 15, 16, 0, 12 }, "", red, UIFont::systemFontOfSize(11));
    labOrderStateName = TLBLabel::getWithFrame(
        CGRect { width - 15, 16, 0, 12 }, "", red, UIFont::systemFontOfSize(11), NSTextAlignment::Right);
    btnYHJ = TLBButton::getWithFrame(
        CGRect {}, TLBControlAction { self<TLCP2PMineCell>(), &TLCP2PMineCell::btnShowFXYHJ });
    btnYHJ->setNorImg(UIImage::imageNamed("JR_FX_Financing"));
    viewFirstDivide = p2pMineLine(45);
    labUserProfit = TLBLabel::getWithFrame(CGRect { 15, 65, column, 16 }, "", red, UIFont::systemFontOfSize(12));
    labOrderMoney = TLBLabel::getWithFrame(
        CGRect { 15 + column, 65, column, 16 }, "", dark, UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    labPackageStopDate = TLBLabel::getWithFrame(CGRect { 15 + 2 * column, 65, column, 16 }, "", dark,
        UIFont::fontWithName("Arial", 16), NSTextAlignment::Right);
    labCanProfit = TLBLabel::getWithFrame(CGRect { 15, 91, column, 12 }, "预期收益", grey, UIFont::systemFontOfSize(12));
    labHoldMoney = TLBLabel::getWithFrame(CGRect { 15 + column, 91, column, 12 }, "持有金额", grey,
        UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    labStopDate = TLBLabel::getWithFrame(CGRect { 15 + 2 * column, 91, column, 12 }, "到期日", grey,
        UIFont::systemFontOfSize(12), NSTextAlignment::Right);
    viewDownLine = p2pMineLine(120);
    btnContract = TLBButton::getTypeB10WithFrame(CGRect { width - 100, 127, 85, 30 },
        TLBControlAction { self<TLCP2PMineCell>(), &TLCP2PMineCell::contractJRClickAction }, "查看合同");
    for (auto& part : std::initializer_list<Ref<UIView>> { labPackageName, labPackageRate, labOrderStateName, btnYHJ,
             viewFirstDivide, labUserProfit, labOrderMoney, labPackageStopDate, labCanProfit, labHoldMoney,
             labStopDate, viewDownLine, btnContract })
        contentView()->addSubview(part);
}

void TLCP2PMineCell::setModelP2POrder(const Ref<TLMP2POrderModel>& model)
{
    modelP2POrder = model;
    if (!model)
        return;
    auto width = financeScreenWidth();
    labPackageName->setFrame(CGRect { 15, 16, 0, 12 });
    labPackageName->setText(model->packageNm);
    financeFitOneLine(labPackageName);
    auto name = labPackageName->frame();
    labPackageRate->setText("收益率" + model->packageRate + model->packageRateUnit);
    financeFitOneLine(labPackageRate);
    auto rate = labPackageRate->frame();
    rate.origin = CGPoint { name.origin.x + name.size.width + 5, 16 };
    labOrderStateName->setText(model->packageStatNm);
    financeFitOneLine(labOrderStateName);
    auto state = labOrderStateName->frame();
    state.origin = CGPoint { width - 15 - state.size.width, 16 };
    labOrderStateName->setFrame(state);
    // A long name gives way so that the yield and the coupon mark end before the state.
    auto overlap = rate.origin.x + rate.size.width + headRoom - state.origin.x;
    if (overlap >= 0) {
        name.size.width -= overlap;
        rate.origin.x -= overlap;
    }
    labPackageName->setFrame(name);
    labPackageRate->setFrame(rate);
    btnYHJ->setHidden(!hasCouponMark(*model));
    btnYHJ->setFrame(CGRect { rate.origin.x + rate.size.width + 2, 0, 18, 45 });

    p2pShowMoney(labUserProfit, model->userProfit, model->userProfitUnit);
    p2pShowMoney(labOrderMoney, model->orderMoney, model->orderMoneyUnit);
    labPackageStopDate->setText(model->packageStopTm.empty() ? "--" : model->packageStopTm);
    auto contract = hasContract(*model);
    viewDownLine->setHidden(!contract);
    btnContract->setHidden(!contract);
}

void TLCP2PMineCell::btnShowFXYHJ(UIControl& sender)
{
    auto screen = vcSuper.lock();
    if (screen && indexPath())
        screen->orderShowFXYHJInf(*indexPath(), sender);
}

void TLCP2PMineCell::contractJRClickAction(UIControl&)
{
    auto screen = deleget.lock();
    if (screen && indexPath())
        screen->LookAtTheContractWithIndex(*indexPath());
}
