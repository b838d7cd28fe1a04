#pragma once

#include "platform/kits/EaseMob.h"

class DemoStore;

// The run's chat service: an account may log in once the demo store's IM registration service has created it, with
// the chat password every account shares. The store must outlive the peer's installation.
class DemoChatPeer final : public EaseMobPeer {
public:
    explicit DemoChatPeer(DemoStore& store)
        : _store(store)
    {
    }

    std::optional<EMError> loginWithUsername(const std::string& username, const std::string& password) override;

private:
    DemoStore& _store;
};
