/*
 * Fills a narrow side panel with the user's service conversations and switches the owning chat
 * between them. When the panel appears it reloads the rows, then asks for the agents' online
 * states, which both the cells and the taps read from reqGetKeFuState_. The owning chat is held
 * weakly through vcKefu; once it is gone, taps and alert buttons do nothing. A tap changes that
 * chat in place instead of pushing a new screen, except for the robot, which is pushed on the
 * chat's own navigation.
 */
#include "src/chat/core/TLFZXKFChatListRightVC.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFGetKeFuStateRequest.h"
#include "src/chat/core/TLFZXKFKeFuChatVC.h"
#include "src/chat/core/TLFZXKFRobotChatVC.h"
#include "src/chat/screens/TLFZXKFChatListRightCell.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/kits/EMConversation.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFZXKFChatListRightVC)

double TLFZXKFChatListRightVC::panelWidth() { return TLBaseAppInfo::shared()->isPad ? 250 : 98; }

void TLFZXKFChatListRightVC::viewDidLoad()
{
    // The owning chat already listens to the kit; this panel listens only while it is shown.
    isRegestChat_ = false;
    // The base reads the flag while loading, so it has to be cleared before this call.
    TLFZXKFBaseChatListVC::viewDidLoad();
    initViews();
}

void TLFZXKFChatListRightVC::initViews()
{
    double width = panelWidth();
    view()->setBackgroundColor(UIColor::whiteColor());
    auto title = std::make_shared<UILabel>();
    title->initWithFrame(CGRectMake(0, 20, width, 44));
    title->setTextColor(UIColor::colorWithRed(153 / 255.0, 153 / 255.0, 153 / 255.0, 1));
    title->setFont(UIFont::systemFontOfSize(14));
    title->setTextAlignment(NSTextAlignment::Center);
    title->setText("客服记录");
    view()->addSubview(title);
    // The title ends at 20 + 44 = 64 points, where the table starts; on a screen 568 points high
    // the table gets 504.
    createTableViewWithFrame(CGRectMake(0, 64, width, UIScreen::mainScreen()->bounds().size.height - 64),
        UITableViewStyle::Plain, false, false, false);
    sbTableView->setBackgroundColor(UIColor::whiteColor());
}

void TLFZXKFChatListRightVC::viewWillAppear(bool animated)
{
    TLFZXKFBaseChatListVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    WeakRef<TLFZXKFChatListRightVC> weakSelf = self<TLFZXKFChatListRightVC>();
    // States are requested from the completion, so they are asked for after the rows have been
    // refreshed. The weak capture lets the panel go away during the refresh.
    refreshDataSource([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_GetKeFuState_URL();
    });
}

std::optional<CGFloat> TLFZXKFChatListRightVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLFZXKFChatListRightCell::rowHeight;
}

Ref<UITableViewCell> TLFZXKFChatListRightVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFZXKFChatListRightCell>(
        tableView.dequeueReusableCellWithIdentifier("chatListCell"));
    if (!cell) {
        cell = std::make_shared<TLFZXKFChatListRightCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "chatListCell");
    }
    const auto& conversation = maryDataSource.at(static_cast<size_t>(indexPath.row()));
    cell->setIsDivider(false);
    // With no state request yet, the row counts as offline. Cells are reused, so this and the
    // other fields are set again for each row, or an old row's values would show.
    cell->isOnline = reqGetKeFuState_ && reqGetKeFuState_->getStateForChartId(conversation->chatter);
    cell->setEnumKefuStyle(getKeFuStyleByOpStr(conversationText(conversation, "operatorType")));
    cell->setStrName(conversationText(conversation, "companyName"));
    cell->setIntUnreadCount(TLFZXKFEMRegistUtil::unreadMessageCountByConversation(conversation));
    return cell;
}

void TLFZXKFChatListRightVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLFZXKFChatListRightVC>();
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto chat = vcKefu.lock();
    // The list can be refreshed between drawing and tapping, so the row is checked against the
    // current data.
    if (!chat || indexPath.row() < 0 || static_cast<size_t>(indexPath.row()) >= maryDataSource.size())
        return;
    // A copy of the pointer, not a reference into the list: chatter below refers into this
    // conversation and must stay valid if the list is replaced.
    auto conversation = maryDataSource[static_cast<size_t>(indexPath.row())];
    const auto& chatter = conversation->chatter;
    if (chatter == chat->strChatter) {
        chat->dissMissRightKeFuList();
        return;
    }
    // A true result means the tap was dealt with there. The tag passed in is the one
    // alertViewClickedButtonAtIndex checks for the robot offer.
    if (handleCallCentreTap(conversation, chat->navigationController(), 0, robotOfferTag))
        return;
    auto type = conversationText(conversation, "operatorType");
    chat->isOnline = reqGetKeFuState_ && reqGetKeFuState_->getStateForChartId(chatter);
    // The record's text code maps to a number one lower: "1" gives 0, "2" gives 1 and "3" gives 2.
    // Type "3" also carries the shop's ID.
    if (type == "1") {
        chat->enumKufuStype = 0;
    } else if (type == "2") {
        chat->enumKufuStype = 1;
    } else if (type == "3") {
        chat->enumKufuStype = 2;
        chat->strBbcShopId = conversationText(conversation, "companyID");
    }
    chat->enumFromVc = 9;
    // Comes last, so that the chat already holds the new state, kind and origin when it switches
    // conversation.
    chat->reInputCurrentVC(chatter, conversation->isGroup);
}

void TLFZXKFChatListRightVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    auto chat = vcKefu.lock();
    auto navigation = chat ? chat->navigationController() : nullptr;
    // Button 0 accepts the robot; another button, another alert's tag or a chat without navigation
    // ends here.
    if (alert.tag != robotOfferTag || buttonIndex != 0 || !navigation)
        return;
    auto robot = std::make_shared<TLFZXKFRobotChatVC>();
    robot->initWithChatter(TLFZXKFEMRegistUtil::robotChatter, false);
    robot->prop27 = strPageName;
    navigation->pushViewController(robot, true);
}

std::optional<bool> TLFZXKFChatListRightVC::tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // Even the store's own service: the hub puts it back first at the next refresh.
    return true;
}
