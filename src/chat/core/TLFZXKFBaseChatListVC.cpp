/*
 * Keeps a table of customer-service conversations in step with the chat hub and decides what a tap
 * on the store's own service does. Appearing subscribes the screen to the kit and to the picture
 * notification, and disappearing undoes both. Each event leads to refreshDataSource, which reads
 * the hub in the background and swaps maryDataSource on the main thread. The online states come
 * from a separate request kept in reqGetKeFuState_, which handleCallCentreTap consults later.
 */
#include "src/chat/core/TLFZXKFBaseChatListVC.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFGetKeFuStateRequest.h"
#include "src/chat/screens/TLFZXKFChatOperationTeamVC.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/kits/EMConversation.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLFZXKFBaseChatListVC)

TLFZXKFBaseChatListVC::~TLFZXKFBaseChatListVC()
{
    if (reqGetKeFuState_)
        reqGetKeFuState_->cancelRequest();
    // Works during destruction because the kit's delegate is removed by raw pointer; a new shared
    // reference to this object can no longer be made here.
    unregisterNotifications();
    if (sbTableView)
        sbTableView->setEditing(false, false);
}

void TLFZXKFBaseChatListVC::viewDidLoad()
{
    TLFZXKFBaseVC::viewDidLoad();
    initVariable();
}

void TLFZXKFBaseChatListVC::viewWillAppear(bool animated)
{
    TLFZXKFBaseVC::viewWillAppear(animated);
    registerNotifications();
}

void TLFZXKFBaseChatListVC::viewWillDisappear(bool animated)
{
    TLFZXKFBaseVC::viewWillDisappear(animated);
    unregisterNotifications();
}

void TLFZXKFBaseChatListVC::initVariable()
{
    maryDataSource.clear();
    strPageName = "在线客服:客服列表页";
}

void TLFZXKFBaseChatListVC::registerNotifications()
{
    // Clearing first means that two appearances without a disappearance between them still leave
    // one registration, not two refreshes per event.
    unregisterNotifications();
    EaseMob::sharedInstance()->addDelegate(
        std::dynamic_pointer_cast<IChatManagerDelegate>(self<TLFZXKFBaseChatListVC>()));
    // A token object stands for this screen at the notification centre, and the block holds the
    // screen weakly, so the subscription does not keep it alive.
    _observer = std::make_shared<NSObject>();
    WeakRef<TLFZXKFBaseChatListVC> weakSelf = self<TLFZXKFBaseChatListVC>();
    NSNotificationCenter::defaultCenter().addObserver(
        _observer, "tlnPictureDidSendFinish", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->tlnPictureDidSendFinish();
        });
}

void TLFZXKFBaseChatListVC::unregisterNotifications()
{
    EaseMob::sharedInstance()->removeDelegate(this);
    if (_observer)
        NSNotificationCenter::defaultCenter().removeObserver(_observer.get());
    _observer = nullptr;
}

void TLFZXKFBaseChatListVC::refreshDataSource(std::function<void()> completion)
{
    WeakRef<TLFZXKFBaseChatListVC> weakSelf = self<TLFZXKFBaseChatListVC>();
    // The hub is filtered off the main thread, and the finished list is moved to the main queue
    // and replaces the old one in one step, so the table does not see a half-built list.
    DispatchQueue::global()->async([weakSelf, completion = std::move(completion)]() mutable {
        auto rows = TLFZXKFEMRegistUtil::filterKeFuList();
        DispatchQueue::main()->async([weakSelf, rows = std::move(rows), completion = std::move(completion)]() mutable {
            auto strongSelf = weakSelf.lock();
            // When the screen has gone, the rows are dropped and the completion is not called.
            if (!strongSelf)
                return;
            strongSelf->maryDataSource = std::move(rows);
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
            strongSelf->didLoadFinishTableView();
            if (completion)
                completion();
        });
    });
}

std::string TLFZXKFBaseChatListVC::conversationText(const Ref<EMConversation>& conversation, const char* key)
{
    // A null conversation becomes a null Json, which is not an object and so ends as "". ext is a
    // local value, so the text is returned as a copy.
    auto ext = conversation ? conversation->ext() : Json();
    auto found = ext.is_object() ? ext.find(key) : ext.end();
    return ext.is_object() && found != ext.end() && found->is_string() ? found->get<std::string>() : std::string();
}

unsigned long long TLFZXKFBaseChatListVC::getKeFuStyleByOpStr(const std::string& operatorType)
{
    if (operatorType == "1")
        return 0;
    // The "" that conversationText gives for a missing type ends up here as 2.
    return operatorType == "2" ? 1 : 2;
}

void TLFZXKFBaseChatListVC::req_GetKeFuState_URL()
{
    if (reqGetKeFuState_)
        reqGetKeFuState_->cancelRequest();
    reqGetKeFuState_ = std::make_shared<TLFZXKFGetKeFuStateRequest>();
    Json companies = Json::array();
    for (const auto& conversation : maryDataSource) {
        // One object per row, in row order. A row with operatorType "1" and companyID "88" gives
        // matchingType "N", companyType "1" and bbcShopId "88"; a missing text is sent as "".
        companies.push_back(
            { { "matchingType", "N" }, { "companyType", conversationText(conversation, "operatorType") },
                { "bbcShopId", conversationText(conversation, "companyID") } });
    }
    reqGetKeFuState_->aryDic = companies;
    // The screen owns the request, so a strong capture in its callbacks could keep both alive.
    WeakRef<TLFZXKFBaseChatListVC> weakSelf = self<TLFZXKFBaseChatListVC>();
    reqGetKeFuState_->reqWithView(
        nullptr,
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->updateDefaultTableView();
        },
        [](TLBaseDataRequest&) {});
}

bool TLFZXKFBaseChatListVC::handleCallCentreTap(const Ref<EMConversation>& conversation,
    const Ref<UINavigationController>& navigation, unsigned long long choiceFrom, long robotOfferTag)
{
    // This also turns away a null conversation, whose type reads as "", so the dereference of
    // conversation below needs no check of its own.
    if (conversationText(conversation, "operatorType") != "1")
        return false;
    auto hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
    const auto& chatter = conversation->chatter;
    // Having made no state request yet counts as offline too. The agent is forgotten before the
    // alert is shown, and true tells the caller not to open the chat.
    if (!(reqGetKeFuState_ && reqGetKeFuState_->getTrueStateForChartId(chatter))) {
        hub->hasDisConnectKeFu(chatter);
        showAlertWithMessage("人工客服已离线，可与朵朵客服咨询",
            std::dynamic_pointer_cast<UIAlertViewDelegate>(self<TLFZXKFBaseChatListVC>()), robotOfferTag,
            std::string("确定"), std::string("取消"));
        return true;
    }
    // A chat with earlier messages or a connected agent needs no choice of type; false lets the
    // caller open it.
    if (hub->judgeHasChattingRecord(conversation) || hub->judgeIsConnect(chatter))
        return false;
    auto choice = std::make_shared<TLFZXKFChatOperationTeamVC>();
    choice->enumFromVC = choiceFrom;
    choice->strPart = "2";
    choice->prop27 = strPageName;
    if (navigation)
        navigation->pushViewController(choice, true);
    return true;
}

long TLFZXKFBaseChatListVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryDataSource.size());
}

void TLFZXKFBaseChatListVC::tableViewCommitEditingStyle(
    UITableView& tableView, UITableViewCellEditingStyle style, const NSIndexPath& indexPath)
{
    // Row numbers run from 0 to size - 1: with 3 rows, row 3 is rejected.
    if (style != UITableViewCellEditingStyle::Delete || indexPath.row() < 0
        || static_cast<size_t>(indexPath.row()) >= maryDataSource.size())
        return;
    auto chatter = maryDataSource[static_cast<size_t>(indexPath.row())]->chatter;
    // A count below 1 means the kit removed nothing, so the row stays.
    if (EaseMob::sharedInstance()->removeConversationsByChatters({ chatter }, true, false) < 1)
        return;
    tableView.beginUpdates();
    // The row leaves the data before endUpdates, because the table then asks for the row count
    // again and expects one fewer.
    maryDataSource.erase(maryDataSource.begin() + indexPath.row());
    tableView.deleteRowsAtIndexPaths({ indexPath }, UITableViewRowAnimation::Fade);
    tableView.endUpdates();
}
