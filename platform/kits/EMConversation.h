#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// One conversation of the instant-messaging kit: the chatter on the other side, the ext the app keeps with it, its
// unread count and the time of its latest message. Main thread, or under the caller's own lock.
class EMConversation final : public NSObject {
    TULO_OBJECT(EMConversation, NSObject)
public:
    std::string chatter;
    Json ext;

    long long unreadMessagesCount() const { return _unread; }
    // Milliseconds since 1970 of the latest message; 0 without messages.
    long long latestMessageTimestamp() const { return _latest; }
    void markAllMessagesAsRead(bool isRead);

    // What an incoming message changes: the latest time and, unread, the count.
    void noteMessage(long long timestampMilliseconds, bool isRead);

private:
    long long _unread { 0 };
    long long _latest { 0 };
};
