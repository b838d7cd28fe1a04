/*
 * Builds eight hidden buttons and a countdown once, then shows the ones that fit the order,
 * shipping group or gift it is given. Each setter empties the list of placed buttons and calls
 * showTheButton in display order; the length of that list gives the next button its place and
 * look, so the order of the calls is the layout. A tap is matched by title to a block that the
 * owner has set.
 */
#include "src/orders/list/TLOrderBottomMenu.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/list/OrderListByName.h"
#include "src/orders/list/TLHSZOrderListModel.h"
#include "src/orders/list/TLMobileListModel.h"
#include "src/orders/list/TLOrderListBaseModel.h"
#include "src/orders/list/TLOrderTimeLab.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLOrderBottomMenu)

namespace {

// The button titles are also the keys by which btnClick finds its block, so they must stay
// distinct: of two buttons with the same title, both would run the block listed first.
constexpr const char* payTitle = "立即支付";
constexpr const char* buyAgainTitle = "再次购买";
constexpr const char* orderFollowTitle = "订单跟踪";
constexpr const char* shouHuoTitle = "确认收货";
constexpr const char* pingJiaTitle = "评价晒单";
constexpr const char* huanYuanTitle = "还原";
constexpr const char* deleteTitle = "永久删除";
constexpr const char* activateTitle = "去激活";
constexpr const char* payTimeCaption = "剩余支付时间:";
// The longest time to pay that the bar counts down, in seconds.
constexpr long long longestCountdownSeconds = 7200;
// Button size and spacing, in points.
constexpr double menuButtonWidth = 72;
constexpr double menuButtonHeight = 28;
constexpr double menuButtonGap = 8;
constexpr double menuRightMargin = 15;

bool isMenuFlag(const std::string& flag) { return flag == "Y"; }

// Empty or non-numeric text gives 0, which the callers' lower bound of 1 then treats as no time
// left.
long long menuSeconds(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// Keeps 10 points at the left and right ends unstretched, so the ends hold their shape at the
// button's width. Gives null when the image is not found.
Ref<UIImage> menuButtonImage(const char* name)
{
    auto image = UIImage::imageNamed(name);
    return image ? image->resizableImageWithCapInsets(UIEdgeInsets { 0, 10, 0, 10 }) : nullptr;
}

}

void TLOrderBottomMenu::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    timeLabel = std::make_shared<TLOrderTimeLab>();
    timeLabel->initWithFrame(CGRectMake(0, 0, 70, 15));
    timeLabel->setText("00:00:00");
    timeLabel->setHidden(true);
    addSubview(timeLabel);

    auto caption = std::make_shared<UILabel>();
    caption->initWithFrame(CGRectZero);
    caption->setFont(UIFont::systemFontOfSize(14));
    caption->setTextColor(ControlStyle::placeholderGrey());
    caption->setBackgroundColor(UIColor::clearColor());
    caption->setTextAlignment(NSTextAlignment::Left);
    caption->setText(payTimeCaption);
    caption->setHidden(true);
    addSubview(caption);
    // Held weakly, since the view tree owns the caption; users must lock it and check the result.
    // The time label is a strong member and needs no check.
    labPayTime = caption;

    auto protectedSelf = self<TLOrderBottomMenu>();
    // Ties each button's member to its title and starting look, so the loop below can create the
    // button, fill the member and list it in one place. A new button needs a row here and one in
    // btnClick.
    struct Made {
        WeakRef<TLBButton>* slot;
        const char* title;
        bool isPrimaryLook;
    };
    const Made buttons[] = { { &btnPay, payTitle, true }, { &btnBuyAgain, buyAgainTitle, false },
        { &btnOrderFollow, orderFollowTitle, false }, { &btnShouHuo, shouHuoTitle, true },
        { &btnPingJia, pingJiaTitle, true }, { &btnHuanYuan, huanYuanTitle, true },
        { &btnDelete, deleteTitle, false }, { &btnActivate, activateTitle, false } };
    marrAllBtns.clear();
    for (auto& made : buttons) {
        // The frame is left at zero because showTheButton sets the place and size whenever the
        // button is shown.
        TLBControlAction action { protectedSelf, &TLOrderBottomMenu::btnClick };
        auto button = made.isPrimaryLook ? TLBButton::getTypeB10WithFrame(CGRectZero, action, made.title)
                                         : TLBButton::getTypeB30WithFrame(CGRectZero, action, made.title);
        button->setHidden(true);
        addSubview(button);
        *made.slot = button;
        marrAllBtns.push_back(button);
    }
}

void TLOrderBottomMenu::hideAllButtons()
{
    for (auto& each : marrAllBtns) {
        if (auto button = each.lock())
            button->setHidden(true);
    }
}

// Places a button by how many are already shown. In a bar 375 wide the first gets x = 375 - 72 -
// 15 = 288 and ends 15 points from the edge; the second gets x = 375 - 144 - 15 - 8 = 208 and ends
// at 280, 8 points before the first. A missing button takes up no place.
void TLOrderBottomMenu::showTheButton(const Ref<TLBButton>& button)
{
    if (!button)
        return;
    using ControlStyle::rgbColor;
    auto count = static_cast<double>(marrBaoGuoBtns.size());
    auto size = frame().size;
    button->setFrame(CGRectMake(size.width - (count + 1) * menuButtonWidth - menuRightMargin - count * menuButtonGap,
        (size.height - menuButtonHeight) / 2, menuButtonWidth, menuButtonHeight));
    // The look follows the place and not the button: whichever comes first gets the red title, the
    // rest the grey one. The same button can therefore look different from one order to the next.
    if (marrBaoGuoBtns.empty()) {
        button->setTitleColor(rgbColor(239, 48, 48), UIControlState::Normal);
        button->setTitleColor(UIColor::whiteColor(), UIControlState::Highlighted);
        button->setBackgroundImage(menuButtonImage("btn_10_normal"), UIControlState::Normal);
        button->setBackgroundImage(menuButtonImage("btn_10_highlighted"), UIControlState::Highlighted);
    } else {
        button->setTitleColor(rgbColor(51, 51, 51), UIControlState::Normal);
        button->setTitleColor(rgbColor(51, 51, 51), UIControlState::Highlighted);
        button->setTitleColor(rgbColor(204, 204, 204), UIControlState::Disabled);
        button->setTitleColor(rgbColor(239, 48, 48), UIControlState::Selected);
        button->setBackgroundImage(menuButtonImage("btn_30_normal"), UIControlState::Normal);
        button->setBackgroundImage(menuButtonImage("btn_30_select"), UIControlState::Selected);
        button->setBackgroundImage(menuButtonImage("btn_30_disable"), UIControlState::Disabled);
    }
    // Added last, because both the position and the look above depend on the number of buttons
    // placed before this one.
    marrBaoGuoBtns.push_back(button);
    button->setHidden(false);
}

void TLOrderBottomMenu::showCountdown(bool isShown)
{
    auto caption = labPayTime.lock();
    timeLabel->setHidden(!isShown);
    if (caption)
        caption->setHidden(!isShown);
    if (!isShown)
        return;
    double screenWidth = ControlStyle::screenWidth();
    double height = frame().size.height;
    // Leaves room for one button at the right: on a screen 375 wide the time spans 209 to 279, and
    // the first button of a full-width bar starts at 288.
    timeLabel->setFrame(CGRectMake(screenWidth - 166, (height - 15) / 2, 70, 15));
    if (caption) {
        auto textSize = OrderDetailLayout::measure(payTimeCaption, UIFont::systemFontOfSize(14), OrderDetailLayout::unlimited);
        // The caption is measured so that its right edge lands 6 points before the time label,
        // whatever the width of its text.
        caption->setFrame(CGRectMake(
            screenWidth - 172 - textSize.width, (height - textSize.height) / 2, textSize.width, textSize.height));
    }
}

void TLOrderBottomMenu::setModel(const Ref<TLOrderListBaseModel>& order)
{
    model = order;
    // Emptying the placed list hides nothing by itself, so buttons shown for the previous order
    // have to be hidden here before new ones are placed.
    hideAllButtons();
    marrBaoGuoBtns.clear();
    if (!order)
        return;
    // Any one of the three payment flags leaves the pay button alone in the bar; buying again and
    // following the order are offered only when nothing is to be paid.
    if (isMenuFlag(order->isShowPayButton) || isMenuFlag(order->isShowPayDepositButton)
        || isMenuFlag(order->isShowPayBalanceButton)) {
        showTheButton(btnPay.lock());
    } else {
        if (isMenuFlag(order->isShowReBuyButton))
            showTheButton(btnBuyAgain.lock());
        if (isMenuFlag(order->isShowOrderHistoryButton))
            showTheButton(btnOrderFollow.lock());
    }
    // One remaining time within 1 to 7200 seconds is enough. "7200" counts, while "0", "7201" and
    // an empty text do not.
    bool isCounting = false;
    for (auto* remaining : { &order->payBalanceRemainTime, &order->payDepositRemainTime, &order->payRemainTime }) {
        auto seconds = menuSeconds(*remaining);
        isCounting = isCounting || (seconds >= 1 && seconds <= longestCountdownSeconds);
    }
    showCountdown(isMenuFlag(order->isShowPayExpiryTime) && isCounting);
}

void TLOrderBottomMenu::setModelShip(const Ref<TLShip>& ship)
{
    hideAllButtons();
    marrBaoGuoBtns.clear();
    if (!ship)
        return;
    // Activation needs its address as well as its flag. The checks run from the right edge
    // leftwards, so the first one that applies gets the primary look.
    if (isMenuFlag(ship->isShowActivationButton) && !ship->activationUrl.empty())
        showTheButton(btnActivate.lock());
    if (isMenuFlag(ship->isShowConfirmOrderButton))
        showTheButton(btnShouHuo.lock());
    if (isMenuFlag(ship->isShowCommentProductButton))
        showTheButton(btnPingJia.lock());
    if (isMenuFlag(ship->isShowShipHistoryButton))
        showTheButton(btnOrderFollow.lock());
    if (isMenuFlag(ship->isShowReBuyButton))
        showTheButton(btnBuyAgain.lock());
}

// Both buttons are placed whatever the order holds, with restoring at the right edge in the
// primary look.
void TLOrderBottomMenu::setModelTrash(const Ref<TLHSZOrderListModel>& order)
{
    modelTrash = order;
    marrBaoGuoBtns.clear();
    showTheButton(btnHuanYuan.lock());
    showTheButton(btnDelete.lock());
}

void TLOrderBottomMenu::setModelTrashShipGroup(const Ref<TLShipGroup>& group)
{
    modelTrashShipGroup = group;
    marrBaoGuoBtns.clear();
    // The reverse of setModelTrash: here deleting takes the right edge and the primary look.
    showTheButton(btnDelete.lock());
    showTheButton(btnHuanYuan.lock());
}

void TLOrderBottomMenu::setModelMobile(const Ref<TLMobileListModel>& order)
{
    modelMobile = order;
    marrBaoGuoBtns.clear();
    // This model carries no button flags, so the pay button depends on the status text matching
    // exactly.
    if (order && order->orderStatus == "等待付款")
        showTheButton(btnPay.lock());
}

void TLOrderBottomMenu::setModelReceiveGift(const Ref<NSObject>& gift)
{
    hideAllButtons();
    marrBaoGuoBtns.clear();
    if (!gift)
        return;
    // The gift comes as a plain NSObject, so its flags are looked up by field name; renaming a
    // field in the gift's model would have to be repeated here.
    if (isMenuFlag(OrderListByName::text(*gift, "isShowConfirmOrderButton")))
        showTheButton(btnShouHuo.lock());
    if (isMenuFlag(OrderListByName::text(*gift, "isShowShipHistoryButton")))
        showTheButton(btnOrderFollow.lock());
}

void TLOrderBottomMenu::setModelSendGift(const Ref<NSObject>& gift)
{
    hideAllButtons();
    marrBaoGuoBtns.clear();
    if (!gift)
        return;
    if (isMenuFlag(OrderListByName::text(*gift, "isShowPayButton")))
        showTheButton(btnPay.lock());
    if (isMenuFlag(OrderListByName::text(*gift, "isShowShipHistoryButton")))
        showTheButton(btnOrderFollow.lock());
    // For a sent gift the seconds come from "payExpiryTime", under the same limits as an order:
    // "3600" can show the countdown, "7201" cannot.
    auto seconds = menuSeconds(OrderListByName::text(*gift, "payExpiryTime"));
    showCountdown(isMenuFlag(OrderListByName::text(*gift, "isShowPayExpiryTime")) && seconds >= 1
        && seconds <= longestCountdownSeconds);
}

void TLOrderBottomMenu::btnClick(UIControl& sender)
{
    auto* button = dynamic_cast<UIButton*>(&sender);
    if (!button)
        return;
    // Keeps the bar alive until the tap is handled, even if the block leads to its cell being
    // released.
    auto protectedSelf = self<TLOrderBottomMenu>();
    auto title = button->currentTitle();
    // Holds pointers to the members, so a tap runs the block bound at that moment and not one
    // bound when the button was made.
    const std::pair<const char*, Block*> blocks[] = { { buyAgainTitle, &buyAgainBlock }, { pingJiaTitle, &pingJiaBlock },
        { payTitle, &payMoneyBlock }, { orderFollowTitle, &orderFollowBlock }, { shouHuoTitle, &shouHuoBlock },
        { huanYuanTitle, &huanYuanBlock }, { deleteTitle, &deleteForeverBlock }, { activateTitle, &activeBlock } };
    for (auto& [blockTitle, block] : blocks) {
        if (title != blockTitle)
            continue;
        if (*block) {
            // Runs a copy, because the block may cause the bar to be bound again, and assigning to
            // the member would destroy the function while it is running. A block that was not set
            // is skipped.
            auto run = *block;
            run();
        }
        return;
    }
}
