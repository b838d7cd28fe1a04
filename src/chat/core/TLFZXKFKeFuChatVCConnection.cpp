// The customer-service chat's side of the agent connection: the exts the service reads, the "chatReq" request and
// its time-out, the service's command answers and the foot bar each connection state shows.

#include "src/chat/core/TLFZXKFKeFuChatVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFServiceExt.h"
#include "src/chat/screens/ChatSendHelper.h"
#include "src/chat/screens/TLFZXKFNumTitleView.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EMMessage.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* connectionVersionCode = "4.3.2";
// Goes into both exts, while the version code above goes only into the one sent with the
// connection request.
constexpr const char* connectionVersionNum = "69";
// One text for two cases: no network when the request is about to be sent, and no answer within
// the time limit.
constexpr const char* connectionConnectFailedText = "联系客服失败";

// "A, else B": the first non-empty text; the key stays out when both are empty.
void connectionPutEither(Json& into, const char* key, const Json& first, const Json& second)
{
    // The argument order is the precedence, and callers swap the conversation's ext and the newest
    // message's ext key by key. If first has no "skillID" and second has "5", "5" is written.
    auto value = JsonField::text(first, key);
    if (value.empty())
        value = JsonField::text(second, key);
    if (!value.empty())
        into[key] = value;
}

// The service counts kinds from "1", so kind 0 becomes "1" and kind 2 becomes "3". Any other kind
// gives null, and both callers then leave "operatorType" out of the ext.
const char* connectionOperatorTypeOfKind(unsigned long long kind)
{
    switch (kind) {
    case 0:
        return "1";
    case 1:
        return "2";
    case 2:
        return "3";
    default:
        return nullptr;
    }
}

double connectionScreenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

}

std::string TLFZXKFKeFuChatVC::getPageName() const
{
    // The position in this table is the entry type, so the order must follow enumFromVc: 7 gives
    // "商品详情页:咨询类型", and 9 lies past the end and gives an empty name.
    static constexpr const char* names[] = { "我的途洛", "店铺", "实物订单:订单详情", "我的途洛:手机订单:订单详情",
        "商品详情页", "团购商品详情页", "抢购商品详情页", "商品详情页:咨询类型", "在线客服:客服列表页" };
    return enumFromVc < std::size(names) ? names[enumFromVc] : "";
}

// Builds the ext that reConnectKeFu sends with "chatReq". Values come from the conversation's
// stored ext and the newest message's ext, and which of the two is asked first differs by key.
// User, device and version fields are then added whatever the session holds.
Json TLFZXKFKeFuChatVC::getFirstMessageExt()
{
    Json conversationExt = conversation ? conversation->ext() : Json();
    auto latest = conversation ? conversation->latestMessage() : nullptr;
    Json latestExt = latest ? latest->ext : Json();
    Json ext = Json::object();
    connectionPutEither(ext, "companyID", conversationExt, latestExt);
    // The newest message comes first here, unlike for the company and the session, so the agent
    // who took part last is asked for before the stored one.
    connectionPutEither(ext, "operatorID", latestExt, conversationExt);
    connectionPutEither(ext, "sessionId", conversationExt, latestExt);
    if (enumKufuStype == 0) {
        if (enumFromVc == 7) {
            // The service picks an agent of the chosen skill group.
            connectionPutEither(ext, "skillID", conversationExt, latestExt);
            // The agent was already put in above for every kind, so it has to be taken out again
            // here. Otherwise the request would name both a skill group and a particular agent.
            ext.erase("operatorID");
        } else {
            connectionPutEither(ext, "skillID", latestExt, conversationExt);
        }
    }
    if (auto type = connectionOperatorTypeOfKind(enumKufuStype))
        ext["operatorType"] = type;
    auto user = TLFUserInfo::shared();
    ext["userID"] = user->profileID;
    ext["loginName"] = user->loginName;
    ext["versionCode"] = connectionVersionCode;
    ext["phoneVersionCode"] = DeviceProfile::shared().systemVersion;
    ext["onlyVerifyCode"] = TLBaseAppInfo::shared()->strUDID;
    ext["versionNum"] = connectionVersionNum;
    ext["urlType"] = "urlType";
    ext["source"] = "2";
    ext["enterUrl"] = getPageName();
    return ext;
}

// The smaller ext for messages within a session: it adds the company name and leaves out the
// login, device and source fields of the request. Both source exts are read again on each call, so
// a change of agent shows up in the next ext built.
Json TLFZXKFKeFuChatVC::getMessageExt()
{
    Json conversationExt = conversation ? conversation->ext() : Json();
    auto latest = conversation ? conversation->latestMessage() : nullptr;
    Json latestExt = latest ? latest->ext : Json();
    Json ext = Json::object();
    connectionPutEither(ext, "companyID", conversationExt, latestExt);
    connectionPutEither(ext, "companyName", conversationExt, latestExt);
    connectionPutEither(ext, "sessionId", conversationExt, latestExt);
    // Only the call centre works with skill groups; a supplier or shop session gets no "skillID".
    if (enumKufuStype == 0)
        connectionPutEither(ext, "skillID", latestExt, conversationExt);
    // The agent named by the newest message wins, whatever kind of message it is.
    if (latestExt.is_object() && latestExt.contains("operatorID"))
        ext["operatorID"] = latestExt["operatorID"];
    else if (conversationExt.is_object() && conversationExt.contains("operatorID"))
        ext["operatorID"] = conversationExt["operatorID"];
    ext["userID"] = TLFUserInfo::shared()->profileID;
    ext["versionNum"] = connectionVersionNum;
    ext["enterUrl"] = getPageName();
    if (auto type = connectionOperatorTypeOfKind(enumKufuStype))
        ext["operatorType"] = type;
    return ext;
}

// Changes the conversation's ext as one step: read, change and write back all happen under the
// shared ext lock, so another writer that takes the same lock cannot lose its keys in between.
// Without a conversation the change is not run at all. An ext that is not an object is replaced by
// an empty one first.
void TLFZXKFKeFuChatVC::writeConversationExt(const std::function<void(Json& ext)>& change)
{
    if (!conversation)
        return;
    std::lock_guard lock(TLFZXKFEMRegistUtil::conversationExtLock());
    Json ext = conversation->ext().is_object() ? conversation->ext() : Json::object();
    change(ext);
    // The change worked on a copy, so nothing is kept until it is set back here.
    conversation->setExt(ext);
}

// MARK: - Connecting

void TLFZXKFKeFuChatVC::updateUIByCanConnectKeFu()
{
    // Keeps the online flag as it stood on entry, because updateUIForIsOnline overwrites isOnline.
    // The title and kefuIsOnline accept either flag, so a true value here keeps them online after
    // isOnline turns false.
    isRecoreOnline_ = isOnline;
    auto hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
    // An agent who is already connected needs no new request, so this check comes before the ones
    // on history and entry type.
    if (hub->judgeIsConnect(strChatter)) {
        updateUIForIsOnline(true);
        return;
    }
    if (hub->judgeHasChattingRecord(conversation)) {
        // Coming from the consultation choice asks for an agent at once even when there is
        // history. Other entries with history show the offline state and leave the request to the
        // shopper.
        if (enumFromVc == 7) {
            reConnectKeFu();
            return;
        }
        updateUIForIsOnline(false);
        // The base takes the indicator down once the history is in.
        tuloShowHUD(true);
        return;
    }
    // No history yet: a supplier, a shop or the consultation choice asks for an agent straight
    // away. Kind 0 with entry type 4, for example, sends nothing and only shows the offline state.
    if (enumKufuStype != 0 || enumFromVc == 7)
        reConnectKeFu();
    else
        updateUIForIsOnline(false);
}

// Asks for an agent, from the opening of the chat or from the "重连" button. The answer does not
// come back here: it arrives in didReceiveCmdMessage, a failed send in didSendMessage, and silence
// in timerChaoShiMethord.
void TLFZXKFKeFuChatVC::reConnectKeFu()
{
    // Returns before the indicator and the timer start, so nothing has to be undone and the
    // current bar stays as it is.
    if (SBReachability::currentNetworkStatus() == 0) {
        showToastWithMessage(std::string(connectionConnectFailedText));
        return;
    }
    if (TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->judgeIsConnect(strChatter)) {
        updateUIForIsOnline(true);
        return;
    }
    tuloShowHUD(true, true, "连接客服中...");
    // A second request must end the first one's timer. With requests at 0 and 15 seconds, the old
    // timer would fire at 20, only 5 seconds into the new wait, instead of at 35.
    if (timerChaoShi)
        timerChaoShi->invalidate();
    timerChaoShi = nullptr;
    // Forgets an earlier time-out, which would otherwise still steer updateUIForIsOnline in its
    // choice of bar.
    isConnectChaoShi_ = false;
    // The run loop holds the timer and the timer holds this block, so a strong reference would
    // keep a closed screen alive until the timer fires.
    WeakRef<TLFZXKFKeFuChatVC> weakSelf = self<TLFZXKFKeFuChatVC>();
    timerChaoShi = NSTimer::timerWithTimeInterval(requestTimeOutSeconds, false, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->timerChaoShiMethord();
    });
    // Also while the list is being scrolled.
    NSRunLoop::mainRunLoop().addTimer(timerChaoShi, RunLoopMode::Common);
    // Sent after the timer has started, so the 20 seconds include the sending itself.
    ChatSendHelper::sendCmdMessageWithAction("chatReq", strChatter, false, false, getFirstMessageExt());
}

void TLFZXKFKeFuChatVC::timerChaoShiMethord()
{
    // Must be set before updateUIForIsOnline(false) below, which reads it: after a time-out even a
    // fresh call-centre chat gets the "发起对话" bar instead of the foot bar.
    isConnectChaoShi_ = true;
    if (timerChaoShi)
        timerChaoShi->invalidate();
    timerChaoShi = nullptr;
    tuloShowHUD(false);
    showToastWithMessage(std::string(connectionConnectFailedText));
    updateUIForIsOnline(false);
}

// Lets the base handle every send result first, then looks for one case only: a "chatReq" command
// of this chat that failed. Other failed messages raise no alert here.
void TLFZXKFKeFuChatVC::didSendMessage(const Ref<EMMessage>& message, const std::optional<EMError>& error)
{
    TLFZXKFBaseChatVC::didSendMessage(message, error);
    if (!message || !error || message->conversationChatter != strChatter)
        return;
    auto body = message->firstBody();
    if (!body || body->messageBodyType != 7 || body->action != "chatReq")
        return;
    showConnectFailedAlert();
}

void TLFZXKFKeFuChatVC::showConnectFailedAlert()
{
    view()->endEditing(true);
    _viewAlertConnect = std::make_shared<TLCusomAlertView>();
    _viewAlertConnect->initWithContentView(nullptr, std::nullopt, nullptr, nullptr, std::string("连接失败"),
        UIFont::systemFontOfSize(16), nullptr, false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFZXKFKeFuChatVC>()), std::string("退出"), { "重连" });
    _viewAlertConnect->setMessageTextAlignment(NSTextAlignment::Center);
    // The tag is how customAlertViewClickedButtonAtIndex tells this alert from the queueing one,
    // as both report to the same delegate.
    _viewAlertConnect->tag = connectFailedAlertTag;
    _viewAlertConnect->showFromView(view());
}

// The alert is kept in viewAlertBusy so that didReceiveCmdMessage can see whether it is still up,
// and can dismiss it when the session ends.
void TLFZXKFKeFuChatVC::showBusyAlert()
{
    viewAlertBusy = std::make_shared<TLCusomAlertView>();
    viewAlertBusy->initWithContentView(nullptr, std::nullopt, nullptr, nullptr,
        std::string("目前咨询用户较多，正在排队中"), UIFont::systemFontOfSize(16), nullptr, false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFZXKFKeFuChatVC>()), std::string("确定"), {});
    viewAlertBusy->setMessageTextAlignment(NSTextAlignment::Center);
    viewAlertBusy->tag = busyAlertTag;
    viewAlertBusy->showFromView(view());
}

void TLFZXKFKeFuChatVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // Going back can release this screen while the call is still running, so a reference is held
    // until it returns.
    auto protectedSelf = self<TLFZXKFKeFuChatVC>();
    if (alert.tag == busyAlertTag) {
        updateUIForIsOnline(false);
    } else if (alert.tag == connectFailedAlertTag) {
        if (buttonIndex == 0) {
            // Presses the navigation bar's own left button, so leaving from the alert takes the
            // same path as a tap on it.
            if (auto back = superNavBarView ? superNavBarView->btnLeft() : nullptr)
                back->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        } else {
            reConnectKeFu();
        }
    }
}

void TLFZXKFKeFuChatVC::didReceiveCmdMessage(const Ref<EMMessage>& message)
{
    // Answers delivered as offline messages belong to an earlier moment, and acting on them would
    // overwrite the present connection state.
    if (!message || message->conversationChatter != strChatter || message->isOfflineMessage)
        return;
    auto protectedSelf = self<TLFZXKFKeFuChatVC>();
    TLFZXKFBaseChatVC::didReceiveCmdMessage(message);
    auto hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
    auto state = TLFZXKFEMRegistUtil::getComdMessageState(message);
    switch (state) {
    // The session has ended. The message joins the list, and it is inserted into the database only
    // if its ID cannot be loaded, which avoids a second copy. A queueing alert still on screen is
    // dismissed, as there is no queue left to wait in.
    case 0:
        hub->hasDisConnectKeFu(strChatter);
        updateUIForIsOnline(false);
        view()->endEditing(true);
        addMessage(message);
        if (!conversation->loadMessageWithId(message->messageId))
            EaseMob::sharedInstance()->insertMessageToDB(message);
        if (viewAlertBusy && viewAlertBusy->isVisible())
            viewAlertBusy->dismiss();
        break;
    case 1: {
        hub->hasConnectkeFu(strChatter);
        Json messageExt = message->ext;
        // Has to come before updateUIForIsOnline, because the title takes "companyName" from the
        // conversation's ext.
        writeConversationExt([&messageExt](Json& ext) { takeConnectedAgent(ext, messageExt); });
        updateUIForIsOnline(true);
        break;
    }
    case 2:
        hub->hasDisConnectKeFu(strChatter);
        // A repeated queueing answer while the alert is up stops here, so alerts do not pile up.
        if (viewAlertBusy && viewAlertBusy->isVisible())
            break;
        updateUIForIsOnline(false);
        view()->endEditing(true);
        showBusyAlert();
        break;
    case 3:
        showToastWithMessage(std::string("客服已离线"));
        hub->hasDisConnectKeFu(strChatter);
        updateUIForIsOnline(false);
        break;
    case 4:
        addMessage(message);
        TLFZXKFEMRegistUtil::insertAndRecordCmdMessageToDB(message, conversation);
        break;
    case 5: {
        {
            // Extended and stored once, here or by the hub, whichever comes first.
            std::lock_guard lock(TLFZXKFEMRegistUtil::conversationExtLock());
            // "viewType" doubles as the mark that the message was already extended and stored. A
            // message that has it keeps its "isEvaluated" and "score" instead of being reset to
            // false and "4".
            if (!(message->ext.is_object() && message->ext.contains("viewType"))) {
                Json ext = message->ext.is_object() ? message->ext : Json::object();
                ext["viewType"] = "TLFZXKFTapEvaluateView";
                ext["isEvaluated"] = false;
                ext["score"] = "4";
                message->ext = ext;
                TLFZXKFEMRegistUtil::insertAndRecordCmdMessageToDB(message, conversation);
            }
        }
        // Runs in both cases and after the ext is complete, so the list receives a message that
        // already names its evaluation view.
        addMessage(message);
        break;
    }
    default:
        break;
    }
}

// Follows a hand-over to another agent or skill group. With "12" stored, a message from "15"
// replaces it, while a message with an empty or absent ID leaves the stored one alone. Skill
// groups count only for the call centre.
void TLFZXKFKeFuChatVC::judjeChangeKeFu(const Ref<EMMessage>& message)
{
    if (!message || !message->ext.is_object())
        return;
    auto operatorID = JsonField::text(message->ext, "operatorID");
    auto skillID = JsonField::text(message->ext, "skillID");
    Json current = conversation ? conversation->ext() : Json();
    bool changesAgent = !operatorID.empty() && operatorID != JsonField::text(current, "operatorID");
    bool changesSkill = enumKufuStype == 0 && !skillID.empty() && skillID != JsonField::text(current, "skillID");
    // Most messages come from the current agent, and returning here spares them the lock and the
    // write.
    if (!changesAgent && !changesSkill)
        return;
    writeConversationExt([&](Json& ext) {
        if (changesAgent)
            ext["operatorID"] = operatorID;
        if (changesSkill)
            ext["skillID"] = skillID;
    });
}

// MARK: - Presenting the state

void TLFZXKFKeFuChatVC::updateTitleViewIsOnline(bool online)
{
    viewTitle()->setImgvIsOnline(
        online || isRecoreOnline_, JsonField::text(conversation ? conversation->ext() : Json(), "companyName"));
}

// Sets the flag together with the bar, so that isOnline and what the input bar shows do not drift
// apart.
void TLFZXKFKeFuChatVC::setChatToolBarState(bool online)
{
    isOnline = online;
    chatToolBar()->setChatBarState(online);
}

// Shows exactly one of three bars and fits the list above it. The order of the tests decides:
// online wins, then an earlier session or a time-out, and only then the kind of service.
void TLFZXKFKeFuChatVC::updateUIForIsOnline(bool online)
{
    isOnline = online;
    updateTitleViewIsOnline(online);
    auto bar = chatToolBar();
    auto foot = viewFootBar();
    auto callChat = viewFootBarCallChat();
    Ref<UIView> shown;
    if (online) {
        foot->setHidden(true);
        callChat->setHidden(true);
        // The input bar joins the view the first time it is needed, and the check keeps later
        // calls from adding it again.
        if (!bar->superview())
            view()->addSubview(bar);
        bar->setHidden(false);
        setChatToolBarState(true);
        shown = bar;
    } else if (enumComd == 0 || enumComd == 2
        || TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->judgeHasChattingRecord(conversation) || isConnectChaoShi_) {
        // Tested before the kind, so a call-centre chat with history lands here too and offers
        // "发起对话" rather than the foot bar.
        foot->setHidden(true);
        bar->setHidden(true);
        callChat->setHidden(false);
        shown = callChat;
    } else if (enumKufuStype == 0) {
        bar->setHidden(true);
        callChat->setHidden(true);
        foot->setHidden(false);
        shown = foot;
    } else {
        // A fresh supplier or shop chat keeps the input bar on screen, but in its offline state.
        foot->setHidden(true);
        callChat->setHidden(true);
        if (!bar->superview())
            view()->addSubview(bar);
        bar->setHidden(false);
        setChatToolBarState(false);
        shown = bar;
    }
    // Done last, since the height depends on which bar was chosen.
    layoutListAbove(shown->frame().size.height);
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFZXKFKeFuChatVC::layoutListAbove(double barHeight)
{
    if (!sbTableView)
        return;
    // The list starts 64 below the top and ends at the bar: on a screen 667 high with a bar of 46
    // it gets 667 - 64 - 46 = 557. Its width stays unchanged.
    sbTableView->setFrame(
        CGRectMake(0, 64, sbTableView->frame().size.width, connectionScreenHeight() - 64 - barHeight));
}
