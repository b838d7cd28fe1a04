/*
 * Answers the chat kit from memory as a chat service would, and notes down what the kit asks of
 * it. Logins, sends and fetches are recorded before a scripted refusal or failure is returned, so
 * a test sees failed attempts too. A message built by message() goes through deliver(), which
 * passes it straight to the kit or queues it under its receiver until takeOfflineMessages hands
 * the queue over.
 */
#include "platform/testing/ScriptedChatPeer.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>

namespace {

// One count for the whole process, so two peers never give out the same id; the first message is
// "in-1".
std::atomic<long long> incomingCounter { 0 };

}

ScriptedChatPeer::ScriptedChatPeer(std::string password)
    : _password(std::move(password))
{
}

std::optional<EMError> ScriptedChatPeer::loginWithUsername(const std::string& username, const std::string& password)
{
    logins.push_back(username);
    if (password != _password || refusedAccounts.count(username))
        return EMError { 1002, "refused" };
    return std::nullopt;
}

std::vector<Ref<EMMessage>> ScriptedChatPeer::takeOfflineMessages(const std::string& username)
{
    // Looking up a name with no queue creates an empty one; the erase removes it again, and makes
    // a second call return nothing.
    auto kept = std::move(_offline[username]);
    _offline.erase(username);
    return kept;
}

std::optional<EMError> ScriptedChatPeer::sendMessage(const EMMessage& message)
{
    auto body = message.firstBody();
    std::string entry;
    // A message without a body counts as type 0 and is recorded as "other:<to>".
    switch (body ? body->messageBodyType : 0) {
    case 1:
        entry = "text:" + message.to + ":" + body->text;
        break;
    case 2:
        entry = "picture:" + message.to + ":" + body->displayName;
        break;
    case 5:
        entry = "voice:" + message.to + ":" + body->displayName;
        break;
    case 7:
        entry = "cmd:" + message.to + ":" + body->action;
        break;
    default:
        entry = "other:" + message.to;
        break;
    }
    sent.push_back(entry);
    return sendFailure;
}

void ScriptedChatPeer::sendReadAck(const EMMessage& message) { readAcks.push_back(message.messageId); }

Ref<EMMessage> ScriptedChatPeer::message(const std::string& from, const std::string& to,
    const Ref<IEMMessageBody>& body, const Json& ext, std::optional<long long> timestamp)
{
    auto message = std::make_shared<EMMessage>();
    message->messageId = "in-" + std::to_string(++incomingCounter);
    message->from = from;
    message->to = to;
    message->conversationChatter = from;
    // Clock seconds become whole milliseconds: 12.3456 gives 12346.
    message->timestamp = timestamp.value_or(static_cast<long long>(std::llround(Clock::now() * 1000)));
    message->deliveryState = eMessageDeliveryState_Delivered;
    message->ext = ext;
    message->messageBodies.push_back(body);
    return message;
}

void ScriptedChatPeer::deliver(const Ref<EMMessage>& message)
{
    auto kit = EaseMob::sharedInstance();
    auto info = kit->loginInfo();
    // The object check must come first: value() throws on any other kind of JSON.
    if (info.is_object() && info.value("username", "") == message->to)
        kit->receiveMessage(message);
    else
        _offline[message->to].push_back(message);
}

void ScriptedChatPeer::loginElsewhere() { EaseMob::sharedInstance()->didLoginFromOtherDevice(); }

std::optional<EMError> ScriptedChatPeer::fetchAttachment(const EMMessage& message, bool isThumbnail)
{
    fetches.push_back((isThumbnail ? "thumbnail:" : "file:") + message.messageId);
    return fetchFailure;
}
