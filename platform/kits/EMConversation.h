#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class EMChatStore;
class EMMessage;

// One conversation of the instant-messaging kit: the chatter on the other side, the ext the app keeps with it and
// its messages, all read from and written to the kit's store of the logged-in account. Any thread (the store
// locks).
class EMConversation final : public NSObject {
    TULO_OBJECT(EMConversation, NSObject)
public:
    std::string chatter;
    bool isGroup { false };

    Json ext() const;
    // Keeps the ext with the conversation in the store.
    void setExt(const Json& ext);

    Ref<EMMessage> latestMessage() const;
    // Milliseconds since 1970 of the latest message; 0 without messages.
    long long latestMessageTimestamp() const;
    long long unreadMessagesCount() const;
    void markAllMessagesAsRead(bool isRead);

    // True when the store held the message and it is gone.
    bool removeMessageWithId(const std::string& messageId);
    // The number of messages removed.
    long long removeMessagesWithIds(const std::vector<std::string>& messageIds);
    bool removeAllMessages();
    Ref<EMMessage> loadMessageWithId(const std::string& messageId) const;
    // Up to `count` messages older than the time in milliseconds, oldest first.
    std::vector<Ref<EMMessage>> loadNumbersOfMessages(int count, long long beforeMilliseconds) const;

    // For the kit.
    void attach(std::weak_ptr<EMChatStore> store, Json ext);

private:
    mutable std::mutex _extLock;
    std::weak_ptr<EMChatStore> _store; // Guarded by _extLock.
    Json _ext; // Guarded by _extLock.
};
