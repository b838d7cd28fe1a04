/*
 * Takes the user from a screen to the fitting customer-service chat. Either init method stores the
 * caller's block and context, then setUp subscribes to unread changes and askState requests the
 * online state; the outcome reaches the block through stateArrived or stateFailed. gotoNextVC
 * later relies on the stored _isOnline and _kind: it goes through app login and chat login where
 * needed, and openChat picks the service chat or the call centre, which may offer the robot
 * through an alert. The request, login and notification callbacks hold the object weakly, and the
 * screen is held weakly too.
 */
#include "src/chat/core/TLFZXKFJumpMethod.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFZXKFMaiMa.h"
#include "src/chat/core/TLFZXKFChatLoginWait.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFGetKeFuStateRequest.h"
#include "src/chat/core/TLFZXKFKeFuStateModel.h"
#include "src/chat/core/TLFZXKFManager.h"
#include "src/chat/core/TLFZXKFServiceExt.h"
#include "src/foundation/NamedSetters.h"
#include "src/hybrid/bus/TLFBasePodManager.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/HeldCall.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EMMessage.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// These names are looked up in ClassRegistry, so they must match the registered class names
// exactly; a screen that cannot be created is simply not opened.
constexpr const char* entryServiceChat = "TLFZXKFKeFuChatVC";
constexpr const char* entryRobotChat = "TLFZXKFRobotChatVC";
constexpr const char* entryConsultation = "TLFZXKFChatOperationTeamVC";
constexpr const char* entryChatList = "TLFZXKFChatListVC";

unsigned long entryNumber(const Values& arguments, size_t index)
{
    // A missing or non-integer value gives 0, which setUp reads as the call-centre origin, not as
    // "unknown".
    auto* value = index < arguments.size() ? arguments[index].json() : nullptr;
    return value && value->is_number_integer() ? JsonNumber::integerOr(*value, 0UL) : 0;
}

Ref<UIViewController> entryChat(const char* className, const std::string& chatter)
{
    auto chat = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    if (chat && !chatter.empty())
        chat->performSelector("initWithChatter:isGroup:", { Value(chatter), Value(false) });
    return chat;
}

}

TULO_REGISTER_CLASS(TLFZXKFJumpMethod,
    TULO_CLASS_METHOD(
        "getUnreadMessageTotalNum", [](const Values&) { return Value(TLFZXKFJumpMethod::getUnreadMessageTotalNum()); }),
    TULO_METHOD("initWithMessageFromVC:fromVCType:pageName:strGoodsType:strBbcShopId:blockGetIsOnline:",
        [](TLFZXKFJumpMethod& self, const Values& arguments) {
            // Copied into the lambda because the reply can arrive after this call has returned; a
            // missing block leaves an empty Value that is never called.
            auto block = arguments.size() > 5 ? arguments[5] : Value();
            self.initWithMessageFromVC(TLFBusArgument::object<SBViewController>(arguments, 0),
                entryNumber(arguments, 1), TLFBusArgument::text(arguments, 2), TLFBusArgument::text(arguments, 3),
                TLFBusArgument::text(arguments, 4), [block](bool isOnline, bool isOpen) {
                    if (block.isCallback())
                        block.call({ Value(isOnline), Value(isOpen) });
                });
            return Value();
        }),
    TULO_METHOD("initWithMessageVC:fromVCType:PageName:unreadMessage:",
        [](TLFZXKFJumpMethod& self, const Values& arguments) {
            auto block = arguments.size() > 3 ? arguments[3] : Value();
            self.initWithMessageVC(TLFBusArgument::object<SBViewController>(arguments, 0), entryNumber(arguments, 1),
                TLFBusArgument::text(arguments, 2), [block](long long count, bool isOpen) {
                    if (block.isCallback())
                        block.call({ Value(count), Value(isOpen) });
                });
            return Value();
        }),
    TULO_METHOD("gotoNextVC",
        [](TLFZXKFJumpMethod& self, const Values&) {
            self.gotoNextVC();
            return Value();
        }),
    TULO_METHOD("cancelRequestAndHud",
        [](TLFZXKFJumpMethod& self, const Values&) {
            self.cancelRequestAndHud();
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLFZXKFJumpMethod& self, const Values&) {
            self.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLFZXKFJumpMethod& self, const Values&) {
        self.tldOp_noLoginAndCancel();
        return Value();
    }))

TLFZXKFJumpMethod::~TLFZXKFJumpMethod()
{
    if (_isDelegate)
        EaseMob::sharedInstance()->removeDelegate(this);
    auto& centre = NSNotificationCenter::defaultCenter();
    if (_unreadObserver)
        centre.removeObserver(_unreadObserver.get());
    if (_request)
        _request->cancelReqWasHidden();
}

void TLFZXKFJumpMethod::initWithMessageFromVC(const Ref<SBViewController>& screen, unsigned long fromVCType,
    const std::string& pageName, const std::string& goodsType, const std::string& bbcShopId, OnlineBlock block)
{
    _onlineBlock = std::move(block);
    strGoodsType = goodsType;
    strBbcShopId = bbcShopId;
    viewController = screen;
    strPageName = pageName;
    enumFromVCType = fromVCType;
    setUp();
}

void TLFZXKFJumpMethod::initWithMessageVC(
    const Ref<SBViewController>& screen, unsigned long fromVCType, const std::string& pageName, UnreadBlock block)
{
    // Stored before setUp, which reports the unread count to it at once.
    _unreadBlock = std::move(block);
    strGoodsType = "1";
    viewController = screen;
    strPageName = pageName;
    enumFromVCType = fromVCType;
    setUp();
}

void TLFZXKFJumpMethod::setUp()
{
    auto kit = EaseMob::sharedInstance();
    // Removed first, so a second init on the same object does not leave it registered with the kit
    // twice.
    kit->removeDelegate(this);
    kit->addDelegate(self<TLFZXKFJumpMethod>());
    _isDelegate = true;
    // An unlisted goods type gives 0, for which openChat opens nothing.
    _kind = strGoodsType == "1" ? 1 : strGoodsType == "2" ? 2 : strGoodsType == "3" ? 3 : 0;
    // Origin 0 goes to the call centre whatever the goods type, and counts as online until the
    // first reply says otherwise.
    if (enumFromVCType == 0) {
        _isOnline = true;
        _kind = 1;
    }
    _unreadObserver = std::make_shared<NSObject>();
    WeakRef<TLFZXKFJumpMethod> weakSelf = self<TLFZXKFJumpMethod>();
    NSNotificationCenter::defaultCenter().addObserver(
        _unreadObserver, TLFZXKFEMRegistUtil::unreadChangeNotification, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reportUnread();
        });
    // Runs before askState, so on a new object there is no request yet and the block first gets
    // the count with isOpen false.
    reportUnread();
    askState();
}

long long TLFZXKFJumpMethod::getUnreadMessageTotalNum() { return TLFZXKFEMRegistUtil::setupUnreadMessageCount(); }

void TLFZXKFJumpMethod::reportUnread()
{
    if (_unreadBlock)
        callHeld(_unreadBlock, getUnreadMessageTotalNum(), _request && _request->isOpen);
}

void TLFZXKFJumpMethod::didUnreadMessagesCountChanged() { reportUnread(); }

void TLFZXKFJumpMethod::askState()
{
    // A cancelled request must not answer for its successor: stateArrived reads _request, not the
    // request that called it.
    if (_request)
        _request->cancelReqWasHidden();
    _request = std::make_shared<TLFZXKFGetKeFuStateRequest>();
    // A single entry, and a fresh request object each time, so aryState holds nothing from an
    // earlier question.
    _request->aryDic = Json::array({ { { "companyType", strGoodsType }, { "pinJie", "" }, { "bbcShopId", strBbcShopId },
        { "matchingType", "Y" } } });
    auto screen = viewController.lock();
    WeakRef<TLFZXKFJumpMethod> weakSelf = self<TLFZXKFJumpMethod>();
    _request->reqWithView(
        screen ? screen->view() : nullptr,
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->stateArrived();
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->stateFailed();
        });
}

void TLFZXKFJumpMethod::stateArrived()
{
    auto& request = *_request;
    _isOnline = false;
    // The list can be empty even with the switch on; _isOnline then stays false.
    if (request.isOpen && !request.aryState.empty()) {
        auto state = std::atoll(request.aryState.front()->ocsState.c_str());
        _isOnline = state == 1;
        // State 3 closes the service as a whole: the block gets false for both values, and later
        // unread reports carry isOpen false too.
        if (state == 3)
            request.isOpen = false;
    }
    // The call centre is reported online whenever the switch is on, since it can still offer the
    // robot. With _kind 1, switch "Y" and state "0" the block gets true and true, while _isOnline
    // stays false and openCallCentre can show its alert.
    callHeld(_onlineBlock, _kind == 1 && request.isOpen ? true : _isOnline, request.isOpen);
    if (enumFromVCType == 0)
        reportUnread();
}

void TLFZXKFJumpMethod::stateFailed()
{
    _isOnline = false;
    _request->isOpen = false;
    callHeld(_onlineBlock, false, false);
    if (enumFromVCType == 0)
        reportUnread();
}

void TLFZXKFJumpMethod::cancelRequestAndHud()
{
    if (viewHUD.lock())
        showWaiting(false);
    if (_request)
        _request->cancelReqWasHidden();
}

// MARK: - Going on

void TLFZXKFJumpMethod::gotoNextVC()
{
    auto screen = viewController.lock();
    // The call centre passes although offline, because openCallCentre has its own answer for that
    // case.
    if (!_isOnline && _kind != 1) {
        if (screen)
            screen->showToastWithMessage(std::string("客服已离线"));
        return;
    }
    if (!TLFUserInfo::shared()->isLoggedIn()) {
        // Started before the login screen appears, so a result that comes while it is still up is
        // not missed.
        waitForLogin();
        TLFZXKFManager::toLoginVCWithCurrentVC(screen, self(), [] {});
        return;
    }
    auto hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
    if (hub->isLogin()) {
        openChat();
        return;
    }
    // The app user is logged in but the chat service is not; the outcome comes back through
    // loginFinished, which also takes the waiting view down.
    showWaiting(true);
    waitForLogin();
    hub->registerEmAccountwithName(TLFZXKFEMRegistUtil::currentUserName(), TLFZXKFEMRegistUtil::chatPassword());
}

void TLFZXKFJumpMethod::waitForLogin()
{
    WeakRef<TLFZXKFJumpMethod> weakSelf = self<TLFZXKFJumpMethod>();
    _loginWait.start([weakSelf](bool isSuccess) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->loginFinished(isSuccess);
    });
}

void TLFZXKFJumpMethod::stopWaitingForLogin() { _loginWait.stop(); }

void TLFZXKFJumpMethod::tldOp_loginSuccessAndWillDismiss()
{
    // App login is done, but the chat login may still be running; the wait begun in gotoNextVC
    // stays active and ends this view.
    if (!TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->isLogin())
        showWaiting(true);
}

// Without this, a later chat login could open a chat the user had given up.
void TLFZXKFJumpMethod::tldOp_noLoginAndCancel() { stopWaitingForLogin(); }

void TLFZXKFJumpMethod::loginFinished(bool isSuccess)
{
    // Keeps the object alive to the end, even if ending the wait or opening a screen drops the
    // other references.
    auto protectedSelf = self<TLFZXKFJumpMethod>();
    stopWaitingForLogin();
    showWaiting(false);
    if (isSuccess)
        openChat();
    else if (auto screen = viewController.lock())
        screen->showToastWithMessage(std::string("客服登录失败"));
}

void TLFZXKFJumpMethod::showWaiting(bool show)
{
    WeakRef<TLFZXKFJumpMethod> weakSelf = self<TLFZXKFJumpMethod>();
    // The view is handed over through a callback and held weakly, so cancelRequestAndHud can tell
    // whether one is still there.
    showChatLoginWaiting(viewController, show, [weakSelf](const Ref<UIView>& hudView) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->viewHUD = hudView;
    });
}

// MARK: - Choosing the chat

void TLFZXKFJumpMethod::openChat()
{
    if (_kind == 3 || _kind == 2)
        openServiceChat(_kind == 3);
    else if (_kind == 1)
        openCallCentre();
}

void TLFZXKFJumpMethod::openServiceChat(bool isShop)
{
    auto screen = viewController.lock();
    // The first company of the reply is the one that gets the chat, the same entry stateArrived
    // took the state from.
    Ref<TLFZXKFKeFuStateModel> first = _request && !_request->aryState.empty() ? _request->aryState.front() : nullptr;
    if (!screen || !first)
        return;
    auto conversation = EaseMob::sharedInstance()->conversationForChatter(first->ocsStateID, true);
    writeServiceChatExt(conversation, *first, isShop ? "3" : "2");

    auto chat = entryChat(entryServiceChat, first->ocsStateID);
    if (!chat)
        return;
    NamedSetters::setKey(*chat, "isOnline", Value(_isOnline));
    // 2 marks a shop, 1 the other service chat; openCallCentre passes 0 under the same key.
    NamedSetters::setKey(*chat, "enumKufuStype", Value(isShop ? 2LL : 1LL));
    NamedSetters::setKey(*chat, "enumFromVc", Value(static_cast<long long>(enumFromVCType)));
    if (isShop)
        NamedSetters::setKey(*chat, "strBbcShopId", Value(strBbcShopId));
    NamedSetters::setKey(*chat, "prop27", Value(strPageName));
    TLFZXKFEMRegistUtil::gotoChatVC(chat, screen->navigationController());
    track(isShop);
}

void TLFZXKFJumpMethod::track(bool isShop)
{
    // Shop chats are tracked from origins 1 and 2, the others from 2 and 3; for example, a shop
    // chat from origin 3 records nothing.
    if (isShop && enumFromVCType == 1)
        TLFZXKFMaiMa::trackActionDianPuKeFuTypeName("店铺");
    else if (isShop && enumFromVCType == 2)
        TLFZXKFMaiMa::trackActionKeFu(enumFromVCType);
    else if (!isShop && (enumFromVCType == 2 || enumFromVCType == 3))
        TLFZXKFMaiMa::trackActionKeFu(enumFromVCType);
}

void TLFZXKFJumpMethod::openCallCentre()
{
    auto screen = viewController.lock();
    if (!screen)
        return;
    auto navigation = screen->navigationController();
    auto kit = EaseMob::sharedInstance();
    auto conversation = kit->conversationForChatter(TLFZXKFEMRegistUtil::callCentreChatter, true);
    writeCallCentreChatExt(conversation);

    if (enumFromVCType == 0) {
        // Only origin 0 may end in the chat list; it is then shown even when the service is
        // offline, because the _isOnline test comes later.
        if (accountCentreShowsChatList(conversation)) {
            auto list = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(entryChatList));
            if (list && navigation) {
                NamedSetters::setKey(*list, "prop27", Value(strPageName));
                navigation->pushViewController(list, true);
            }
            TLFZXKFMaiMa::trackActionMyTuloKeFuTypeName("呼叫中心");
            return;
        }
    }

    // _isOnline is the state from the reply, not the value given to the block, so this is reached
    // even when the caller was told online.
    if (!_isOnline) {
        auto alert = std::make_shared<UIAlertView>();
        // The confirming title stands in the cancel position, so confirming yields
        // cancelButtonIndex, which alertViewClickedButtonAtIndex takes as consent to open the
        // robot chat.
        alert->initWithTitle("提示", "人工客服已离线，可与朵朵客服咨询",
            std::dynamic_pointer_cast<UIAlertViewDelegate>(self()), std::string("确定"), { "取消" });
        alert->show();
        TLFZXKFMaiMa::trackActionMyTuloKeFuTypeName("机器人");
        return;
    }
    auto hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
    // When either check holds, the chat opens directly; otherwise the consultation screen comes
    // first.
    if (hub->judgeIsConnect(TLFZXKFEMRegistUtil::callCentreChatter) || hub->judgeHasChattingRecord(conversation)) {
        auto chat = entryChat(entryServiceChat, TLFZXKFEMRegistUtil::callCentreChatter);
        if (chat) {
            NamedSetters::setKey(*chat, "isOnline", Value(_isOnline));
            NamedSetters::setKey(*chat, "enumKufuStype", Value(0LL));
            NamedSetters::setKey(*chat, "enumFromVc", Value(static_cast<long long>(enumFromVCType)));
            NamedSetters::setKey(*chat, "prop27", Value(strPageName));
            TLFZXKFEMRegistUtil::gotoChatVC(chat, navigation);
        }
    } else {
        auto choice = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(entryConsultation));
        if (choice && navigation) {
            NamedSetters::setKey(*choice, "strPart", Value(std::string(enumFromVCType == 0 ? "2" : "1")));
            NamedSetters::setKey(*choice, "prop27", Value(strPageName));
            NamedSetters::setKey(*choice, "enumFromVC", Value(1LL));
            navigation->pushViewController(choice, true);
        }
    }
    if (enumFromVCType == 0)
        TLFZXKFMaiMa::trackActionMyTuloKeFuTypeName("呼叫中心");
    else if (enumFromVCType == 2 || enumFromVCType == 3)
        TLFZXKFMaiMa::trackActionKeFu(enumFromVCType);
    else
        TLFZXKFMaiMa::trackActionGoodsDetailKeFuTypeName("呼叫中心", enumFromVCType);
}

void TLFZXKFJumpMethod::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    auto screen = viewController.lock();
    // Any other button, or a screen gone in the meantime, ends it here.
    if (buttonIndex != alertView.cancelButtonIndex || !screen)
        return;
    auto robot = entryChat(entryRobotChat, TLFZXKFEMRegistUtil::robotChatter);
    if (!robot)
        return;
    NamedSetters::setKey(*robot, "prop27", Value(strPageName));
    TLFZXKFEMRegistUtil::gotoChatVC(robot, screen->navigationController());
}
