// The presale fill order's funds: the red-coupon row with its routes to the coupons, the store points and the
// coupon activation; the balance row with its switch and the apply and cancel requests; the prompt to set a first
// pay password. What is applied lives on the server: every change is followed by a fresh read of the order.

#include "src/checkout/presale/TLYuShouTianXieDingDanVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/fillorder/TLXuanZeHongJuanVC.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/presale/PresaleRequests.h"
#include "src/checkout/presale/PresaleRowSupport.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/LatestRequest.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UISwitch.h"

#include <nlohmann/json.hpp>

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace {

// The pause lets a flip settle before its request starts. isLoading_ is still false during it, so
// a second flip inside the 0.1 s is accepted and schedules a call of its own; startBalanceRequest
// then lets only the first call through and snaps the switch to that one.
constexpr double presaleFlipDelaySeconds = 0.1;

Ref<UIColor> presaleCouponRed() { return rgb(239, 48, 48); }

// The count shown for the coupons the buyer may use: "99+" from 100 on.
std::string presaleAvailableCountText(long long count) { return count >= 100 ? "99+" : std::to_string(count); }

}

// Red coupons.

std::string TLYuShouTianXieDingDanVC::redCouponText(const Json& detail)
{
    // The applied count wins over the available one. With 2 applied and 5 available the text is
    // about the 2; with 0 applied and 120 available it reads "您有99+张可使用红券".
    auto available = JsonField::longLongValue(detail, "availableRedTicketCount");
    auto used = JsonField::longLongValue(detail, "useRedTicketCount");
    if (used >= 1)
        return std::to_string(used) + "张  共计" + std::to_string(decimalOf(detail, "useRedTicketPrice").integerValue())
            + "元";
    if (used == 0 && available >= 1)
        return "您有" + presaleAvailableCountText(available) + "张可使用红券";
    // Counts outside these cases, such as a negative used count beside 3 available coupons, get no
    // text at all.
    if (used <= 0 && available == 0)
        return "暂无可用红券";
    return "";
}

// Draws the row from the last order reply. The colour branches below repeat the conditions of
// redCouponText, so a change to a condition there has to be made here too, or text and colour part
// ways.
void TLYuShouTianXieDingDanVC::redCouponRow(UIView& host)
{
    auto width = screenWidth();
    auto panel = panelIn(host, CGRectMake(0, 0, width, 44), UIColor::whiteColor());
    labelIn(*panel, CGRectMake(14, 14.5, 70, 15), "使用红券", UIFont::systemFontOfSize(15), grey(51));
    imageIn(*panel, CGRectMake(width - 30, 11.5, 21, 21), "icon_jiantou_small");
    const auto& detail = mdicTianXieDingDan_;
    auto shown = redCouponText(detail);
    auto label = labelIn(*panel, CGRectMake(90, 15, width - 124, 14), shown, UIFont::systemFontOfSize(14), grey(51));
    label->setTextAlignment(NSTextAlignment::Right);
    auto used = JsonField::longLongValue(detail, "useRedTicketCount");
    if (used >= 1) {
        label->setTextColor(presaleCouponRed());
    } else if (used == 0 && JsonField::longLongValue(detail, "availableRedTicketCount") >= 1) {
        // The count goes through the same helper as the text did, so its length matches the
        // characters really shown, including the "+" of "99+".
        auto count = presaleAvailableCountText(JsonField::longLongValue(detail, "availableRedTicketCount"));
        auto attributed = NSMutableAttributedString::create(shown,
            { { NSFontAttributeName, Value(UIFont::systemFontOfSize(14)) },
                { NSForegroundColorAttributeName, Value(grey(51)) } });
        // Attributed-string ranges count UTF-16 units, not the bytes of a std::string. "您有" is 2
        // units though 6 bytes in UTF-8, so for "99+" the red range starts at 2 and is 3 long. The
        // prefix must stay the same as in redCouponText.
        attributed->addAttribute(NSForegroundColorAttributeName, Value(presaleCouponRed()),
            NSRange { Text::utf16Length("您有"), Text::utf16Length(count) });
        label->setAttributedText(attributed);
    } else {
        label->setTextColor(grey(153));
    }
}

void TLYuShouTianXieDingDanVC::redCouponClick()
{
    // The account status is settled first: 0 and -2 lead to the pay-password prompt and -1 to the
    // server's description, whatever the coupon counts are. Any other status goes on to the
    // coupons.
    const auto& detail = mdicTianXieDingDan_;
    auto status = FillOrderSubmission::accountStatus(detail);
    if (status == 0 || status == -2) {
        showSetPasswordPrompt(couponPasswordTag);
        return;
    }
    if (status == -1) {
        showAlertWithTitle("提示", JsonField::plainDescription(detail, "virtualAccountStatusDesc"));
        return;
    }
    // Applied coupons count as well as available ones: when every coupon is already in use the
    // available count may be 0, and the buyer must still be able to open the choice to change it.
    if (JsonField::longLongValue(detail, "availableRedTicketCount") > 0
        || JsonField::longLongValue(detail, "useRedTicketCount") > 0) {
        auto coupons = std::make_shared<TLXuanZeHongJuanVC>();
        coupons->setTotalPayAmount(decimalOf(detail, "orderAmount"));
        coupons->setIsFromYuShouTianXieDingDan(true);
        pushScreen(coupons);
        return;
    }
    // No coupons at all: points can become coupons, or a coupon can be activated.
    if (!dictUserInfo_.is_object())
        return;
    // Any store points above zero are enough, while ordinary points must exceed 4: exactly 4 falls
    // through to the coupon activation, 5 does not. A profile that is not an object, as
    // dictUserInfo_ is at first, has already ended the tap without opening anything.
    if (decimalOf(dictUserInfo_, "storePoints") > Decimal::zero()
        || decimalOf(dictUserInfo_, "points") > Decimal::fromInteger(4)) {
        JumpSupport::openAccountPage(306, Value(navigationController()), std::string(pageName));
        return;
    }
    JumpSupport::openScreen(navigationController(), "TLFActivateTicketVC",
        { { "typeController", Value(3LL) }, { "prop27", Value(pageName) } });
}

// Balance.

void TLYuShouTianXieDingDanVC::balanceRow(UIView& host)
{
    auto width = screenWidth();
    auto panel = panelIn(host, CGRectMake(0, 0, width, 44), UIColor::whiteColor());
    imageIn(*panel, CGRectMake(0, 0, width, 1), "line");
    labelIn(*panel, CGRectMake(14, 14.5, 100, 15), "使用账户余额", UIFont::systemFontOfSize(15), grey(51));
    const auto& detail = mdicTianXieDingDan_;
    auto balance = decimalOf(detail, "balance");
    bool hasBalance = balance > Decimal::zero();
    // The label starts at 114 and is width - 184 wide, so it ends 70 points short of the right
    // edge and leaves that room to the switch.
    auto amount = labelIn(*panel, CGRectMake(114, 15, width - 124 - 60, 14),
        hasBalance ? "¥" + TLBMoneyCompute::twoPlaces(balance) : std::string("暂无可用余额"),
        UIFont::systemFontOfSize(14), hasBalance ? presaleCouponRed() : grey(153));

    // Each drawing of the row makes a new switch and replaces the member, so putBalanceSwitch
    // moves only the one drawn last. The position therefore has to outlive the control, in
    // switchUseBalanceFlag_.
    switchUseBalance_ = std::make_shared<UISwitch>();
    switchUseBalance_->initWithFrame(CGRectMake(width - 10 - UISwitch::width, 6.5, UISwitch::width, UISwitch::height));
    // The screen holds the switch and the switch holds this handler, so the handler keeps only a
    // weak pointer; a strong one would close a cycle and keep the screen alive.
    switchUseBalance_->addTarget(
        self<TLYuShouTianXieDingDanVC>(),
        [weakSelf = weakSelf<TLYuShouTianXieDingDanVC>()](UIControl& sender) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->useBalanceClick(sender);
        },
        UIControlEvents::ValueChanged);
    switchUseBalance_->setOn(switchUseBalanceFlag_, false);
    switchUseBalance_->tag = balanceSwitchTag;
    panel->addSubview(switchUseBalance_);

    // "Y" shows the switch, enabled only with a balance above zero; "N" hides it and explains why;
    // any other text leaves it visible and enabled, with the amount beside it.
    auto availability = JsonField::plainDescription(detail, "isBalanceAvailable");
    if (availability == "Y") {
        switchUseBalance_->setEnabled(hasBalance);
        return;
    }
    if (availability != "N")
        return;
    switchUseBalance_->setHidden(true);
    auto reason = JsonField::plainDescription(detail, "unAvailableReason");
    auto reasonWidth = width - 124;
    // Only the row count of the result is used; the label below gets the whole reason. With no
    // rows there is nothing to explain, and the amount label stays visible.
    auto cut = TLBUITools::getTrunkStringForMore(reason, "", reasonWidth, 15, 2);
    auto rows = JsonDescription::intValue(cut.value("rows", Json()));
    if (rows <= 0)
        return;
    amount->setHidden(true);
    // One row is drawn at 14 points in a fixed height of 14; two or more shrink to 11 points and
    // take their measured height. The label is centred in the 44-point row: a height of 28 gives y
    // = 8.
    double fontSize = rows >= 2 ? 11 : 14;
    double reasonHeight
        = rows >= 2 ? textSize(reason, fontSize, reasonWidth, NSLineBreakMode::ByWordWrapping).height : 14;
    auto label = labelIn(*panel, CGRectMake(114, (44 - reasonHeight) / 2, reasonWidth, reasonHeight), reason,
        UIFont::systemFontOfSize(fontSize), grey(153));
    // Zero means no limit on lines, so a reason that wraps further is not cut at one line.
    label->numberOfLines = 0;
}

void TLYuShouTianXieDingDanVC::useBalanceClick(UIControl& sender)
{
    auto* flipped = dynamic_cast<UISwitch*>(&sender);
    if (!flipped)
        return;
    // A flip during a running request is undone rather than queued, so no opposite request can
    // overtake the one on its way.
    if (isLoading_) {
        snapToRunningBalanceRequest();
        return;
    }
    // The flag follows the finger before the account is checked, so a buyer who declines the
    // password prompt must have it put back; customAlertViewClickedButtonAtIndex does that.
    switchUseBalanceFlag_ = flipped->isOn();
    auto weakScreen = weakSelf<TLYuShouTianXieDingDanVC>();
    // Switching off needs no account check and goes straight to the cancel. The delayed call holds
    // the screen weakly and does nothing if it has gone.
    if (!switchUseBalanceFlag_) {
        DispatchQueue::main()->after(presaleFlipDelaySeconds, [weakScreen] {
            if (auto screen = weakScreen.lock())
                screen->cancelBalance();
        });
        return;
    }
    auto status = FillOrderSubmission::accountStatus(mdicTianXieDingDan_);
    if (status == 0 || status == -2) {
        showSetPasswordPrompt(balancePasswordTag);
        return;
    }
    if (status == -1) {
        showAlertWithTitle("提示", TLFUserInfo::shared()->virtualAccountStatusDesc);
        return;
    }
    DispatchQueue::main()->after(presaleFlipDelaySeconds, [weakScreen] {
        if (auto screen = weakScreen.lock())
            screen->checkBalancePwd();
    });
}

// Meant to be called only while isLoading_ is true: a filled apply slot then means the switch
// belongs on, and an empty one means that a cancel is running and it belongs off.
void TLYuShouTianXieDingDanVC::snapToRunningBalanceRequest()
{
    // One apply or cancel at a time: the switch, and the position the next reload shows, follow the running one.
    putBalanceSwitch(requestVirtualAccountPay_ != nullptr, true);
}

// A true result takes the lock, and the caller then owes one balanceFinished on every ending. An
// ending that skips it would leave isLoading_ set, and each later flip would just snap back.
bool TLYuShouTianXieDingDanVC::startBalanceRequest()
{
    if (isLoading_) {
        snapToRunningBalanceRequest();
        return false;
    }
    isLoading_ = true;
    return true;
}

void TLYuShouTianXieDingDanVC::putBalanceSwitch(bool on, bool animated)
{
    // The flag is set even when no balance row has been drawn yet; the switch made later reads it.
    switchUseBalanceFlag_ = on;
    if (switchUseBalance_)
        switchUseBalance_->setOn(on, animated);
}

// Asks the server to apply the whole balance of the last order reply. Only the amount is sent,
// with no password.
void TLYuShouTianXieDingDanVC::checkBalancePwd()
{
    if (!startBalanceRequest())
        return;
    auto request = std::make_shared<TLYSTXDD_VirtualAccountPayRequest>();
    // An apply that ends unanswered (an expired session) puts the switch back as a refusal does.
    auto current = keepAsLatestRequest(self<TLYuShouTianXieDingDanVC>(),
        &TLYuShouTianXieDingDanVC::requestVirtualAccountPay_, request, [](TLYuShouTianXieDingDanVC& screen) {
            // This small reply stands for the answer that never came. Its marker makes
            // balanceFinished release the lock and turn the switch back without a toast about the
            // network.
            screen.balanceFinished(true, false, Json { { "isSessionExpired", "Y" } });
        });
    // The amount as a JSON number read from its decimal text, never through a binary float.
    auto amount = JsonDescription::parse(decimalOf(mdicTianXieDingDan_, "balance").toString());
    // The balance moves money: only over verified HTTPS.
    request->reqWithViewParamsUrlIsHTTPS(
        nullptr, Json { { "vPayAmount", amount.value_or(Json(0)) } }, PresaleRequests::virtualAccountPayURL(), true,
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->balanceFinished(true, true, Json());
        },
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            // The request owns its callbacks, so it is captured weakly here; a shared pointer
            // would make it own itself.
            auto screen = current();
            if (!screen)
                return;
            auto request = weakRequest.lock();
            screen->balanceFinished(true, false, request ? request->idHandleredResult : Json());
        });
}

// The counterpart of checkBalancePwd, under the same lock but with no amount to send. Its endings
// pass isApply as false, so a failure turns the switch on again.
void TLYuShouTianXieDingDanVC::cancelBalance()
{
    if (!startBalanceRequest())
        return;
    auto request = std::make_shared<TLYSTXDD_CancelVirtualAccountPayRequest>();
    auto current = keepAsLatestRequest(self<TLYuShouTianXieDingDanVC>(),
        &TLYuShouTianXieDingDanVC::requestCancelVirtualAccountPay_, request, [](TLYuShouTianXieDingDanVC& screen) {
            screen.balanceFinished(false, false, Json { { "isSessionExpired", "Y" } });
        });
    request->reqWithViewParamsUrlIsHTTPS(
        nullptr, Json::object(), request->getStrRequestURL(), true,
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->balanceFinished(false, true, Json());
        },
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            auto request = weakRequest.lock();
            screen->balanceFinished(false, false, request ? request->idHandleredResult : Json());
        });
}

void TLYuShouTianXieDingDanVC::balanceFinished(bool isApply, bool isSuccess, const Json& reply)
{
    // Released before anything else, on success and failure alike, so the next flip can start a
    // request.
    isLoading_ = false;
    if (isSuccess) {
        // The switch is left where the buyer put it, and the new figures come from the server
        // rather than being worked out here.
        req_TianXieDingDan();
        return;
    }
    // Sent without a progress view, the request shows no failure of its own.
    auto reason = JsonField::plainDescription(reply, "failReason");
    if (JsonField::plainDescription(reply, "isSessionExpired") != "Y")
        showToastWithMessage(reason.empty() ? std::string("网络请求失败,请检查你的网络") : reason);
    // The switch goes back to where it was, and so does the position the next reload shows.
    putBalanceSwitch(!isApply, true);
}

// The tag is how customAlertViewClickedButtonAtIndex later tells a prompt raised by the balance
// switch from one raised by the coupon row.
void TLYuShouTianXieDingDanVC::showSetPasswordPrompt(long tag)
{
    FillOrderSubmission::showSetPayPasswordAlert(self<TLYuShouTianXieDingDanVC>(), tag);
}
