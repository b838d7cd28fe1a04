/*
 * Runs a chat screen: it turns the kit's messages into table rows and keeps those rows current as
 * messages arrive, are sent, are read or finish downloading. maryEMmessages holds the messages and
 * maryDataSource the rows made from them, each row a text, a goods card or a message model. Rows
 * are formatted on the serial _messageQueue and installed on the main queue, where both lists
 * live. initVariableSuper must run before any load, since it creates that queue. Most callbacks
 * first compare the message's chatter with strChatter, as the same screen can be switched to
 * another chat.
 */
#include "src/chat/core/TLFZXKFBaseChatVC.h"

#include "src/chat/core/TLFZXKFChatTime.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/screens/EMChatTimeCell.h"
#include "src/chat/screens/EMChatViewCell.h"
#include "src/chat/screens/MessageModel.h"
#include "src/chat/screens/MessageModelManager.h"
#include "src/chat/screens/TLFZXKFChatGoodDetailCell.h"
#include "src/ui/base/HUD.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EaseMob.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIMenuController.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

constexpr int pageSize = 20;

std::string dayText(const NSDate& date)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    return formatter.stringFromDate(date);
}

// Gives "" when the login info is not an object or has no text user name; shouldAckMessage then
// skips its test for the user's own messages.
std::string loggedInUser()
{
    auto info = EaseMob::sharedInstance()->loginInfo();
    auto name = info.is_object() ? info.find("username") : info.end();
    return info.is_object() && name != info.end() && name->is_string() ? name->get<std::string>() : std::string();
}

}

TULO_REGISTER_CLASS(TLFZXKFBaseChatVC, TULO_PROPERTY(strChatter))

TLFZXKFBaseChatVC::~TLFZXKFBaseChatVC()
{
    removeObservers();
    if (timerChaoShi)
        timerChaoShi->invalidate();
}

Ref<MessageReadManager> TLFZXKFBaseChatVC::messageReadManager()
{
    if (!_messageReadManager)
        _messageReadManager = MessageReadManager::defaultManager();
    return _messageReadManager;
}

// The queue is serial, so blocks run in the order they were added. _dateChatTagDate depends on
// this: it is read and changed within such blocks, without a lock.
void TLFZXKFBaseChatVC::onMessageQueue(std::function<void()> block) { _messageQueue->async(std::move(block)); }

NSDate TLFZXKFBaseChatVC::timeTagDate() const
{
    // With no time row yet the tag is 1970, far more than 60 seconds from a present-day message,
    // so the first message gets a time row.
    return _dateChatTagDate.value_or(NSDate::dateWithTimeIntervalSince1970(0));
}

// MARK: - Opening

void TLFZXKFBaseChatVC::initWithChatter(const std::string& chatter, bool isGroup)
{
    strPageName = "在线客服:途洛客户会话";
    isPlayingAudio = false;
    strChatter = chatter;
    isChatGroup = isGroup;
    maryEMmessages.clear();
    conversation = EaseMob::sharedInstance()->conversationForChatter(chatter, true);
    if (conversation)
        conversation->markAllMessagesAsRead(true);
    // Must come before loadMoreMessages, which queues its work on the _messageQueue created here.
    initVariableSuper();
    loadMoreMessages();
}

void TLFZXKFBaseChatVC::initVariableSuper()
{
    // Dropping the old tokens first lets the setup run again without a notification being handled
    // twice.
    removeObservers();
    _observer = std::make_shared<NSObject>();
    WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
    auto& centre = NSNotificationCenter::defaultCenter();
    centre.addObserver(
        _observer, "UIApplicationDidBecomeActiveNotification", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->didBecomeActive();
        });
    auto kit = EaseMob::sharedInstance();
    // Removed and added again, so that a repeated setup leaves one registration with the kit.
    kit->removeDelegate(this);
    kit->addDelegate(std::dynamic_pointer_cast<IChatManagerDelegate>(self<TLFZXKFBaseChatVC>()));
    centre.addObserver(_observer, "insertCallMessage", nullptr, [weakSelf](const NSNotification& notification) {
        auto strongSelf = weakSelf.lock();
        // A notification whose object is missing or is not a message is ignored, as is one that
        // arrives after the screen has gone.
        if (auto message = std::dynamic_pointer_cast<EMMessage>(notification.object); strongSelf && message)
            strongSelf->addMessage(message);
    });
    centre.addObserver(_observer, "applicationDidEnterBackground", nullptr, [weakSelf](const NSNotification&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->applicationDidEnterBackground();
    });
    centre.addObserver(_observer, "tlnPictureDidSendFinish", nullptr, [weakSelf](const NSNotification& notification) {
        auto strongSelf = weakSelf.lock();
        if (auto message = std::dynamic_pointer_cast<EMMessage>(notification.object); strongSelf && message)
            strongSelf->reloadTableViewDataWithMessage(message);
    });
    // An existing queue is kept, so blocks already waiting stay in order with the new ones.
    if (!_messageQueue)
        _messageQueue = DispatchQueue::serial("chat.messages");
    isScrollToBottom = true;
}

void TLFZXKFBaseChatVC::removeObservers()
{
    if (_observer)
        NSNotificationCenter::defaultCenter().removeObserver(_observer.get());
    _observer = nullptr;
    if (_menuObserver)
        NSNotificationCenter::defaultCenter().removeObserver(_menuObserver.get());
    _menuObserver = nullptr;
}

void TLFZXKFBaseChatVC::reInputCurrentVC(const std::string& chatter, bool isGroup)
{
    strChatter = chatter;
    isChatGroup = isGroup;
    maryEMmessages.clear();
    // The chat being left is marked read before conversation is replaced; afterwards the old one
    // is no longer reachable from here.
    if (conversation)
        conversation->markAllMessagesAsRead(true);
    conversation = EaseMob::sharedInstance()->conversationForChatter(chatter, true);
    if (conversation)
        conversation->markAllMessagesAsRead(true);
    // The reset takes its turn on the queue, behind formatting already waiting there, instead of
    // changing the tag under it.
    onMessageQueue([weakSelf = weakSelf<TLFZXKFBaseChatVC>()] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->_dateChatTagDate.reset();
    });
    maryDataSource.clear();
    if (sbTableView)
        sbTableView->reloadData();
    isScrollToBottom = true;
    isPlayingAudio = false;
    _longPressedMessageId.clear();
    if (sbTableView)
        sbTableView->setContentOffset(CGPointMake(0, 0), false);
    hiddenMenuController();
    updateUnreadDot();
    // Comes last because it measures the lists just emptied: it asks for 20 messages and counts 0
    // previous rows.
    loadMoreMessages();
}

void TLFZXKFBaseChatVC::updateUnreadDot()
{
    if (auto dot = view()->viewWithTag(unreadDotTag))
        dot->setHidden(TLFZXKFEMRegistUtil::setupUnreadMessageCount() == 0);
}

// MARK: - The list

void TLFZXKFBaseChatVC::loadMoreMessages()
{
    bool isRefreshing = sbTableView && sbTableView->pullDownView && sbTableView->pullDownView->isLoading();
    // The sizes and the conversation are read here, on the main thread, because the block below
    // runs on the message queue and must not touch the lists.
    size_t previousRows = maryDataSource.size();
    // The whole tail is fetched again, one page longer: 0 messages held asks for 20, 20 held asks
    // for 40.
    size_t wanted = maryEMmessages.size() + pageSize;
    auto chat = conversation;
    WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
    onMessageQueue([weakSelf, isRefreshing, previousRows, wanted, chat] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (isRefreshing)
            strongSelf->_dateChatTagDate.reset();
        // Milliseconds, one past the current one: a clock of 1000.5 seconds gives 1000501.
        auto before = static_cast<long long>(std::floor(Clock::now() * 1000)) + 1;
        auto messages
            = chat ? chat->loadNumbersOfMessages(static_cast<int>(wanted), before) : std::vector<Ref<EMMessage>>();
        // An empty history leaves the rows as they are and just ends the loading state. A goods
        // chat goes on, because its card is shown even without messages.
        if (messages.empty() && !strongSelf->getIsGoodsDetail()) {
            DispatchQueue::main()->async([weakSelf] {
                if (auto screen = weakSelf.lock())
                    screen->tableViewHasFinishLoad();
            });
            return;
        }
        // A full rebuild starts the time rows afresh, from the oldest message.
        strongSelf->_dateChatTagDate.reset();
        auto rows = strongSelf->formatMessages(messages);
        DispatchQueue::main()->async([weakSelf, messages, rows, previousRows] {
            auto screen = weakSelf.lock();
            if (!screen)
                return;
            screen->maryEMmessages = messages;
            screen->maryDataSource = rows;
            if (screen->sbTableView) {
                screen->sbTableView->reloadData();
                // Keeps the reader's place after older rows are added on top. Going from 20 rows
                // to 45 gives 45 - 20 - 1 = 24, the last added row, with the old first row right
                // below it. On a first load of 21 rows it gives 20, the newest; with no growth it
                // gives 0, which also avoids unsigned wrap-around.
                size_t target = rows.size() > previousRows ? rows.size() - previousRows - 1 : 0;
                if (!rows.empty())
                    screen->sbTableView->scrollToRowAtIndexPath(
                        NSIndexPath::indexPathForRow(static_cast<long>(target), 0), UITableViewScrollPosition::Top,
                        false);
            }
            screen->tableViewHasFinishLoad();
        });
        std::vector<Ref<EMMessage>> acks;
        for (const auto& row : rows) {
            if (auto* model = std::get_if<Ref<MessageModel>>(&row)) {
                auto rowModel = *model;
                // Queued after the block that installs the rows, so a reply to the download finds
                // its row already in maryDataSource.
                DispatchQueue::main()->async([weakSelf, rowModel] {
                    if (auto screen = weakSelf.lock())
                        screen->downloadMessageAttachments(rowModel);
                });
            }
        }
        for (const auto& message : messages) {
            // False means "not opened yet", so kinds 2, 3 and 5 are left out of this batch.
            if (strongSelf->shouldAckMessage(message, false))
                acks.push_back(message);
        }
        strongSelf->sendHasReadResponseForMessages(acks);
    });
}

std::vector<ChatRow> TLFZXKFBaseChatVC::formatMessages(const std::vector<Ref<EMMessage>>& messages)
{
    std::vector<ChatRow> rows;
    bool isGoodsDetail = getIsGoodsDetail();
    long long goodsTime = getGoodstime();
    bool hasPlacedGoods = false;
    for (const auto& message : messages) {
        for (auto& row : formatMessage(message))
            rows.push_back(std::move(row));
        // The card follows the first message newer than the goods time: with a goods time of 100
        // and messages at 90, 120 and 130 it lands after 120. The flag is set even when the goods
        // are null, so the fallback at the end does not add a second place for them.
        if (!hasPlacedGoods && isGoodsDetail && message->timestamp > goodsTime) {
            hasPlacedGoods = true;
            auto goods = getGoodsDateSourse();
            if (!goods.is_null())
                rows.emplace_back(goods);
        }
    }
    if (!messages.empty()) {
        auto last = TLFZXKFChatTime::dateOfTimestamp(static_cast<double>(messages.back()->timestamp));
        // The divider closes the messages when the newest one is from another day than today.
        if (judgeShowHistory(last))
            rows.emplace_back(std::string(historyDivider));
    }
    // Reached when no message is newer than the goods, including an empty history. The card goes
    // last under the current time, and null goods become an empty object so that the row is still
    // a card. This time row leaves _dateChatTagDate alone, so the next message is still measured
    // from the last tagged message.
    if (!hasPlacedGoods && isGoodsDetail) {
        rows.emplace_back(TLFZXKFChatTime::timeTextOfDate(NSDate::date()));
        auto goods = getGoodsDateSourse();
        rows.emplace_back(goods.is_null() ? Json::object() : goods);
    }
    return rows;
}

std::vector<ChatRow> TLFZXKFBaseChatVC::formatMessage(const Ref<EMMessage>& message)
{
    std::vector<ChatRow> rows;
    if (!message)
        return rows;
    auto date = TLFZXKFChatTime::dateOfTimestamp(static_cast<double>(message->timestamp));
    // The gap is measured from the last time row, not from the last message, and in either
    // direction. With a row at 0 seconds, a message at 50 gets none, and one at 70 gets its own
    // and becomes the new reference.
    if (std::fabs(date.timeIntervalSinceDate(timeTagDate())) > 60) {
        rows.emplace_back(TLFZXKFChatTime::timeTextOfDate(date));
        _dateChatTagDate = date;
    }
    // State 0 becomes a fixed closing line and state 4 the message's own "system" text, if it has
    // one. Other states become a message row, unless no model can be made.
    auto state = TLFZXKFEMRegistUtil::getComdMessageState(message);
    if (state == 0) {
        rows.emplace_back(std::string(sessionEnded));
    } else if (state == 4) {
        auto system = message->ext.is_object() ? message->ext.value("system", Json()) : Json();
        if (system.is_string() && !system.get<std::string>().empty())
            rows.emplace_back(system.get<std::string>());
    } else if (auto model = MessageModelManager::modelWithMessage(message)) {
        rows.emplace_back(model);
    }
    return rows;
}

void TLFZXKFBaseChatVC::addMessage(const Ref<EMMessage>& message)
{
    if (!message)
        return;
    // Added at once, ahead of its row, so that the next loadMoreMessages counts it and reloadData
    // includes it.
    maryEMmessages.push_back(message);
    WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
    onMessageQueue([weakSelf, message] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // The tag is not reset here, so the new message is compared with the time row already at
        // the end of the list.
        auto rows = strongSelf->formatMessage(message);
        DispatchQueue::main()->async([weakSelf, rows] {
            auto screen = weakSelf.lock();
            if (!screen)
                return;
            for (const auto& row : rows)
                screen->maryDataSource.push_back(row);
            if (!screen->sbTableView || screen->maryDataSource.empty())
                return;
            screen->sbTableView->reloadData();
            screen->sbTableView->scrollToRowAtIndexPath(
                NSIndexPath::indexPathForRow(static_cast<long>(screen->maryDataSource.size() - 1), 0),
                UITableViewScrollPosition::Bottom, true);
        });
    });
}

void TLFZXKFBaseChatVC::reloadData()
{
    // A copy made on the main thread; the queue works on it while the member may go on changing.
    auto messages = maryEMmessages;
    WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
    onMessageQueue([weakSelf, messages] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // The tag still holds the time of the newest time row; without the reset the oldest
        // message would be measured against that.
        strongSelf->_dateChatTagDate.reset();
        auto rows = strongSelf->formatMessages(messages);
        DispatchQueue::main()->async([weakSelf, rows] {
            if (auto screen = weakSelf.lock()) {
                screen->maryDataSource = rows;
                screen->updateDefaultTableView();
            }
        });
    });
}

std::optional<size_t> TLFZXKFBaseChatVC::rowOfMessageId(const std::string& messageId) const
{
    for (size_t index = 0; index < maryDataSource.size(); ++index) {
        // Text and goods rows are passed over, so a returned index holds a non-null MessageModel.
        // The callers' std::get relies on that, and on using the index before the list changes.
        auto* model = std::get_if<Ref<MessageModel>>(&maryDataSource[index]);
        if (model && *model && (*model)->messageId() == messageId)
            return index;
    }
    return std::nullopt;
}

void TLFZXKFBaseChatVC::reloadTableViewDataWithMessage(const Ref<EMMessage>& message)
{
    // Drops messages of other chats, such as a late reply for the chat shown before
    // reInputCurrentVC.
    if (!message || message->conversationChatter != strChatter)
        return;
    WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
    onMessageQueue([weakSelf, message] {
        auto model = MessageModelManager::modelWithMessage(message);
        // The row is looked up on the main queue, where the rows live: it may have moved since.
        DispatchQueue::main()->async([weakSelf, message, model] {
            auto screen = weakSelf.lock();
            // A message that no model can be made from leaves its row untouched.
            if (!screen || !model)
                return;
            auto row = screen->rowOfMessageId(message->messageId);
            if (!row)
                return;
            screen->maryDataSource[*row] = model;
            if (screen->sbTableView) {
                screen->sbTableView->beginUpdates();
                screen->sbTableView->reloadRowsAtIndexPaths(
                    { NSIndexPath::indexPathForRow(static_cast<long>(*row), 0) }, UITableViewRowAnimation::None);
                screen->sbTableView->endUpdates();
            }
        });
    });
}

void TLFZXKFBaseChatVC::fetchThumbnail(const Ref<MessageModel>& model)
{
    WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
    // The screen is held weakly during the download. A success goes through
    // reloadTableViewDataWithMessage, which checks again that the message belongs to the chat now
    // shown.
    EaseMob::sharedInstance()->asyncFetchMessageThumbnail(
        model->message, [weakSelf](const Ref<EMMessage>& message, const std::optional<EMError>& error) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (error)
                HUD::showHint(*strongSelf, "缩略图获取失败!");
            else
                strongSelf->reloadTableViewDataWithMessage(message);
        });
}

void TLFZXKFBaseChatVC::downloadMessageAttachments(const Ref<MessageModel>& model)
{
    auto body = model ? model->messageBody : nullptr;
    if (!body)
        return;
    if (body->messageBodyType == 2 || body->messageBodyType == 3) {
        // Each load passes its message rows through here again, so a thumbnail that is finished or
        // under way must not be requested a second time.
        if (body->thumbnailDownloadStatus != EMAttachmentDownloadSuccessed
            && body->thumbnailDownloadStatus != EMAttachmentDownloading)
            fetchThumbnail(model);
    } else if (body->messageBodyType == 5) {
        // Kind 5 needs the whole attachment. No completion is given; its row is redrawn from
        // didMessageAttachmentsStatusChanged.
        if (body->attachmentDownloadStatus != EMAttachmentDownloadSuccessed
            && body->attachmentDownloadStatus != EMAttachmentDownloading)
            EaseMob::sharedInstance()->asyncFetchMessage(model->message, nullptr);
    }
}

// Compares calendar days, not elapsed time: a message from 23:59 is history two minutes later.
bool TLFZXKFBaseChatVC::judgeShowHistory(const NSDate& date) { return dayText(date) != dayText(NSDate::date()); }

void TLFZXKFBaseChatVC::tableViewHasFinishLoad()
{
    tuloShowHUD(false);
    didLoadFinishTableView();
}

void TLFZXKFBaseChatVC::scrollViewToBottom(bool)
{
    if (!sbTableView)
        return;
    auto content = sbTableView->contentSize().height;
    auto height = sbTableView->bounds().size.height;
    // Content 1000 high in a table of 600 scrolls to 400. Shorter content stays put, as the offset
    // would be negative.
    if (content > height)
        sbTableView->setContentOffset(CGPointMake(0, content - height), true);
}

// MARK: - Read receipts

bool TLFZXKFBaseChatVC::shouldAckMessage(const Ref<EMMessage>& message, bool read) const
{
    if (!message || message->isGroup || message->isReadAcked)
        return false;
    auto me = loggedInUser();
    // The user's own messages need no receipt. With no known user name this test is skipped.
    if (!me.empty() && message->from == me)
        return false;
    auto body = message->firstBody();
    long long kind = body ? body->messageBodyType : 0;
    // These kinds are acknowledged once the caller says they were opened; the rest, including a
    // message without a body, count as read on display.
    if (kind == 2 || kind == 3 || kind == 5)
        return read;
    return true;
}

void TLFZXKFBaseChatVC::sendHasReadResponseForMessages(const std::vector<Ref<EMMessage>>& messages)
{
    if (messages.empty())
        return;
    // The kit is the main thread's.
    DispatchQueue::main()->async([messages] {
        for (const auto& message : messages)
            EaseMob::sharedInstance()->sendReadAckForMessage(message);
    });
}

// MARK: - The kit's callbacks

void TLFZXKFBaseChatVC::didReceiveMessage(const Ref<EMMessage>& message)
{
    if (!message)
        return;
    // A message for another chat adds no row; it can just light the unread dot, and the robot's
    // messages do not even do that.
    if (message->conversationChatter != strChatter) {
        if (message->conversationChatter != TLFZXKFEMRegistUtil::robotChatter)
            updateUnreadDot();
        return;
    }
    // Holds the screen until the end of the method, even if a call below lets go of the last other
    // reference.
    auto protectedSelf = self<TLFZXKFBaseChatVC>();
    addMessage(message);
    judjeChangeKeFu(message);
    if (shouldAckMessage(message, false))
        EaseMob::sharedInstance()->sendReadAckForMessage(message);
}

void TLFZXKFBaseChatVC::didReceiveCmdMessage(const Ref<EMMessage>& message)
{
    // Commands delivered late, from the time offline, do not change the state of the live session.
    if (!message || message->conversationChatter != strChatter || message->isOfflineMessage)
        return;
    if (auto right
        = superNavBarView ? std::dynamic_pointer_cast<UIControl>(superNavBarView->btnRightAtIndex(0)) : nullptr)
        right->setEnabled(true);
    tuloShowHUD(false);
    // A command ends the wait: the button is enabled, the progress view hidden and the timeout
    // cancelled before enumComd takes the new state.
    if (timerChaoShi)
        timerChaoShi->invalidate();
    timerChaoShi = nullptr;
    enumComd = static_cast<unsigned long long>(TLFZXKFEMRegistUtil::getComdMessageState(message));
}

void TLFZXKFBaseChatVC::willReceiveOfflineMessages() { }

void TLFZXKFBaseChatVC::didFinishedReceiveOfflineMessages(const std::vector<Ref<EMMessage>>&)
{
    loadMoreMessages();
    WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
    // Two hops on purpose. loadMoreMessages installs its rows from the message queue, so a block
    // queued behind it reaches the main queue after those rows. Scrolling right away would measure
    // the old content height.
    onMessageQueue([weakSelf] {
        DispatchQueue::main()->async([weakSelf] {
            if (auto screen = weakSelf.lock())
                screen->scrollViewToBottom(false);
        });
    });
}

void TLFZXKFBaseChatVC::didSendMessage(const Ref<EMMessage>& message, const std::optional<EMError>& error)
{
    if (!message || message->conversationChatter != strChatter)
        return;
    auto row = rowOfMessageId(message->messageId);
    if (!row)
        return;
    auto model = std::get<Ref<MessageModel>>(maryDataSource[*row]);
    // The kit may report a different object for the same message id, so the delivery state is
    // copied to the one the row shows.
    if (model->message != message)
        model->message->deliveryState = message->deliveryState;
    if (error) {
        model->setStatus(eMessageDeliveryState_Failure);
        model->message->deliveryState = eMessageDeliveryState_Failure;
        // The failed message gets a model built from its new state; if none can be made, the old
        // one stays, already marked as failed.
        if (auto rebuilt = MessageModelManager::modelWithMessage(model->message))
            maryDataSource[*row] = rebuilt;
    }
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFZXKFBaseChatVC::didReceiveHasReadResponse(const std::string& messageId)
{
    auto row = rowOfMessageId(messageId);
    if (!row)
        return;
    std::get<Ref<MessageModel>>(maryDataSource[*row])->message->isReadAcked = true;
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFZXKFBaseChatVC::didMessageAttachmentsStatusChanged(
    const Ref<EMMessage>& message, const std::optional<EMError>& error)
{
    if (error || !message || message->conversationChatter != strChatter)
        return;
    auto body = message->firstBody();
    if (!body)
        return;
    bool isPicture = body->messageBodyType == 2 || body->messageBodyType == 3;
    // Redraws the row when the part it shows has arrived: the thumbnail for kinds 2 and 3, the
    // attachment for kind 5. Other status changes are ignored.
    if ((isPicture && body->thumbnailDownloadStatus == EMAttachmentDownloadSuccessed)
        || (body->messageBodyType == 5 && body->attachmentDownloadStatus == EMAttachmentDownloadSuccessed))
        reloadTableViewDataWithMessage(message);
}

// MARK: - Screen events

void TLFZXKFBaseChatVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    TLFZXKFBaseVC::viewDidLoad();
}

void TLFZXKFBaseChatVC::viewWillAppear(bool animated)
{
    TLFZXKFBaseVC::viewWillAppear(animated);
    // False skips the scroll for a single appearance and is then set back to true, so a screen
    // that should keep its position must clear the flag each time.
    if (isScrollToBottom)
        scrollViewToBottom(true);
    else
        isScrollToBottom = true;
}

void TLFZXKFBaseChatVC::viewWillDisappear(bool animated)
{
    TLFZXKFBaseVC::viewWillDisappear(animated);
    // Messages that came in while the chat was open are marked read on leaving.
    if (conversation)
        conversation->markAllMessagesAsRead(true);
    EaseMob::sharedInstance()->disableProximitySensor();
}

void TLFZXKFBaseChatVC::btnClickBack(UIControl&)
{
    // The table is detached before it is released, since the view hierarchy may still hold it and
    // would go on asking for rows. The null sbTableView then makes the other methods skip their
    // table work.
    if (sbTableView) {
        sbTableView->setDelegate(WeakRef<UITableViewDelegate>());
        sbTableView->setDataSource(WeakRef<UITableViewDataSource>());
        sbTableView = nullptr;
    }
    auto kit = EaseMob::sharedInstance();
    kit->stopPlayingAudio();
    removeObservers();
    kit->removeDelegate(this);
}

void TLFZXKFBaseChatVC::didBecomeActive()
{
    // Rebuilds instead of redrawing, because the history divider depends on today's date, which
    // may have changed in the background.
    if (sbTableView)
        reloadData();
}

void TLFZXKFBaseChatVC::applicationDidEnterBackground()
{
    if (conversation)
        conversation->markAllMessagesAsRead(true);
    cancelChatToolBar();
}

// MARK: - Rows

long TLFZXKFBaseChatVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryDataSource.size());
}

Ref<UITableViewCell> TLFZXKFBaseChatVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // The type held in the row picks the cell. at() throws on an index past the end instead of
    // reading beyond the list.
    const auto& row = maryDataSource.at(static_cast<size_t>(indexPath.row()));
    if (auto* text = std::get_if<std::string>(&row)) {
        auto cell
            = std::dynamic_pointer_cast<EMChatTimeCell>(tableView.dequeueReusableCellWithIdentifier("MessageCellTime"));
        if (!cell) {
            cell = std::make_shared<EMChatTimeCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "MessageCellTime");
        }
        cell->setContent(*text);
        return cell;
    }
    if (auto* goods = std::get_if<Json>(&row)) {
        auto cell = std::dynamic_pointer_cast<TLFZXKFChatGoodDetailCell>(
            tableView.dequeueReusableCellWithIdentifier("TLFZXKFChatGoodDetailCell"));
        if (!cell) {
            cell = std::make_shared<TLFZXKFChatGoodDetailCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLFZXKFChatGoodDetailCell", 10);
        }
        cell->setContentModel(*goods);
        return cell;
    }
    auto model = std::get<Ref<MessageModel>>(row);
    // Set again each time the cell is requested, so a reload is enough to show a changed agent
    // state in rows built earlier.
    model->isOnline = kefuIsOnline();
    model->setEnumKefuStyle(kefuStyle());
    auto identifier = EMChatViewCell::cellIdentifierForMessageModel(*model);
    auto cell = std::dynamic_pointer_cast<EMChatViewCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<EMChatViewCell>();
        cell->initWithMessageModel(model, identifier);
    }
    // Runs for new and reused cells alike; a reused one still shows the message it had before.
    cell->setMessageModel(model);
    return cell;
}

std::optional<CGFloat> TLFZXKFBaseChatVC::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // Must tell the row types apart just as tableViewCellForRowAtIndexPath does, or a cell would
    // get another type's height.
    const auto& row = maryDataSource.at(static_cast<size_t>(indexPath.row()));
    if (auto* text = std::get_if<std::string>(&row))
        return EMChatTimeCell::getTableViewHeightwithObject(*text);
    if (std::holds_alternative<Json>(row))
        return 119.0;
    return EMChatViewCell::tableViewHeightForRowAtIndexPath(tableView, indexPath, *std::get<Ref<MessageModel>>(row));
}
