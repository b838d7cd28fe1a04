#pragma once

#include "platform/kits/EaseMob.h"

#include <map>
#include <string>
#include <vector>

class DemoStore;

// The hours the demo's shop agents keep (the shop 80001's, chatter "80001k"), on the app's clock in the store's
// zone: from 08:00 until 20:00. Outside them the service's state says the shop is offline, and a request for one of
// its agents is answered so, with a notice of its hours. The call centre answers at any hour.
namespace DemoChatHours {
constexpr const char* shopChatter = "80001k";
constexpr const char* shopHours = "08:00-20:00";
// Whether the shop's agents are at work at `seconds` since 1970.
bool areShopAgentsAtWork(double seconds);
bool areShopAgentsAtWorkNow();
}

// The run's chat service: an account may log in once the demo store's IM registration service has created it, with
// the chat password every account shares. Behind it sit the demo agents: the store's supplier greets an account at
// its first login (kept for it while it is offline); the call centre and the shops answer "chatReq" a second later
// with their agent "小途" and answer texts as "小途" (the shop's only in its hours, DemoChatHours); the robot answers
// texts too. Once the runner has sent "offline"
// the agents stay offline for the run and answer every later request so. The store must outlive the peer's
// installation. Main thread.
class DemoChatPeer final : public EaseMobPeer {
public:
    explicit DemoChatPeer(DemoStore& store)
        : _store(store)
    {
    }

    std::optional<EMError> loginWithUsername(const std::string& username, const std::string& password) override;
    std::vector<Ref<EMMessage>> takeOfflineMessages(const std::string& username) override;
    std::optional<EMError> sendMessage(const EMMessage& message) override;

    // The customer service's commands, as the runner's "im" verb sends them to the logged-in account from the service
    // it last asked for an agent (the call centre before any request): "busy", "offline" (the agents go offline),
    // "end", "evaluate" or "system" with a text. False for another kind or no login.
    bool sendServiceCommand(const std::string& kind, const std::string& text);

private:
    // A message from the chatter to the account, handed over a second from now (or kept while it is offline).
    void answer(const std::string& chatter, const std::string& username, const Ref<IEMMessageBody>& body,
        const Json& ext, double delaySeconds);

    DemoStore& _store;
    std::map<std::string, std::vector<Ref<EMMessage>>> _offline;
    std::string _service;
    bool _isAgentOffline { false };
    // The session the service opened last, which an evaluation names.
    std::string _session;
    long long _messageCount { 0 };
};
