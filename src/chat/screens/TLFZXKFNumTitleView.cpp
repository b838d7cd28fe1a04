/*
 * Carries the widget from its setup to an open chat. Setup works out the entry point and the kind
 * of service, then builds either the title or the button. The button's first move into a superview
 * sends the state request, and the reply sets its visibility, online flag and picture. A tap goes
 * through whichever logins are still needed and ends in openChat, which branches on
 * enumKeFuGoodsType. The reply and the tap meet only in fields: the tap reads isOnline,
 * enumKeFuGoodsType and the kept reqKeFuState, so replacing the request also changes what a later
 * tap opens.
 */
#include "src/chat/screens/TLFZXKFNumTitleView.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFZXKFMaiMa.h"
#include "src/chat/core/TLFZXKFChatListVC.h"
#include "src/chat/core/TLFZXKFChatLoginWait.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFGetKeFuStateRequest.h"
#include "src/chat/core/TLFZXKFKeFuChatVC.h"
#include "src/chat/core/TLFZXKFKeFuStateModel.h"
#include "src/chat/core/TLFZXKFManager.h"
#include "src/chat/core/TLFZXKFRobotChatVC.h"
#include "src/chat/core/TLFZXKFServiceExt.h"
#include "src/chat/screens/TLFZXKFChatOperationTeamVC.h"
#include "src/hybrid/bus/TLFBasePodManager.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/kits/EMConversation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace {

double widgetScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// Only the exact texts "1", "2" and "3" count. Setup passes 0 as the fallback, which opens no
// chat; a reply passes the present kind, so an unknown text leaves it unchanged.
unsigned long kindOfServiceType(const std::string& type, unsigned long otherwise)
{
    if (type == "1")
        return 1;
    if (type == "2")
        return 2;
    return type == "3" ? 3 : otherwise;
}

// Null while the view is in no screen, or in one that is not an SBViewController, so callers test
// the result before using it.
Ref<SBViewController> hostingScreen(const UIView& view)
{
    return std::dynamic_pointer_cast<SBViewController>(ViewController::viewController(view));
}

// A goods page's goods in the chat's keys; the value of a key that is missing or null is an empty text.
Json chatGoodsOfGoodsPage(const Json& goods)
{
    auto value = [&goods](const char* key) {
        auto found = goods.is_object() ? goods.find(key) : goods.end();
        return goods.is_object() && found != goods.end() && !found->is_null() ? *found : Json("");
    };
    auto images = value("goodsImgUrlList");
    // The chat takes one picture, the first of the list. A list that is missing, empty or starts
    // with null gives an empty text.
    Json image = images.is_array() && !images.empty() && !images.front().is_null() ? images.front() : Json("");
    return { { "goodsImage", image }, { "goodsName", value("skuName") }, { "goodsPrice", value("skuPrice") },
        { "goodsShareUrl", value("goodsShareUrl") } };
}

}

// These entries let the view be driven by method name with loosely typed arguments. A missing or
// wrongly typed number becomes 0, so a call without a usable type builds the goods page form.
TULO_REGISTER_CLASS(TLFZXKFNumTitleView,
    TULO_METHOD("initWithRightbouds:type:strPageName:GoodsType:strPinjie:bbcShopId:goodsDic:",
        [](TLFZXKFNumTitleView& self, const Values& arguments) {
            auto* bound = arguments.empty() ? nullptr : arguments[0].json();
            auto* type = arguments.size() > 1 ? arguments[1].json() : nullptr;
            auto* goods = arguments.size() > 6 ? arguments[6].json() : nullptr;
            self.initWithRightbouds(bound && bound->is_number() ? bound->get<double>() : 0,
                type && type->is_number_integer() ? type->get<unsigned long>() : 0, TLFBusArgument::text(arguments, 2),
                TLFBusArgument::text(arguments, 3), TLFBusArgument::text(arguments, 4),
                TLFBusArgument::text(arguments, 5), goods ? *goods : Json());
            return Value();
        }),
    TULO_METHOD("resetPingJieZhiFu:",
        [](TLFZXKFNumTitleView& self, const Values& arguments) {
            auto* text = arguments.empty() ? nullptr : arguments[0].json();
            if (text && text->is_string())
                self.resetPingJieZhiFu(text->get<std::string>());
            return Value();
        }),
    TULO_METHOD("resetGoodsDic:",
        [](TLFZXKFNumTitleView& self, const Values& arguments) {
            auto* goods = arguments.empty() ? nullptr : arguments[0].json();
            // Anything but an object is ignored, so the goods cannot be cleared through this
            // entry.
            if (goods && goods->is_object())
                self.resetGoodsDic(*goods);
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLFZXKFNumTitleView& self, const Values&) {
            self.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLFZXKFNumTitleView& self, const Values&) {
        self.tldOp_noLoginAndCancel();
        return Value();
    }))

TLFZXKFNumTitleView::~TLFZXKFNumTitleView()
{
    // Once the main loop has ended the screen goes with the program: its indicator is left as it is.
    bool isShowingHUD = viewHUD.lock() && !NSRunLoop::mainRunLoop().hasEnded();
    if (isShowingHUD)
        UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
    if (auto screen = std::dynamic_pointer_cast<SBViewController>(ViewController::viewController(*this));
        screen && isShowingHUD)
        screen->tuloShowHUD(false);
    // The view may go while its request is still running; the callbacks hold it weakly and would
    // find nothing to update.
    if (reqKeFuState)
        reqKeFuState->cancelReqWasHidden();
    EaseMob::sharedInstance()->removeDelegate(this);
    auto& centre = NSNotificationCenter::defaultCenter();
    // Set only in the account centre form; the other forms never registered for the notification.
    if (_unreadObserver)
        centre.removeObserver(_unreadObserver.get());
}

void TLFZXKFNumTitleView::initWithRightbouds(double rightBound, unsigned long widgetType, const std::string& pageName,
    const std::string& goodsType, const std::string& pinjie, const std::string& bbcShopId, const Json& goodsDic)
{
    // The x given here is provisional: initButtonView and setImgvIsOnline both work it out anew.
    // The y of 20 is kept by both.
    UIView::initWithFrame(CGRectMake(widgetScreenWidth() - rightBound, 20, buttonSide, buttonSide));
    fltRightBouds = rightBound;
    enumKeFuType = widgetType;
    strPageName = pageName;
    strGoodsType = goodsType;
    strPinjie = pinjie;
    strBbcShopId = bbcShopId;
    dicGoodsInfo = goodsDic;
    // Runs after the fields are filled, because it reads the type, goods type and goods, and
    // before the views are built.
    initVariable();
    if (enumKeFuType == chatTitleType)
        initTitleView();
    else
        initButtonView();
}

void TLFZXKFNumTitleView::initVariable()
{
    auto kit = EaseMob::sharedInstance();
    // Removed before being added, so that initialising the same view again does not leave it
    // registered twice.
    kit->removeDelegate(this);
    kit->addDelegate(std::dynamic_pointer_cast<IChatManagerDelegate>(self<TLFZXKFNumTitleView>()));
    // The shop page and the chat title have no entry point of their own and share 0 with the
    // account centre.
    switch (enumKeFuType) {
    case goodsPageType:
        enumJumpFromVCType = 4;
        break;
    case groupBuyType:
        enumJumpFromVCType = 5;
        break;
    case flashSaleType:
        enumJumpFromVCType = 6;
        break;
    default:
        enumJumpFromVCType = 0;
        break;
    }
    enumKeFuGoodsType = kindOfServiceType(strGoodsType, 0);
    // The account centre talks to the call centre whatever goods type was passed in, and counts as
    // online until the first reply says otherwise.
    if (enumKeFuType == accountCentreType) {
        isOnline = true;
        enumKeFuGoodsType = 1;
    }
    if (enumKeFuType == goodsPageType)
        dicGoodsInfo = chatGoodsOfGoodsPage(dicGoodsInfo);
}

// Builds the title without a width or a dot picture; setImgvIsOnline supplies text, picture and
// final layout.
void TLFZXKFNumTitleView::initTitleView()
{
    labTitle = std::make_shared<UILabel>();
    labTitle->initWithFrame(CGRectMake(0, 0, 0, 44));
    labTitle->setText("");
    labTitle->setTextColor(UIColor::colorWithRed(0x49 / 255.0, 0x4D / 255.0, 0x55 / 255.0, 1));
    labTitle->setFont(UIFont::systemFontOfSize(17));
    labTitle->setTextAlignment(NSTextAlignment::Center);
    labTitle->numberOfLines = 1;
    addSubview(labTitle);
    imgvTitle = std::make_shared<UIImageView>();
    imgvTitle->initWithFrame(CGRectMake(widgetScreenWidth() / 2, 0, 6, 6));
    imgvTitle->setClipsToBounds(true);
    addSubview(imgvTitle);
}

void TLFZXKFNumTitleView::initButtonView()
{
    // Stays hidden until a reply arrives, so no button shows for a service that may be switched
    // off.
    setHidden(true);
    // The button belongs to this view, so an action holding the view strongly would keep both
    // alive for good.
    WeakRef<TLFZXKFNumTitleView> weakSelf = self<TLFZXKFNumTitleView>();
    btnState = TLBButton::getWithFrame(CGRectMake(0, (frame().size.height - buttonSide) / 2, buttonSide, buttonSide),
        TLBControlAction([weakSelf](UIControl& sender) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->btnStateClick(sender);
        }));
    btnState->setEnabled(false);
    btnState->accessibilityLabel = "在线客服";
    addSubview(btnState);
    if (enumKeFuType == accountCentreType) {
        auto buttonFrame = btnState->frame();
        imgvUnReadMessage = std::make_shared<UIView>();
        // With the button at 0, 0 and 44 points wide, the dot lands at x 32, y 10; a radius of 3
        // makes the 6 point square a circle.
        imgvUnReadMessage->initWithFrame(CGRectMake(CGRectGetMaxX(buttonFrame) - 12, buttonFrame.origin.y + 10, 6, 6));
        imgvUnReadMessage->setBackgroundColor(UIColor::whiteColor());
        imgvUnReadMessage->layer()->cornerRadius = 3;
        imgvUnReadMessage->setHidden(true);
        // Lying under the button, the dot does not take the taps meant for it.
        insertSubviewBelowSubview(imgvUnReadMessage, btnState);
        updateUnreadMessage();
        // A bare object serves as the registration's token; the destructor needs the same one to
        // end it.
        _unreadObserver = std::make_shared<NSObject>();
        NSNotificationCenter::defaultCenter().addObserver(_unreadObserver,
            TLFZXKFEMRegistUtil::unreadChangeNotification, nullptr, [weakSelf](const NSNotification&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->tln_LoginKeFuFinishChangeUnread();
            });
    }
    auto widgetFrame = frame();
    // Moves the button left by its own width, so that its right edge, not its left, keeps the gap.
    // On a screen 375 wide with a bound of 10, x goes from 365 to 321.
    setFrame(CGRectMake(widgetScreenWidth() - fltRightBouds - buttonSide, widgetFrame.origin.y, buttonSide,
        widgetFrame.size.height));
    setButtonImage();
}

// MARK: - State

void TLFZXKFNumTitleView::willMoveToSuperview(const Ref<UIView>& newSuperview)
{
    UIView::willMoveToSuperview(newSuperview);
    // Only the first move into a superview asks. The request is kept after its reply, so taking
    // the view out and putting it back sends nothing; a null superview means removal.
    if (newSuperview && !reqKeFuState && enumKeFuType != chatTitleType && btnState)
        requestState();
}

void TLFZXKFNumTitleView::resetPingJieZhiFu(const std::string& pinjie)
{
    strPinjie = pinjie;
    // The title form has no button and only stores the text.
    if (btnState)
        requestState();
}

void TLFZXKFNumTitleView::requestState()
{
    updateUnreadMessage();
    // stateArrived reads the field, not the request that called back, so a late reply to the old
    // request would be taken for one to the new, still unfilled request.
    if (reqKeFuState)
        reqKeFuState->cancelReqWasHidden();
    // A goods page that is not a shop's asks as a supplier; the reply names the service that answers.
    std::string companyType
        = enumKeFuType == goodsPageType && strGoodsType != "3" ? std::string("2") : std::string(strGoodsType);
    reqKeFuState = std::make_shared<TLFZXKFGetKeFuStateRequest>();
    // Built in place: a nested brace list would copy every value once more, twice a goods page showing.
    Json company = Json::object();
    // A goods page of type "1" sends "2" and one of type "3" sends "3"; a group buy page of type
    // "1" sends "1" unchanged.
    company["companyType"] = std::move(companyType);
    company["pinJie"] = strPinjie;
    company["bbcShopId"] = strBbcShopId;
    company["matchingType"] = "Y";
    // One entry is asked about, which is why the reply is read from the front of aryState.
    reqKeFuState->aryDic = Json::array();
    reqKeFuState->aryDic.push_back(std::move(company));
    Ref<UIView> hudView;
    if (enumKeFuType != accountCentreType) {
        auto screen = ViewController::viewController(*this);
        // Stays null when the view is not yet inside a screen; the account centre passes no view
        // at all.
        hudView = screen ? screen->view() : nullptr;
    }
    // This view owns the request and the request its callbacks, so a strong capture would close a
    // circle.
    WeakRef<TLFZXKFNumTitleView> weakSelf = self<TLFZXKFNumTitleView>();
    reqKeFuState->reqWithView(
        hudView,
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->stateArrived();
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->setHidden(true);
        });
}

void TLFZXKFNumTitleView::stateArrived()
{
    auto protectedSelf = self<TLFZXKFNumTitleView>();
    const auto& states = reqKeFuState->aryState;
    // Cleared first, so every path below that does not find state 1 counts as offline, the account
    // centre's initial true included.
    isOnline = false;
    if (!reqKeFuState->isOpen) {
        setHidden(true);
    } else if (states.empty()) {
        setHidden(false);
    } else {
        // "1" shows the button online and "2" shows it offline. Any other number hides it, as does
        // text that is not a number, which reads as 0.
        auto state = std::atoll(states.front()->ocsState.c_str());
        isOnline = state == 1;
        setHidden(state != 1 && state != 2);
    }
    // On a goods page the reply may change any type but a shop's, on group buy and flash sale
    // pages any type but a supplier's. The shop page and the account centre keep the kind they
    // were set up with.
    bool takesReplyKind = (enumKeFuType == goodsPageType && strGoodsType != "3")
        || ((enumKeFuType == groupBuyType || enumKeFuType == flashSaleType) && strGoodsType != "2");
    if (takesReplyKind && reqKeFuState->isOpen && !states.empty()) {
        // The reply's type replaces the one passed in and so also shapes the next request: a goods
        // page of type "1" answered with "3" asks as a shop from then on.
        strGoodsType = states.front()->companyType;
        enumKeFuGoodsType = kindOfServiceType(strGoodsType, enumKeFuGoodsType);
    }
    // setHidden(false) has already run this with the old kind; it runs again because the kind may
    // just have changed, and kind 1 alone makes the button count as reachable.
    evaluateEnabled();
}

// Showing the view also refreshes its button. initButtonView calls this with true before the
// button exists.
void TLFZXKFNumTitleView::setHidden(bool hidden)
{
    UIView::setHidden(hidden);
    if (!hidden)
        evaluateEnabled();
}

void TLFZXKFNumTitleView::evaluateEnabled()
{
    switch (enumKeFuType) {
    case shopPageType:
        // A shop page's picture follows the online flag alone, even if its kind is the call
        // centre.
        isBtnEnabled = isOnline;
        break;
    case accountCentreType:
        isBtnEnabled = true;
        break;
    case chatTitleType:
        if (imgvTitle)
            imgvTitle->setImage(UIImage::imageNamed(isOnline ? "ZXKF_chatzaixian" : "ZXKF_chatlixian"));
        return;
    default:
        // The call centre is always reachable: through the robot while its agents are offline.
        isBtnEnabled = isOnline || enumKeFuGoodsType == 1;
        break;
    }
    if (!btnState)
        return;
    // isBtnEnabled only picks the picture and the tap's answer. The control itself accepts taps
    // even when offline, so that btnStateClick can say so.
    btnState->setEnabled(true);
    setButtonImage();
}

void TLFZXKFNumTitleView::setButtonImage()
{
    if (!btnState)
        return;
    std::string name;
    switch (enumKeFuType) {
    case shopPageType:
        name = isBtnEnabled ? "ZXKF_kefu_xiangqingyezaixianFoot" : "ZXKF_kefu_xiangqingyelixianFoot";
        break;
    case accountCentreType:
        name = "ZXKF_kefu_wode";
        break;
    default:
        name = isBtnEnabled ? "kefu_xiangqingye-min" : "ZXKF_kefu_xiangqingyelixianFoot";
        break;
    }
    auto image = UIImage::imageNamed(name);
    // The same picture for both states keeps the button from changing under the finger.
    btnState->setImage(image, UIControlState::Normal);
    btnState->setImage(image, UIControlState::Highlighted);
}

void TLFZXKFNumTitleView::setImgvIsOnline(bool online, const std::string& title)
{
    // The button form has no label, so the call does nothing there.
    if (!labTitle)
        return;
    isOnline = online;
    labTitle->setText(title);
    imgvTitle->setImage(UIImage::imageNamed(online ? "ZXKF_chatzaixian" : "ZXKF_chatlixian"));
    // Measured as good as unbounded, then capped: on a screen 375 wide the text gets at most 199
    // points.
    double width = std::min(labTitle->sizeThatFits(CGSizeMake(10000, 44)).width, widgetScreenWidth() - 176);
    labTitle->setFrame(CGRectMake(0, 0, width, 44));
    imgvTitle->setFrame(CGRectMake(CGRectGetMaxX(labTitle->frame()) + 10, 19, 6, 6));
    // The extra 16 is the 10 point gap plus the 6 point dot, so text and dot are centred together.
    // A text 80 wide on a 375 point screen gives a view 96 wide at x 139.5, with the dot at 90.
    setFrame(CGRectMake((widgetScreenWidth() - (width + 16)) / 2, frame().origin.y, width + 16, 44));
}

// MARK: - Unread dot

void TLFZXKFNumTitleView::updateUnreadMessage()
{
    // Only the account centre form has the dot; elsewhere this does nothing.
    if (imgvUnReadMessage)
        imgvUnReadMessage->setHidden(TLFZXKFEMRegistUtil::setupUnreadMessageCount() <= 0);
}

void TLFZXKFNumTitleView::didUnreadMessagesCountChanged()
{
    if (enumKeFuType != chatTitleType)
        updateUnreadMessage();
}

// MARK: - The tap and the logins

void TLFZXKFNumTitleView::btnStateClick(UIControl&)
{
    auto protectedSelf = self<TLFZXKFNumTitleView>();
    auto screen = hostingScreen(*this);
    // An offline call centre passes this test, because openCallCentre can still offer the robot.
    if (!isBtnEnabled && enumKeFuGoodsType != 1) {
        if (screen)
            screen->showToastWithMessage(std::string("客服已离线"));
        return;
    }
    if (!TLFUserInfo::shared()->isLoggedIn()) {
        // Waiting starts before the login screen opens, so that a quick result is not missed. The
        // view goes along as the login's delegate, which brings the tldOp_ calls back here.
        waitForLogin();
        TLFZXKFManager::toLoginVCWithCurrentVC(screen, protectedSelf, [] {});
        return;
    }
    auto hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
    if (hub->isLogin()) {
        openChat();
        return;
    }
    showHUD(true);
    // Same order as above: listen first, then start the chat account's login.
    waitForLogin();
    hub->registerEmAccountwithName(TLFZXKFEMRegistUtil::currentUserName(), TLFZXKFEMRegistUtil::chatPassword());
}

void TLFZXKFNumTitleView::waitForLogin()
{
    // The wait is a member of this view, so its callback must not own the view.
    WeakRef<TLFZXKFNumTitleView> weakSelf = self<TLFZXKFNumTitleView>();
    _loginWait.start([weakSelf](bool isSuccess) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->tln_LoginKeFuFinish(isSuccess);
    });
}

void TLFZXKFNumTitleView::stopWaitingForLogin() { _loginWait.stop(); }

void TLFZXKFNumTitleView::tln_LoginKeFuFinish(bool isSuccess)
{
    auto protectedSelf = self<TLFZXKFNumTitleView>();
    // One tap opens at most one chat: if the wait went on, a later login could open another.
    stopWaitingForLogin();
    showHUD(false);
    if (!isSuccess) {
        if (auto screen = hostingScreen(*this))
            screen->showToastWithMessage(std::string("客服登录失败"));
        return;
    }
    // The account centre's entry opens a chat only while the account tab is the one shown.
    if (enumKeFuType == accountCentreType && TLFZXKFManager::getCurNavControllerIndex() != 4)
        return;
    openChat();
}

void TLFZXKFNumTitleView::tldOp_loginSuccessAndWillDismiss()
{
    auto hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
    // The user is logged in, but the chat account may still be on its way. The indicator covers
    // that gap until tln_LoginKeFuFinish takes it down.
    if (!hub->isLogin() && hub->getIsLoginIngIn())
        showHUD(true);
}

// Without this, a login made later for another purpose would open the chat of a tap the user gave
// up.
void TLFZXKFNumTitleView::tldOp_noLoginAndCancel() { stopWaitingForLogin(); }

void TLFZXKFNumTitleView::showHUD(bool show)
{
    WeakRef<TLFZXKFNumTitleView> weakSelf = self<TLFZXKFNumTitleView>();
    showChatLoginWaiting(hostingScreen(*this), show, [weakSelf](const Ref<UIView>& hudView) {
        // Kept weakly, so the destructor can tell whether an indicator is still up without keeping
        // it alive.
        if (auto strongSelf = weakSelf.lock())
            strongSelf->viewHUD = hudView;
    });
}

// MARK: - Opening the chat

void TLFZXKFNumTitleView::openChat()
{
    if (enumKeFuGoodsType == 2 || enumKeFuGoodsType == 3)
        openServiceChat(enumKeFuGoodsType == 3);
    else if (enumKeFuGoodsType == 1)
        openCallCentre();
    // Counts the tap whatever was opened, also when the call centre showed only its alert.
    track();
}

// Writes the chatter into the stored goods and returns a copy of them, so the field keeps the
// chatter of the last chat opened. Without goods the result is null; goods that are no object go
// back unchanged.
Json TLFZXKFNumTitleView::goodsWithChatter(const std::string& chatter)
{
    if (dicGoodsInfo.is_null())
        return nullptr;
    if (dicGoodsInfo.is_object() && !chatter.empty())
        dicGoodsInfo["conversationChatter"] = chatter;
    return dicGoodsInfo;
}

void TLFZXKFNumTitleView::openServiceChat(bool isShop)
{
    auto screen = hostingScreen(*this);
    // The two branches differ in kind, so the result is a copy of the list that lives until the
    // function ends. `first` therefore stays valid even if the request is replaced meanwhile.
    const auto& states = reqKeFuState ? reqKeFuState->aryState : std::vector<Ref<TLFZXKFKeFuStateModel>>();
    if (!screen || states.empty())
        return;
    const auto& first = *states.front();
    auto conversation = EaseMob::sharedInstance()->conversationForChatter(first.ocsStateID, true);
    writeServiceChatExt(conversation, first, isShop ? "3" : "2");
    auto chat = std::make_shared<TLFZXKFKeFuChatVC>();
    chat->initWithChatter(first.ocsStateID, false);
    chat->isOnline = isOnline;
    // The chat counts its services from 0: call centre 0, supplier 1, shop 2. That is one less
    // than enumKeFuGoodsType, while the text written to the conversation just above stays "2" or
    // "3".
    chat->enumKufuStype = isShop ? 2 : 1;
    chat->enumFromVc = enumJumpFromVCType;
    chat->dicGoodsData = goodsWithChatter(conversation->chatter);
    if (isShop)
        chat->strBbcShopId = strBbcShopId;
    chat->prop27 = strPageName;
    TLFZXKFEMRegistUtil::gotoChatVC(chat, screen->navigationController());
}

void TLFZXKFNumTitleView::openCallCentre()
{
    auto screen = hostingScreen(*this);
    if (!screen)
        return;
    auto navigation = screen->navigationController();
    auto conversation
        = EaseMob::sharedInstance()->conversationForChatter(TLFZXKFEMRegistUtil::callCentreChatter, true);
    writeCallCentreChatExt(conversation);
    // Tested before the online flag, so the account centre can reach its chat list while the
    // agents are offline.
    if (enumKeFuType == accountCentreType && accountCentreShowsChatList(conversation)) {
        auto list = std::make_shared<TLFZXKFChatListVC>();
        list->prop27 = strPageName;
        if (navigation)
            navigation->pushViewController(list, true);
        return;
    }
    if (!isOnline) {
        auto alert = std::make_shared<UIAlertView>();
        // "确定" is passed as the cancel button and "取消" as the other one, so the cancel index means
        // consent in alertViewClickedButtonAtIndex.
        alert->initWithTitle("提示", "人工客服已离线，可与朵朵客服咨询",
            std::dynamic_pointer_cast<UIAlertViewDelegate>(self<TLFZXKFNumTitleView>()), std::string("确定"),
            { "取消" });
        alert->show();
        return;
    }
    auto hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
    // The choice of team comes up only when there is neither a connection to the call centre nor
    // an earlier record with it; either one leads straight to the chat.
    if (!hub->judgeIsConnect(TLFZXKFEMRegistUtil::callCentreChatter) && !hub->judgeHasChattingRecord(conversation)) {
        auto choice = std::make_shared<TLFZXKFChatOperationTeamVC>();
        choice->strPart = enumKeFuType == accountCentreType ? "2" : "1";
        choice->enumFromVC = 1;
        choice->dicGoodsInfo = dicGoodsInfo;
        choice->prop27 = strPageName;
        if (navigation)
            navigation->pushViewController(choice, true);
        return;
    }
    auto chat = std::make_shared<TLFZXKFKeFuChatVC>();
    chat->initWithChatter(TLFZXKFEMRegistUtil::callCentreChatter, false);
    chat->isOnline = isOnline;
    chat->enumKufuStype = 0;
    chat->enumFromVc = enumJumpFromVCType;
    chat->dicGoodsData = goodsWithChatter(conversation->chatter);
    chat->prop27 = strPageName;
    TLFZXKFEMRegistUtil::gotoChatVC(chat, navigation);
}

void TLFZXKFNumTitleView::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    auto screen = hostingScreen(*this);
    // Goes on only for the button at the cancel index, "确定". The robot's chat gets the page name
    // but no goods.
    if (buttonIndex != alert.cancelButtonIndex || !screen)
        return;
    auto robot = std::make_shared<TLFZXKFRobotChatVC>();
    robot->initWithChatter(TLFZXKFEMRegistUtil::robotChatter, false);
    robot->prop27 = strPageName;
    TLFZXKFEMRegistUtil::gotoChatVC(robot, screen->navigationController());
}

void TLFZXKFNumTitleView::track()
{
    if (enumKeFuGoodsType == 3) {
        if (enumKeFuType == shopPageType)
            TLFZXKFMaiMa::trackActionDianPuKeFuTypeName("店铺");
        else
            TLFZXKFMaiMa::trackActionGoodsDetailKeFuTypeName("店铺", enumJumpFromVCType);
    } else if (enumKeFuGoodsType == 1) {
        // Offline, the call centre is counted as the robot, even if the user then declines the
        // alert.
        const char* name = isOnline ? "呼叫中心" : "机器人";
        if (enumKeFuType == accountCentreType)
            TLFZXKFMaiMa::trackActionMyTuloKeFuTypeName(name);
        else
            TLFZXKFMaiMa::trackActionGoodsDetailKeFuTypeName(name, enumJumpFromVCType);
    } else if (enumKeFuType == goodsPageType) {
        TLFZXKFMaiMa::trackActionGoodsDetailKeFuTypeName("供应商", enumJumpFromVCType);
    }
}
