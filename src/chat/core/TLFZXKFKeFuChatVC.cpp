/*
 * Runs a customer-service chat screen: the message list, the bar under it, and the side panels and
 * sheets that open over it. The navigation bar is built while the view loads and the rest on a
 * later turn of the main queue, so code that can run in between has to allow for views not made
 * yet. An open screen can be switched to another conversation, which cancels queued pictures and
 * resets the parts that depend on the kind of service. That kind, the online state and the entry
 * type together choose the bars, the way back and what reconnecting does. What the user sends from
 * here goes out with the fields from getMessageExt(), and callbacks that finish later hold the
 * screen weakly.
 */
#include "src/chat/core/TLFZXKFKeFuChatVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFZXKFMaiMa.h"
#include "src/chat/core/TLFZXKFChatListRightVC.h"
#include "src/chat/core/TLFZXKFDefaultUrl.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFManager.h"
#include "src/chat/core/TLFZXKFSendImageOperation.h"
#include "src/chat/core/TLFZXKFSubmitManYiDuRequest.h"
#include "src/chat/core/TLFZXKFUsualWordView.h"
#include "src/chat/screens/TLFZXKFChatBroseView.h"
#include "src/chat/screens/TLFZXKFChatGoodDetailCell.h"
#include "src/chat/screens/TLFZXKFChatMyOrderView.h"
#include "src/chat/screens/TLFZXKFCommentView.h"
#include "src/chat/screens/TLFZXKFNumTitleView.h"
#include "src/chat/screens/TLSelectMultiplePictureVC.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBTool.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLNetWorkBase.h"
#include "src/ui/base/HUD.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/PhotoSourceAccess.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSOperationQueue.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EMMessage.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UISwipeGestureRecognizer.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// Points.
constexpr double keFuChatFootBarHeight = 49;
// The browsed-goods and order panels' column, in points.
constexpr double sidePanelWidth = 250;

double keFuChatScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double keFuChatScreenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

// A kind outside 0 to 2 gives an empty name rather than an error, so initVariable can make its
// tracking call whatever was set.
const char* keFuChatTrackingNameOfKind(unsigned long long kind)
{
    switch (kind) {
    case 0:
        return "呼叫中心";
    case 1:
        return "供应商";
    case 2:
        return "店铺";
    default:
        return "";
    }
}

// A null conversation, an ext that is not an object, a missing key and a value that is not text
// all give an empty string. With {"companyID": "12"} the result is "12", while {"companyID": 12}
// gives "". The second is_object() test is needed because the iterator must not be dereferenced
// when ext was no object.
std::string keFuChatConversationText(const Ref<EMConversation>& conversation, const char* key)
{
    Json ext = conversation ? conversation->ext() : Json();
    auto found = ext.is_object() ? ext.find(key) : ext.end();
    return ext.is_object() && found != ext.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A missing argument or one that is not a whole number counts as 0, which is also a real kind, the
// call centre. The text "2" therefore gives 0, not 2: callers have to pass a number.
unsigned long long keFuChatNumberArgument(const Values& arguments)
{
    auto* value = arguments.empty() ? nullptr : arguments[0].json();
    return value && value->is_number_integer() ? JsonNumber::integerOr(*value, 0ULL) : 0;
}

}

// Registers the class so that it can be created, filled and called by text names, the way this
// code itself opens TLFZXKFRobotChatVC. The selector strings and property names are therefore a
// contract: renaming one breaks callers that pass it as text, and the compiler will not notice.
TULO_REGISTER_CLASS(TLFZXKFKeFuChatVC, TULO_PROPERTY(enumKufuStype), TULO_PROPERTY(enumFromVc), TULO_PROPERTY(isOnline),
    TULO_PROPERTY(dicGoodsData), TULO_PROPERTY(strBbcShopId), TULO_PROPERTY(prop27),
    TULO_METHOD("initWithChatter:isGroup:",
        [](TLFZXKFKeFuChatVC& self, const Values& arguments) {
            auto* chatter = arguments.empty() ? nullptr : arguments[0].json();
            // The group flag is optional: missing or not a boolean, it counts as false. A chatter
            // that is not text leaves the screen as it was, and the call still returns an empty
            // Value.
            auto* group = arguments.size() > 1 ? arguments[1].json() : nullptr;
            if (chatter && chatter->is_string())
                self.initWithChatter(chatter->get<std::string>(), group && group->is_boolean() && group->get<bool>());
            return Value();
        }),
    TULO_METHOD("reInputCurrentVC:isGroup:",
        [](TLFZXKFKeFuChatVC& self, const Values& arguments) {
            auto* chatter = arguments.empty() ? nullptr : arguments[0].json();
            if (chatter && chatter->is_string())
                self.reInputCurrentVC(chatter->get<std::string>(), false);
            return Value();
        }),
    TULO_METHOD("dissMissRightKeFuList",
        [](TLFZXKFKeFuChatVC& self, const Values&) {
            self.dissMissRightKeFuList();
            return Value();
        }),
    TULO_METHOD("setEnumKufuStype:", [](TLFZXKFKeFuChatVC& self, const Values& arguments) {
        // Only stores the kind. The shop button and the tracking name follow it when
        // reInputCurrentVC runs, so on an open screen the kind has to be set before that call.
        self.enumKufuStype = keFuChatNumberArgument(arguments);
        return Value();
    }))

TLFZXKFKeFuChatVC::~TLFZXKFKeFuChatVC()
{
    // The fields are used directly here, not through accessors such as chatToolBar(), which would
    // build a bar and ask for a shared reference to an object already being destroyed.
    if (queue_)
        queue_->cancelAllOperations();
    if (_reqManYiDu)
        _reqManYiDu->cancelRequest();
    if (_chatToolBar) {
        // The delegate goes first, so that nothing cancelTouchRecord sets off can be sent to a
        // screen that is being torn down.
        _chatToolBar->delegate.reset();
        _chatToolBar->cancelTouchRecord();
    }
    // A scheduled timer is kept alive by its run loop, so releasing the reference alone would not
    // stop it.
    if (timerChaoShi)
        timerChaoShi->invalidate();
}

// MARK: - Set-up

void TLFZXKFKeFuChatVC::viewDidLoad()
{
    // initNavView has to come before updateDianPuBtnStatus: the shop button is made there, and the
    // status call does nothing while the button is null.
    TLFZXKFBaseChatVC::viewDidLoad();
    initVariable();
    initNavView();
    updateDianPuBtnStatus();
    // The main views come on a later turn, as the screen's own build does.
    WeakRef<TLFZXKFKeFuChatVC> weakSelf = self<TLFZXKFKeFuChatVC>();
    // The hop through the global queue puts the work behind what the main queue already holds. The
    // user may leave in the meantime, hence the weak reference and the check before anything is
    // built.
    DispatchQueue::global()->async([weakSelf] {
        DispatchQueue::main()->async([weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The order matters: the bars must exist before the calls that adjust them to the
            // online state, and alerts can be raised above the new views only once those have been
            // added.
            strongSelf->initMainViews();
            strongSelf->updateUIForIsOnline(strongSelf->isOnline);
            strongSelf->reSetAlertView();
            strongSelf->updateUIByCanConnectKeFu();
        });
    });
}

void TLFZXKFKeFuChatVC::initVariable()
{
    // Runs on load and again on each switch of conversation. The queue is kept and emptied, so
    // pictures still waiting for the previous conversation are not sent; cancelling only marks an
    // operation that is already running, which has to stop by itself.
    if (queue_) {
        queue_->cancelAllOperations();
    } else {
        queue_ = std::make_shared<NSOperationQueue>();
        queue_->setMaxConcurrentOperationCount(9);
    }
    // Stamps the goods card with the current time in seconds, which getGoodstime turns into
    // milliseconds. The test keeps a null value null: indexing it would turn it into an object
    // holding nothing but a date.
    if (dicGoodsData.is_object())
        dicGoodsData["date"] = Clock::now();
    // Counts as a new visit each time, so a switch of conversation is tracked like a fresh
    // opening.
    TLFZXKFMaiMa::trackStateKeFuChat(keFuChatTrackingNameOfKind(enumKufuStype), prop27);
}

void TLFZXKFKeFuChatVC::initNavView()
{
    createNavBarViewWithTitle(std::static_pointer_cast<UIView>(viewTitle()));
    WeakRef<TLFZXKFKeFuChatVC> weakSelf = self<TLFZXKFKeFuChatVC>();
    // The button belongs to this screen's own navigation bar, so an action holding the screen
    // strongly would keep both alive for good.
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(sender);
    }));
    auto record = superNavBarView->btnRight44_44();
    record->setImage(UIImage::imageNamed("ZXKF_kefujilu"), UIControlState::Normal);
    record->accessibilityLabel = "客服记录";
    record->addTarget(self<TLFZXKFKeFuChatVC>(), &TLFZXKFKeFuChatVC::rightBtnClick, UIControlEvents::TouchUpInside);
    // Kept in a field, unlike the record button, because its visibility changes with the kind of
    // service.
    btnDianPu_ = superNavBarView->btnRight44_44();
    btnDianPu_->setImage(UIImage::imageNamed("ZXKF_Shop"), UIControlState::Normal);
    btnDianPu_->accessibilityLabel = "进入店铺";
    btnDianPu_->addTarget(
        self<TLFZXKFKeFuChatVC>(), &TLFZXKFKeFuChatVC::btnClickToDianPuHome, UIControlEvents::TouchUpInside);
    superNavBarView->setAryRightBtns({ record, btnDianPu_ });

    imgvUnReadMessage_ = std::make_shared<UIView>();
    // A round dot: the radius of 3 is half of the side of 6. On a screen 375 points wide it spans
    // 360 to 366, leaving 9 points to the right edge.
    imgvUnReadMessage_->initWithFrame(CGRectMake(keFuChatScreenWidth() - 15, 30, 6, 6));
    imgvUnReadMessage_->setBackgroundColor(UIColor::redColor());
    imgvUnReadMessage_->layer()->cornerRadius = 3;
    imgvUnReadMessage_->tag = unreadDotTag;
    // The count is read once, while the bar is being built, and only a count of exactly 0 hides
    // the dot.
    imgvUnReadMessage_->setHidden(TLFZXKFEMRegistUtil::setupUnreadMessageCount() == 0);
    superNavBarView->addSubview(imgvUnReadMessage_);
}

void TLFZXKFKeFuChatVC::updateDianPuBtnStatus()
{
    // Only kind 2, the shop, has a home page to open. The button can still be null when a switch
    // of conversation arrives before the view has loaded.
    if (btnDianPu_)
        btnDianPu_->setHidden(enumKufuStype != 2);
}

void TLFZXKFKeFuChatVC::initMainViews()
{
    // An offline call centre gets room for the 49-point foot bar in place of the input bar; other
    // cases reserve the input bar's height. On a screen 667 points high the offline list is 667 -
    // 64 - 49 = 554 points tall.
    bool isLeaveMessageBar = enumKufuStype == 0 && !isOnline;
    double barHeight = isLeaveMessageBar ? keFuChatFootBarHeight : DXMessageToolBar::defaultHeight();
    createTableViewWithFrame(CGRectMake(0, 64, keFuChatScreenWidth(), keFuChatScreenHeight() - 64 - barHeight),
        UITableViewStyle::Plain, true, false, false);
    auto press = std::make_shared<UILongPressGestureRecognizer>();
    press->initWithTarget(self<TLFZXKFBaseChatVC>(), &TLFZXKFBaseChatVC::geslonHandleLongPress);
    press->minimumPressDuration = 0.5;
    sbTableView->addGestureRecognizer(press);
    auto swipe = std::make_shared<UISwipeGestureRecognizer>();
    swipe->initWithTarget(self<TLFZXKFKeFuChatVC>(), &TLFZXKFKeFuChatVC::handleSwipe);
    swipe->direction = UISwipeGestureRecognizerDirectionLeft;
    view()->addGestureRecognizer(swipe);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFZXKFKeFuChatVC>(), &TLFZXKFKeFuChatVC::gestapTouchKeyBoardHidden);
    // Without this the recogniser would cancel touches once it sees a tap, and buttons and links
    // inside the rows would stop answering.
    tap->cancelsTouchesInView = false;
    sbTableView->addGestureRecognizer(tap);
    // All three bars share the bottom edge. The two foot bars are added later and so lie above the
    // input bar, but they start hidden and leave it usable until one of them is shown.
    auto bar = chatToolBar();
    view()->addSubview(bar);
    view()->addSubview(viewFootBarCallChat());
    view()->addSubview(viewFootBar());
    if (auto more = std::dynamic_pointer_cast<DXChatBarMoreView>(bar->moreView))
        more->delegate = std::static_pointer_cast<DXChatBarMoreViewDelegate>(self<TLFZXKFKeFuChatVC>());
    // Again, now that the goods card's time is stamped.
    loadMoreMessages();
}

void TLFZXKFKeFuChatVC::tableViewHasFinishLoad()
{
    // The presence of timerChaoShi decides, not whether it is still running. While it is set, the
    // end of a load goes to didLoadFinishTableView and the base handling is left out.
    if (timerChaoShi)
        didLoadFinishTableView();
    else
        TLFZXKFBaseChatVC::tableViewHasFinishLoad();
}

void TLFZXKFKeFuChatVC::reSetAlertView()
{
    // The table and the bars are added after the view has loaded, so an alert put up before them
    // would lie underneath. Only direct subviews are searched; an alert nested deeper is not
    // raised.
    for (const auto& subview : view()->subviews()) {
        if (auto alert = std::dynamic_pointer_cast<TLCusomAlertView>(subview))
            view()->bringSubviewToFront(alert);
    }
}

Ref<TLFZXKFNumTitleView> TLFZXKFKeFuChatVC::viewTitle()
{
    // Built on the first call with the page name of that moment. Changing strPageName afterwards
    // has no effect through this accessor, since later calls return the same view.
    if (!_viewTitle) {
        _viewTitle = std::make_shared<TLFZXKFNumTitleView>();
        _viewTitle->initWithRightbouds(0, TLFZXKFNumTitleView::chatTitleType, strPageName, "", "", "", nullptr);
    }
    return _viewTitle;
}

Ref<DXMessageToolBar> TLFZXKFKeFuChatVC::chatToolBar()
{
    // Built on first use, which may be viewDidAppear rather than initMainViews. The kind is copied
    // into the bar and its more panel at that point, so it has to be set before the first call.
    if (!_chatToolBar) {
        double height = DXMessageToolBar::defaultHeight();
        _chatToolBar = std::make_shared<DXMessageToolBar>();
        _chatToolBar->initWithFrame(CGRectMake(0, keFuChatScreenHeight() - height, keFuChatScreenWidth(), height));
        _chatToolBar->enumKufuStype = enumKufuStype;
        auto more = std::make_shared<DXChatBarMoreView>();
        // The panel's top is the bar's own height, so it sits directly below the bar, and as the
        // bar rests on the bottom edge the panel starts out off the screen.
        more->initWithFrame(CGRectMake(0, height, keFuChatScreenWidth(), 80), isChatGroup ? 1 : 0, enumKufuStype);
        more->delegate = std::static_pointer_cast<DXChatBarMoreViewDelegate>(self<TLFZXKFKeFuChatVC>());
        _chatToolBar->moreView = more;
        _chatToolBar->delegate = std::static_pointer_cast<DXMessageToolBarDelegate>(self<TLFZXKFKeFuChatVC>());
    }
    return _chatToolBar;
}

Ref<UIView> TLFZXKFKeFuChatVC::makeFootBar()
{
    auto bar = std::make_shared<UIImageView>();
    bar->initWithFrame(
        CGRectMake(0, keFuChatScreenHeight() - keFuChatFootBarHeight, keFuChatScreenWidth(), keFuChatFootBarHeight));
    // An image view ignores touches by default, and that would also cut off the buttons placed on
    // it.
    bar->userInteractionEnabled = true;
    if (auto background = UIImage::imageNamed("ZXKF_messageToolbarBg"))
        bar->setImage(background->stretchableImageWithLeftCapWidth(0, 10));
    // Starts hidden, so building a foot bar does not show it; the code that reacts to the
    // connection state has to do that.
    bar->setHidden(true);
    return bar;
}

Ref<UIView> TLFZXKFKeFuChatVC::viewFootBar()
{
    if (!_viewFootBar) {
        _viewFootBar = makeFootBar();
        // Two equal buttons with 10 points at each side and between them. At 375 points each is
        // 172.5 wide: the first spans 10 to 182.5, the second 192.5 to 365. The top of 6.5 centres
        // a height of 36 in the bar's 49.
        double width = (keFuChatScreenWidth() - 30) / 2;
        WeakRef<TLFZXKFKeFuChatVC> weakSelf = self<TLFZXKFKeFuChatVC>();
        auto leave = TLBButton::getTypeB21WithFrame(CGRectMake(10, 6.5, width, 36),
            TLBControlAction([weakSelf](UIControl& sender) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->btnLiuYanClick(sender);
            }),
            "给客服留言");
        auto robot = TLBButton::getTypeB21WithFrame(CGRectMake(20 + width, 6.5, width, 36),
            TLBControlAction([weakSelf](UIControl& sender) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->btnRobotClick(sender);
            }),
            "朵朵客服");
        _viewFootBar->addSubview(leave);
        _viewFootBar->addSubview(robot);
    }
    return _viewFootBar;
}

Ref<UIView> TLFZXKFKeFuChatVC::viewFootBarCallChat()
{
    if (!_viewFootBarCallChat) {
        _viewFootBarCallChat = makeFootBar();
        WeakRef<TLFZXKFKeFuChatVC> weakSelf = self<TLFZXKFKeFuChatVC>();
        // The wide button leaves 75 points: margins and gap of 10 each and 45 for the robot
        // button. At 375 points it ends at 310, and the robot button spans 320 to 365.
        auto call = TLBButton::getTypeB21WithFrame(CGRectMake(10, 6.5, keFuChatScreenWidth() - 75, 36),
            TLBControlAction([weakSelf](UIControl& sender) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->callChatBtnClick(sender);
            }),
            "发起对话");
        auto robot = UIButton::buttonWithType(UIButtonType::Custom);
        robot->setFrame(CGRectMake(keFuChatScreenWidth() - 55, 6.5, 45, 36));
        robot->layer()->borderWidth = 1;
        robot->layer()->borderColor = TLBExtension::tlColorWithHexString("d2d2d2");
        robot->layer()->cornerRadius = 3;
        robot->setImage(UIImage::imageNamed("ZXKF_JiQiRen"), UIControlState::Normal);
        robot->accessibilityLabel = "朵朵客服";
        robot->addTarget(self<TLFZXKFKeFuChatVC>(), &TLFZXKFKeFuChatVC::btnRobotClick, UIControlEvents::TouchUpInside);
        _viewFootBarCallChat->addSubview(call);
        _viewFootBarCallChat->addSubview(robot);
    }
    return _viewFootBarCallChat;
}

// MARK: - Screen events

void TLFZXKFKeFuChatVC::viewWillAppear(bool animated)
{
    TLFZXKFBaseChatVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFZXKFKeFuChatVC::viewDidAppear(bool animated)
{
    TLFZXKFBaseChatVC::viewDidAppear(animated);
    // Pairs with the reset in viewWillDisappear: the bar reports to this screen only while it is
    // in front, so input events cannot move the list or send anything once another screen covers
    // it.
    chatToolBar()->delegate = std::static_pointer_cast<DXMessageToolBarDelegate>(self<TLFZXKFKeFuChatVC>());
}

void TLFZXKFKeFuChatVC::viewWillDisappear(bool animated)
{
    TLFZXKFBaseChatVC::viewWillDisappear(animated);
    chatToolBar()->delegate.reset();
}

void TLFZXKFKeFuChatVC::reInputCurrentVC(const std::string& chatter, bool isGroup)
{
    // The base switches first, then the rating request and queued pictures of the old conversation
    // are cancelled, and its keyboard, sheet, browsed-goods panel and conversation list are
    // closed. The button and connection updates come last and work with the new values, so callers
    // set the kind and online state beforehand.
    TLFZXKFBaseChatVC::reInputCurrentVC(chatter, isGroup);
    if (_reqManYiDu)
        _reqManYiDu->cancelRequest();
    initVariable();
    keyBoardHidden();
    closeSheet();
    if (auto panel = viewBrowse.lock())
        panel->disMiss();
    dissMissRightKeFuList();
    updateDianPuBtnStatus();
    updateUIByCanConnectKeFu();
}

void TLFZXKFKeFuChatVC::keyBoardHidden()
{
    // Uses the field and not chatToolBar(), so that hiding the keyboard does not build an input
    // bar that was not there.
    if (_chatToolBar)
        _chatToolBar->endEditing(true);
}

void TLFZXKFKeFuChatVC::cancelChatToolBar()
{
    if (_chatToolBar)
        _chatToolBar->cancelTouchRecord();
}

Ref<UITextView> TLFZXKFKeFuChatVC::getSubVCTextView() { return chatToolBar()->inputTextView; }

long long TLFZXKFKeFuChatVC::getGoodstime()
{
    // Converts the stamp from seconds to whole milliseconds: 1700000000.1234 becomes
    // 1700000000123. Without goods data or with a date that is not a number the result is 0, so 0
    // means that there is no time.
    auto date = dicGoodsData.is_object() ? dicGoodsData.value("date", Json()) : Json();
    return date.is_number() ? saturatingCast<long long>(std::round(date.get<double>() * 1000)) : 0;
}

bool TLFZXKFKeFuChatVC::getIsGoodsDetail()
{
    // True only in the conversation the card was made for, so after a switch to another chatter it
    // turns false. A card without conversationChatter compares null with a string, which is
    // unequal even when strChatter is empty.
    return dicGoodsData.is_object() && dicGoodsData.value("conversationChatter", Json()) == Json(strChatter);
}

// MARK: - Actions

void TLFZXKFKeFuChatVC::btnClickBack(UIControl& sender)
{
    // Popping the screen can release the last reference to it while this method is still running;
    // this one keeps it alive to the end.
    auto protectedSelf = self<TLFZXKFKeFuChatVC>();
    TLFZXKFBaseChatVC::btnClickBack(sender);
    keyBoardHidden();
    tuloShowHUD(false);
    if (timerChaoShi)
        timerChaoShi->invalidate();
    // Clearing the pointer matters as well as stopping the timer, because tableViewHasFinishLoad
    // tests whether it is set.
    timerChaoShi = nullptr;
    auto navigation = navigationController();
    if (!navigation)
        return;
    // From entry type 7 the way back skips the screen directly below this one, unless this is an
    // offline call centre with enumComd other than 3. With three screens on the stack, 3 - 3 = 0
    // goes straight to the first. A stack of fewer than three falls back to a plain pop.
    bool skipsChoice = enumFromVc == 7 && (isOnline || enumComd == 3 || enumKufuStype != 0);
    auto stack = navigation->viewControllers();
    if (skipsChoice && stack.size() >= 3)
        navigation->popToViewController(stack[stack.size() - 3], true);
    else
        navigation->popViewControllerAnimated(true);
}

void TLFZXKFKeFuChatVC::rightBtnClick(UIControl&)
{
    // The conversation is marked read before the list opens, so the list does not start with it as
    // unread.
    if (conversation)
        conversation->markAllMessagesAsRead(true);
    view()->endEditing(true);
    keyBoardHidden();
    showRightKeFuList();
    TLFZXKFMaiMa::trackActionKeFuChat(0);
}

void TLFZXKFKeFuChatVC::showRightKeFuList()
{
    // The panel is held weakly and lives as long as the view shows it. One that still exists means
    // the list is open, so repeated taps or swipes do not stack a second.
    if (viewChatList.lock())
        return;
    double width = TLFZXKFChatListRightVC::panelWidth();
    // The list controller outlives its panel and is used again at the next opening; only the panel
    // around it is new.
    if (!vcChatListRight) {
        vcChatListRight = std::make_shared<TLFZXKFChatListRightVC>();
        vcChatListRight->prop27 = getPageName();
        vcChatListRight->vcKefu = self<TLFZXKFKeFuChatVC>();
    }
    auto list = vcChatListRight->view();
    auto frame = list->frame();
    frame.size.width = width;
    list->setFrame(frame);
    auto panel = std::make_shared<TLFBZXKFRightVertorView>();
    panel->initWithFrameContentWidth(view()->bounds(), width);
    panel->addSubVIewInBg(list);
    WeakRef<TLFZXKFChatListRightVC> weakList = vcChatListRight;
    // The controller is not added as a child of this screen, so the system does not tell it about
    // appearing and disappearing. These two calls run its disappearing callbacks when the panel
    // closes.
    panel->blockDidDismiss = [weakList] {
        if (auto strongList = weakList.lock()) {
            strongList->beginAppearanceTransition(false, false);
            strongList->endAppearanceTransition();
        }
    };
    viewChatList = panel;
    showPanel(panel);
    // Runs the list's appearing callbacks by hand, the counterpart of the dismiss block. It
    // follows showPanel so that the list's view is already in the hierarchy when they fire.
    vcChatListRight->beginAppearanceTransition(true, false);
    vcChatListRight->endAppearanceTransition();
}

void TLFZXKFKeFuChatVC::dissMissRightKeFuList()
{
    if (auto panel = viewChatList.lock())
        panel->disMiss();
}

void TLFZXKFKeFuChatVC::btnClickToDianPuHome(UIControl&)
{
    // Without a shop id nothing opens, but the tap is still tracked.
    if (!strBbcShopId.empty())
        TLFZXKFManager::jumpToDPHomeVCWithShopId(strBbcShopId, navigationController());
    TLFZXKFMaiMa::trackActionKeFuChat(11);
}

void TLFZXKFKeFuChatVC::btnLiuYanClick(UIControl&)
{
    // Created by name, so this code needs no header of that screen. A class that is not
    // registered, or is no view controller, gives null here and nothing is pushed.
    auto leave = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFZXKFChatLiuYanVC"));
    if (leave && navigationController())
        navigationController()->pushViewController(leave, true);
    TLFZXKFMaiMa::trackActionKeFuChat(8);
}

void TLFZXKFKeFuChatVC::callChatBtnClick(UIControl&)
{
    // A supplier or shop conversation, and any from entry type 7, reconnects in place. A
    // call-centre chat reached another way goes to the choice screen instead, where the user picks
    // again.
    if (enumKufuStype != 0 || enumFromVc == 7) {
        reConnectKeFu();
    } else if (auto choice = std::dynamic_pointer_cast<UIViewController>(
                   ClassRegistry::shared().create("TLFZXKFChatOperationTeamVC"));
               choice && navigationController()) {
        // Properties are set by name before the push, because pushing can load the new screen's
        // view, which may read them at once. Entry type 3 gives strPart "1"; only entry type 0
        // gives "2".
        NamedSetters::setKey(*choice, "strPart", Value(std::string(enumFromVc != 0 ? "1" : "2")));
        NamedSetters::setKey(*choice, "prop27", Value(getPageName()));
        NamedSetters::setKey(*choice, "enumFromVC", Value(0LL));
        NamedSetters::setKey(*choice, "dicGoodsInfo", Value(dicGoodsData));
        navigationController()->pushViewController(choice, true);
    }
    TLFZXKFMaiMa::trackActionKeFuChatOperatorBusyIsReconnect(true);
}

void TLFZXKFKeFuChatVC::pushRobot()
{
    auto robot = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFZXKFRobotChatVC"));
    if (!robot || !navigationController())
        return;
    // The selector text must match the one the robot screen registers. The conversation comes
    // first, then the page name, and the push last, so the screen is complete before its view can
    // load.
    robot->performSelector(
        "initWithChatter:isGroup:", { Value(std::string(TLFZXKFEMRegistUtil::robotChatter)), Value(false) });
    NamedSetters::setKey(*robot, "prop27", Value(getPageName()));
    navigationController()->pushViewController(robot, true);
}

void TLFZXKFKeFuChatVC::btnRobotClick(UIControl&)
{
    pushRobot();
    // With enumComd 2 the tap is tracked as the answer to a busy operator: false for choosing the
    // robot, where callChatBtnClick reports true for trying again.
    if (enumComd == 2)
        TLFZXKFMaiMa::trackActionKeFuChatOperatorBusyIsReconnect(false);
    else
        TLFZXKFMaiMa::trackActionKeFuChat(7);
}

void TLFZXKFKeFuChatVC::handleSwipe(UIGestureRecognizer&) { showRightKeFuList(); }

void TLFZXKFKeFuChatVC::gestapTouchKeyBoardHidden(UIGestureRecognizer& recognizer)
{
    if (std::dynamic_pointer_cast<UISwipeGestureRecognizer>(recognizer.self()))
        return;
    keyBoardHidden();
}

void TLFZXKFKeFuChatVC::scrollViewWillBeginDragging(UIScrollView&) { keyBoardHidden(); }

// MARK: - The more panel

void TLFZXKFKeFuChatVC::moreViewPhotoAction(DXChatBarMoreView&)
{
    keyBoardHidden();
    auto albums = std::make_shared<TLSelectMultiplePictureVC>();
    albums->init();
    WeakRef<TLFZXKFKeFuChatVC> weakSelf = self<TLFZXKFKeFuChatVC>();
    albums->getSelectImages([weakSelf](const std::vector<std::string>& picked) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        std::vector<std::string> paths;
        // Empty paths are dropped, so a picture that could not be delivered as a file does not
        // hold up the others.
        for (const auto& path : picked) {
            if (!path.empty())
                paths.push_back(path);
        }
        strongSelf->sendPictures(paths);
    });
    // The user starts in the grid of the first album, with the album list one step back.
    auto grid = std::make_shared<TLSubPictuerVC>();
    grid->delegate = std::static_pointer_cast<subPictureDelegate>(albums);
    auto navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(albums);
    navigation->setViewControllers({ albums, grid }, false);
    presentViewController(navigation, true);
    TLFZXKFMaiMa::trackActionKeFuChat(3);
}

void TLFZXKFKeFuChatVC::moreViewTakePicAction(DXChatBarMoreView&)
{
    keyBoardHidden();
    PhotoSourceAccess::openWhenAllowed<TLFZXKFKeFuChatVC>(
        PhotoSourceAccess::Source::Camera, weakSelf<TLFZXKFKeFuChatVC>(), [](TLFZXKFKeFuChatVC& screen) {
            // The picker is made at the first shot and used again, so its delegate is set once,
            // while the source type is set before each showing.
            if (!screen._imagePicker) {
                screen._imagePicker = std::make_shared<UIImagePickerController>();
                screen._imagePicker->delegate
                    = std::static_pointer_cast<UIImagePickerControllerDelegate>(screen.self<TLFZXKFKeFuChatVC>());
            }
            screen._imagePicker->sourceType = UIImagePickerControllerSourceType::Camera;
            screen.presentViewController(screen._imagePicker, true);
        });
    TLFZXKFMaiMa::trackActionKeFuChat(4);
}

void TLFZXKFKeFuChatVC::imagePickerControllerDidFinishPickingMediaWithInfo(
    UIImagePickerController& picker, const UIImagePickerInfo& info)
{
    // Dismissing can set off releases, so the screen holds itself until the picture has been sent
    // and saved.
    auto protectedSelf = self<TLFZXKFKeFuChatVC>();
    picker.dismissViewControllerAnimated(true);
    auto found = info.find(UIImagePickerControllerOriginalImage);
    auto image = found == info.end() ? nullptr : found->second.objectAs<UIImage>();
    // The picker is closed even when the info holds no original image; then nothing is sent or
    // saved.
    if (!image)
        return;
    sendImageMessage(image, getMessageExt());
    // A photo just taken exists nowhere else: it is kept in the album too.
    if (picker.sourceType == UIImagePickerControllerSourceType::Camera)
        UIImageWriteToSavedPhotosAlbum(image);
}

void TLFZXKFKeFuChatVC::imagePickerControllerDidCancel(UIImagePickerController& picker)
{
    picker.dismissViewControllerAnimated(true);
}

void TLFZXKFKeFuChatVC::showPanel(const Ref<TLFBZXKFRightVertorView>& panel)
{
    // From here the view hierarchy owns the panel. Callers keep only weak references, so this must
    // happen before their local reference goes out of scope.
    view()->addSubview(panel);
    panel->show();
}

void TLFZXKFKeFuChatVC::moreViewMyOrderAction(DXChatBarMoreView&)
{
    // A panel that still exists is used again; adding a view to the parent it already has only
    // moves it to the front. Once dismissed and released the weak reference is empty, and a new
    // panel is built.
    auto panel = viewMyOrder.lock();
    if (!panel) {
        panel = std::make_shared<TLFZXKFChatMyOrderView>();
        panel->initWithFrameContentWidth(view()->bounds(), sidePanelWidth);
        viewMyOrder = panel;
    }
    showPanel(panel);
    TLFZXKFMaiMa::trackActionKeFuChat(9);
}

void TLFZXKFKeFuChatVC::moreViewBrowseAction(DXChatBarMoreView&)
{
    auto panel = viewBrowse.lock();
    if (!panel) {
        panel = std::make_shared<TLFZXKFChatBroseView>();
        panel->initWithFrameContentWidth(view()->bounds(), sidePanelWidth);
        viewBrowse = panel;
    }
    showPanel(panel);
    TLFZXKFMaiMa::trackActionKeFuChat(6);
}

void TLFZXKFKeFuChatVC::moreViewCommonQuestionsAction(DXChatBarMoreView&)
{
    auto web = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFZXKFWebViewVC"));
    if (web && navigationController()) {
        web->performSelector("initWithURL:title:",
            { Value(TLFZXKFDefaultUrl::productionZXKFUrl() + faqPath), Value(std::string("客服说明")) });
        navigationController()->pushViewController(web, true);
    }
    TLFZXKFMaiMa::trackActionKeFuChat(10);
}

void TLFZXKFKeFuChatVC::openSheet(const std::string& title, const Ref<UIView>& content)
{
    // One sheet at a time: whatever is open is closed before its reference is overwritten.
    closeSheet();
    viewActionSheet = std::make_shared<TLCActionSheet>();
    viewActionSheet->init();
    viewActionSheet->initTopViewWithTitle(title, 0);
    viewActionSheet->initMainViewWithView(content);
    viewActionSheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    viewActionSheet->tag = 1;
    viewActionSheet->showInView(view(), nullptr);
}

void TLFZXKFKeFuChatVC::closeSheet()
{
    if (viewActionSheet && viewActionSheet->isVisible)
        viewActionSheet->close(nullptr);
    // The reference is dropped even when the sheet was no longer visible, so a finished sheet is
    // not mistaken for an open one.
    viewActionSheet = nullptr;
}

void TLFZXKFKeFuChatVC::moreViewCommentAction(DXChatBarMoreView&)
{
    // Rating needs a connected conversation. Otherwise the method ends here, with neither a sheet
    // nor a tracking entry.
    if (!TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->judgeIsConnect(strChatter))
        return;
    auto comment = std::make_shared<TLFZXKFCommentView>();
    comment->initWithFrame(CGRectMake(0, 0, keFuChatScreenWidth(), keFuChatScreenHeight() * 0.6 - 44),
        keFuChatConversationText(conversation, "companyID"));
    WeakRef<TLFZXKFKeFuChatVC> weakSelf = self<TLFZXKFKeFuChatVC>();
    comment->setBlockSelect([weakSelf](const Json& option) {
        if (auto strongSelf = weakSelf.lock()) {
            // The request is filled before the sheet closes, because the option may belong to the
            // comment view, which closing can release.
            strongSelf->req_ManYiDu_URL(option);
            strongSelf->closeSheet();
        }
    });
    openSheet("评价当前客服:", comment);
    TLFZXKFMaiMa::trackActionKeFuChat(5);
}

void TLFZXKFKeFuChatVC::req_ManYiDu_URL(const Json& option)
{
    if (!_reqManYiDu) {
        // The request's own toast is switched off because the two callbacks below show their
        // messages themselves; with both on the user could see two.
        _reqManYiDu = std::make_shared<TLFZXKFSubmitManYiDuRequest>();
        _reqManYiDu->setIsNotShowToastView(true);
    }
    // Accepts a value stored as text or as a number, since the fields are sent as text: a score of
    // 5 and a score of "5" both give "5". A boolean, null or missing value gives an empty string.
    auto text = [&option](const char* key) {
        auto value = option.is_object() ? option.value(key, Json()) : Json();
        return value.is_string() ? value.get<std::string>()
            : value.is_number()  ? JsonDescription::jsonText(value)
                                 : std::string();
    };
    _reqManYiDu->strCompanyID = keFuChatConversationText(conversation, "companyID");
    _reqManYiDu->strUserID = TLFUserInfo::shared()->profileID + "u";
    // The operator is taken from the latest message alone. If that one carries no operatorID as
    // text, the id goes out empty, even when an earlier message had one.
    auto latest = conversation ? conversation->latestMessage() : nullptr;
    auto operatorID = latest && latest->ext.is_object() ? latest->ext.value("operatorID", Json()) : Json();
    _reqManYiDu->strOperatorID = operatorID.is_string() ? operatorID.get<std::string>() : "";
    _reqManYiDu->strScore = text("score");
    _reqManYiDu->strTemplateID = text("templateID");
    _reqManYiDu->setStrSessionId(keFuChatConversationText(conversation, "sessionId"));
    WeakRef<TLFZXKFKeFuChatVC> weakSelf = self<TLFZXKFKeFuChatVC>();
    _reqManYiDu->reqWithView(
        view(),
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showToastWithMessage(std::string("感谢您的评价，我们将继续改善服务质量！"));
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showToastWithMessage(
                    std::string(RequestFailure::beingReported().kind != RequestFailure::Kind::Network
                            ? "评价失败"
                            : RequestFailure::networkMessage));
        });
}

void TLFZXKFKeFuChatVC::sendPictures(const std::vector<std::string>& paths)
{
    // Normally made by initVariable; this covers a call that comes before it, with the same limit.
    if (!queue_) {
        queue_ = std::make_shared<NSOperationQueue>();
        queue_->setMaxConcurrentOperationCount(9);
    }
    WeakRef<TLFZXKFKeFuChatVC> weakSelf = self<TLFZXKFKeFuChatVC>();
    for (const auto& path : paths) {
        // One operation per picture, with up to nine running at once, so the messages can be added
        // in another order than the pictures were picked.
        auto operation = std::make_shared<TLFZXKFSendImageOperation>();
        operation->initWithUrl(path, strChatter, getMessageExt(), [weakSelf](const Ref<EMMessage>& message) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->addMessage(message);
        });
        queue_->addOperation(operation);
    }
}

// MARK: - The input bar

bool TLFZXKFKeFuChatVC::toolBarAnswers(DXMessageToolBarDelegate::Event event) const
{
    using Event = DXMessageToolBarDelegate::Event;
    // Tells the bar which events this screen handles. Anything not listed gives false, including
    // an event added to the enum later, so a new handler also needs its case here.
    switch (event) {
    case Event::WillBeginEditing:
    case Event::SendText:
    case Event::SendEmotion:
    case Event::StartRecording:
    case Event::CancelRecording:
    case Event::FinishRecording:
    case Event::UsualWord:
        return true;
    default:
        return false;
    }
}

void TLFZXKFKeFuChatVC::didChangeFrameToHeight(double toHeight)
{
    auto navigation = navigationController();
    // Ignores height changes before the table exists and while another screen is on top, whose
    // keyboard must not resize this list.
    if (!sbTableView || !navigation || navigation->topViewController().get() != this)
        return;
    WeakRef<TLFZXKFKeFuChatVC> weakSelf = self<TLFZXKFKeFuChatVC>();
    UIView::animateWithDuration(0.3, [weakSelf, toHeight] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->layoutListAbove(toHeight);
    });
    scrollViewToBottom(true);
}

void TLFZXKFKeFuChatVC::inputTextViewWillBeginEditing(UITextView&) { hiddenMenuController(); }

void TLFZXKFKeFuChatVC::didSendText(const std::string& text)
{
    // Only empty text is held back; a message of spaces alone is sent.
    if (text.empty())
        return;
    sendTextMessage(text, getMessageExt());
}

void TLFZXKFKeFuChatVC::didSendEmotionName(const std::string& name, const std::string& chineseTitle, const std::string&)
{
    if (name.empty())
        return;
    // For the name "smile" and the title "微笑" the text sent is "[smile.gif]", and the ext names
    // the file "smile.gif" with the title "[微笑]". An empty name is refused above because it would
    // give "[.gif]".
    auto file = name + ".gif";
    auto ext = getMessageExt();
    // The braces become a JSON object only because each inner pair starts with a string; an entry
    // of another shape would turn the whole into an array.
    ext["emoticon"] = { { "domain", TLFZXKFDefaultUrl::productionZXKFUrl() + emoticonFolder }, { "name", file },
        { "chineseTitle", "[" + chineseTitle + "]" } };
    sendTextMessage("[" + file + "]", ext);
}

void TLFZXKFKeFuChatVC::didStartRecordingVoiceAction(UIView& recordView)
{
    // Without usable audio neither the recording view nor a recording is started.
    if (!TLBTool::checkEnableAudio())
        return;
    auto record = recordView.self<UIView>();
    record->setCenter(view()->center());
    view()->addSubview(record);
    view()->bringSubviewToFront(record);
    // The time in milliseconds serves as the file name, so recordings started at different moments
    // do not overwrite each other: 1700000000.5 gives "1700000000500".
    auto name = std::to_string(std::llround(Clock::now() * 1000));
    EaseMob::sharedInstance()->asyncStartRecordingAudioWithFileName(TLBTool::getFilePathWithTuloCaches() + "/" + name);
}

void TLFZXKFKeFuChatVC::didCancelRecordingVoiceAction(UIView&)
{
    EaseMob::sharedInstance()->asyncCancelRecordingAudio();
}

void TLFZXKFKeFuChatVC::didFinishRecoingVoiceAction(UIView&)
{
    WeakRef<TLFZXKFKeFuChatVC> weakSelf = self<TLFZXKFKeFuChatVC>();
    EaseMob::sharedInstance()->asyncStopRecordingAudio(
        [weakSelf](const Ref<EMChatVoice>& voice, const std::optional<EMError>& error) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // A failed recording shows the kit's description and sends nothing. The hint for one
            // that was too short is offset by -40, the others are not.
            if (error) {
                HUD::showHint(
                    *strongSelf, error->description, error->errorCode == EMErrorAudioRecordDurationTooShort ? -40 : 0);
                return;
            }
            strongSelf->sendAudioMessage(voice, strongSelf->getMessageExt());
        });
}

void TLFZXKFKeFuChatVC::didClickUsualWordAction(UIButton& button)
{
    // The button works as a toggle and arrives with its new state: not selected means that this
    // tap was meant to close the words.
    if (!button.isSelected()) {
        closeSheet();
        return;
    }
    auto bar = chatToolBar();
    auto words = std::make_shared<TLFZXKFUsualWordView>();
    words->initWithFrame(
        CGRectMake(0, 0, keFuChatScreenWidth(), keFuChatScreenHeight() * 0.6 - 44), bar->frame().size.height);
    WeakRef<TLFZXKFKeFuChatVC> weakSelf = self<TLFZXKFKeFuChatVC>();
    words->setBlockSelect([weakSelf](const std::string& question) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        auto toolBar = strongSelf->chatToolBar();
        toolBar->inputTextView->setText(question);
        toolBar->inputTextView->becomeFirstResponder();
        // Setting a UITextView's text from code raises no change event, so the bar has to be told
        // separately to take up the new text. The sheet closes last, since the question may belong
        // to the view inside it.
        toolBar->reSetText();
        strongSelf->closeSheet();
    });
    openSheet("用户常用输入问题", words);
    WeakRef<UIButton> weakButton = button.self<UIButton>();
    // However the sheet is closed, the button has to return to unselected; otherwise the next tap
    // would only clear it and open nothing. This is set after openSheet, which replaces
    // viewActionSheet with a new object.
    viewActionSheet->setBlockCloseCompletion([weakButton](const Ref<NSObject>&) {
        if (auto strongButton = weakButton.lock())
            strongButton->setSelected(false);
    });
    // The sheet was added above everything; raising the bar keeps its toggle within reach while
    // the words are open.
    view()->bringSubviewToFront(bar);
}

// MARK: - Rows

Ref<UITableViewCell> TLFZXKFKeFuChatVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto index = static_cast<size_t>(indexPath.row());
    // The table can still ask for a row after the data has shrunk. A blank cell answers then, in
    // place of a read past the end; a negative row turns into a huge index and ends here too.
    if (index >= maryDataSource.size()) {
        auto cell = tableView.dequeueReusableCellWithIdentifier("cellID");
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "cellID");
        }
        return cell;
    }
    // A row holding Json is the goods card; rows of other types are drawn by the base.
    auto* goods = std::get_if<Json>(&maryDataSource[index]);
    if (!goods)
        return TLFZXKFBaseChatVC::tableViewCellForRowAtIndexPath(tableView, indexPath);
    auto cell = std::dynamic_pointer_cast<TLFZXKFChatGoodDetailCell>(
        tableView.dequeueReusableCellWithIdentifier("GoodsDetailCell"));
    if (!cell) {
        cell = std::make_shared<TLFZXKFChatGoodDetailCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "GoodsDetailCell", 10);
    }
    // A reused cell still carries its previous card, so content, button state and block are set on
    // each pass and not only when the cell is made.
    cell->setContentModel(*goods);
    cell->setSendBtnState(isOnline);
    WeakRef<TLFZXKFKeFuChatVC> weakSelf = self<TLFZXKFKeFuChatVC>();
    cell->setBlockSendGoodsUrl([weakSelf](const std::string& url) {
        // The card's link goes out as an ordinary text message; a card without one sends nothing.
        if (auto strongSelf = weakSelf.lock(); strongSelf && !url.empty())
            strongSelf->sendTextMessage(url, strongSelf->getMessageExt());
    });
    return cell;
}
