#pragma once

#include "src/account/TLFBaseUserInfo.h"

#include "platform/core/Value.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/FakeBackEnd.h"

#include <gtest/gtest.h>

#include <functional>

// The new-message dot of a bar (the home screen's, the goods page's): hidden when logged out; shown with unread
// chat whatever the message centre answers; else shown only when the message centre has something new.
struct MessageDotCase {
    const char* name;
    bool isLoggedIn;
    long long unreadChat;
    FakeReply summary; // The message centre's answer.
    bool isDotShown;
};

// Runs `check` for each case, with the case's login and unread chat count in place.
inline void forEachMessageDotCase(const std::function<void(const MessageDotCase&)>& check)
{
    long long unreadChat = 0;
    ClassMethodStandIn chat(
        "TLFZXKFPodManager", "getUnreadMessageTotalNum", [&](const Values&) { return Value(unreadChat); });
    const MessageDotCase cases[] {
        { "logged out with unread chat", false, 3, FakeReply { .body = R"({"isSuccess":"Y","hasCoupon":1})" }, false },
        { "unread chat and a failed check", true, 3, FakeReply { .status = 500 }, true },
        { "unread chat and nothing new", true, 3, FakeReply { .body = R"({"isSuccess":"Y"})" }, true },
        { "nothing new", true, 0, FakeReply { .body = R"({"isSuccess":"Y"})" }, false },
        { "the message centre has something new", true, 0, FakeReply { .body = R"({"isSuccess":"Y","hasCoupon":1})" },
            true },
        { "a failed check without chat", true, 0, FakeReply { .status = 500 }, false },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TLFBaseUserInfo::shared()->isLogined = row.isLoggedIn;
        unreadChat = row.unreadChat;
        check(row);
    }
}
