#include "demo/store/DemoChatPeer.h"

#include "demo/store/DemoStore.h"

#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

std::optional<EMError> DemoChatPeer::loginWithUsername(const std::string& username, const std::string& password)
{
    auto expected = NSBundle::mainBundle()->setting("TLFZXKFEMRegistUtil.chatPassword");
    if (!expected.is_string() || password != expected.get<std::string>())
        return EMError { 1002, "密码错误" };
    bool isRegistered = false;
    _store.changeState([&](DemoState& state) {
        auto& users = state.section("chat")["users"];
        isRegistered = users.is_object() && users.value(username, false);
    });
    if (!isRegistered)
        return EMError { 1001, "用户不存在" };
    return std::nullopt;
}
