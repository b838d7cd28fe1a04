/*
 * Fills the card of one top-up order from a table that maps the order's state to its wording,
 * colour, amount prefix and button. The views are built once in initWithStyle, and setModel then
 * rewrites their contents for each order the reused card shows. A tap on the button goes through
 * btnClick to the virtual tellDelegate, which hands the card's index path to the list. The data
 * card inherits all of this and differs in its title and in the delegate it tells.
 */
#include "src/topup/phone/TLFMCHuaFeiOrderListCell.h"

#include "src/foundation/PersonalNumberMask.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/phone/TLFMCHuaFeiOrderListRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFMCHuaFeiOrderListCell)
TULO_REGISTER_CLASS(TLFMCLiuLiangOrderListCell)

namespace {

// One row per order state. `amount` is the prefix written before the yuan figure, `isRed` picks
// red over grey for the state text, and a null `button` means the state offers no action.
struct CardState {
    const char* text;
    bool isRed;
    const char* amount;
    const char* button;
};

// By order state 1 to 6.
const CardState cardStates[] { { "等待付款", true, "应付款 ￥", "立即支付" },
    { "充值处理中", false, "实付款 ￥", nullptr }, { "已完成", false, "实付款 ￥", "再次购买" },
    { "充值失败", true, "应付款 ￥", "再次购买" }, { "充值部分成功", false, "实付款 ￥", nullptr },
    { "已取消", false, "应付款 ￥", "再次购买" } };

}

void TLFMCHuaFeiOrderListCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto font = UIFont::systemFontOfSize(14);
    // cardTitle() is virtual, so the data card gets its own title here. This works because the
    // call comes from initWithStyle; from the base constructor it would reach the base version.
    labHuaFei = TLBLabel::getWithFrame(CGRectMake(10, 12, 80, 20), cardTitle(), dark, font, NSTextAlignment::Left);
    labStatus = TLBLabel::getWithFrame(CGRectMake(width - 90, 12, 80, 20), "", dark, font, NSTextAlignment::Right);
    imgVTuPian = TLBImageView::getWithFrame(CGRectMake(10, 56.5, 60, 60));
    labDesc = TLBLabel::getWithFrame(CGRectMake(84, 65, width - 94, 20), "", dark, font);
    labTelNum = TLBLabel::getWithFrame(
        CGRectMake(84, 90, width - 94, 16), "", ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(12));
    labMoney = TLBLabel::getWithFrame(CGRectMake(10, 141, width - 100, 20), "", dark, font);
    btnHuaFei = TLBButton::getTypeB10WithFrame(CGRectMake(width - 80, 137, 70, 28),
        { self<TLFMCHuaFeiOrderListCell>(), &TLFMCHuaFeiOrderListCell::btnClick }, "");
    // Stays hidden until setModel finds a state that has a button.
    btnHuaFei->setHidden(true);
    // The two hairlines split the 173-point row into a title strip, a body with icon and texts,
    // and an amount strip.
    for (double y : { 44.0, 129.0 }) {
        auto line = std::make_shared<UIView>();
        line->initWithFrame(CGRectMake(0, y, width, 0.5));
        line->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
        contentView()->addSubview(line);
    }
    for (const Ref<UIView>& subview : std::initializer_list<Ref<UIView>> {
             labHuaFei, labStatus, imgVTuPian, labDesc, labTelNum, labMoney, btnHuaFei })
        contentView()->addSubview(subview);
}

std::string TLFMCHuaFeiOrderListCell::descriptionOf(const std::string& osum)
{
    return TLMCService::orderSummaryText(osum, "bandnm") + TLMCService::orderSummaryText(osum, "catenm");
}

std::string TLFMCHuaFeiOrderListCell::phoneOf(const std::string& osum)
{
    return TLMCService::orderSummaryText(osum, "pn");
}

void TLFMCHuaFeiOrderListCell::setModel(const Ref<TLMMCHuaFeiOrderListArrayModel>& order)
{
    model = order;
    if (!order)
        return;
    std::string icon;
    // `gicnurl` is raw JSON, so its shape is checked before the string is taken; otherwise the
    // icon address stays empty. The first ".png" becomes "_3.png": "a.png" is loaded as "a_3.png",
    // and an address without ".png" is used as it is.
    if (order->gicnurl.is_array() && !order->gicnurl.empty() && order->gicnurl[0].is_string()) {
        icon = order->gicnurl[0].get<std::string>();
        if (auto dot = icon.find(".png"); dot != std::string::npos)
            icon.replace(dot, 4, "_3.png");
    }
    imgVTuPian->setImageURL(icon);
    labDesc->setText(descriptionOf(order->osum));
    labTelNum->setText("手机号码 " + PersonalNumberMask::phone(phoneOf(order->osum)));
    // States count from 1 and the table from 0: state 3 reads cardStates[2], "已完成". A state
    // outside 1 to 6 gives null, which blanks the state and amount texts and hides the button.
    const CardState* state = order->ostat >= 1 && order->ostat <= 6 ? &cardStates[order->ostat - 1] : nullptr;
    labStatus->setText(state ? state->text : "");
    if (state)
        labStatus->setTextColor(
            state->isRed ? ControlStyle::rgbColor(239, 48, 48) : ControlStyle::rgbColor(153, 153, 153));
    labMoney->setText(state ? state->amount + TLMCService::yuanOfFen(order->pamt) : std::string());
    bool hasButton = state && state->button;
    btnHuaFei->setHidden(!hasButton);
    btnHuaFei->setTitle(hasButton ? state->button : "", UIControlState::Normal);
}

void TLFMCHuaFeiOrderListCell::btnClick(UIControl&) { tellDelegate(); }

void TLFMCHuaFeiOrderListCell::tellDelegate()
{
    // The delegate is held weakly, so a tap after the list has gone does nothing. The index path
    // must have been set by the list before the tap.
    auto listener = delegate.lock();
    if (listener && indexPath())
        listener->tldReHuaFeiDelegate(*indexPath());
}

void TLFMCLiuLiangOrderListCell::tellDelegate()
{
    // Reads `liuLiangDelegate` and not the inherited `delegate`, so the list has to set this one
    // for the data card's button to work.
    auto listener = liuLiangDelegate.lock();
    if (listener && indexPath())
        listener->tldReLiuLiangDelegate(*indexPath());
}
