// The hub's handling of messages and conversations: connected services, unread counts, previews, the list rows,
// command messages, alerts, opening chats and the settings' clear operations.

#include "src/chat/core/TLFZXKFEMRegistUtil.h"

#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFChatTime.h"
#include "src/chat/core/TLFZXKFManager.h"
#include "src/chat/core/TLFZXKFServiceExt.h"
#include "src/chat/screens/ConvertToCommonEmoticonsHelper.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSTimeZone.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILocalNotification.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Turns EaseMob messages and conversations into what the chat list, the alerts and the chat
// screens show. An arriving ordinary message ends in a sound or a local notification, while a
// command message is classified by getComdMessageState and then changes the connected services, a
// conversation's ext or the database. A tapped notification leaves its chatter and operator type
// in the hub, and gotoChatVC reads them, either at once or after the chat login has finished. Ids
// of recorded commands are kept in user defaults so that deleteCmdMessages can find them later.
// Command work runs on a background queue, so the state it shares is locked.
constexpr const char* baseChatScreen = "TLFZXKFBaseChatVC";
constexpr const char* serviceChatScreen = "TLFZXKFKeFuChatVC";
constexpr const char* callScreen = "CallSessionViewController";

bool hasKey(const Json& dictionary, const char* key) { return dictionary.is_object() && dictionary.contains(key); }

// Gives 0 for a null message or one without a body. No test here asks for 0, so callers can
// compare the result without a null check first.
long long bodyType(const Ref<EMMessage>& message)
{
    auto body = message ? message->firstBody() : nullptr;
    return body ? body->messageBodyType : 0;
}

// The preview of one message by its first (or, for the latest message, last) body.
std::string previewOf(const Ref<EMMessage>& message, const Ref<IEMMessageBody>& body)
{
    if (!body)
        return {};
    switch (body->messageBodyType) {
    case 1:
        // The key test has to come before the lookup: operator[] on a mutable Json would add a
        // missing key, or throw if ext were an array or a string. A text body with this entry is
        // previewed by its title, not by its text.
        if (hasKey(message->ext, "emoticon"))
            return JsonField::text(message->ext["emoticon"], "chineseTitle");
        return ConvertToCommonEmoticonsHelper::convertToSystemEmoticonsNew(body->text);
    case 2:
        return "[图片]";
    case 3:
        return "[视频]";
    case 4:
        return "[位置]";
    case 5:
        return "[声音]";
    // Commands (type 7) and unlisted types give an empty preview.
    default:
        return {};
    }
}

Ref<UINavigationController> hubTabNavigation()
{
    auto navigation = ClassRegistry::shared().perform("TPTabBarManager", "curNavController", {});
    return navigation.objectAs<UINavigationController>();
}

Ref<UIViewController> hubTopScreen()
{
    auto navigation = hubTabNavigation();
    return navigation ? navigation->topViewController() : nullptr;
}

Ref<UIViewController> pushedRootScreen()
{
    return ClassRegistry::shared().perform("TPTabBarManager", "pushRootVC", {}).objectAs<UIViewController>();
}

std::string chatterOfScreen(const Ref<UIViewController>& screen)
{
    // Another kind of screen is not asked for the key and yields empty text, so an empty result
    // means that no chat is on top.
    if (!screen || !screen->isKindOfClass(baseChatScreen))
        return {};
    auto chatter = screen->valueForKey("chatter");
    auto* text = chatter.json();
    return text && text->is_string() ? text->get<std::string>() : std::string();
}

// Seconds to whole milliseconds, rounded and not cut off: 12.3456 becomes 12346.
long long nowMilliseconds() { return static_cast<long long>(std::llround(Clock::now() * 1000)); }

}

// MARK: - Connected services

void TLFZXKFEMRegistUtil::hasConnectkeFu(const std::string& chatter)
{
    if (chatter.empty())
        return;
    // processCmdMessage gets here from a global queue, so the map is locked against callers on
    // other threads. judgeIsConnect looks only at the key, never at the "Y".
    std::lock_guard lock(_connectLock);
    _connectedServices[chatter] = "Y";
}

void TLFZXKFEMRegistUtil::hasDisConnectKeFu(const std::string& chatter)
{
    std::lock_guard lock(_connectLock);
    // Erasing a chatter that is not in the map does nothing, so repeated disconnect commands need
    // no check.
    _connectedServices.erase(chatter);
}

void TLFZXKFEMRegistUtil::clearAllConnect()
{
    std::lock_guard lock(_connectLock);
    _connectedServices.clear();
}

bool TLFZXKFEMRegistUtil::judgeIsConnect(const std::string& chatter) const
{
    std::lock_guard lock(_connectLock);
    return _connectedServices.count(chatter) > 0;
}

bool TLFZXKFEMRegistUtil::judgeHasChattingRecord(const Ref<EMConversation>& conversation) const
{
    return conversation && conversation->latestMessage();
}

// MARK: - Unread counts and previews

long long TLFZXKFEMRegistUtil::setupUnreadMessageCount()
{
    long long total = 0;
    for (auto& conversation : EaseMob::sharedInstance()->conversations()) {
        // filterKeFuList leaves the robot out as well, so the total holds no unread messages that
        // have no row in the list.
        if (conversation->chatter != robotChatter)
            total += conversation->unreadMessagesCount();
    }
    return total;
}

long long TLFZXKFEMRegistUtil::unreadMessageCountByConversation(const Ref<EMConversation>& conversation)
{
    return conversation ? conversation->unreadMessagesCount() : 0;
}

std::string TLFZXKFEMRegistUtil::lastMessageTimeByConversation(const Ref<EMConversation>& conversation)
{
    auto latest = conversation ? conversation->latestMessage() : nullptr;
    if (!latest)
        return {};
    return TLFZXKFChatTime::timeTextOfDate(TLFZXKFChatTime::dateOfTimestamp(static_cast<double>(latest->timestamp)));
}

std::string TLFZXKFEMRegistUtil::subTitleMessageByConversation(const Ref<EMConversation>& conversation)
{
    auto latest = conversation ? conversation->latestMessage() : nullptr;
    if (!latest || latest->messageBodies.empty())
        return {};
    auto body = latest->messageBodies.back();
    // A type outside 1 to 5, such as a command, has no preview of its own. getLastText then looks
    // one message further back.
    if (body->messageBodyType >= 1 && body->messageBodyType <= 5)
        return previewOf(latest, body);
    return getLastText(conversation);
}

std::string TLFZXKFEMRegistUtil::getLastText(const Ref<EMConversation>& conversation)
{
    if (!conversation)
        return {};
    // Only two messages are asked for. If both are commands the preview stays empty, and older
    // messages are not searched.
    auto messages = conversation->loadNumbersOfMessages(2, nowMilliseconds() + 1);
    // Runs from the back of the result: for { text, command } the command is skipped and the text
    // is previewed.
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
        if (bodyType(*message) != 7)
            return previewOf(*message, (*message)->firstBody());
    }
    return {};
}

long long TLFZXKFEMRegistUtil::getLastMessageSendStateByConversation(const Ref<EMConversation>& conversation)
{
    auto latest = conversation ? conversation->latestMessage() : nullptr;
    // A conversation without messages counts as delivered, so its row shows neither a pending nor
    // a failed send.
    return latest ? latest->deliveryState : eMessageDeliveryState_Delivered;
}

// Maps a command to the state that processCmdMessage switches on: 0 offline, 1 a service answered,
// 2 and 3 a chatRsp with operatorID "-1" or "-2", 4 a system command, 5 an evaluation request.
// Everything else gives -1000, which lies outside the accepted range of 0 to 5.
long long TLFZXKFEMRegistUtil::getComdMessageState(const Ref<EMMessage>& message)
{
    if (bodyType(message) != 7)
        return -1000;
    // Type 7 proves that both the message and its first body exist, since bodyType gives 0
    // otherwise. The dereferences below rest on that.
    auto& action = message->firstBody()->action;
    if (action == "offline")
        return 0;
    if (action == "chatRsp") {
        auto operatorID = JsonField::text(message->ext, "operatorID");
        if (operatorID == "-1")
            return 2;
        if (operatorID == "-2")
            return 3;
        return 1;
    }
    if (action == "chatSystem")
        return 4;
    if (action == "chatEvaluation")
        return 5;
    return -1000;
}

std::vector<Ref<EMConversation>> TLFZXKFEMRegistUtil::messageSort()
{
    // Each timestamp is read once, before the sort. If the comparison read it live, a message
    // arriving meanwhile could make the order inconsistent, which std::stable_sort does not allow.
    std::vector<std::pair<long long, Ref<EMConversation>>> timed;
    for (auto& conversation : EaseMob::sharedInstance()->conversations())
        timed.emplace_back(conversation->latestMessageTimestamp(), conversation);
    // Newest first, and equal times keep their order: A at 500, B at 900 and C at 500 become B, A,
    // C.
    std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Ref<EMConversation>> sorted;
    for (auto& [time, conversation] : timed)
        sorted.push_back(conversation);
    return sorted;
}

// Builds the rows newest first, without the robot and with the call centre in front of everything.
// It also writes: each listed conversation gets an ext merged from its stored values and its
// latest message, so calling it is more than a read.
std::vector<Ref<EMConversation>> TLFZXKFEMRegistUtil::filterKeFuList()
{
    std::vector<Ref<EMConversation>> rows;
    bool hasCallCentre = false;
    for (auto& conversation : messageSort()) {
        if (conversation->chatter == robotChatter)
            continue;
        // Works on a copy that is surely an object, because assigning by key to an array or a
        // string would throw.
        Json ext = conversation->ext().is_object() ? conversation->ext() : Json::object();
        auto latest = conversation->latestMessage();
        Json latestExt = latest ? latest->ext : Json();
        for (auto* key : { "operatorType", "companyID", "skillID", "companyName", "operatorID" }) {
            auto value = JsonField::text(latestExt, key);
            // An empty field leaves the stored one alone: with companyID "7" stored and an empty
            // one in the latest message, "7" stays.
            if (!value.empty())
                ext[key] = value;
        }
        bool isCallCentre = conversation->chatter == callCentreChatter;
        if (isCallCentre) {
            // The test looks at the latest message and not at the stored ext, so a stored
            // operatorType falls back to "1" when the latest message carries none. companyID
            // follows the same rule with "3".
            if (!hasKey(latestExt, "operatorType"))
                ext["operatorType"] = "1";
            if (!hasKey(latestExt, "companyID"))
                ext["companyID"] = "3";
            ext["companyName"] = callCentreName;
        }
        conversation->setExt(ext);
        if (isCallCentre) {
            hasCallCentre = true;
            // Goes to the front whatever its time: a sorted A, call centre, B ends as call centre,
            // A, B.
            rows.insert(rows.begin(), conversation);
        } else {
            rows.push_back(conversation);
        }
    }
    // Without such a conversation the row is made here, so the list has a call centre even when
    // there are no other chats.
    if (!hasCallCentre) {
        auto callCentre = EaseMob::sharedInstance()->conversationForChatter(callCentreChatter, true);
        Json ext { { "companyID", "3" }, { "companyName", callCentreName }, { "operatorType", "1" } };
        auto latest = callCentre->latestMessage();
        if (latest && latest->ext.is_object()) {
            ext["operatorID"] = JsonField::text(latest->ext, "operatorID");
            ext["skillID"] = JsonField::text(latest->ext, "skillID");
        }
        callCentre->setExt(ext);
        rows.insert(rows.begin(), callCentre);
    }
    return rows;
}

// MARK: - Command messages

bool TLFZXKFEMRegistUtil::insertAndRecordCmdMessageToDB(
    const Ref<EMMessage>& message, const Ref<EMConversation>& conversation)
{
    if (!message || !conversation)
        return false;
    // The open chat stores the same command when it hears it: one copy per id, or the row shows twice.
    if (!conversation->loadMessageWithId(message->messageId)) {
        // Must be set before the insert, which is given only the message and so has nothing else
        // that names the conversation.
        message->conversationChatter = conversation->chatter;
        // A failed insert returns before the id is recorded, so the record does not list a command
        // that was never stored.
        if (!EaseMob::sharedInstance()->insertMessageToDB(message))
            return false;
    }
    auto record = TLBTool::getNSUserDefaultsValueForKey(cmdMessageRecordKey);
    if (!record.is_object())
        record = Json::object();
    // operator[] adds a null entry for a new chatter, and the array check below turns it into an
    // empty list.
    auto& ids = record[conversation->chatter];
    if (!ids.is_array())
        ids = Json::array();
    // Reached also when the message was already in the database, so a copy stored by the open chat
    // is recorded too. The search keeps an id from being listed twice.
    if (std::find(ids.begin(), ids.end(), Json(message->messageId)) == ids.end())
        ids.push_back(message->messageId);
    TLBTool::setNSUserDefaultsValue(record, cmdMessageRecordKey);
    return true;
}

bool TLFZXKFEMRegistUtil::replaceEMmessage(const Ref<EMMessage>& message, const Ref<EMConversation>& conversation)
{
    // The old copy goes first, because both share one id. If the removal fails nothing is
    // inserted; if only the insert fails, the result is also false but the old copy is already
    // gone.
    if (!message || !conversation || !conversation->removeMessageWithId(message->messageId))
        return false;
    message->conversationChatter = conversation->chatter;
    return EaseMob::sharedInstance()->insertMessageToDB(message);
}

void TLFZXKFEMRegistUtil::deleteCmdMessages()
{
    auto hub = shareTLFZXKFEMRegistUtil();
    if (hub->_hasDeletedCmdMessages)
        return;
    // Set before the work starts, so a second call returns at once, even if this run found nothing
    // to delete.
    hub->_hasDeletedCmdMessages = true;
    auto record = TLBTool::getNSUserDefaultsValueForKey(cmdMessageRecordKey);
    if (record.is_object()) {
        for (auto& conversation : filterKeFuList()) {
            auto found = record.find(conversation->chatter);
            if (found == record.end() || !found->is_array())
                continue;
            std::vector<std::string> ids;
            for (auto& id : *found) {
                // get<std::string> throws on another type, so entries that are not strings are
                // passed over.
                if (id.is_string())
                    ids.push_back(id.get<std::string>());
            }
            conversation->removeMessagesWithIds(ids);
        }
    }
    // Emptied after the removal, so that later runs do not go looking for ids that were already
    // handled.
    TLBTool::setNSUserDefaultsValue(Json::object(), cmdMessageRecordKey);
}

void TLFZXKFEMRegistUtil::didReceiveCmdMessage(const Ref<EMMessage>& message)
{
    // An offline command is dropped, so an old "chatRsp" does not mark a service as connected now.
    if (!message || message->isOfflineMessage)
        return;
    // The queued block holds the hub weakly and the message strongly. If the hub is gone by the
    // time it runs, the command is simply dropped.
    WeakRef<TLFZXKFEMRegistUtil> weakSelf = self<TLFZXKFEMRegistUtil>();
    DispatchQueue::global()->async([weakSelf, message] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->processCmdMessage(message);
    });
}

// One lock serves all conversations. It makes reading, changing and writing back an ext a single
// step. The language initialises the static once, even if two threads make the first call
// together.
std::mutex& TLFZXKFEMRegistUtil::conversationExtLock()
{
    static std::mutex lock;
    return lock;
}

void TLFZXKFEMRegistUtil::processCmdMessage(const Ref<EMMessage>& message)
{
    auto state = getComdMessageState(message);
    // Drops -1000, and with it a null message, so the code below may use message without a check.
    if (state < 0 || state > 5)
        return;
    auto chatter = message->conversationChatter;
    auto conversation = EaseMob::sharedInstance()->conversationForChatter(chatter, true);
    switch (state) {
    case 1: {
        hasConnectkeFu(chatter);
        // Held from the read to setExt. Without it, a change made by another holder of the lock
        // between the two would be overwritten.
        std::lock_guard lock(conversationExtLock());
        Json ext = conversation->ext();
        takeConnectedAgent(ext, message->ext);
        conversation->setExt(ext);
        break;
    }
    case 4:
        insertAndRecordCmdMessageToDB(message, conversation);
        break;
    case 5: {
        std::lock_guard lock(conversationExtLock());
        // An open chat may have extended it first.
        if (message->ext.is_object() && message->ext.contains("viewType"))
            break;
        Json ext = message->ext.is_object() ? message->ext : Json::object();
        ext["viewType"] = "TLFZXKFTapEvaluateView";
        ext["isEvaluated"] = false;
        ext["score"] = "4";
        // Replaces the ext before the insert, so that the stored message carries the evaluation
        // fields.
        message->ext = ext;
        insertAndRecordCmdMessageToDB(message, conversation);
        break;
    }
    // States 0, 2 and 3 all end the connection, but only the offline command is stored, and only
    // if its id is not there yet. It is not entered in the command record, so deleteCmdMessages
    // does not remove it.
    default:
        if (state == 0 && !conversation->loadMessageWithId(message->messageId))
            EaseMob::sharedInstance()->insertMessageToDB(message);
        hasDisConnectKeFu(chatter);
        break;
    }
}

// MARK: - Alerts

bool TLFZXKFEMRegistUtil::needShowNotification(const std::string& groupId) const
{
    auto& ignored = EaseMob::sharedInstance()->ignoredGroupIds;
    return std::find(ignored.begin(), ignored.end(), groupId) == ignored.end();
}

void TLFZXKFEMRegistUtil::didReceiveMessage(const Ref<EMMessage>& message)
{
    if (!message)
        return;
    // The ignore list holds group ids, so one-to-one messages are not checked against it.
    if (message->isGroup && !needShowNotification(message->conversationChatter))
        return;
    // An inactive application, for example under a system overlay, takes the notification path
    // just like one in the background.
    if (UIApplication::sharedApplication()->applicationState != UIApplicationState::Active)
        showNotificationWithMessage(message);
    else
        playSoundAndVibration();
}

void TLFZXKFEMRegistUtil::playSoundAndVibration()
{
    auto now = Clock::now();
    // At most one alert in three seconds. After a sound at 10.0 a message at 12.9 stays silent and
    // one at 13.0 is heard, because a silent message does not move the stored time.
    if (_lastSoundTime && now - *_lastSoundTime < 3)
        return;
    _lastSoundTime = now;
    auto kit = EaseMob::sharedInstance();
    auto kind = getChatMessageWarnType();
    // Kind 0 means sound and vibration, 1 sound only, 2 vibration only and 3 neither, as
    // setChatMessageWarnType encodes them.
    if (kind == 0 || kind == 1)
        kit->playNewMessageSound();
    if (kind == 0 || kind == 2)
        kit->playVibration();
}

void TLFZXKFEMRegistUtil::showNotificationWithMessage(const Ref<EMMessage>& message)
{
    auto kit = EaseMob::sharedInstance();
    auto notification = std::make_shared<UILocalNotification>();
    notification->fireDate = NSDate::date();
    // Only style 1 puts the sender and the content into the alert; otherwise a fixed text is shown
    // that reveals neither.
    if (kit->pushDisplayStyle == 1) {
        std::string text;
        auto body = message->firstBody();
        switch (body ? body->messageBodyType : 0) {
        case 1:
            text = body->text;
            break;
        case 2:
            text = "图片";
            break;
        case 3:
            text = "视频";
            break;
        case 4:
            text = "位置";
            break;
        case 5:
            text = "音频";
            break;
        // Without a label the text stays empty, so the alert for sender "A" reads "A:".
        default:
            break;
        }
        auto title = message->from;
        if (message->isGroup) {
            for (auto& group : kit->groupList) {
                // Sender "A" in group "Team" gives "A(Team)". A group that is not in the list
                // keeps message->from as the title.
                if (group.groupId == message->conversationChatter)
                    title = message->groupSenderName + "(" + group.groupSubject + ")";
            }
        }
        notification->alertBody = title + ":" + text;
    } else {
        notification->alertBody = "您有一条新消息";
    }
    notification->alertAction = "打开";
    notification->timeZone = NSTimeZone::defaultTimeZoneName();
    notification->soundName = UILocalNotificationDefaultSoundName;
    // The message's ext travels along because chatNotifationShow reads operatorID, skillID and the
    // company fields back from it. ChatType and chatter are set after the copy, so they win over
    // entries of the same name.
    Json userInfo = message->ext.is_object() ? message->ext : Json::object();
    userInfo["ChatType"] = "LocalMessage";
    userInfo["chatter"] = message->conversationChatter;
    notification->userInfo = userInfo;
    UIApplication::sharedApplication()->scheduleLocalNotification(notification);
}

bool TLFZXKFEMRegistUtil::getAppTuiSongIsOpen()
{
    return UIApplication::sharedApplication()->enabledRemoteNotificationTypes() != 0;
}

unsigned long TLFZXKFEMRegistUtil::getChatMessageWarnType()
{
    // The key contains the profile ID, so each account has its own choice.
    auto kind = TLBTool::getNSUserDefaultsValueForKey("TLM_WarnType_ChatMessage_" + TLFUserInfo::shared()->profileID);
    if (!kind.is_number())
        return 0;
    auto value = kind.get<double>();
    // A missing, non-numeric or out-of-range setting reads as 0, which means sound and vibration.
    return value >= 0 && value <= 3 ? static_cast<unsigned long>(value) : 0;
}

void TLFZXKFEMRegistUtil::setChatMessageWarnType(bool sound, bool shake)
{
    // The reverse of the tests in playSoundAndVibration: no sound but shake gives 2.
    unsigned long kind = sound ? (shake ? 0 : 1) : (shake ? 2 : 3);
    TLBTool::setNSUserDefaultsValue(kind, "TLM_WarnType_ChatMessage_" + TLFUserInfo::shared()->profileID);
}

void TLFZXKFEMRegistUtil::setHasPush(bool hasPush)
{
    auto kit = EaseMob::sharedInstance();
    kit->pushNoDisturbStatus = hasPush ? 2 : 0;
    kit->asyncUpdatePushOptions();
}

void TLFZXKFEMRegistUtil::setHasSound(bool hasSound) { setHasPush(hasSound); }

// MARK: - Opening chats

void TLFZXKFEMRegistUtil::gotoChatVC(const Ref<UIViewController>& screen, const Ref<UINavigationController>& nav)
{
    if (!screen || !nav)
        return;
    std::vector<Ref<UIViewController>> stack;
    // Keeps what lies below the first chat screen and drops that screen with everything above it.
    // List, chat A, profile plus a new chat B becomes list, chat B, so going back from B does not
    // lead to A.
    for (auto& controller : nav->viewControllers()) {
        if (controller->isKindOfClass(baseChatScreen))
            break;
        stack.push_back(controller);
    }
    stack.push_back(screen);
    nav->setViewControllers(stack, true);
}

bool TLFZXKFEMRegistUtil::chatNotifationShow(const Ref<UILocalNotification>& notification)
{
    // Accepts only notifications marked by showNotificationWithMessage. For others it returns
    // false before any state has changed.
    if (!notification || !notification->userInfo.is_object() || notification->userInfo.empty()
        || JsonField::text(notification->userInfo, "ChatType") != "LocalMessage")
        return false;
    auto& info = notification->userInfo;
    _notificationChatter = JsonField::text(info, "chatter");
    _notificationOperatorType = JsonField::text(info, "operatorType");
    auto conversation = EaseMob::sharedInstance()->conversationForChatter(_notificationChatter, true);
    Json ext = conversation->ext();
    bool isCallCentre = _notificationOperatorType == "1";
    // An existing ext gets just the new operator, and for the call centre the skill, and keeps its
    // other entries. Without one, a complete set is built from the notification.
    if (ext.is_object()) {
        ext["operatorID"] = JsonField::text(info, "operatorID");
        if (isCallCentre)
            ext["skillID"] = JsonField::text(info, "skillID");
    } else {
        ext = Json { { "operatorID", JsonField::text(info, "operatorID") },
            { "operatorType", _notificationOperatorType }, { "companyID", JsonField::text(info, "companyID") },
            { "companyName", isCallCentre ? std::string(callCentreName) : JsonField::text(info, "companyName") } };
        if (isCallCentre)
            ext["skillID"] = JsonField::text(info, "skillID");
    }
    conversation->setExt(ext);

    if (TLFUserInfo::shared()->isLoggedIn()) {
        if (isLogin()) {
            gotoChatVC();
        } else {
            if (auto top = std::dynamic_pointer_cast<SBViewController>(hubTopScreen()))
                top->tuloShowHUD(true, false, "客服登录中...");
            // Observe first, then log in: a login that finishes quickly would otherwise post its
            // notification before anyone listens.
            registerKeFuLoginNotifications();
            loginEmAccountwithName(currentUserName(), chatPassword());
        }
    } else {
        registerKeFuLoginNotifications();
        TLFZXKFManager::toLoginVCWithCurrentVC(hubTopScreen(), self(), [] {});
    }
    UIApplication::sharedApplication()->cancelLocalNotification(notification);
    // True means the notification was taken over. The chat may still be waiting for a login at
    // this point.
    return true;
}

void TLFZXKFEMRegistUtil::gotoChatVC()
{
    auto top = hubTopScreen();
    // The empty test matters: a screen that is no chat yields empty text, which would equal an
    // empty _notificationChatter and count as already open.
    if (top && chatterOfScreen(top) == _notificationChatter && !_notificationChatter.empty())
        return;
    TLFZXKFManager::popCurVC_AllSubVCAndViews();
    auto navigation = hubTabNavigation();
    if (!navigation)
        return;
    // Popped without animation, so that it does not collide with the animated push below.
    navigation->popToRootViewControllerAnimated(false);
    auto chat = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(serviceChatScreen));
    if (!chat)
        return;
    // The screen is created by class name, so its initialiser is called by name too, before the
    // properties are set.
    chat->performSelector("initWithChatter:isGroup:", { Value(_notificationChatter), Value(false) });
    // Operator type "2" becomes 1, "3" becomes 2, and anything else, the call centre's "1"
    // included, becomes 0.
    long long kind = _notificationOperatorType == "2" ? 1 : _notificationOperatorType == "3" ? 2 : 0;
    NamedSetters::setKey(*chat, "prop27", Value(std::string("主页")));
    NamedSetters::setKey(*chat, "enumKufuStype", Value(kind));
    NamedSetters::setKey(*chat, "isOnline", Value(true));
    NamedSetters::setKey(*chat, "enumFromVc", Value(10LL));
    navigation->pushViewController(chat, true);
}

bool TLFZXKFEMRegistUtil::judgeIsCurrentVC(const std::string& chatter) const
{
    return !chatter.empty() && chatterOfScreen(hubTopScreen()) == chatter;
}

void TLFZXKFEMRegistUtil::tldOp_loginSuccessAndWillDismiss()
{
    if (isLogin())
        return;
    if (auto top = std::dynamic_pointer_cast<SBViewController>(hubTopScreen()))
        top->tuloShowHUD(true, false, "客服登录中...");
}

void TLFZXKFEMRegistUtil::tldOp_noLoginAndCancel()
{
    // A cancelled login must not leave the tapped chat waiting to open at some later chat login.
    unregisterKeFuLoginNotifications();
}

void TLFZXKFEMRegistUtil::registerKeFuLoginNotifications()
{
    // Drops an earlier observer first, so two taps before the login finishes do not open the chat
    // twice.
    unregisterKeFuLoginNotifications();
    // This object serves only as the identity by which the observer is removed again.
    _loginObserver = std::make_shared<NSObject>();
    // The notification centre keeps the block, so a strong capture would keep the hub alive as
    // long as the observer is registered.
    WeakRef<TLFZXKFEMRegistUtil> weakSelf = self<TLFZXKFEMRegistUtil>();
    NSNotificationCenter::defaultCenter().addObserver(
        _loginObserver, loginFinishNotification, nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->tln_LoginKeFuFinish(notification);
        });
}

void TLFZXKFEMRegistUtil::unregisterKeFuLoginNotifications()
{
    if (_loginObserver)
        NSNotificationCenter::defaultCenter().removeObserver(_loginObserver.get());
    _loginObserver = nullptr;
}

void TLFZXKFEMRegistUtil::tln_LoginKeFuFinish(const NSNotification& notification)
{
    // Keeps the hub alive to the end of the method, whatever removing the observer releases.
    auto protectedSelf = self<TLFZXKFEMRegistUtil>();
    // One login result is enough. Left registered, the observer would open this chat again at a
    // later login.
    unregisterKeFuLoginNotifications();
    auto top = std::dynamic_pointer_cast<SBViewController>(hubTopScreen());
    if (top)
        top->tuloShowHUD(false);
    // value() throws on anything but an object, hence the check before it. A missing flag counts
    // as a failed login.
    auto isSuccess = notification.userInfo.is_object() && notification.userInfo.value("isSuccess", false);
    if (isSuccess)
        gotoChatVC();
    else if (top)
        top->showToastWithMessage(std::string("客服登录失败"));
}

// MARK: - Calls

void TLFZXKFEMRegistUtil::callSessionStatusChanged(long long status, const std::string& chatter)
{
    // Only status 5 opens a call screen, and only while no earlier one is alive.
    if (status != 5 || _callScreen.lock())
        return;
    auto root = pushedRootScreen();
    auto call = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(callScreen));
    if (!root || !call)
        return;
    call->performSelector("initCallInWithSession:", { Value(chatter) });
    root->presentViewController(call, true, nullptr);
    // Held weakly: once the dismissed screen is released, lock() gives null and the next call can
    // open a new one.
    _callScreen = call;
}

// MARK: - Settings

bool TLFZXKFEMRegistUtil::clearChatList()
{
    auto kit = EaseMob::sharedInstance();
    std::vector<std::string> chatters;
    for (auto& conversation : kit->conversations()) {
        // The call centre's conversation survives the clearing.
        if (conversation->chatter != callCentreChatter)
            chatters.push_back(conversation->chatter);
    }
    auto removed = kit->removeConversationsByChatters(chatters, false, true);
    // A partial removal counts as failure: 2 removed out of 3 gives false.
    return removed == static_cast<long long>(chatters.size());
}

bool TLFZXKFEMRegistUtil::clearMessageHistory()
{
    bool isCleared = true;
    for (auto& conversation : EaseMob::sharedInstance()->conversations()) {
        // Stops at the first failure, so conversations after it keep their messages.
        if (!conversation->removeAllMessages()) {
            isCleared = false;
            break;
        }
    }
    // Runs after a failed clearing too, and its own outcome does not affect the returned value.
    NSFileManager::defaultManager()->removeItemAtPath(TLBTool::getFilePathWithTuloCaches() + "/chatImageFile");
    return isCleared;
}
