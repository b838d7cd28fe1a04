#pragma once

#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/fillorder/WalletSmsCode.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/network/LatestRequest.h"
#include "src/network/TLBaseDataRequest.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"
#include "platform/ui/UIColor.h"

#include <functional>
#include <string>

class TLFApplyWqdRequest;

// The funds switches of the ordinary and single-item fill orders: the balance, the wallet and the changes of points,
// each sent to the store and followed by a fresh read of the order (the screen's `req_mobileCheckoutDetailV2_URL`).
// Each screen draws its own rows and names the members the switches work on. Main thread.
namespace FillOrderFunds {

// Whether a failed change reads the order again: a refused balance leaves the switch as it was before the tap, which
// the order read shows; the other changes leave the order as it stands.
enum class AfterFailure { KeepOrder, ReadOrder };

// Sends a funds change as the screen's latest request in `slot`, on the screen's view (over verified HTTPS where the
// screen moves its funds so). `succeeded` and `failed` set the screen's switches by the outcome while the screen lives
// and the request is the one kept; a success then reads the order again, a failure as `afterFailure` says.
template <class Screen, class Request>
void sendChange(Screen& screen, Ref<Request> Screen::*slot, const Ref<Request>& request, const Json& params,
    const std::string& url, bool overHttps, std::function<void(Screen&)> succeeded, std::function<void(Screen&)> failed,
    AfterFailure afterFailure)
{
    auto current = keepAsLatestRequest(screen.template self<Screen>(), slot, request);
    request->reqWithViewParamsUrlIsHTTPS(
        screen.view(), params, url, overHttps,
        [current, succeeded = std::move(succeeded)](TLBaseDataRequest&) {
            auto strongScreen = current();
            if (!strongScreen)
                return;
            if (succeeded)
                succeeded(*strongScreen);
            strongScreen->req_mobileCheckoutDetailV2_URL();
        },
        [current, failed = std::move(failed), afterFailure](TLBaseDataRequest&) {
            auto strongScreen = current();
            if (!strongScreen)
                return;
            if (failed)
                failed(*strongScreen);
            if (afterFailure == AfterFailure::ReadOrder)
                strongScreen->req_mobileCheckoutDetailV2_URL();
        });
}

// The account status asked before the balance or the wallet is drawn on: none set (0, -2) asks to set a pay password
// through `askToSetPassword`, a locked account (-1) shows its reason through `showLocked`; true only for a usable one.
inline bool isAccountUsable(
    const Json& detail, const std::function<void()>& askToSetPassword, const std::function<void()>& showLocked)
{
    auto status = FillOrderSubmission::accountStatus(detail);
    if (status == 0 || status == -2) {
        askToSetPassword();
        return false;
    }
    if (status == -1) {
        showLocked();
        return false;
    }
    return true;
}

// The locked wallet's reason, whose buttons only close it ("取消", "忘记密码" in red); the screen's delegate hears
// them.
inline Ref<TLCusomAlertView> showLockedWalletAlert(
    const std::string& reason, const WeakRef<TLCusomAlertViewDelegate>& delegate)
{
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, std::nullopt, reason, false, delegate, "取消", { "忘记密码" });
    alert->setButtonTitleColor(rgb(239, 48, 48), 1);
    alert->show();
    return alert;
}

// The wallet's switch and its change. `isUsing` is the switch, written only by applyWallet's success; `request` is the
// change's slot, and the SMS parts the code dialogue a change that passed the code closes.
template <class Screen> struct WalletParts {
    bool Screen::*isUsing;
    Ref<TLFApplyWqdRequest> Screen::*request;
    WalletSmsCode::Parts<Screen> sms;
    // Where the locked wallet's alert is kept while it shows, for a screen whose delegate tells it by that; nullptr
    // when the alert is not kept.
    Ref<TLCusomAlertView> Screen::*lockedAlert;
    // The locked account's reason.
    std::string lockedReason;
    void (Screen::*showSetPayPasswordAlert)();
    void (Screen::*showCodeDialogue)();
};

// Applies ("1") or withdraws ("2") the wallet. Applied, the code dialogue closes and its countdown ends with it (a
// dialogue opened later starts a single one); either way the order is read again. A failure changes nothing.
template <class Screen> void applyWallet(Screen& screen, const WalletParts<Screen>& parts, const std::string& opType)
{
    WalletSmsCode::endSending(screen, parts.sms);
    auto isUsing = parts.isUsing;
    auto sms = parts.sms;
    sendChange<Screen, TLFApplyWqdRequest>(
        screen, parts.request, std::make_shared<TLFApplyWqdRequest>(), Json { { "opType", opType } }, std::string(),
        false,
        [opType, isUsing, sms](Screen& strongScreen) {
            if (opType == "2") {
                strongScreen.*isUsing = false;
                return;
            }
            WalletSmsCode::stopCountdown(strongScreen, sms);
            if (auto& alert = strongScreen.*sms.alert) {
                alert->dismiss();
                alert = nullptr;
            }
            strongScreen.*isUsing = true;
        },
        nullptr, AfterFailure::KeepOrder);
}

// The wallet switch: on, it withdraws the wallet; off, the account status asks first, then nothing without money in
// the wallet, then the code dialogue where the order asks for the SMS code ("isNeedSMSValidate" "Y") or the wallet
// at once ("N").
template <class Screen> void toggleWallet(Screen& screen, const Json& detail, const WalletParts<Screen>& parts)
{
    if (screen.*parts.isUsing) {
        applyWallet(screen, parts, "2");
        return;
    }
    bool isUsable = isAccountUsable(
        detail, [&screen, &parts] { (screen.*parts.showSetPayPasswordAlert)(); },
        [&screen, &parts] {
            auto alert = showLockedWalletAlert(parts.lockedReason, screen.template self<Screen>());
            if (parts.lockedAlert)
                screen.*parts.lockedAlert = alert;
        });
    if (!isUsable)
        return;
    if (DeliveryRecords::decimalValue(detail.value("wqdAvailableAmount", Json())) <= Decimal::zero())
        return;
    auto validate = JsonField::plainDescription(detail, "isNeedSMSValidate");
    if (validate == "Y")
        (screen.*parts.showCodeDialogue)();
    else if (validate == "N")
        applyWallet(screen, parts, "1");
}

}
