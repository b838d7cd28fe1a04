/*
 * Builds the card's fixed layout once in initWithStyle and refills it through setModWQD, which
 * works on the views made there, so the cell must be initialised before it gets a model. Titles
 * are set at layout time while the value labels start empty and wait for the model. A tap on the
 * button goes through chargeTapped, which looks up the target at that moment and sends it the
 * message by selector name.
 */
#include "src/finance/centre/TLCJRWQDInfCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJRWQDInf.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCJRWQDInfCell)

void TLCJRWQDInfCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<NSObject>& target)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    setStyle(1);
    selectionStyle = UITableViewCellSelectionStyle::None;
    _target = target;
    auto width = financeScreenWidth();
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    auto red = ControlStyle::rgbColor(239, 48, 48);

    labTitle = TLBLabel::getWithFrame(
        CGRect { 15, 15, 0, 0 }, "稳钱袋收益播报", ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(15));
    labTitle->sizeToFit();
    contentView()->addSubview(labTitle);

    btnCharge = TLBButton::getTypeB10WithFrame(CGRect { width - 85, 11, 70, 28 },
        TLBControlAction { self<TLCJRWQDInfCell>(), &TLCJRWQDInfCell::chargeTapped }, "存入");
    contentView()->addSubview(btnCharge);

    // The words end a little short of 存入, clear of its border.
    auto descX = CGRectGetMaxX(labTitle->frame()) + 2;
    // The width is what remains between descX and 8 points before the button's left edge. On a
    // 375-point screen with a title 105 points wide, descX is 122 and the label gets 375 - 85 - 8
    // - 122 = 160 points.
    labDesc = TLBLabel::getWithFrame(
        CGRect { descX, 15, width - 85 - 8 - descX, 16 }, "", grey, UIFont::systemFontOfSize(15));
    labDesc->adjustsFontSizeToFitWidth = true;
    labDesc->minimumScaleFactor = 0.2;
    contentView()->addSubview(labDesc);

    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRect { 15, 50, width - 15, 0.5 });
    viewLine->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    contentView()->addSubview(viewLine);

    // Two equal columns between 15-point margins. At 375 points each is 172.5 wide; the right one
    // starts 10 points later, at 197.5, and is 10 narrower, so it still ends at 360.
    auto column = (width - 30) / 2;
    labSYL
        = TLBLabel::getWithFrame(CGRect { 15, 75.5, column, 13 }, "七日年化收益率", grey, UIFont::systemFontOfSize(12));
    contentView()->addSubview(labSYL);
    labSYLValue = TLBLabel::getWithFrame(CGRect { 15, 100.5, column, 31 }, "", red, UIFont::systemFontOfSize(30));
    contentView()->addSubview(labSYLValue);
    labMillonSY = TLBLabel::getWithFrame(
        CGRect { 15 + column + 10, 75.5, column - 10, 13 }, "每万份收益", grey, UIFont::systemFontOfSize(12));
    contentView()->addSubview(labMillonSY);
    labSYValue = TLBLabel::getWithFrame(
        CGRect { 15 + column + 10, 100.5, column - 10, 31 }, "", red, UIFont::systemFontOfSize(30));
    contentView()->addSubview(labSYValue);
}

void TLCJRWQDInfCell::setModWQD(const Ref<TLMJRWQDInf>& model)
{
    modWQD = model;
    // A null model is shown as a default-built one, so a reused cell doesn't keep the previous
    // texts; modWQD itself stays null.
    auto summary = model ? model : std::make_shared<TLMJRWQDInf>();
    auto red = ControlStyle::rgbColor(239, 48, 48);
    labDesc->setText(summary->wqdDesc);
    labSYL->setText("七日年化收益率(" + summary->lastTime + ")");
    // The appended time changes the caption's length, so its frame is fitted again.
    labSYL->sizeToFit();
    financeShowValueWithUnit(
        labSYLValue, summary->revenueRate, "%", UIFont::systemFontOfSize(30), UIFont::systemFontOfSize(20), red);
    financeShowValueWithUnit(
        labSYValue, summary->wanRate, "元", UIFont::systemFontOfSize(30), UIFont::systemFontOfSize(20), red);
}

void TLCJRWQDInfCell::chargeTapped(UIControl& sender)
{
    // The lock keeps the target alive during the call; if it is gone or lacks the selector, the
    // tap does nothing.
    auto target = _target.lock();
    if (target && target->respondsToSelector("btnToWQDChargeVC:"))
        target->performSelector("btnToWQDChargeVC:", { Value(sender.self<NSObject>()) });
}
