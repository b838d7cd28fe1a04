/*
 * Keeps chat conversations and messages in a SQLite database, or in memory when the path is empty.
 * The public methods take _lock and then work through the helpers ending in Locked, which rely on
 * it being held because damage can replace the connection in the middle of a call. When a
 * statement reports damage, the file is set aside, a new store is opened, and the call returns its
 * failure or empty value without being retried. Inserted and loaded messages are handed a
 * reference to the store.
 */
#include "platform/kits/EMChatStore.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/SQLiteLibrary.h"
#include "platform/kits/EMMessage.h"

#include <nlohmann/json.hpp>

namespace {

// The growing seq records the order of insertion and settles ties between equal timestamps. The
// UNIQUE messageId is what lets insertMessage ignore a message that is already stored.
constexpr const char* schema = "CREATE TABLE IF NOT EXISTS conversations (chatter TEXT PRIMARY KEY, isGroup INTEGER, "
                               "ext TEXT);"
                               "CREATE TABLE IF NOT EXISTS messages (seq INTEGER PRIMARY KEY AUTOINCREMENT, messageId "
                               "TEXT UNIQUE, chatter TEXT, sender TEXT, receiver TEXT, isGroup INTEGER, groupSender "
                               "TEXT, timestamp INTEGER, deliveryState INTEGER, isRead INTEGER, isReadAcked INTEGER, "
                               "isOffline INTEGER, encrypted INTEGER, ext TEXT, bodies TEXT);"
                               "CREATE INDEX IF NOT EXISTS messagesByTime ON messages (chatter, timestamp, seq);"
                               // Counting and marking the unread reach only the rows in that state, whatever the
                               // conversation's length.
                               "CREATE INDEX IF NOT EXISTS messagesByReadState ON messages (chatter, isRead);";

// The order is a contract: selectMessagesLocked reads these columns by position, 0 to 13, and
// insertMessage binds its 14 values in the same order. Change all three together.
constexpr const char* messageColumns = "messageId, chatter, sender, receiver, isGroup, groupSender, timestamp, "
                                       "deliveryState, isRead, isReadAcked, isOffline, encrypted, ext, bodies";

// SQL NULL and text that does not parse both come back as a null value, so one bad column does not
// stop a row from loading.
Json parsedColumn(const SQLiteStatement& statement, int column)
{
    if (statement.isNull(column))
        return nullptr;
    return JsonDescription::parse(statement.text(column)).value_or(Json());
}

std::string storedJson(const Json& value) { return JsonDescription::jsonText(value); }

constexpr std::string_view chatStoreName = "chat message store";

// A connection with the store's tables; nothing, after a warning, when it cannot be had. A file that turns out damaged
// while the tables are made is set aside too, and a new one made once.
sqlite3* openWithSchema(const std::string& path)
{
    auto name = path.empty() ? std::string(":memory:") : path;
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* handle = nullptr;
        if (sqliteOpenStore(
                name, &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, chatStoreName)
            != SQLITE_OK) {
            // SQLite can hand back a handle even when opening fails, so it has to be closed;
            // closing a null handle does nothing.
            sqlite3_close_v2(handle);
            Log::warning("Chat kit: the message store cannot be opened");
            return nullptr;
        }
        // Waits up to two seconds for a lock held by another connection before a statement reports
        // busy.
        sqlite3_busy_timeout(handle, 2000);
        int status = sqlite3_exec(handle, schema, nullptr, nullptr, nullptr);
        if (status == SQLITE_OK)
            return handle;
        // Only damage earns the second attempt, since a fresh file can cure it. Other errors end
        // the loop at once, and damage on both attempts ends in the same warning and a null
        // result.
        if (!sqliteIsDamage(status)) {
            sqlite3_close_v2(handle);
            break;
        }
        sqliteSetDamagedStoreAside(handle, name, chatStoreName);
    }
    Log::warning("Chat kit: the message store cannot be set up");
    return nullptr;
}

}

std::shared_ptr<EMChatStore> EMChatStore::open(const std::string& path, const std::string& owner)
{
    auto* handle = openWithSchema(path);
    if (!handle)
        return nullptr;
    // The store has to be owned by a shared_ptr, because loading and inserting messages use
    // shared_from_this() and weak_from_this().
    return std::shared_ptr<EMChatStore>(new EMChatStore(handle, path, owner));
}

EMChatStore::EMChatStore(sqlite3* handle, std::string path, std::string owner)
    : _handle(handle)
    , _path(std::move(path))
    , _owner(std::move(owner))
{
}

// Falls back to an in-memory database when the path cannot be opened again, so the store keeps
// working, but what is written from then on lasts only as long as that connection.
void EMChatStore::startAnewLocked() const
{
    sqliteSetDamagedStoreAside(_handle, _path, chatStoreName);
    _handle = openWithSchema(_path);
    if (!_handle)
        _handle = openWithSchema("");
}

// True means _handle has been replaced. The caller must then return at once, because its statement
// was prepared on the old connection.
bool EMChatStore::startsAnewOnDamageLocked(int status) const
{
    if (!sqliteIsDamage(status))
        return false;
    startAnewLocked();
    return true;
}

EMChatStore::~EMChatStore() { sqlite3_close_v2(_handle); }

// With mustChange, success also requires that a row was affected: an ignored duplicate insert, or
// an update matching no row, gives false. Without it, such a statement counts as done. The lock
// also keeps another thread's write from altering sqlite3_changes() before it is read.
bool EMChatStore::runLocked(const std::string& sql, const std::vector<Binding>& values, bool mustChange) const
{
    SQLiteStatement statement(_handle, sql);
    if (startsAnewOnDamageLocked(statement.status()) || !statement.bindAll(values))
        return false;
    int status = statement.step();
    if (startsAnewOnDamageLocked(status) || status != SQLITE_DONE)
        return false;
    return !mustChange || sqlite3_changes(_handle) > 0;
}

std::vector<Ref<EMMessage>> EMChatStore::selectMessagesLocked(
    const std::string& sql, const std::vector<Binding>& values) const
{
    std::vector<Ref<EMMessage>> messages;
    SQLiteStatement row(_handle, sql);
    if (startsAnewOnDamageLocked(row.status()) || !row.bindAll(values))
        return messages;
    // A strong reference for the length of the read, despite its name. The cast is needed because
    // in a const method shared_from_this() points to a const store.
    auto weakStore = std::const_pointer_cast<EMChatStore>(shared_from_this());
    int status;
    while ((status = row.step()) == SQLITE_ROW) {
        auto message = std::make_shared<EMMessage>();
        message->messageId = row.text(0);
        message->conversationChatter = row.text(1);
        message->from = row.text(2);
        message->to = row.text(3);
        message->isGroup = row.integer(4) != 0;
        message->groupSenderName = row.text(5);
        message->timestamp = row.integer(6);
        message->deliveryState = row.integer(7);
        message->isRead = row.integer(8) != 0;
        message->isReadAcked = row.integer(9) != 0;
        message->isOfflineMessage = row.integer(10) != 0;
        message->requireEncryption = row.integer(11) != 0;
        message->ext = parsedColumn(row, 12);
        auto bodies = parsedColumn(row, 13);
        if (bodies.is_array()) {
            for (auto& body : bodies) {
                // A body that cannot be rebuilt is skipped; the message is still returned with the
                // others.
                if (auto made = IEMMessageBody::fromJson(body))
                    message->messageBodies.push_back(made);
            }
        }
        message->setStore(weakStore);
        messages.push_back(message);
    }
    // Damage met partway discards the rows already gathered, as they came from the store that was
    // just set aside.
    if (startsAnewOnDamageLocked(status))
        return {};
    return messages;
}

std::vector<EMChatStore::ConversationRow> EMChatStore::conversations() const
{
    std::lock_guard lock(_lock);
    std::vector<ConversationRow> rows;
    SQLiteStatement row(_handle, "SELECT chatter, isGroup, ext FROM conversations ORDER BY chatter");
    if (startsAnewOnDamageLocked(row.status()) || !row)
        return rows;
    int status;
    while ((status = row.step()) == SQLITE_ROW)
        rows.push_back({ row.text(0), row.integer(1) != 0, parsedColumn(row, 2) });
    if (startsAnewOnDamageLocked(status))
        return {};
    return rows;
}

// A conversation that already exists is left alone, including its isGroup value.
void EMChatStore::addConversation(const std::string& chatter, bool isGroup)
{
    std::lock_guard lock(_lock);
    runLocked("INSERT OR IGNORE INTO conversations (chatter, isGroup) VALUES (?, ?)",
        { chatter, static_cast<long long>(isGroup) });
}

void EMChatStore::setConversationExt(const std::string& chatter, const Json& ext)
{
    std::lock_guard lock(_lock);
    // Makes sure there is a row for the update to hit. A conversation created this way starts as
    // not a group, while an existing one keeps its flag.
    runLocked("INSERT OR IGNORE INTO conversations (chatter, isGroup) VALUES (?, 0)", { chatter });
    if (ext.is_null())
        runLocked("UPDATE conversations SET ext = NULL WHERE chatter = ?", { chatter });
    else
        runLocked("UPDATE conversations SET ext = ? WHERE chatter = ?", { storedJson(ext), chatter });
}

// The result tells only whether the conversation row existed. Messages kept with deleteMessages
// false stay stored under the chatter and can still be loaded.
bool EMChatStore::removeConversation(const std::string& chatter, bool deleteMessages)
{
    std::lock_guard lock(_lock);
    bool removed = runLocked("DELETE FROM conversations WHERE chatter = ?", { chatter }, true);
    if (deleteMessages)
        runLocked("DELETE FROM messages WHERE chatter = ?", { chatter });
    return removed;
}

bool EMChatStore::insertMessage(EMMessage& message)
{
    std::lock_guard lock(_lock);
    // Adds the conversation if needed, so that a stored message's chatter also appears in
    // conversations().
    runLocked("INSERT OR IGNORE INTO conversations (chatter, isGroup) VALUES (?, ?)",
        { message.conversationChatter, static_cast<long long>(message.isGroup) });
    Json bodies = Json::array();
    for (auto& body : message.messageBodies)
        bodies.push_back(body->toJson());
    bool inserted = runLocked(std::string("INSERT OR IGNORE INTO messages (") + messageColumns
            + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        { message.messageId, message.conversationChatter, message.from, message.to,
            static_cast<long long>(message.isGroup), message.groupSenderName, message.timestamp, message.deliveryState,
            static_cast<long long>(message.isRead), static_cast<long long>(message.isReadAcked),
            static_cast<long long>(message.isOfflineMessage), static_cast<long long>(message.requireEncryption),
            storedJson(message.ext), storedJson(bodies) },
        true);
    // Only a message that was really added is tied to the store. For a messageId already present
    // the stored row stays as it was and the result is false.
    if (inserted)
        message.setStore(weak_from_this());
    return inserted;
}

// Writes only the delivery state, the read flags and ext; changes to the bodies, timestamp or
// addresses of a stored message are not saved. SQLite counts matched rows, so the result is true
// even when the values were already the same.
bool EMChatStore::updateMessage(const EMMessage& message)
{
    std::lock_guard lock(_lock);
    return runLocked("UPDATE messages SET deliveryState = ?, isRead = ?, isReadAcked = ?, ext = ? WHERE messageId = ?",
        { message.deliveryState, static_cast<long long>(message.isRead), static_cast<long long>(message.isReadAcked),
            storedJson(message.ext), message.messageId },
        true);
}

// Touches ext alone, so the stored read and delivery state stay as they are.
bool EMChatStore::updateMessageExt(const std::string& messageId, const Json& ext)
{
    std::lock_guard lock(_lock);
    return runLocked("UPDATE messages SET ext = ? WHERE messageId = ?", { storedJson(ext), messageId }, true);
}

bool EMChatStore::removeMessage(const std::string& chatter, const std::string& messageId)
{
    std::lock_guard lock(_lock);
    return runLocked("DELETE FROM messages WHERE chatter = ? AND messageId = ?", { chatter, messageId }, true);
}

// Succeeds for a conversation without messages too, and leaves the conversation's own row in
// place.
bool EMChatStore::removeAllMessages(const std::string& chatter)
{
    std::lock_guard lock(_lock);
    return runLocked("DELETE FROM messages WHERE chatter = ?", { chatter });
}

Ref<EMMessage> EMChatStore::loadMessage(const std::string& chatter, const std::string& messageId) const
{
    std::lock_guard lock(_lock);
    auto found = selectMessagesLocked(
        std::string("SELECT ") + messageColumns + " FROM messages WHERE chatter = ? AND messageId = ?",
        { chatter, messageId });
    return found.empty() ? nullptr : found.front();
}

// Of two messages with the same timestamp, the one inserted later counts as the latest.
Ref<EMMessage> EMChatStore::latestMessage(const std::string& chatter) const
{
    std::lock_guard lock(_lock);
    auto found = selectMessagesLocked(std::string("SELECT ") + messageColumns
            + " FROM messages WHERE chatter = ? ORDER BY timestamp DESC, seq DESC LIMIT 1",
        { chatter });
    return found.empty() ? nullptr : found.front();
}

// The query takes the newest messages before the given time, and the reversal returns them oldest
// first. With timestamps 10, 20, 30 and 40, a limit of 40 and a count of 2, it selects 30 and 20
// and returns 20, 30. The message at exactly 40 is left out. SQLite treats a negative count as no
// limit.
std::vector<Ref<EMMessage>> EMChatStore::loadMessages(
    const std::string& chatter, long long beforeMilliseconds, int count) const
{
    std::lock_guard lock(_lock);
    auto found = selectMessagesLocked(std::string("SELECT ") + messageColumns
            + " FROM messages WHERE chatter = ? AND timestamp < ? ORDER BY timestamp DESC, seq DESC LIMIT ?",
        { chatter, beforeMilliseconds, static_cast<long long>(count) });
    return { found.rbegin(), found.rend() };
}

// Messages sent by the owner never count as unread. A failed query also gives 0, so 0 does not
// prove that everything was read.
long long EMChatStore::unreadCount(const std::string& chatter) const
{
    std::lock_guard lock(_lock);
    SQLiteStatement statement(
        _handle, "SELECT COUNT(*) FROM messages WHERE chatter = ? AND isRead = 0 AND sender != ?");
    if (startsAnewOnDamageLocked(statement.status()) || !statement.bindAll({ chatter, _owner }))
        return 0;
    int status = statement.step();
    if (startsAnewOnDamageLocked(status) || status != SQLITE_ROW)
        return 0;
    return statement.integer(0);
}

// Skips the owner's messages just as unreadCount does, so marking as read brings that count to 0,
// and marking as unread brings it to the number of messages from others.
void EMChatStore::markAllRead(const std::string& chatter, bool isRead)
{
    std::lock_guard lock(_lock);
    // Only the rows in the other state (the store writes 0 or 1) are reached, through the read-state index:
    // opening a read conversation writes nothing.
    runLocked("UPDATE messages SET isRead = ? WHERE chatter = ? AND isRead = ? AND sender != ?",
        { static_cast<long long>(isRead), chatter, static_cast<long long>(!isRead), _owner });
}
