/*
 * Fills the closing row of an order or of one of its shipments with an amount line and, below it,
 * either a tip or action buttons with a payment countdown. setOrderList stores the data,
 * updateViews rebuilds the row, and payTimerEvent then sets the countdown from the timer; it can
 * run again without a rebuild. maryCurrentBtnsCodes and maryCurrentShowBtns are parallel lists, so
 * one index links a button's data, its view and its tag. menuCellH works out the height from the
 * data alone and must follow the same rules as the layout.
 */
#include "src/orders/list/TLFOrderListMenuCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/list/TLOrderTimeLab.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLCTimer.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLFOrderListMenuCell, TULO_PROPERTY(fltBtnCenter))

namespace {

// Both the layout and menuCellH measure the first line through this one function, so the row
// height and the positions inside it stay in step.
double menuH16()
{
    using namespace OrderDetailLayout;
    return TLBExtension::tlSizeWithFont("测试字体16", systemFont(16), CGSizeMake(screenWidth(), 20.8), 0).height;
}

// A button without a name could not be labelled, and the codes btn_del and btn_act get no button
// in this row. updateViews and menuCellH both rely on this test; a separate rule in either would
// leave an empty strip or cut the buttons off.
bool menuButtonUsable(const Ref<TLMOrderListBtn>& button)
{
    return button && !button->buttonName.empty() && button->buttonCode != "btn_del" && button->buttonCode != "btn_act";
}

std::vector<Ref<TLMOrderListBtn>> menuUsableButtons(const std::vector<Ref<TLMOrderListBtn>>& buttons)
{
    std::vector<Ref<TLMOrderListBtn>> usable;
    for (auto& button : buttons)
        if (menuButtonUsable(button))
            usable.push_back(button);
    return usable;
}

// Must accept exactly the tips updateViews shows: the deposit tip counts only for order type "5",
// the group tip for every type.
bool menuOrderHasTip(const TLMOrderListMain& order)
{
    return (order.ordertype == "5" && !order.depositDoneTip.empty()) || !order.fightGroupPayTip.empty();
}

// The digits between "￥" and the point of the first "￥<digits>." in the text, as a UTF-16 range.
std::optional<NSRange> menuIntegerPartOfAmount(const std::u16string& text)
{
    // For "共 2 件商品，实付:￥128.50" the sign is at 11 and the point at 15, giving the range 12, length
    // 3. An amount with no point, such as "￥128", is passed over and the search goes on to the
    // next sign.
    for (std::size_t start = text.find(u'￥'); start != std::u16string::npos; start = text.find(u'￥', start + 1)) {
        std::size_t end = start + 1;
        while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
            ++end;
        if (end < text.size() && text[end] == u'.') {
            // Requires at least one digit: "￥.50" gives 2 here, so there is no range and the
            // search ends.
            if (end + 1 - start > 2)
                return NSRange { start + 1, end - start - 1 };
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}

void TLFOrderListMenuCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(OrderDetailLayout::screenWidth());
    // Has to run before initMainViews, which places labPresale by fltBtnCenter and fills the
    // maryBtns list that is cleared here.
    initVariable();
    initMainViews();
}

void TLFOrderListMenuCell::initVariable()
{
    // The vertical centre of the buttons. With a text height of 19.1 this is 20 + 12 + 26 = 58,
    // matching buttons that start at ceil(12 + 19.1 + 12) = 44 and are 28 high.
    fltBtnCenter = std::ceil(menuH16()) + 12 + 26;
    maryBtns.clear();
    maryCurrentShowBtns.clear();
    maryCurrentBtnsCodes.clear();
}

void TLFOrderListMenuCell::initMainViews()
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    double h16 = menuH16();
    labPrice = label(CGRectMake(10, 12, width - 20, h16), {}, rgb(153, 153, 153), 12);
    labPrice->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(labPrice);

    double buttonY = std::ceil(CGRectGetMaxY(labPrice->frame()) + 12);
    for (std::size_t index = 0; index < maxButtons; ++index) {
        // Buttons run from right to left. At a width of 375 the first spans 293 to 365 and the
        // second 213 to 285, an 8-point gap. Index 0, the rightmost, is the red one.
        auto button = TLBButton::getWithFrame(CGRectMake(width - 82 - 80 * static_cast<double>(index), buttonY, 72, 28),
            TLBControlAction { self<TLFOrderListMenuCell>(), &TLFOrderListMenuCell::btnClickedOperation });
        button->layer()->masksToBounds = true;
        button->layer()->cornerRadius = 2;
        button->layer()->borderWidth = TLBTool::scaleAdaptWidth(1);
        button->titleLabel()->setFont(systemFont(13));
        auto color = index == 0 ? rgb(239, 48, 48) : rgb(230, 230, 230);
        button->layer()->borderColor = color;
        button->setTitleColor(index == 0 ? color : rgb(51, 51, 51), UIControlState::Normal);
        // The tag carries the index that btnClickedOperation turns back into a button code.
        button->tag = firstButtonTag + static_cast<long long>(index);
        button->setHidden(true);
        maryBtns.push_back(button);
        contentView()->addSubview(button);
    }

    labTime = std::make_shared<TLOrderTimeLab>();
    // The frame stays empty here because its place depends on how many buttons show; updateViews
    // sets it.
    labTime->initWithFrame(CGRectZero);
    labTime->setHidden(true);
    contentView()->addSubview(labTime);

    labPayTimeTip = label(CGRectMake(10, 12, width - 20, h16), "剩余支付时间", rgb(51, 51, 51), 12);
    labPayTimeTip->setTextAlignment(NSTextAlignment::Right);
    // Beside two buttons on a narrow screen the caption's column is narrower than its text: it shrinks to stay whole.
    labPayTimeTip->adjustsFontSizeToFitWidth = true;
    labPayTimeTip->minimumScaleFactor = 0.75;
    labPayTimeTip->setHidden(true);
    contentView()->addSubview(labPayTimeTip);

    labPresale = label(CGRectMake(10, fltBtnCenter - 15, width - 20, 30), {}, rgb(255, 128, 0), 12);
    labPresale->setTextAlignment(NSTextAlignment::Right);
    // A presale's balance window, from one date and hour to another, runs past the row at 12 points: it shrinks to
    // stay one whole line rather than lose the closing time.
    labPresale->adjustsFontSizeToFitWidth = true;
    labPresale->minimumScaleFactor = 0.75;
    labPresale->setHidden(true);
    contentView()->addSubview(labPresale);
}

// Undoes what the last order left behind. Alpha and touch handling matter as much as visibility:
// an expired countdown dims and disables a pay button, and the same view may serve another action
// next.
void TLFOrderListMenuCell::resetViews()
{
    using namespace OrderDetailLayout;
    labPrice->setText("");
    labPrice->setFont(systemFont(12));
    labPrice->setTextColor(rgb(153, 153, 153));
    for (auto& button : maryBtns) {
        button->setHidden(true);
        button->userInteractionEnabled = true;
        button->setAlpha(1);
    }
    labPayTimeTip->setHidden(true);
    labTime->setHidden(true);
    labPresale->setHidden(true);
}

void TLFOrderListMenuCell::prepareForReuse()
{
    SBTableViewCell::prepareForReuse();
    // An order-level row never assigns modelShip, so without this it would keep the shipment of
    // the row shown before.
    modelShip = nullptr;
}

void TLFOrderListMenuCell::setOrderList(
    const Ref<TLMOrderListMain>& order, const Ref<TLMOrderListTableKey>& key, const Ref<TLCTimer>& payTimer)
{
    modelOrderMain = order;
    modelTableViewKey = key;
    // The rebuild comes first because payTimerEvent looks for the pay button in the lists
    // updateViews fills.
    updateViews();
    payTimerEvent(payTimer);
}

void TLFOrderListMenuCell::updateViews()
{
    using namespace OrderDetailLayout;
    // Views and lists are cleared before the checks, so a missing order, key or shipment leaves a
    // blank row with no codes to report.
    resetViews();
    maryCurrentBtnsCodes.clear();
    maryCurrentShowBtns.clear();
    if (!modelOrderMain || !modelTableViewKey)
        return;
    auto& order = *modelOrderMain;
    bool isOrder = modelTableViewKey->isOrder;
    if (!isOrder) {
        modelShip = order.shipAt(modelTableViewKey->intShipIndex);
        if (!modelShip)
            return;
    }
    maryCurrentBtnsCodes = menuUsableButtons(isOrder ? order.orderButtons : modelShip->shipButtons);

    std::string caption = "实付";
    std::string amount = isOrder ? order.restAmmount : modelShip->shippingActualPayAmount;
    // Only money taken is "实付": an order the store says was not paid (waiting for its payment, paid on delivery,
    // cancelled unpaid) shows what it asks, as the top-up orders say "应付款" until they are paid.
    if (order.isShowActualPayAmount == "N")
        caption = "应付";
    // For type "5" the deposit is tested before the balance, and either one replaces both caption
    // and amount, including an "应付" set just above. With neither flag at "Y" the earlier caption
    // and amount stand.
    if (order.ordertype == "5") {
        if (order.isShowDepositAmount == "Y") {
            caption = "定金";
            amount = isOrder ? order.depositAmount : modelShip->depositAmount;
        } else if (order.isShowBalanceAmount == "Y") {
            caption = "尾款";
            amount = isOrder ? order.balanceAmount : modelShip->balanceAmount;
        }
    }
    // A count of 0 or less leaves out the goods part, giving just "实付:￥128.50".
    long long count = isOrder ? order.orderProductTotalCount : modelShip->shipProductTotalCount;
    std::string countText = std::to_string(count);
    std::string text
        = count > 0 ? "共 " + countText + " 件商品，" + caption + ":￥" + amount : caption + ":￥" + amount;

    auto dark = rgb(51, 51, 51);
    auto attributed = NSMutableAttributedString::create(text,
        NSAttributes { { NSFontAttributeName, Value(systemFont(12)) },
            { NSForegroundColorAttributeName, Value(rgb(153, 153, 153)) } });
    NSAttributes plainDark { { NSFontAttributeName, Value(systemFont(12)) },
        { NSForegroundColorAttributeName, Value(dark) } };
    // Attribute ranges count UTF-16 units. Offsets into the UTF-8 string would land elsewhere,
    // since each Chinese character takes three bytes there but one unit here.
    auto utf16 = Text::toUtf16(text);
    if (count > 0) {
        auto at = utf16.find(Text::toUtf16(countText));
        if (at != std::u16string::npos)
            attributed->addAttributes(plainDark, NSRange { at, Text::utf16Length(countText) });
    }
    if (!amount.empty()) {
        auto at = utf16.find(Text::toUtf16(amount));
        if (at != std::u16string::npos && at >= 1)
            attributed->addAttributes(plainDark, NSRange { at - 1, Text::utf16Length(amount) + 1 });
    }
    // Applied last so that the bold 16-point font replaces the 12-point one on the whole-number
    // digits; the sign and decimals keep the smaller size.
    if (auto digits = menuIntegerPartOfAmount(utf16))
        attributed->addAttributes(NSAttributes { { NSFontAttributeName, Value(UIFont::boldSystemFontOfSize(16)) },
                                      { NSForegroundColorAttributeName, Value(dark) } },
            *digits);
    labPrice->setAttributedText(attributed);

    std::string tip;
    if (order.ordertype == "5" && !order.depositDoneTip.empty())
        tip = order.depositDoneTip;
    else if (!order.fightGroupPayTip.empty())
        tip = order.fightGroupPayTip;
    // A tip takes the place of the buttons and the countdown. Returning here leaves
    // maryCurrentShowBtns empty, so payButton finds nothing and later timer events leave the row
    // alone.
    if (!tip.empty()) {
        labPresale->setText(tip);
        labPresale->setHidden(false);
        return;
    }

    for (std::size_t index = 0; index < maryCurrentBtnsCodes.size() && index < maxButtons; ++index) {
        auto& button = maryBtns[index];
        button->setTitle(maryCurrentBtnsCodes[index]->buttonName, UIControlState::Normal);
        button->setHidden(false);
        maryCurrentShowBtns.push_back(button);
    }
    double width = screenWidth();
    double shown = static_cast<double>(maryCurrentShowBtns.size());
    // The time sits just left of the last button. At a width of 375 with two buttons it spans 135
    // to 205, the second button starts at 213, and the caption gets 135 - 15 = 120 points from x
    // 10.
    labTime->setFrame(CGRectMake(width - 80 * shown - 80, fltBtnCenter - 8, 70, 16));
    labPayTimeTip->setFrame(CGRectMake(10, fltBtnCenter - 8, labTime->frame().origin.x - 15, 16));
    labPayTimeTip->setText("剩余支付时间");
    // A remaining time of zero counts as expired whatever isShowPayExpiryTime says; a positive one
    // runs only when that flag is "Y" and is hidden otherwise.
    updatePayBtnAndCountdown(judgeIsShowTimer() ? countdownRunning
            : judgeLeftTimeIsZero()             ? countdownExpired
                                                : countdownHidden);
}

bool TLFOrderListMenuCell::judgeIsShowTimer() const
{
    return modelOrderMain && modelOrderMain->isShowPayExpiryTime == "Y"
        && OrderDetailLayout::longLongValue(modelOrderMain->payRemainTime) > 0;
}

bool TLFOrderListMenuCell::judgeLeftTimeIsZero() const
{
    return modelOrderMain && OrderDetailLayout::longLongValue(modelOrderMain->payRemainTime) == 0;
}

std::optional<std::string> TLFOrderListMenuCell::getStrTimeWithModel(const Ref<TLMOrderListMain>& order) const
{
    if (!order || order->payRemainTime.empty())
        return std::nullopt;
    return order->payRemainTime;
}

// Can return null for a code that is present: codes past maxButtons have no view, and none has one
// while a tip is shown.
Ref<TLBButton> TLFOrderListMenuCell::findBtnFromCode(const std::string& code) const
{
    for (std::size_t index = 0; index < maryCurrentBtnsCodes.size(); ++index) {
        if (maryCurrentBtnsCodes[index]->buttonCode != code)
            continue;
        return index < maryCurrentShowBtns.size() ? maryCurrentShowBtns[index] : nullptr;
    }
    return nullptr;
}

// Tries the payment codes in this order and returns the first that has a visible button, so the
// countdown acts on one button at most.
Ref<TLBButton> TLFOrderListMenuCell::payButton() const
{
    for (auto code : { "btn_pay", "btn_dpay", "btn_fpay" })
        if (auto button = findBtnFromCode(code))
            return button;
    return nullptr;
}

// Does nothing without a timer, a visible pay button or a remaining time, and the state set by
// updateViews then stays.
void TLFOrderListMenuCell::payTimerEvent(const Ref<TLCTimer>& timer)
{
    if (!timer || !payButton())
        return;
    auto rest = getStrTimeWithModel(modelOrderMain);
    if (!rest)
        return;
    if (modelOrderMain->isShowPayExpiryTime == "Y") {
        auto left = timer->timeHas(
            static_cast<double>(OrderDetailLayout::longLongValue(*rest)), static_cast<long>(modelOrderMain->intPage));
        // This is a text comparison, so it depends on zero-padded fields: "00:00:01" sorts after
        // "00:00:00" and keeps running, while "00:00:00" itself is expired.
        updatePayBtnAndCountdown(left > "00:00:00" ? countdownRunning : countdownExpired);
        labTime->setText(left);
        return;
    }
    updatePayBtnAndCountdown(judgeLeftTimeIsZero() ? countdownExpired : countdownHidden);
}

// Running leaves the pay button fully usable; expired dims it to 0.2 and blocks touches, with the
// caption and time still visible. The hidden state does not touch the button, which keeps its
// current alpha.
void TLFOrderListMenuCell::updatePayBtnAndCountdown(long long state)
{
    auto button = payButton();
    if (state == countdownHidden || !button) {
        labPayTimeTip->setHidden(true);
        labTime->setHidden(true);
        return;
    }
    labPayTimeTip->setHidden(false);
    labTime->setHidden(false);
    bool running = state == countdownRunning;
    button->setAlpha(running ? 1 : 0.2);
    button->userInteractionEnabled = running;
}

void TLFOrderListMenuCell::btnClickedOperation(TLBButton& sender)
{
    long long index = sender.tag - firstButtonTag;
    // Guards against a tag with no code behind it, as after a rebuild with fewer buttons.
    if (index < 0 || static_cast<std::size_t>(index) >= maryCurrentBtnsCodes.size())
        return;
    if (auto delegate = delegateOperation.lock())
        delegate->orderListOperationType(
            maryCurrentBtnsCodes[static_cast<std::size_t>(index)]->buttonCode, modelTableViewKey);
}

// With a text height of 19.1, line is 32: a row with only the amount is 44 high, and one with
// buttons or a tip is 84. The buttons end at 44 + 28 = 72, leaving 12 points below them.
double TLFOrderListMenuCell::menuCellH(const Ref<TLMOrderListTableKey>& key, const Ref<TLMOrderListMain>& order)
{
    double line = std::ceil(menuH16()) + 12;
    double base = line + 12;
    if (!order || !key)
        return base;
    Ref<TLMOrderShiped> ship;
    // A shipment that cannot be found gets the short height, matching the blank row updateViews
    // leaves for it.
    if (!key->isOrder && !(ship = order->shipAt(key->intShipIndex)))
        return base;
    auto& buttons = key->isOrder ? order->orderButtons : ship->shipButtons;
    bool hasButtons = std::any_of(buttons.begin(), buttons.end(), menuButtonUsable);
    return hasButtons || menuOrderHasTip(*order) ? line + 52 : base;
}
