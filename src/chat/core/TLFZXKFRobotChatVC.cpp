/*
 * Shows a chat with the robot on top of the shared chat screen, beginning with an emptied
 * conversation and removing it when the screen is destroyed. Loading sets the title and the
 * navigation bar at once, then builds the table and the input bar in a later turn of the main
 * queue, after the old messages are gone. The input bar is made on first request and reports back
 * as a delegate: its text goes to the base class for sending and its height resizes the table.
 */
#include "src/chat/core/TLFZXKFRobotChatVC.h"

#include "src/analytics/tables/TLFZXKFMaiMa.h"
#include "src/chat/screens/MessageModel.h"
#include "src/chat/screens/TLFZXKFChatGoodDetailCell.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/kits/EMConversation.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

double robotScreenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

}

TULO_REGISTER_CLASS(TLFZXKFRobotChatVC, TULO_PROPERTY(strTitle), TULO_PROPERTY(dicGoodsData), TULO_PROPERTY(prop27),
    TULO_METHOD("initWithChatter:isGroup:", [](TLFZXKFRobotChatVC& self, const Values& arguments) {
        auto* chatter = arguments.empty() ? nullptr : arguments[0].json();
        auto* group = arguments.size() > 1 ? arguments[1].json() : nullptr;
        // A chatter that is not a text leaves the screen uninitialised, and the group flag counts
        // only when it is a real boolean.
        if (chatter && chatter->is_string())
            self.initWithChatter(chatter->get<std::string>(), group && group->is_boolean() && group->get<bool>());
        return Value();
    }))

TLFZXKFRobotChatVC::~TLFZXKFRobotChatVC()
{
    // Cuts the link from the bar to this screen before the screen's members go.
    if (_chatToolBar)
        _chatToolBar->delegate.reset();
    // The robot's conversation lives only as long as its screen.
    if (!strChatter.empty())
        EaseMob::sharedInstance()->removeConversationsByChatters({ strChatter }, true, false);
}

void TLFZXKFRobotChatVC::viewDidLoad()
{
    TLFZXKFBaseChatVC::viewDidLoad();
    // Must come before `initViews`, which reads the title set here.
    initVariable();
    initViews();
}

void TLFZXKFRobotChatVC::initVariable()
{
    // Only goods data that was handed in gets a time stamp; `getGoodstime` reads it back later.
    if (dicGoodsData.is_object())
        dicGoodsData["date"] = Clock::now();
    strTitle = "朵朵机器人";
    TLFZXKFMaiMa::trackStateKeFuChat("机器人", prop27);
}

void TLFZXKFRobotChatVC::initViews()
{
    createNavBarViewWithTitle(strTitle);
    // The button belongs to the screen, so a strong reference in its action would keep the screen
    // alive for good and the clean-up in the destructor would never run.
    WeakRef<TLFZXKFRobotChatVC> weakSelf = self<TLFZXKFRobotChatVC>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(sender);
    }));
    // The trip through the global queue and back delays this block until `viewDidLoad` has
    // returned. The screen may be gone by then, hence the weak reference.
    DispatchQueue::global()->async([weakSelf] {
        DispatchQueue::main()->async([weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Emptied before the table is built, so the old messages are not in the conversation
            // when the main views appear.
            if (strongSelf->conversation)
                strongSelf->conversation->removeAllMessages();
            strongSelf->initMainViews();
            // After the rows of any load begun before the messages went.
            strongSelf->onMessageQueue([weakSelf] {
                DispatchQueue::main()->async([weakSelf] {
                    auto screen = weakSelf.lock();
                    if (!screen)
                        return;
                    // Rows from an earlier load may have arrived meanwhile. Both lists are emptied
                    // together and the table reloaded at once, so its row count matches the data
                    // again.
                    screen->maryEMmessages.clear();
                    screen->maryDataSource.clear();
                    if (screen->sbTableView)
                        screen->sbTableView->reloadData();
                });
            });
        });
    });
}

void TLFZXKFRobotChatVC::initMainViews()
{
    auto bar = chatToolBar();
    double width = UIScreen::mainScreen()->bounds().size.width;
    // The table fills the space between the top 64 points and the bar: on a screen 667 high with a
    // bar of 46 it gets 667 - 64 - 46 = 557.
    createTableViewWithFrame(CGRectMake(0, 64, width, robotScreenHeight() - 64 - bar->frame().size.height),
        UITableViewStyle::Plain, true, false, false);
    auto press = std::make_shared<UILongPressGestureRecognizer>();
    press->initWithTarget(self<TLFZXKFBaseChatVC>(), &TLFZXKFBaseChatVC::geslonHandleLongPress);
    press->minimumPressDuration = 0.5;
    sbTableView->addGestureRecognizer(press);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFZXKFRobotChatVC>(), &TLFZXKFRobotChatVC::gestapTouchKeyBoardHidden);
    // Lets a tap that hides the keyboard still reach the cell under it.
    tap->cancelsTouchesInView = false;
    sbTableView->addGestureRecognizer(tap);
    view()->addSubview(bar);
    bar->setChatBarOnlyHasInputView();
}

Ref<DXMessageToolBar> TLFZXKFRobotChatVC::chatToolBar()
{
    // Made on first use, because `getSubVCTextView` can ask for the bar before `initMainViews` has
    // run. Later calls return the same bar.
    if (!_chatToolBar) {
        double height = DXMessageToolBar::defaultHeight();
        _chatToolBar = std::make_shared<DXMessageToolBar>();
        _chatToolBar->initWithFrame(
            CGRectMake(0, robotScreenHeight() - height, UIScreen::mainScreen()->bounds().size.width, height));
        _chatToolBar->enumKufuStype = 3;
        _chatToolBar->delegate = std::static_pointer_cast<DXMessageToolBarDelegate>(self<TLFZXKFRobotChatVC>());
    }
    return _chatToolBar;
}

void TLFZXKFRobotChatVC::viewWillAppear(bool animated)
{
    TLFZXKFBaseChatVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFZXKFRobotChatVC::keyBoardHidden()
{
    if (_chatToolBar)
        _chatToolBar->endEditing(true);
}

void TLFZXKFRobotChatVC::btnClickBack(UIControl& sender)
{
    // Popping can release the last outside reference to this screen; this one keeps it alive until
    // the method returns.
    auto protectedSelf = self<TLFZXKFRobotChatVC>();
    TLFZXKFBaseChatVC::btnClickBack(sender);
    keyBoardHidden();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFZXKFRobotChatVC::gestapTouchKeyBoardHidden(UIGestureRecognizer&) { keyBoardHidden(); }

void TLFZXKFRobotChatVC::scrollViewWillBeginDragging(UIScrollView&) { keyBoardHidden(); }

long long TLFZXKFRobotChatVC::getGoodstime()
{
    auto date = dicGoodsData.is_object() ? dicGoodsData.value("date", Json()) : Json();
    // Scales the stamp by 1000 and rounds it: 12.3456 becomes 12346. Without goods data or a
    // numeric date the result is 0, and values beyond the range stop at its limits.
    return date.is_number() ? saturatingCast<long long>(std::round(date.get<double>() * 1000)) : 0;
}

Ref<UITextView> TLFZXKFRobotChatVC::getSubVCTextView() { return chatToolBar()->inputTextView; }

bool TLFZXKFRobotChatVC::toolBarAnswers(DXMessageToolBarDelegate::Event event) const
{
    // The bar is told that only these two events are handled here.
    return event == DXMessageToolBarDelegate::Event::SendText
        || event == DXMessageToolBarDelegate::Event::WillBeginEditing;
}

void TLFZXKFRobotChatVC::didChangeFrameToHeight(double toHeight)
{
    auto navigation = navigationController();
    // Another screen on top may be moving the keyboard; the table is resized only while this
    // screen is the topmost one.
    if (!sbTableView || !navigation || navigation->topViewController().get() != this)
        return;
    WeakRef<TLFZXKFRobotChatVC> weakSelf = self<TLFZXKFRobotChatVC>();
    UIView::animateWithDuration(0.3, [weakSelf, toHeight] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->sbTableView)
            return;
        auto frame = strongSelf->sbTableView->frame();
        // Same sum as in `initMainViews`, with the bar's new height: 667 - 64 - 300 leaves 303 for
        // the table.
        frame.size.height = robotScreenHeight() - 64 - toHeight;
        strongSelf->sbTableView->setFrame(frame);
    });
    // A shorter table would otherwise hide the newest rows behind the raised bar.
    scrollViewToBottom(true);
}

void TLFZXKFRobotChatVC::inputTextViewWillBeginEditing(UITextView&) { hiddenMenuController(); }

void TLFZXKFRobotChatVC::didSendText(const std::string& text)
{
    // An empty text sends nothing.
    if (!text.empty())
        sendTextMessage(text, nullptr);
}

Ref<UITableViewCell> TLFZXKFRobotChatVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto index = static_cast<size_t>(indexPath.row());
    if (index < maryDataSource.size()) {
        // A row holds either a text or a message model. Only received messages are renamed, and
        // this has to precede the base class call, which builds the cell from the model.
        if (auto* model = std::get_if<Ref<MessageModel>>(&maryDataSource[index]);
            model && *model && !(*model)->isSender)
            (*model)->username = robotName;
    }
    return TLFZXKFBaseChatVC::tableViewCellForRowAtIndexPath(tableView, indexPath);
}

std::optional<CGFloat> TLFZXKFRobotChatVC::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto index = static_cast<size_t>(indexPath.row());
    // Plain text rows have a fixed height of 40; message rows and indexes past the end are left to
    // the base class.
    if (index < maryDataSource.size() && std::holds_alternative<std::string>(maryDataSource[index]))
        return 40.0;
    return TLFZXKFBaseChatVC::tableViewHeightForRowAtIndexPath(tableView, indexPath);
}
