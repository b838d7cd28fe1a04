/*
 * Builds a holding's card once and refills it each time the list reuses it. Initialising keeps the
 * owning screen weakly and creates the parts, mostly at fixed places; setCellContent then writes
 * one holding into them, lays out the name row by the measured text widths and hides what the
 * holding lacks. The two buttons hold no holding of their own: they pass the card's index path
 * back to the screen, one through vcSuper, the other through deleget, so both the path and the
 * references must be set before a tap has an effect.
 */
#include "src/finance/fixedincome/FinanceHoldingCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/fixedincome/FinanceHoldingInfo.h"
#include "src/finance/fixedincome/FinanceHoldingsVC.h"
#include "src/finance/fixedincome/FinanceOrderDetailParts.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(FinanceHoldingCell)

namespace {

Ref<UIView> holdingLine(double y)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { 15, y, financeScreenWidth() - 15, 0.5 });
    line->setBackgroundColor(ControlStyle::rgbColor(0xE0, 0xE0, 0xE0));
    return line;
}

Ref<UIColor> dark() { return ControlStyle::rgbColor(0x33, 0x33, 0x33); }
Ref<UIColor> red() { return ControlStyle::rgbColor(0xEF, 0x30, 0x30); }

double maxX(const CGRect& frame) { return frame.origin.x + frame.size.width; }

}

void FinanceHoldingCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<FinanceHoldingsVC>& owner)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    vcSuper = owner;
    // The call is virtual and comes after the owner is stored, so a family's own layout can
    // already reach its screen.
    initPJMineCell();
}

void FinanceHoldingCell::initPJMineCell()
{
    auto width = financeScreenWidth();
    // Three equal columns between margins of 15: on a width of 375 each is 115 wide, starting at
    // 15, 130 and 245 and ending at 360.
    auto column = (width - 30) / 3;
    auto grey = ControlStyle::rgbColor(0x99, 0x99, 0x99);
    labPackageName = TLBLabel::getWithFrame(CGRect { 15, 16, 165, 12 }, "", dark(), UIFont::systemFontOfSize(11));
    // The rate and the coupon button start without a size, as their places depend on the width of
    // the name; setCellContent gives them their frames.
    labPackageRate = TLBLabel::getWithFrame(CGRect {}, "", red(), UIFont::systemFontOfSize(11));
    btnYHJ = TLBButton::getWithFrame(
        CGRect {}, TLBControlAction { self<FinanceHoldingCell>(), &FinanceHoldingCell::btnShowFXYHJ });
    btnYHJ->setNorImg(UIImage::imageNamed("JR_FX_Financing"));
    btnYHJ->setHidden(true);
    labOrderStateName = TLBLabel::getWithFrame(
        CGRect { width - 70, 16, 55, 12 }, "", red(), UIFont::systemFontOfSize(11), NSTextAlignment::Right);
    viewFirstDivide = holdingLine(45);
    labUserProfit = TLBLabel::getWithFrame(CGRect { 15, 65, column, 16 }, "", red(), unitFont());
    labOrderMoney = TLBLabel::getWithFrame(
        CGRect { 15 + column, 65, column, 16 }, "", dark(), unitFont(), NSTextAlignment::Center);
    labPackageStopDate = TLBLabel::getWithFrame(CGRect { 15 + 2 * column, 65, column, 16 }, "", dark(),
        UIFont::fontWithName("Arial", 16), NSTextAlignment::Right);
    labCanProfit
        = TLBLabel::getWithFrame(CGRect { 15, 91, column, 12 }, "预期收益", grey, UIFont::systemFontOfSize(12));
    labHoldMoney = TLBLabel::getWithFrame(CGRect { 15 + column, 91, column, 12 }, "持有金额", grey,
        UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    labStopDate = TLBLabel::getWithFrame(CGRect { 15 + 2 * column, 91, column, 12 }, "到期日", grey,
        UIFont::systemFontOfSize(12), NSTextAlignment::Right);
    viewDownLine = holdingLine(120);
    btnContract = TLBButton::getTypeB10WithFrame(CGRect { width - 100, 127, 85, 30 },
        TLBControlAction { self<FinanceHoldingCell>(), &FinanceHoldingCell::contractJRClickAction }, "查看合同");
    for (auto& part : std::initializer_list<Ref<UIView>> { labPackageName, labPackageRate, btnYHJ, labOrderStateName,
             viewFirstDivide, labUserProfit, labOrderMoney, labPackageStopDate, labCanProfit, labHoldMoney, labStopDate,
             viewDownLine, btnContract })
        contentView()->addSubview(part);
}

Ref<UIFont> FinanceHoldingCell::unitFont() const { return UIFont::fontWithName("Arial", 12); }

// Looks at contractUrl alone, without building the address; financeContractAddress makes its own
// checks when the contract is opened.
bool FinanceHoldingCell::hasContract(const FinanceHoldingInfo& model) { return !model.contractUrl.empty(); }

bool FinanceHoldingCell::hasCouponMark(const FinanceHoldingInfo& model)
{
    return financeOrderHasCouponLines(model.couponInfo.get());
}

void FinanceHoldingCell::showAmount(
    const Ref<TLBLabel>& label, const std::string& value, const std::string& unit, const Ref<UIColor>& color)
{
    auto text = value.empty() ? std::string("--") : value + " " + unit;
    // The whole label first takes the unit's font, then everything before the last UTF-16 unit is
    // enlarged. "12.50" with "元" gives "12.50 元", 7 units long: the first 6 go to Arial 16 and the
    // last keeps unitFont(). The range is counted on the new text, so it has to follow setText.
    label->setFont(unitFont());
    label->setTextColor(color);
    label->setText(text);
    auto length = Text::utf16Length(text);
    if (length > 1)
        label->setTextColor(color, UIFont::fontWithName("Arial", 16), NSRange { 0, length - 1 });
}

void FinanceHoldingCell::setCellContent(const Ref<FinanceHoldingInfo>& model)
{
    if (!model)
        return;
    auto width = financeScreenWidth();
    // A reused card may still have the fitted or shortened name frame of its previous holding, so
    // the full width of 165 comes back before the new text is measured.
    labPackageName->setFrame(CGRect { 15, 16, 165, 12 });
    labPackageName->setText(model->packageNm);
    labPackageName->sizeToFit();

    labOrderStateName->setText(model->packageStatNm);
    labOrderStateName->sizeToFit();
    auto state = labOrderStateName->frame();
    // Fitting changes the width, so the left edge is worked out again to keep the right margin at
    // 15: a text 33 wide on a screen of 375 starts at 327.
    state.origin.x = width - 15 - state.size.width;
    state.origin.y = 16;
    labOrderStateName->setFrame(state);

    auto name = labPackageName->frame();
    labPackageRate->setFrame(CGRect { maxX(name) + 5, name.origin.y, 0, 0 });
    labPackageRate->setText("收益率" + model->packageRate + model->packageRateUnit);
    labPackageRate->sizeToFit();

    // Room for the coupon icon before the state text: the name gives up what is missing.
    auto rate = labPackageRate->frame();
    // The icon's 18 points and 5 of spacing must fit between rate and state, whether or not this
    // holding has coupons. With the rate ending at 310 and the state starting at 327, 6 points are
    // missing: the name loses 6, the rate moves left by 6 to end at 304, and 304 + 23 is 327
    // again.
    if (state.origin.x <= maxX(rate) + 5 + 18) {
        auto missing = maxX(rate) + 23 - state.origin.x;
        name.size.width -= missing;
        labPackageName->setFrame(name);
        rate.origin.x -= missing;
        labPackageRate->setFrame(rate);
    }
    btnYHJ->setHidden(!hasCouponMark(*model));
    // Uses the rate's frame after any shift above. The button is as high as the strip over the
    // first dividing line, which lies at 45.
    if (!btnYHJ->isHidden())
        btnYHJ->setFrame(CGRect { maxX(rate) + 2, 0, 18, 45 });

    showAmount(labUserProfit, model->userProfit, model->userProfitUnit, red());
    showAmount(labOrderMoney, model->orderMoney, model->orderMoneyUnit, dark());
    labPackageStopDate->setText(model->packageStopTm.empty() ? std::string("--") : model->packageStopTm);

    // The screen picks the row height with the same test, so the line at 120 and the button below
    // it show only in the taller row.
    viewDownLine->setHidden(!hasContract(*model));
    btnContract->setHidden(!hasContract(*model));
}

void FinanceHoldingCell::btnShowFXYHJ(UIControl& sender)
{
    // The screen is held weakly, so a tap after it has gone, or before the card has an index path,
    // does nothing.
    auto screen = vcSuper.lock();
    if (screen && indexPath())
        screen->orderShowFXYHJInf(*indexPath(), sender);
}

void FinanceHoldingCell::contractJRClickAction(UIControl&)
{
    auto screen = deleget.lock();
    if (screen && indexPath())
        screen->LookAtTheContractWithIndex(*indexPath());
}
