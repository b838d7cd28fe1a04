/*
 * Carries a cashier payment from its pay-info request to its reported end. The request holds the
 * pay manager's tap guard while it runs; a channel then narrows the reply with sdkInfoObject and
 * keyText, each of which answers nothing when its input does not fit. For a payment made in a pay
 * app, OneReport takes the guard again and pairs the hold with an observer of the app's return.
 * Where the end of a payment is unknown, the order itself is read again before anything is said.
 */
#include "src/payment/PayChannelSupport.h"

#include "src/foundation/ReplyId.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLNetRequestModel.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLFPayManager.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/net/HTTPRequestOperation.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <cctype>

void PayChannelSupport::sendPayInfo(
    const TLMCashierPayModel& model, const Ref<UIViewController>& fromVC, ReplyBlock success, ReplyBlock failed)
{
    auto guard = TLFPayManager::payManager()->payInfoGuard;
    // A hold of its own: the end of another order's pay order does not free it.
    guard.release();
    guard.take();
    // The releaser is handed to ended and not to the two blocks, since an expired session calls
    // neither of them.
    TLNetRequestModel::defaultModel()
        ->url(TLComUtilReqURL::getDefaultUrl() + "/mobile/pay/payInfo.jsp")
        ->ended(guard.releaser())
        ->params(model.getCashierPayParams())
        ->Indicator(fromVC ? fromVC->view() : nullptr)
        ->showToast(false)
        ->success([success = std::move(success)](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            if (success)
                success(sent ? sent->responseObject() : Json());
        })
        ->failed(
            [failed = std::move(failed)](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>& operation) {
                if (!failed)
                    return;
                // A reply that came but is no JSON is still a reply: an empty one, which names no way to pay.
                bool isUnreadable = operation && operation->error() && operation->error()->kind == ErrorKind::BadReply;
                Json reply = sent ? sent->responseObject() : Json();
                // The two cases lead to different words in showFailedReply: a null reply gives the
                // failed-request text, and the empty object made here gives the unusable-reply
                // text.
                failed(reply.is_null() && isUnreadable ? Json::object() : reply);
            })
        ->request();
}

void PayChannelSupport::tellAfterReadingOrder(
    TLFCashierVC& cashier, const std::string& title, const std::string& words, std::function<void(bool isPaid)> report)
{
    // The read and the alert's retry may outlast the cashier, so they hold it weakly; a retry
    // after it is gone does nothing.
    std::weak_ptr<TLFCashierVC> weakCashier = cashier.self<TLFCashierVC>();
    cashier.readDeskThen([weakCashier, title, words, report](std::optional<TLFCashierVC::DeskAnswer> answer) {
        using DeskAnswer = TLFCashierVC::DeskAnswer;
        // An empty answer equals no value, so a read that got nothing passes this test and the
        // next and reaches the last one.
        if (answer == DeskAnswer::Paid) {
            if (report)
                report(true);
            return;
        }
        if (answer == DeskAnswer::AsksPayment)
            TLBUITools::showAlertWithTitle(title, words);
        // False is reported for an order that still asks its payment, for a closed one and for a
        // failed read. After a failed read the retry runs the whole function again with the same
        // report, which may then hear false first and true later.
        if (report)
            report(false);
        // The payment stays unknown: a success the next read finds still ends the cashier as a success does.
        if (!answer) {
            TLPayNotConfirmedAlert::showWith([weakCashier, title, words, report] {
                if (auto cashier = weakCashier.lock())
                    tellAfterReadingOrder(*cashier, title, words, report);
            });
        }
    });
}

// The "sdkInfo" value is JSON written as text inside the JSON reply, so it needs a parse of its
// own. A value of "{\"key\":\"abc\"}" gives an object with one entry; "[]", "{}" and broken text
// give nothing.
std::optional<Json> PayChannelSupport::sdkInfoObject(const Json& reply)
{
    if (!reply.is_object() || reply.empty())
        return std::nullopt;
    auto text = JsonField::text(reply, "sdkInfo");
    if (text.empty())
        return std::nullopt;
    auto parsed = JsonDescription::parse(text);
    if (!parsed || !parsed->is_object() || parsed->empty())
        return std::nullopt;
    return parsed;
}

std::optional<std::string> PayChannelSupport::keyText(const Json& sdkInfo) { return ReplyId::idOf(sdkInfo, "key"); }

void PayChannelSupport::showFailedReply(const Json& reply)
{
    // Only a send that got no reply failed on the network; one that came without words is unusable.
    auto reason = JsonField::text(reply, "failReason");
    if (reason.empty())
        reason = reply.is_null() ? failedRequestText : unusableReplyText;
    TLBUITools::showAlertWithTitle("", reason);
}

void PayChannelSupport::showUnusableReply() { TLBUITools::showAlertWithTitle("", unusableReplyText); }

void PayChannelSupport::showUnsupported() { TLBUITools::showAlertWithTitle("", unsupportedText); }

void PayChannelSupport::dismissStaleResultAlerts()
{
    // A copy: dismissing takes the alert off the presenter's list.
    auto shown = AlertPresenter::shared().visibleAlerts();
    for (const auto& presented : shown) {
        auto alert = std::dynamic_pointer_cast<UIAlertView>(presented);
        // The alerts are recognised only by their words. A channel whose alert is to be found here
        // must end its title with "支付结果" and use one of the two shared texts unchanged.
        if (alert && alert->title.ends_with("支付结果")
            && (alert->message == cancelledText || alert->message == failedText))
            alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex, false);
    }
}

std::string PayChannelSupport::lowercasedHostOf(const std::string& url)
{
    auto parts = ParsedURL::parse(url);
    std::string host = parts ? parts->host : std::string();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold for bytes above 127.
    for (auto& character : host)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return host;
}

unsigned PayChannelSupport::OneReport::begin(TLBTapGuard waitGuard)
{
    // This has to come first: it ends the previous payment's hold and observer through
    // releaseWait. Called after the lines below, it would free the hold just taken.
    auto payment = begin();
    waitGuard.release();
    waitGuard.take();
    _releaseWait = waitGuard.releaser();
    // The releaser frees only this payment's hold, so a return heard after a newer payment began changes nothing.
    _comingBack = NSNotificationCenter::defaultCenter().addObserverForName("applicationDidBecomeActive", nullptr,
        nullptr, [release = waitGuard.releaser()](const NSNotification&) { release(); });
    return payment;
}

// Reached from begin, replace, claim and the destructor, so it must bear being called repeatedly.
// Each member is emptied before its old value is used, and a second call finds nothing to do.
void PayChannelSupport::OneReport::releaseWait()
{
    if (auto token = std::exchange(_comingBack, nullptr))
        NSNotificationCenter::defaultCenter().removeObserver(token.get());
    if (auto release = std::exchange(_releaseWait, nullptr))
        release();
}
