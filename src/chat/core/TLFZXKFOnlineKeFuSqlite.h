#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class EMConversation;

// A small SQLite record of chat states per customer service (one row per company id, table "ChatState" of
// "TuloChat.sqlite3") and the conversation list built from it. The direct operations open, run and close the file
// and take no lock; the asynchronous ones run on a background queue under `lockDB`. A file found damaged, on opening
// or by a statement, is moved aside with a warning and the record starts anew.
class TLFZXKFOnlineKeFuSqlite final : public NSObject {
    TULO_OBJECT(TLFZXKFOnlineKeFuSqlite, NSObject)
public:
    using ListBlock = std::function<void(const std::vector<Ref<EMConversation>>& list)>;

    static Ref<TLFZXKFOnlineKeFuSqlite> shareOnlineKeFuSqlite();
    static void resetForTesting();

    static std::string creatDatabaseFilePathCaches();
    static std::string creatDatabaseFilePath(const std::string& directory);
    bool creatChatState();
    bool isHasCompanyStateInTable(const std::string& companyId);
    bool updateCompanyId(const std::string& companyId, const std::string& state);
    bool insertCompanyId(const std::string& companyId, const std::string& state);
    // Nothing when the table is empty or cannot be read.
    std::optional<std::vector<std::string>> selectAllCompanyIds();
    // Table order; for tests and the list.
    std::optional<std::vector<std::pair<std::string, std::string>>> selectAllRows();

    // Upsert on a background queue; `done` (may be empty) runs on the main queue afterwards.
    void setCompanyId(const std::string& companyId, const std::string& state, std::function<void()> done = {});
    // Removes the file and marks every conversation read, on a background queue; `done` as above.
    void deleteChatDateBase(std::function<void()> done = {});
    // The call centre first, then the conversations of known services or with unread messages, newest first; the
    // block runs on the main queue.
    void searchChatStateBlockGetChatList(ListBlock block);

private:
    std::mutex lockDB;
    ListBlock blockList;
};
