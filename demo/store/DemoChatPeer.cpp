/*
 * Plays the far end of the chat: it checks logins and answers what the app sends with canned
 * messages. Replies are built in answer, where the sign of the delay decides between a timed
 * delivery on the main queue and a per-account store that takeOfflineMessages empties. sendMessage
 * remembers the service last asked and the session last opened, and sendServiceCommand speaks from
 * those. Accounts, greeted flags and session ids sit in the "chat" section of the store's state,
 * not in the peer.
 */
#include "demo/store/DemoChatPeer.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* callCentre = "zoridireza3";
constexpr const char* robot = "vedavevar";
constexpr const char* supplier = "5521k";
constexpr const char* supplierCompanyId = "5521";
constexpr const char* supplierName = "途洛供应商";
constexpr const char* agentId = "1001";
constexpr const char* agentName = "小途";
constexpr double shopOpensAt = 8 * 3600;
constexpr double shopClosesAt = 20 * 3600;

}

namespace DemoChatHours {

// At 08:00:00 the difference is 28800 and the shop is open; at 20:00:00 it is 72000 and already
// closed. The moment must lie in the years 2000 to 2099, the only ones dayStartOf reads.
bool areShopAgentsAtWork(double seconds)
{
    // The day's start in the store's zone, found through the clock's own day arithmetic.
    double sinceMidnight = seconds - DemoClock::dayStartOf(DemoClock::fullTime(seconds));
    return sinceMidnight >= shopOpensAt && sinceMidnight < shopClosesAt;
}

bool areShopAgentsAtWorkNow() { return areShopAgentsAtWork(DemoClock::now()); }

}

std::optional<EMError> DemoChatPeer::loginWithUsername(const std::string& username, const std::string& password)
{
    // The password is checked before the account, so a wrong one gives 1002 even for an unknown
    // name and leaves the state untouched. Without a text setting no login succeeds.
    auto expected = NSBundle::mainBundle()->setting("TLFZXKFEMRegistUtil.chatPassword");
    if (!expected.is_string() || password != expected.get<std::string>())
        return EMError { 1002, "密码错误" };
    bool isRegistered = false;
    bool isFirstLogin = false;
    _store.changeState([&](DemoState& state) {
        auto& chat = state.section("chat");
        auto& users = chat["users"];
        // A missing "users" entry is null here, and value() throws on anything but an object,
        // hence the test first.
        isRegistered = users.is_object() && users.value(username, false);
        auto& greeted = chat["greeted"];
        if (!greeted.is_object())
            greeted = Json::object();
        // An unregistered name is not marked as greeted, so a refused login does not use up its
        // greeting.
        isFirstLogin = isRegistered && !greeted.value(username, false);
        if (isFirstLogin)
            greeted[username] = true;
    });
    if (!isRegistered)
        return EMError { 1001, "用户不存在" };
    if (isFirstLogin)
        // The supplier's agents say whose service they are, as every shop's do: the chat records list the chat by
        // that name.
        answer(supplier, username, IEMMessageBody::textBody("您好，欢迎光临途洛！有什么可以帮您的吗？"),
            Json { { "operatorName", agentName }, { "companyID", supplierCompanyId }, { "companyName", supplierName },
                { "operatorType", "2" } },
            -1);
    return std::nullopt;
}

std::vector<Ref<EMMessage>> DemoChatPeer::takeOfflineMessages(const std::string& username)
{
    // Indexing creates an empty list for an account with nothing kept; erasing the entry removes
    // that too, and makes sure a message is handed out once.
    auto kept = std::move(_offline[username]);
    _offline.erase(username);
    return kept;
}

void DemoChatPeer::answer(const std::string& chatter, const std::string& username, const Ref<IEMMessageBody>& body,
    const Json& ext, double delaySeconds)
{
    // The counter keeps two messages of the same millisecond apart, and the time keeps apart the
    // ids of different runs, whose counters both start at 1.
    auto message = std::make_shared<EMMessage>();
    message->messageId
        = "demo-" + std::to_string(++_messageCount) + "-" + std::to_string(std::llround(Clock::now() * 1000));
    message->from = chatter;
    message->to = username;
    message->conversationChatter = chatter;
    message->deliveryState = eMessageDeliveryState_Delivered;
    message->ext = ext;
    message->messageBodies.push_back(body);
    // Captures copies and not the peer, because it runs after answer has returned.
    auto deliver = [message, username] {
        auto kit = EaseMob::sharedInstance();
        // The login is looked up at delivery, not when the reply is made: if the account has
        // logged out or another has logged in meanwhile, the reply is dropped and does not go to
        // _offline.
        auto info = kit->loginInfo();
        if (!info.is_object() || info.value("username", "") != username)
            return;
        message->timestamp = std::llround(Clock::now() * 1000);
        kit->receiveMessage(message);
    };
    // Only a negative delay stores the message, as for the login greeting. A delay of 0 still goes
    // through the queue, so the receiver is not called from inside answer.
    if (delaySeconds < 0) {
        message->timestamp = std::llround(Clock::now() * 1000);
        _offline[username].push_back(message);
        return;
    }
    DispatchQueue::main()->after(delaySeconds, std::move(deliver));
}

namespace {

// The call centre and the shops ("<shop id>k") have agents.
bool demoChatIsService(const std::string& chatter)
{
    // "80001k" passes, a bare "k" does not, and the supplier is ruled out by name because "5521k"
    // would otherwise match.
    return chatter == callCentre || (chatter != supplier && chatter.size() > 1 && chatter.back() == 'k');
}

}

std::optional<EMError> DemoChatPeer::sendMessage(const EMMessage& message)
{
    // Returning nothing means no error: a message without a body is accepted and gets no reply.
    auto body = message.firstBody();
    if (!body)
        return std::nullopt;
    bool isService = demoChatIsService(message.to);
    if (isService && body->messageBodyType == 7 && body->action == "chatReq") {
        // Noted before the offline test, so that later service commands come from this service
        // even when the request is turned down.
        _service = message.to;
        bool isShopClosed = message.to == DemoChatHours::shopChatter && !DemoChatHours::areShopAgentsAtWorkNow();
        // Either reason gives operator "-2" and opens no session, so _session still names the
        // earlier one. The notice of hours is added only when the shop is closed.
        if (_isAgentOffline || isShopClosed) {
            answer(message.to, message.from, IEMMessageBody::commandBody("chatRsp"),
                Json { { "operatorID", "-2" }, { "operatorName", agentName } }, 1);
            if (isShopClosed)
                answer(message.to, message.from, IEMMessageBody::commandBody("chatSystem"),
                    Json { { "system",
                        std::string("本店客服的服务时间为每天") + DemoChatHours::shopHours
                            + "，请在服务时间内咨询，或先给我们留言。" } },
                    1);
            return std::nullopt;
        }
        // The customer-service web service takes evaluations of the sessions the service opened. They are numbered
        // after those the state already keeps, so that a session after a restart is not given an earlier one's id.
        std::string session;
        _store.changeState([&](DemoState& state) {
            auto& sessions = state.section("chat")["sessions"];
            if (!sessions.is_array())
                sessions = Json::array();
            // The highest number counts, not the length or the last entry: "S2" and "S10" give
            // "S11", and an empty list gives "S1". Text after "S" that is no number reads as 0.
            long long last = 0;
            for (const auto& kept : sessions)
                if (kept.is_string() && kept.get_ref<const std::string&>().starts_with("S"))
                    last = std::max(last, std::atoll(kept.get_ref<const std::string&>().c_str() + 1));
            session = "S" + std::to_string(last + 1);
            sessions.push_back(session);
        });
        _session = session;
        answer(message.to, message.from, IEMMessageBody::commandBody("chatRsp"),
            Json { { "operatorID", agentId }, { "operatorName", agentName }, { "sessionId", session } }, 1);
    } else if (isService && body->messageBodyType != 7) {
        answer(message.to, message.from, IEMMessageBody::textBody("收到，小途正在为您查询，请稍候。"),
            Json { { "operatorID", agentId }, { "operatorName", agentName } }, 1);
    } else if (message.to == robot && body->messageBodyType == 1) {
        answer(robot, message.from, IEMMessageBody::textBody("我是途洛智能助手，您可以问我订单、配送和售后的问题。"),
            nullptr, 1);
    }
    return std::nullopt;
}

bool DemoChatPeer::sendServiceCommand(const std::string& kind, const std::string& text)
{
    auto info = EaseMob::sharedInstance()->loginInfo();
    if (!info.is_object())
        return false;
    auto username = info.value("username", "");
    Json ext { { "operatorName", agentName } };
    std::string action;
    if (kind == "busy") {
        action = "chatRsp";
        ext["operatorID"] = "-1";
    } else if (kind == "offline") {
        action = "chatRsp";
        ext["operatorID"] = "-2";
        // Read by sendMessage at each later "chatReq"; nothing in this class sets it back.
        _isAgentOffline = true;
    } else if (kind == "end") {
        action = "offline";
    } else if (kind == "evaluate") {
        action = "chatEvaluation";
        ext["operatorID"] = agentId;
        // The evaluation names the session it is of.
        if (!_session.empty())
            ext["sessionId"] = _session;
    } else if (kind == "system") {
        action = "chatSystem";
        ext["system"] = text;
    } else {
        // An unknown kind leaves before anything is queued.
        return false;
    }
    // True means the command was queued; the login is checked again when it is delivered.
    answer(_service.empty() ? callCentre : _service, username, IEMMessageBody::commandBody(action), ext, 0);
    return true;
}
