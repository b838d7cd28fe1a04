/*
 * Plays the other app's side of a share, a login or a composer, so that a run can go on without
 * that app. What waits is kept in the kits' shared objects: the hand-off list and the waiting
 * lines only read it, while an answer first writes the scripted outcome into the kit and then
 * opens the app's return URL. The message and mail composers have no URL and are finished
 * directly. Problems come back as text, and an empty string means the answer went out.
 */
#include "app/ShareKitVerb.h"
#include "app/RunnerSupport.h"

#include "src/ShareModule/TLShareKitSupport.h"

#include "platform/kits/APOpenAPI.h"
#include "platform/kits/QQApiInterface.h"
#include "platform/kits/TencentOAuth.h"
#include "platform/kits/SendMessageToWXReq.h"
#include "platform/kits/WXApi.h"
#include "platform/ui/MFMailComposeViewController.h"
#include "platform/ui/MFMessageComposeViewController.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

namespace {

// One outcome for all the kits; each branch of the answer turns it into what its own kit holds, a
// code or a flag.
enum class KitAnswer { Done, Cancelled, Failed };

// The words match exactly, and anything else gives nothing, which the caller reports as a problem.
std::optional<KitAnswer> kitAnswerOf(std::string_view action)
{
    if (action == "ok")
        return KitAnswer::Done;
    if (action == "cancel")
        return KitAnswer::Cancelled;
    if (action == "fail")
        return KitAnswer::Failed;
    return std::nullopt;
}

// The error codes of each kit for a cancel and a failure.
int kitCode(KitAnswer answer, int cancelled, int failed)
{
    // Done is 0 for every kit; only the other two differ. With (-2, -4), a cancel gives -2 and a
    // failure -4.
    return answer == KitAnswer::Done ? 0 : answer == KitAnswer::Cancelled ? cancelled : failed;
}

}

// Each entry gives the app's name, how many times it was handed something, and whether something
// waits there now.
std::vector<KitHandOff> shareKitHandOffs()
{
    auto weChat = WXApi::shared();
    auto qqLogin = TencentOAuth::shared();
    auto qq = QQApiInterface::shared();
    auto alipay = APOpenAPI::shared();
    // A login asked for and a message handed over each open the other app; a payment is the pay apps' own.
    auto sendsIn = [](const std::vector<std::string>& calls, std::initializer_list<std::string_view> sends) {
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&sends](const std::string& call) {
            // The payment has to be ruled out by its full name, since it also begins with
            // "sendReq:". Of "sendAuthReq:a", "sendReq:PayReq" and "sendReq:b", two count.
            return call != "sendReq:PayReq" && std::any_of(sends.begin(), sends.end(), [&call](std::string_view send) {
                return call.starts_with(send);
            });
        }));
    };
    // QQ's logins and messages are kept by two objects, so their counts are added and either one
    // waiting is enough.
    return { { "微信", sendsIn(weChat->calls, { "sendAuthReq:", "sendReq:" }),
                 weChat->hasPendingLogin() || weChat->hasPendingMessage() },
        { "QQ", sendsIn(qqLogin->calls, { "authorize:" }) + sendsIn(qq->calls, { "sendReq:" }),
            qqLogin->hasPendingLogin() || qq->hasPendingMessage() },
        { "支付宝", alipay->sentRequests.size(), alipay->hasPendingMessage() } };
}

std::optional<std::string> answerWaitingShareOrLogin(std::string_view action,
    const std::function<std::optional<bool>(const std::string& url)>& openURL, std::string_view app)
{
    auto weChat = WXApi::shared();
    auto qqLogin = TencentOAuth::shared();
    auto qq = QQApiInterface::shared();
    auto alipay = APOpenAPI::shared();
    auto isAsked = [app](std::string_view name) { return app.empty() || app == name; };
    bool isWeChatWaiting = isAsked("微信") && (weChat->hasPendingLogin() || weChat->hasPendingMessage());
    bool isQQWaiting = isAsked("QQ") && (qqLogin->hasPendingLogin() || qq->hasPendingMessage());
    bool isAlipayWaiting = isAsked("支付宝") && alipay->hasPendingMessage();
    // Decided before the action is read: with nothing waiting, even an unknown word gives nothing
    // rather than a problem.
    if (!isWeChatWaiting && !isQQWaiting && !isAlipayWaiting)
        return std::nullopt;
    auto answer = kitAnswerOf(action);
    // Returns before any kit is touched, so the share or login still waits for a proper answer.
    if (!answer)
        return "kit needs ok, cancel or fail for a waiting share or login";
    std::string returnURL;
    auto scheme = [](const char* name) { return shareURLSchemeNamed(name).value_or(""); };
    // One call answers one request: 微信 before QQ before 支付宝, and in the first two a login before a
    // message.
    if (isWeChatWaiting && weChat->hasPendingLogin()) {
        // Only a finished login carries a code; the other answers also clear one left by an
        // earlier login.
        weChat->scriptedCode
            = *answer == KitAnswer::Done ? std::optional<std::string>("demo-wechat-code") : std::nullopt;
        weChat->scriptedAuthErrCode = kitCode(*answer, -2, -4);
        weChat->scriptedError.clear();
        returnURL = scheme("weixin") + "://oauth?standIn=wechat";
    } else if (isWeChatWaiting) {
        weChat->scriptedMessageErrCode = kitCode(*answer, -2, -3);
        weChat->scriptedMessageErrStr.clear();
        returnURL = scheme("weixin") + "://platformId=wechat";
    } else if (isQQWaiting && qqLogin->hasPendingLogin()) {
        // The login takes only success or not, so cancel and fail both set false here.
        qqLogin->isSuccess = *answer == KitAnswer::Done;
        returnURL = scheme("tencent") + "://qzapp/mqzone/0";
    } else if (isQQWaiting) {
        // This kit takes its result as text: "0", "-4" for a cancel or "-1" for a failure.
        qq->scriptedResult = std::to_string(kitCode(*answer, -4, -1));
        returnURL = scheme("tencent") + "://response_from_qq?source=qq";
    } else {
        alipay->scriptedErrCode = kitCode(*answer, -2, -1);
        alipay->scriptedErrStr.clear();
        returnURL = scheme("alipayShare") + "://platformapi/shareService";
    }
    // Opened last, once the kit holds the outcome. No answer from openURL counts the same as a
    // refusal.
    auto taken = openURL(returnURL);
    if (!taken || !*taken)
        return RunnerSupport::appFault("the app did not take " + returnURL);
    // An explicit empty string: a bare {} would make an empty optional, which tells the caller
    // that nothing was waiting.
    return std::string();
}

namespace {

// The person's answer on a composer: sent, cancelled or failed, in the composer's own result type.
template <class Composer, class Result>
std::string finishComposer(Composer& composer, std::string_view action, Result sent, Result cancelled, Result failed)
{
    // An unknown word leaves the composer on screen, unanswered.
    if (action == "send")
        composer.finishWithResult(sent);
    else if (action == "cancel")
        composer.finishWithResult(cancelled);
    else if (action == "fail")
        composer.finishWithResult(failed);
    else
        return "compose needs send, cancel or fail";
    return {};
}

}

std::string answerMessageComposer(std::string_view action)
{
    // A message composer goes first; the mail composer is looked for only when none shows.
    if (auto composer = MFMessageComposeViewController::shownComposer())
        return finishComposer(*composer, action, MessageComposeResult::Sent, MessageComposeResult::Cancelled,
            MessageComposeResult::Failed);
    if (auto mail = MFMailComposeViewController::shownComposer())
        return finishComposer(
            *mail, action, MFMailComposeResult::Sent, MFMailComposeResult::Cancelled, MFMailComposeResult::Failed);
    return "no message or mail composer shows";
}

void makeShareKitsWaitForTheRunner()
{
    WXApi::shared()->answersMessageThroughReturnURL = true;
    WXApi::shared()->answersLoginThroughReturnURL = true;
    TencentOAuth::shared()->answersThroughReturnURL = true;
}

std::vector<std::string> waitingShareLines(std::string_view app)
{
    auto api = WXApi::shared();
    // An empty name gives no lines here, though it stands for every app when answering. The check
    // for sent messages keeps back() off an empty list.
    if (app != "微信" || !api->hasPendingMessage() || api->sentMessages.empty())
        return {};
    // The latest message sent is taken as the one waiting.
    const auto& request = api->sentMessages.back();
    if (request->bText)
        return { "[message] " + request->text };
    std::vector<std::string> lines;
    // The title inside the message wins; the request's own stands in when that is absent or empty.
    auto title = request->message && !request->message->title.empty() ? request->message->title : request->title;
    if (!title.empty())
        lines.push_back("[message] " + title);
    // The ready image is preferred, and the thumbnail's bytes are decoded only without one.
    auto picture = request->thumbImage;
    if (!picture && request->message && !request->message->thumbData.empty())
        picture = UIImage::imageWithData(request->message->thumbData);
    if (picture) {
        auto size = picture->size();
        // Sizes are cut to whole numbers: 120.5 by 90 reads "120×90".
        lines.push_back("[message picture " + std::to_string(static_cast<int>(size.width)) + "×"
            + std::to_string(static_cast<int>(size.height)) + "]");
    }
    return lines;
}
