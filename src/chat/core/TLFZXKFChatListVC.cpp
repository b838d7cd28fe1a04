/*
 * Shows the user's service conversations as a full screen, with a settings button, pull-to-refresh
 * and a banner for a lost connection. Appearing and pulling down share one path: show the HUD,
 * refresh the rows, hide the HUD, then ask for the agents' online states. Cells and taps read
 * those states from reqGetKeFuState_, and a tap builds a new chat screen and passes it to
 * gotoChatVC. Connection changes end in isConnect, which needs the table to exist, so the first
 * check comes last in initViews.
 */
#include "src/chat/core/TLFZXKFChatListVC.h"

#include "src/analytics/tables/TLFZXKFMaiMa.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFGetKeFuStateRequest.h"
#include "src/chat/core/TLFZXKFKeFuChatVC.h"
#include "src/chat/core/TLFZXKFRobotChatVC.h"
#include "src/chat/screens/TLFZXKFChatListCell.h"
#include "src/foundation/NamedSetters.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/kits/EMConversation.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

// Registers prop27 by name, so another screen can set it without including this class's header.
TULO_REGISTER_CLASS(TLFZXKFChatListVC, TULO_PROPERTY(prop27))

void TLFZXKFChatListVC::initVariable()
{
    TLFZXKFBaseChatListVC::initVariable();
    // Reports prop27 as the page the user came from, so it has to be set before this method runs.
    TLFZXKFMaiMa::trackStateKeFuLieBiaoLastPageName(prop27);
}

void TLFZXKFChatListVC::viewDidLoad()
{
    TLFZXKFBaseChatListVC::viewDidLoad();
    initViews();
}

void TLFZXKFChatListVC::initViews()
{
    createNavBarViewWithTitle(std::string("客服记录"));
    // The screen owns its buttons and the buttons own these actions; a strong capture would form a
    // cycle and keep the screen alive.
    WeakRef<TLFZXKFChatListVC> weakSelf = self<TLFZXKFChatListVC>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(sender);
    }));
    createNavRightBtnWithItem(UIImage::imageNamed("ZXKF_shezhi"), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnSetClick(sender);
    }));
    // The button exists once createNavRightBtnWithItem has run. It shows just an image, so the
    // label gives screen readers a name for it.
    if (auto settings = superNavBarView ? superNavBarView->btnRight() : nullptr)
        settings->accessibilityLabel = "设置";
    auto bounds = UIScreen::mainScreen()->bounds();
    createTableViewWithFrame(
        CGRectMake(0, 64, bounds.size.width, bounds.size.height - 64), UITableViewStyle::Plain, true, false, false);
    sbTableView->setBackgroundColor(UIColor::whiteColor());
    // Sets the banner from the current state, as a change callback may not come for a connection
    // that was already lost. It must follow the table's creation, or isConnect would return at
    // once.
    isConnect(TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->getConnectionState() == 0);
}

void TLFZXKFChatListVC::viewWillAppear(bool animated)
{
    TLFZXKFBaseChatListVC::viewWillAppear(animated);
    refreshThenAskStates();
}

void TLFZXKFChatListVC::refreshThenAskStates()
{
    tuloShowHUD(true, true);
    WeakRef<TLFZXKFChatListVC> weakSelf = self<TLFZXKFChatListVC>();
    // The HUD is hidden when the refresh completes, before the states arrive: rows can be used at
    // once and count as offline until a state request exists.
    refreshDataSource([weakSelf] {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->tuloShowHUD(false);
            strongSelf->req_GetKeFuState_URL();
        }
    });
}

void TLFZXKFChatListVC::isConnect(bool isConnected)
{
    // A connection change can arrive before the view has built its table; it is dropped then, and
    // initViews reads the state later.
    if (!sbTableView)
        return;
    if (isConnected) {
        sbTableView->setTableHeaderView(nullptr);
        return;
    }
    // The banner is built on the first loss and kept for later ones, so its width stays that of
    // the table at that moment.
    if (!networkStateView) {
        double width = sbTableView->frame().size.width;
        networkStateView = std::make_shared<UIView>();
        networkStateView->initWithFrame(CGRectMake(0, 0, width, 44));
        networkStateView->setBackgroundColor(UIColor::colorWithRed(1, 199 / 255.0, 199 / 255.0, 0.5));
        auto icon = std::make_shared<UIImageView>();
        icon->initWithFrame(CGRectMake(10, 12, 20, 20));
        icon->setImage(UIImage::imageNamed("messageSendFail"));
        networkStateView->addSubview(icon);
        auto label = std::make_shared<UILabel>();
        // The text starts after the icon, which ends at 10 + 20 = 30, with a gap of 5. Taking 45
        // off the width leaves 10 on the right: a 320-point table gives a label of 275.
        label->initWithFrame(CGRectMake(35, 0, width - 45, 44));
        label->setFont(UIFont::systemFontOfSize(15));
        label->setTextColor(UIColor::grayColor());
        label->setBackgroundColor(UIColor::clearColor());
        label->setText("当前网络连接失败");
        networkStateView->addSubview(label);
    }
    sbTableView->setTableHeaderView(networkStateView);
}

// State 1 is the one that shows the banner: 0 and 2 both pass true and remove it.
void TLFZXKFChatListVC::networkChanged(unsigned long state) { isConnect(state != 1); }

void TLFZXKFChatListVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFZXKFChatListVC::btnSetClick(UIControl&)
{
    // Created by its registered name, so this file needs no header for the settings screen. The
    // cast gives null if nothing suitable is created, and the tap then does nothing.
    auto settings = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFZXKFChatSetVC"));
    if (!settings || !navigationController())
        return;
    // Also set by name, as the class is known here just as a UIViewController. It passes this
    // page's name on as the settings screen's origin.
    NamedSetters::setKey(*settings, "prop27", Value(strPageName));
    navigationController()->pushViewController(settings, true);
}

std::optional<CGFloat> TLFZXKFChatListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLFZXKFChatListCell::rowHeight;
}

Ref<UITableViewCell> TLFZXKFChatListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // A scrolled-off cell is reused when one is available, so the setters below must cover
    // whatever the previous row left behind.
    auto cell
        = std::dynamic_pointer_cast<TLFZXKFChatListCell>(tableView.dequeueReusableCellWithIdentifier("chatListCell"));
    if (!cell) {
        cell = std::make_shared<TLFZXKFChatListCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "chatListCell");
    }
    const auto& conversation = maryDataSource.at(static_cast<size_t>(indexPath.row()));
    cell->isOnline = reqGetKeFuState_ && reqGetKeFuState_->getStateForChartId(conversation->chatter);
    cell->setEnumKefuStyle(getKeFuStyleByOpStr(conversationText(conversation, "operatorType")));
    cell->setStrName(conversationText(conversation, "companyName"));
    cell->setStrDetailMsg(TLFZXKFEMRegistUtil::subTitleMessageByConversation(conversation));
    cell->setStrTime(TLFZXKFEMRegistUtil::lastMessageTimeByConversation(conversation));
    cell->setIntNnreadCount(TLFZXKFEMRegistUtil::unreadMessageCountByConversation(conversation));
    cell->setIntMessageState(TLFZXKFEMRegistUtil::getLastMessageSendStateByConversation(conversation));
    cell->tableViewCell(tableView, indexPath, true);
    cell->setFltCommonDividerX(70);
    // The first row has no divider; row 1 and those after it do.
    cell->setIsShowDivider(indexPath.row() != 0);
    return cell;
}

void TLFZXKFChatListVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Holds the screen until the method ends, even if navigation releases it.
    auto protectedSelf = self<TLFZXKFChatListVC>();
    tableView.deselectRowAtIndexPath(indexPath, true);
    // A refresh may have shortened the list since the row was drawn; an index past its end is
    // ignored.
    if (indexPath.row() < 0 || static_cast<size_t>(indexPath.row()) >= maryDataSource.size())
        return;
    auto conversation = maryDataSource[static_cast<size_t>(indexPath.row())];
    // Runs before a chat is built, because a tap handled there, such as one that leads to the
    // robot offer, must not open the row's chat as well.
    if (handleCallCentreTap(conversation, navigationController(), 1, robotOfferTag))
        return;
    auto type = conversationText(conversation, "operatorType");
    const auto& chatter = conversation->chatter;
    auto chat = std::make_shared<TLFZXKFKeFuChatVC>();
    chat->initWithChatter(chatter, conversation->isGroup);
    // Taken from the last state request, and false when there has been none; the chat gets the
    // same value the row's cell would show.
    chat->isOnline = reqGetKeFuState_ && reqGetKeFuState_->getStateForChartId(chatter);
    chat->enumFromVc = 8;
    chat->prop27 = strPageName;
    // Text codes become numbers one lower, so "3" gives 2 and also passes the shop's ID. For a
    // code outside "1" to "3" the new chat keeps its own default.
    if (type == "1") {
        chat->enumKufuStype = 0;
    } else if (type == "2") {
        chat->enumKufuStype = 1;
    } else if (type == "3") {
        chat->strBbcShopId = conversationText(conversation, "companyID");
        chat->enumKufuStype = 2;
    }
    // The chat is handed over after its fields are set, so it is shown with its kind, origin and
    // online state in place.
    TLFZXKFEMRegistUtil::gotoChatVC(chat, navigationController());
}

void TLFZXKFChatListVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    // Button 0 accepts the robot. The tag differs from the side panel's, so each list answers its
    // own offer.
    if (alert.tag != robotOfferTag || buttonIndex != 0)
        return;
    auto robot = std::make_shared<TLFZXKFRobotChatVC>();
    robot->initWithChatter(TLFZXKFEMRegistUtil::robotChatter, false);
    robot->prop27 = strPageName;
    TLFZXKFEMRegistUtil::gotoChatVC(robot, navigationController());
}

std::optional<bool> TLFZXKFChatListVC::tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The store's own service always stays in the list.
    return indexPath.row() != 0;
}

void TLFZXKFChatListVC::didBeginLoadData(PullRefreshView& view)
{
    // Other pull directions load nothing, as the list is refreshed whole and has no further pages
    // to fetch here.
    if (view.pullType() != PullRefreshView::pullDown)
        return;
    refreshThenAskStates();
}
