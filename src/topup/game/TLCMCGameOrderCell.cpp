/*
 * Lays out one game order card and fills it from an order model. The subviews are built once, when
 * the cell is initialised, and setModelOrderInf can then run again and again on the same cell. A
 * table indexed by order state picks the state text, its colour, the caption before the amount and
 * the button to offer. Both buttons occupy the same frame, so at most one is visible at a time.
 * Taps go out through the two callbacks, which the owner sets.
 */
#include "src/topup/game/TLCMCGameOrderCell.h"

#include "src/topup/common/TLMCService.h"
#include "src/topup/game/TLRMCGameOrderRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCMCGameOrderCell)

namespace {

enum class CardButton { None, Pay, Again };

struct GameCardState {
    const char* text;
    // True draws the state text in red (239, 48, 48), false in grey (153, 153, 153).
    bool isRed;
    // Caption put straight before the amount in yuan, so its trailing "￥" belongs to it.
    const char* amount;
    CardButton action;
};

// By order state 1 to 6.
const GameCardState gameCardStates[] { { "等待付款", true, "应付款 ￥", CardButton::Pay },
    { "充值处理中", false, "实付款 ￥", CardButton::None }, { "已完成", false, "实付款 ￥", CardButton::Again },
    { "充值失败", true, "实付款 ￥", CardButton::Again }, { "充值部分成功", false, "实付款 ￥", CardButton::Again },
    { "已取消", false, "应付款 ￥", CardButton::Again } };

}

void TLCMCGameOrderCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    initMCGameOrderCell();
}

void TLCMCGameOrderCell::initMCGameOrderCell()
{
    double width = ControlStyle::screenWidth();
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto font = UIFont::systemFontOfSize(14);
    labTitle = TLBLabel::getWithFrame(CGRectMake(10, 15, 100, 14), "游戏充值", dark, font, NSTextAlignment::Left);
    labStatus = TLBLabel::getWithFrame(CGRectMake(110, 15, width - 120, 14), "", dark, font, NSTextAlignment::Right);
    imgIcon = TLBImageView::getWithFrame(CGRectMake(10, 57, 60, 60), UIImage::imageNamed("MC_game_iocn"));
    labDesc = TLBLabel::getWithFrame(CGRectMake(84, 67.5, width - 95, 14), "", dark, font);
    labAccount = TLBLabel::getWithFrame(
        CGRectMake(84, 94.5, width - 95, 12), "", ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(12));
    labMoney = TLBLabel::getWithFrame(CGRectMake(10, 145.5, width - 140, 12), "", dark, font);
    // Same frame as btnAgain: on a 320 wide screen both span x 240 to 310, leaving a margin of 10
    // on the right.
    btnPay = TLBButton::getTypeB10WithFrame(CGRectMake(width - 80, 137, 70, 28),
        { self<TLCMCGameOrderCell>(), &TLCMCGameOrderCell::payTapped }, "立即支付");
    btnAgain = TLBButton::getTypeB10WithFrame(
        CGRectMake(width - 80, 137, 70, 28), { self<TLCMCGameOrderCell>(), &TLCMCGameOrderCell::againTapped }, "");
    // Until an order is set there is nothing to pay for or buy again.
    btnPay->setHidden(true);
    btnAgain->setHidden(true);
    for (double y : { 44.0, 129.0 }) {
        auto line = std::make_shared<UIView>();
        line->initWithFrame(CGRectMake(0, y, width, 0.5));
        line->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
        contentView()->addSubview(line);
    }
    for (const Ref<UIView>& subview : std::initializer_list<Ref<UIView>> {
             labTitle, labStatus, imgIcon, labDesc, labAccount, labMoney, btnPay, btnAgain })
        contentView()->addSubview(subview);
}

void TLCMCGameOrderCell::setModelOrderInf(const Ref<TLMMCGameOrderInfoModel>& order)
{
    modelOrderInf = order;
    // The branches below only reveal a button, so both must be hidden first; otherwise a cell that
    // showed an unpaid order would keep "立即支付" for a completed one.
    btnPay->setHidden(true);
    btnAgain->setHidden(true);
    auto osum = order ? order->osum : std::string();
    labDesc->setText(TLMCService::orderSummaryText(osum, "bdzn"));
    labAccount->setText("游戏账号: " + TLMCService::orderSummaryText(osum, "acco"));
    // States count from 1 and the table from 0: ostat 3 takes gameCardStates[2], "已完成". A null
    // order, 0 or 7 gives nullptr, which leaves the state and amount blank and both buttons
    // hidden.
    const GameCardState* state
        = order && order->ostat >= 1 && order->ostat <= 6 ? &gameCardStates[order->ostat - 1] : nullptr;
    labStatus->setText(state ? state->text : "");
    if (state)
        labStatus->setTextColor(
            state->isRed ? ControlStyle::rgbColor(239, 48, 48) : ControlStyle::rgbColor(153, 153, 153));
    // A non-null state implies a non-null order, so pamt needs no check of its own.
    labMoney->setText(state ? state->amount + TLMCService::yuanOfFen(order->pamt) : std::string());
    if (state && state->action == CardButton::Pay) {
        btnPay->setHidden(false);
    } else if (state && state->action == CardButton::Again) {
        btnAgain->setTitle("再次购买", UIControlState::Normal);
        btnAgain->setHidden(false);
    }
}

void TLCMCGameOrderCell::payTapped(UIControl&)
{
    // Holds the cell for the length of the call, since the callback may make the table let go of
    // it.
    auto protectedSelf = self<TLCMCGameOrderCell>();
    // Without an index path the callback could not tell which order is meant, so the tap is
    // dropped.
    if (blockPayBtnClick && indexPath())
        blockPayBtnClick(*indexPath());
}

void TLCMCGameOrderCell::againTapped(UIControl&)
{
    auto protectedSelf = self<TLCMCGameOrderCell>();
    if (blockAgainBtnClick)
        blockAgainBtnClick();
}
