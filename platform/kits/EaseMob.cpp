#include "platform/kits/EaseMob.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

namespace {

Ref<EaseMob> easeMobInstance;

}

TULO_REGISTER_CLASS(EaseMob, TULO_SHARED(&EaseMob::sharedInstance))

Ref<EaseMob> EaseMob::sharedInstance()
{
    if (!easeMobInstance)
        easeMobInstance = std::make_shared<EaseMob>();
    return easeMobInstance;
}

void EaseMob::registerPrivateServerWithOptions(const Json& options)
{
    _options = options;
    _calls.push_back("registerPrivateServer");
}

void EaseMob::registerSDKWithApplication() { _calls.push_back("registerSDKWithApplication"); }

void EaseMob::applicationEvent(const std::string& handler) { _calls.push_back(handler); }

void EaseMob::bindDeviceToken(const std::string&) { _calls.push_back("bindDeviceToken"); }

void EaseMob::didFailToRegisterForRemoteNotificationsWithError(const std::string&)
{
    _calls.push_back("didFailToRegisterForRemoteNotifications");
}

void EaseMob::asyncLoginWithUsername(
    const std::string& username, const std::string& password, LoginCompletion completion)
{
    _calls.push_back("login:" + username);
    WeakRef<EaseMob> weakSelf = self<EaseMob>();
    DispatchQueue::main()->async([weakSelf, username, password, completion = std::move(completion)] {
        auto strongSelf = weakSelf.lock();
        std::optional<EMError> error;
        if (!strongSelf || !strongSelf->_peer)
            error = EMError { 1, "no server" };
        else
            error = strongSelf->_peer->loginWithUsername(username, password);
        if (!error && strongSelf)
            strongSelf->_loginInfo = username;
        if (completion)
            completion(error ? Json() : strongSelf->loginInfo(), error);
    });
}

void EaseMob::asyncLogoffWithUnbindDeviceToken(bool unbindDeviceToken, LoginCompletion completion)
{
    _calls.push_back(unbindDeviceToken ? "logoff:unbind" : "logoff");
    _loginInfo.reset();
    DispatchQueue::main()->async([completion = std::move(completion)] {
        if (completion)
            completion(Json(), std::nullopt);
    });
}

Json EaseMob::loginInfo() const
{
    if (!_loginInfo)
        return nullptr;
    return Json { { "username", *_loginInfo }, { "token", "" } };
}

void EaseMob::loadAllConversationsFromDatabase() { _calls.push_back("loadAllConversationsFromDatabase"); }

void EaseMob::didLoginFromOtherDevice()
{
    _loginInfo.reset();
    if (_otherDeviceHandler)
        _otherDeviceHandler();
}

std::vector<Ref<EMConversation>> EaseMob::conversations() const
{
    std::lock_guard lock(_conversationsLock);
    std::vector<Ref<EMConversation>> all;
    for (auto& [chatter, conversation] : _conversations)
        all.push_back(conversation);
    return all;
}

Ref<EMConversation> EaseMob::conversationForChatter(const std::string& chatter, bool createIfNotExist)
{
    std::lock_guard lock(_conversationsLock);
    auto found = _conversations.find(chatter);
    if (found != _conversations.end())
        return found->second;
    if (!createIfNotExist)
        return nullptr;
    auto conversation = std::make_shared<EMConversation>();
    conversation->chatter = chatter;
    _conversations[chatter] = conversation;
    return conversation;
}

void EaseMob::resetForTesting()
{
    {
        std::lock_guard lock(_conversationsLock);
        _conversations.clear();
    }
    _options = Json();
    _loginInfo.reset();
    _peer.reset();
    _otherDeviceHandler = nullptr;
    _calls.clear();
}
