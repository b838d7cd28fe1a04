#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/kits/EMConversation.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A failure of the instant-messaging kit: its numeric code and a description.
struct EMError {
    int errorCode { 0 };
    std::string description;
};

// The far side of the instant-messaging kit: the chat service that accepts logins. Headless there is no service;
// tests and the demo store install one. Called on the main thread.
class EaseMobPeer {
public:
    virtual ~EaseMobPeer() = default;
    // Nothing when the account may log in, else the failure the service reports.
    virtual std::optional<EMError> loginWithUsername(const std::string& username, const std::string& password) = 0;
};

// The instant-messaging client kit: started once with private-server options, one account logged in at a time,
// the application's lifecycle and push registration handed to it. Logins and logoffs answer asynchronously on the
// main queue. Every call is recorded in order (never with a password). Main thread only.
class EaseMob final : public NSObject {
    TULO_OBJECT(EaseMob, NSObject)
public:
    using LoginCompletion = std::function<void(const Json& loginInfo, const std::optional<EMError>& error)>;

    static Ref<EaseMob> sharedInstance();

    // The options of the private server: app key, certificate name, hosts, domains and port, all text.
    void registerPrivateServerWithOptions(const Json& options);
    const Json& privateServerOptions() const { return _options; }
    // The application and its launch options; the kit only notes that it was handed them.
    void registerSDKWithApplication();
    // A lifecycle event of the application by its handler's name ("applicationDidEnterBackground:", ...).
    void applicationEvent(const std::string& handler);
    void bindDeviceToken(const std::string& token);
    void didFailToRegisterForRemoteNotificationsWithError(const std::string& message);

    // Logs in on a later turn of the main loop; the login info holds "username" and "token". Without a peer the
    // login fails with code 1 ("no server").
    void asyncLoginWithUsername(const std::string& username, const std::string& password, LoginCompletion completion);
    // Logs off on a later turn of the main loop; the completion may be empty.
    void asyncLogoffWithUnbindDeviceToken(bool unbindDeviceToken, LoginCompletion completion);
    bool isLoggedIn() const { return _loginInfo.has_value(); }
    // The logged-in account's info ("username"); null when logged off.
    Json loginInfo() const;
    void loadAllConversationsFromDatabase();
    // The account was logged in on another device: the kit drops the login and tells its listener.
    void didLoginFromOtherDevice();
    void setLoginFromOtherDeviceHandler(std::function<void()> handler) { _otherDeviceHandler = std::move(handler); }

    // The conversations of the logged-in account, in no particular order.
    std::vector<Ref<EMConversation>> conversations() const;
    // The conversation with the chatter; made when absent and `createIfNotExist`, else nothing.
    Ref<EMConversation> conversationForChatter(const std::string& chatter, bool createIfNotExist);

    void setPeer(std::shared_ptr<EaseMobPeer> peer) { _peer = std::move(peer); }
    // "login:9u", "logoff", "bindDeviceToken", "applicationDidEnterBackground:", ... in the order they came.
    const std::vector<std::string>& calls() const { return _calls; }
    void resetForTesting();

private:
    Json _options;
    std::optional<std::string> _loginInfo;
    std::shared_ptr<EaseMobPeer> _peer;
    std::function<void()> _otherDeviceHandler;
    std::vector<std::string> _calls;
    std::map<std::string, Ref<EMConversation>> _conversations;
    mutable std::mutex _conversationsLock; // Guards _conversations: the chat reads them from background queues.
};
