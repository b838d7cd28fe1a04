#pragma once

#include "src/network/RequestFailure.h"
#include "src/payment/TLFPayManager.h"

#include "platform/core/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

class TLFCashierVC;
class TLMCashierPayModel;
class UIViewController;

// What the cashier's pay channels share: the pay-info request, the reading of its "sdkInfo" and the alerts of
// a failed or unusable reply. Main thread.
namespace PayChannelSupport {

// The shared texts of the channels.
inline constexpr const char* unusableReplyText = "支付异常，请重试";
inline constexpr const char* failedRequestText = RequestFailure::networkMessage;
inline constexpr const char* cancelledText = "您已取消支付";
inline constexpr const char* failedText = "支付失败";
// A pay row whose service the app cannot pay by says so, rather than doing nothing.
inline constexpr const char* unsupportedText = "暂不支持该支付方式，请选择其它支付方式";

using ReplyBlock = std::function<void(const Json& reply)>;
// Sends "/pay/payInfo.jsp" with the pay model's parameters, the loading indicator on the screen's view and no
// failure toast of the pipeline's own; the failure block receives the failure's reply (null when none came, an
// empty object for one that was no JSON). An expired session ends in the pipeline and calls neither.
void sendPayInfo(
    const TLMCashierPayModel& model, const Ref<UIViewController>& fromVC, ReplyBlock success, ReplyBlock failed);

// The object of the reply's "sdkInfo" JSON text, when the reply is a dictionary with entries and the text parses
// into a dictionary with entries.
std::optional<Json> sdkInfoObject(const Json& reply);
// The "key" of that object as text (an integral number in decimal), when it is a text that is not blank or an integral
// number: blanks name no trade, order string or address to go on with.
std::optional<std::string> keyText(const Json& sdkInfo);

// Alert with the default title: the reply's "failReason", else the failed-request text.
void showFailedReply(const Json& reply);
void showUnusableReply();
void showUnsupported();
// Takes away the channels' alerts of a cancelled or failed payment still shown ("支付宝支付结果: 您已取消支付"): once a
// payment of the order succeeded they speak of a payment that no longer matters.
void dismissStaleResultAlerts();

// A payment made in a page of the app (the bank's one-net page) that ended without the store's word: the page said
// failed or cancelled, or its answer was lost, and the store may hold the order paid all the same (the bank took it
// before the page's answer went astray, or refused a second submission of the payment it took). The cashier reads its
// desk first and shows it; then `report` hears true for an order the store holds paid (its landing reads the order
// again), and false otherwise: the page's `words` are told under `title` for an order that still asks its payment,
// nothing more for one the store closed (the desk says so), and a read that got nothing is told as not confirmed, its
// 再次查询 reading again. `report` should hold screens weakly.
void tellAfterReadingOrder(TLFCashierVC& cashier, const std::string& title, const std::string& words,
    std::function<void(bool isPaid)> report);

// The host of a URL in lower case; "" for text that is no URL.
std::string lowercasedHostOf(const std::string& url);

// Hands one result to the completion, at most once per payment: a channel starts a payment with begin() and
// finishes it with claim(), which answers false (and reports nothing) for an answer of an older payment, a second
// answer of this one, or anything but a success once the payment was replaced.
//
// A payment handed to a pay app begins with the dispatcher's pay-order guard: the guard then stays held until the
// app answers (paid, failed or cancelled), the payment is replaced, or the channel goes, so that a second tap on
// the pay button while the pay app is open starts no second payment. The hold is the payment's own, so the end of
// the pay order's request, or of an older payment, does not free it. The person coming back to the app without an
// answer (the app becomes active again) frees it too, as a phone's user may switch back by hand; a late answer of
// that payment is still heard.
class OneReport {
public:
    OneReport() = default;
    OneReport(const OneReport&) = delete;
    OneReport& operator=(const OneReport&) = delete;
    ~OneReport() { releaseWait(); }

    // The number of the new payment; answers carrying an older number are dropped.
    unsigned begin()
    {
        releaseWait();
        ++_payment;
        _isReported = false;
        _isReplaced = false;
        return _payment;
    }
    // The same, for a payment the pay app answers: the guard is held for it until then.
    unsigned begin(TLBTapGuard waitGuard);
    // A newer payment has replaced the one in hand: the pay button is free, and of the pay app's answer, which may
    // still come, only a success is heard (the person may have paid there after all); a cancel or a failure is
    // dropped unshown.
    void replace()
    {
        _isReplaced = true;
        releaseWait();
    }
    // Whether claim() would take the answer, so that a channel that alerts before it reports shows nothing of an
    // answer that is dropped.
    bool hears(unsigned payment, bool isSuccess) const
    {
        return payment == _payment && !_isReported && (!_isReplaced || isSuccess);
    }
    // Whether the answer (a success or not) is to be shown and reported; once it is, no other answer of the payment
    // is.
    bool claim(unsigned payment, bool isSuccess)
    {
        if (payment != _payment || _isReported)
            return false;
        if (_isReplaced && !isSuccess) {
            _isReported = true;
            return false;
        }
        _isReported = true;
        releaseWait();
        return true;
    }

private:
    void releaseWait();

    unsigned _payment { 0 };
    bool _isReported { false };
    bool _isReplaced { false };
    std::function<void()> _releaseWait;
    Ref<NSObject> _comingBack; // The observer of the app's return while a pay app holds the guard.
};

}
