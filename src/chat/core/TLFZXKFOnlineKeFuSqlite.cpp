/*
 * Keeps one state text per company id in an SQLite file and builds the conversation list from
 * those ids. Each statement passes through `runChatState`, which opens the file, makes sure the
 * table exists, runs the statement and closes again, so no connection is kept between calls. The
 * asynchronous methods do their work on the global queue while holding `lockDB` and hand their
 * result to the main queue. They call the direct methods inside that lock; `lockDB` is not
 * recursive, so a direct method that took it as well would deadlock.
 */
#include "src/chat/core/TLFZXKFOnlineKeFuSqlite.h"

#include "src/foundation/TLBTool.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/HeldCall.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/SQLiteLibrary.h"
#include "platform/core/SQLiteStatement.h"
#include "platform/kits/EaseMob.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* callCentreChatter = "zoridireza3";
constexpr const char* robotChatter = "vedavevar";

Ref<TLFZXKFOnlineKeFuSqlite> onlineKeFuInstance;

struct ChatStateConnectionCloser {
    void operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }
};
using ChatStateConnection = std::unique_ptr<sqlite3, ChatStateConnectionCloser>;

std::string chatStateFile() { return TLFZXKFOnlineKeFuSqlite::creatDatabaseFilePathCaches() + "/TuloChat.sqlite3"; }

constexpr std::string_view chatStateStore = "chat state";

// Closes the connection of a file a statement found damaged and moves the file aside; the next open starts anew.
void setChatStateAside(ChatStateConnection& connection)
{
    // `release` gives up ownership first, so the smart pointer does not close the same handle a
    // second time.
    auto* handle = connection.release();
    sqliteSetDamagedStoreAside(handle, chatStateFile(), chatStateStore);
}

ChatStateConnection openChatState()
{
    sqlite3* handle = nullptr;
    auto path = chatStateFile();
    if (sqliteOpenStore(path, &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, chatStateStore) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and that handle still has to be
        // closed; closing a null one does nothing.
        sqlite3_close_v2(handle);
        return nullptr;
    }
    // A statement that meets another connection's lock retries for up to 2000 ms before it fails
    // as busy.
    sqlite3_busy_timeout(handle, 2000);
    ChatStateConnection connection(handle);
    // Runs on each open, so a file that was deleted or moved aside has its table again at the next
    // operation. The table puts no unique constraint on `companyId`; one row per company rests on
    // the check in `setCompanyId`.
    int status = sqlite3_exec(handle,
        "CREATE TABLE IF NOT EXISTS ChatState (id INTEGER PRIMARY KEY, companyId TEXT, state TEXT)", nullptr, nullptr,
        nullptr);
    if (status != SQLITE_OK) {
        // Other failures, such as a busy file, leave the file where it is and only fail this call.
        if (sqliteIsDamage(status))
            setChatStateAside(connection);
        return nullptr;
    }
    return connection;
}

// Runs the statement with its texts bound; each row's columns go to `row`. False when any step failed.
bool runChatState(const std::string& sql, const std::vector<std::string>& texts,
    const std::function<void(const SQLiteStatement&)>& row = nullptr)
{
    auto connection = openChatState();
    if (!connection)
        return false;
    int status;
    {
        // The inner block finalises the statement before the connection may be set aside below; a
        // connection with a live statement cannot be fully closed.
        SQLiteStatement statement(connection.get(), sql);
        // Texts are bound in the order of the question marks. When binding fails nothing is
        // stepped, and the statement's own status decides the result.
        status = statement.bindAll({ texts.begin(), texts.end() }) ? statement.step() : statement.status();
        for (; status == SQLITE_ROW; status = statement.step()) {
            if (row)
                row(statement);
        }
    }
    if (sqliteIsDamage(status))
        setChatStateAside(connection);
    // Success means the statement ran to its end, not that it touched a row: an UPDATE that
    // matches no company also returns true.
    return status == SQLITE_DONE;
}
}

TULO_REGISTER_CLASS(TLFZXKFOnlineKeFuSqlite, TULO_SHARED(&TLFZXKFOnlineKeFuSqlite::shareOnlineKeFuSqlite))

Ref<TLFZXKFOnlineKeFuSqlite> TLFZXKFOnlineKeFuSqlite::shareOnlineKeFuSqlite()
{
    if (!onlineKeFuInstance)
        onlineKeFuInstance = std::make_shared<TLFZXKFOnlineKeFuSqlite>();
    return onlineKeFuInstance;
}

void TLFZXKFOnlineKeFuSqlite::resetForTesting() { onlineKeFuInstance.reset(); }

std::string TLFZXKFOnlineKeFuSqlite::creatDatabaseFilePathCaches()
{
    return creatDatabaseFilePath(TLBTool::getFilePathWithNoDelCaches("TuloChat").value_or("") + "/DataBase");
}

std::string TLFZXKFOnlineKeFuSqlite::creatDatabaseFilePath(const std::string& directory)
{
    NSFileManager::defaultManager()->createDirectoryAtPath(directory);
    return directory;
}

bool TLFZXKFOnlineKeFuSqlite::creatChatState() { return openChatState() != nullptr; }

bool TLFZXKFOnlineKeFuSqlite::isHasCompanyStateInTable(const std::string& companyId)
{
    // Stays false when the statement fails too, so false does not prove that the row is absent.
    bool found = false;
    runChatState("SELECT id FROM ChatState WHERE companyId = ? LIMIT 1", { companyId },
        [&found](const SQLiteStatement&) { found = true; });
    return found;
}

bool TLFZXKFOnlineKeFuSqlite::updateCompanyId(const std::string& companyId, const std::string& state)
{
    return runChatState("UPDATE ChatState SET state = ? WHERE companyId = ?", { state, companyId });
}

bool TLFZXKFOnlineKeFuSqlite::insertCompanyId(const std::string& companyId, const std::string& state)
{
    return runChatState("INSERT INTO ChatState (companyId, state) VALUES (?, ?)", { companyId, state });
}

std::optional<std::vector<std::pair<std::string, std::string>>> TLFZXKFOnlineKeFuSqlite::selectAllRows()
{
    std::vector<std::pair<std::string, std::string>> rows;
    // Rows arrive in order of `id`. If a step fails after some rows were read, those rows are
    // dropped and the caller gets nothing instead of a partial list.
    bool isRead = runChatState("SELECT companyId, state FROM ChatState ORDER BY id", {},
        [&rows](const SQLiteStatement& row) { rows.emplace_back(row.text(0), row.text(1)); });
    if (!isRead || rows.empty())
        return std::nullopt;
    return rows;
}

std::optional<std::vector<std::string>> TLFZXKFOnlineKeFuSqlite::selectAllCompanyIds()
{
    auto rows = selectAllRows();
    if (!rows)
        return std::nullopt;
    std::vector<std::string> ids;
    for (auto& [companyId, state] : *rows)
        ids.push_back(companyId);
    return ids;
}

void TLFZXKFOnlineKeFuSqlite::setCompanyId(
    const std::string& companyId, const std::string& state, std::function<void()> done)
{
    // Keeps this object, and the mutex in it, alive until the background block has finished.
    auto protectedSelf = self<TLFZXKFOnlineKeFuSqlite>();
    DispatchQueue::global()->async([protectedSelf, companyId, state, done = std::move(done)] {
        {
            // One lock spans the lookup and the write. Without it two calls for the same new
            // company could both find no row and insert it twice.
            std::lock_guard lock(protectedSelf->lockDB);
            if (protectedSelf->creatChatState()) {
                if (protectedSelf->isHasCompanyStateInTable(companyId))
                    protectedSelf->updateCompanyId(companyId, state);
                else
                    protectedSelf->insertCompanyId(companyId, state);
            }
        }
        // Runs after the lock is released and whether or not the write succeeded, so it signals
        // the end of the attempt, not success.
        if (done)
            DispatchQueue::main()->async(done);
    });
}

void TLFZXKFOnlineKeFuSqlite::deleteChatDateBase(std::function<void()> done)
{
    auto protectedSelf = self<TLFZXKFOnlineKeFuSqlite>();
    DispatchQueue::global()->async([protectedSelf, done = std::move(done)] {
        {
            std::lock_guard lock(protectedSelf->lockDB);
            // Done under the lock, so the file does not vanish in the middle of an asynchronous
            // read or write of this object.
            NSFileManager::defaultManager()->removeItemAtPath(chatStateFile());
            for (auto& conversation : EaseMob::sharedInstance()->conversations())
                conversation->markAllMessagesAsRead(true);
        }
        if (done)
            DispatchQueue::main()->async(done);
    });
}

void TLFZXKFOnlineKeFuSqlite::searchChatStateBlockGetChatList(ListBlock block)
{
    // The block is read from this member when the list is delivered, so a second call made before
    // then also receives the first call's list.
    blockList = std::move(block);
    auto kit = EaseMob::sharedInstance();
    auto conversations = kit->conversations();
    auto callCentre = kit->conversationForChatter(callCentreChatter, true);
    auto protectedSelf = self<TLFZXKFOnlineKeFuSqlite>();
    DispatchQueue::global()->async([protectedSelf, conversations, callCentre] {
        std::vector<Ref<EMConversation>> list;
        {
            std::lock_guard lock(protectedSelf->lockDB);
            // An empty or unreadable table counts as no known companies; conversations with unread
            // messages are still listed.
            auto companyIds = protectedSelf->selectAllCompanyIds().value_or(std::vector<std::string>());
            for (auto& conversation : conversations) {
                // The call centre is put in front separately below and would otherwise appear
                // twice; the robot's conversation is left out of the list altogether.
                if (conversation->chatter == robotChatter || conversation->chatter == callCentreChatter)
                    continue;
                bool isKnown
                    = std::find(companyIds.begin(), companyIds.end(), conversation->chatter) != companyIds.end();
                if (isKnown || conversation->unreadMessagesCount() > 0)
                    list.push_back(conversation);
            }
            // Equal timestamps keep the order the kit gave: A at 5, B at 9 and C at 5 become B, A,
            // C.
            std::stable_sort(list.begin(), list.end(),
                [](const auto& a, const auto& b) { return a->latestMessageTimestamp() > b->latestMessageTimestamp(); });
            // Inserted after sorting, so it stays first whatever its latest timestamp is.
            list.insert(list.begin(), callCentre);
        }
        DispatchQueue::main()->async([protectedSelf, list] { callHeld(protectedSelf->blockList, list); });
    });
}
