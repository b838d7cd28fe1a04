#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/SQLiteStatement.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class EMMessage;
struct sqlite3;

// The instant-messaging kit's message store of one account: a SQLite file with the conversations (chatter, group
// flag, ext) and their messages (ids, millisecond stamps, bodies, ext, flags), so history survives a restart.
// Without a file the store lives in memory (no account logged in). A file found damaged, on opening or by a
// statement, is moved aside with a warning and the store starts empty; the call that met the damage fails.
// Any thread: every call takes the store's lock.
class EMChatStore final : public std::enable_shared_from_this<EMChatStore> {
public:
    struct ConversationRow {
        std::string chatter;
        bool isGroup { false };
        Json ext;
    };

    // Opens (creating) the store at the path, or an in-memory one for "". Nothing when the file cannot be opened.
    static std::shared_ptr<EMChatStore> open(const std::string& path, const std::string& owner);
    ~EMChatStore();
    EMChatStore(const EMChatStore&) = delete;
    EMChatStore& operator=(const EMChatStore&) = delete;

    // The account the store belongs to: its messages count as sent, never as unread.
    const std::string& owner() const { return _owner; }

    std::vector<ConversationRow> conversations() const;
    // Adds the conversation when absent; keeps its ext.
    void addConversation(const std::string& chatter, bool isGroup);
    void setConversationExt(const std::string& chatter, const Json& ext);
    // Removes the conversation's row, and its messages when asked; false when there was no such row.
    bool removeConversation(const std::string& chatter, bool deleteMessages);

    // Appends the message to its conversation (adding the conversation when absent). False when a message with its
    // id is stored already or the write failed.
    bool insertMessage(EMMessage& message);
    // Writes the delivery state, the read flags and the ext of a stored message.
    bool updateMessage(const EMMessage& message);
    bool updateMessageExt(const std::string& messageId, const Json& ext);
    bool removeMessage(const std::string& chatter, const std::string& messageId);
    bool removeAllMessages(const std::string& chatter);

    Ref<EMMessage> loadMessage(const std::string& chatter, const std::string& messageId) const;
    Ref<EMMessage> latestMessage(const std::string& chatter) const;
    // Up to `count` messages older than the time (milliseconds), oldest first.
    std::vector<Ref<EMMessage>> loadMessages(const std::string& chatter, long long beforeMilliseconds, int count) const;
    long long unreadCount(const std::string& chatter) const;
    void markAllRead(const std::string& chatter, bool isRead);

private:
    EMChatStore(sqlite3* handle, std::string path, std::string owner);
    // After a statement found the file damaged: the file is moved aside and the store goes on in a new, empty one
    // (in memory when even that cannot be opened).
    void startAnewLocked() const;
    // Notes a statement's status; true when it found the file damaged, which then started anew.
    bool startsAnewOnDamageLocked(int status) const;
    using Binding = SQLiteStatement::Value;
    std::vector<Ref<EMMessage>> selectMessagesLocked(const std::string& sql, const std::vector<Binding>& values) const;
    // Runs one statement with its values bound; false when it failed or, with `mustChange`, changed no row.
    bool runLocked(const std::string& sql, const std::vector<Binding>& values, bool mustChange = false) const;

    mutable std::mutex _lock;
    mutable sqlite3* _handle; // Guarded by _lock.
    const std::string _path; // "" in memory.
    const std::string _owner;
};
