// Every SQLite file the app keeps, damaged the ways a file is found damaged: the next use moves it aside with a
// warning and the store works on a new file. The chat library links every store's library, so one table holds them.

#include "src/chat/core/TLFZXKFOnlineKeFuSqlite.h"
#include "src/foundation/TLSqlite.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/SQLiteStatement.h"
#include "platform/core/Sandbox.h"
#include "platform/kits/EMChatStore.h"
#include "platform/testing/FileDamage.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace {

enum class Damage { Emptied, CutInHalf, RandomBytes, OverwrittenHeader };

const char* nameOf(Damage damage)
{
    switch (damage) {
    case Damage::Emptied:
        return "emptied";
    case Damage::CutInHalf:
        return "cut in half";
    case Damage::RandomBytes:
        return "random bytes";
    case Damage::OverwrittenHeader:
        return "overwritten header";
    }
    return "";
}

// The file's bytes as the damage leaves them.
std::string damaged(const std::string& bytes, Damage damage)
{
    std::mt19937 random(7);
    switch (damage) {
    case Damage::Emptied:
        return {};
    case Damage::CutInHalf:
        return bytes.substr(0, bytes.size() / 2);
    case Damage::RandomBytes: {
        std::string noise(bytes.size(), '\0');
        for (auto& byte : noise)
            byte = static_cast<char>(random());
        return noise;
    }
    case Damage::OverwrittenHeader: {
        auto copy = bytes;
        for (size_t index = 0; index < std::min<size_t>(100, copy.size()); ++index)
            copy[index] = static_cast<char>(random());
        return copy;
    }
    }
    return bytes;
}

// How the damage reaches the file: a new file put in its place (as a next start finds it), or the same file written
// over while the app holds it open.
enum class Way { Replaced, InPlace };

void damage(const std::string& path, Damage kind, Way way)
{
    auto bytes = FileIO::readFile(path);
    ASSERT_TRUE(bytes);
    auto broken = damaged(*bytes, kind);
    if (way == Way::Replaced) {
        ASSERT_TRUE(FileIO::writeFileAtomically(path, broken));
        return;
    }
    std::filesystem::resize_file(path, 0);
    auto* file = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    std::fwrite(broken.data(), 1, broken.size(), file);
    std::fclose(file);
}

std::string integrity(const std::string& path)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    std::string verdict = "unreadable";
    {
        SQLiteStatement check(database, "PRAGMA integrity_check");
        if (check.step() == SQLITE_ROW)
            verdict = check.text(0);
    }
    sqlite3_close(database);
    return verdict;
}

// One kept database: where it lies, a write of the i-th entry, and whether the i-th entry reads back. Each store is
// reached through its own interface, as the app reaches it.
struct KeptDatabase {
    const char* name;
    std::function<std::string()> path;
    std::function<bool(int)> write;
    std::function<bool(int)> readsBack;
};

// Long enough that a dozen fill a few of the file's pages.
std::string entry(int index) { return "entry-" + std::to_string(index) + std::string(600, 'x'); }

std::vector<KeptDatabase> keptDatabases(std::shared_ptr<EMChatStore>& chatStore)
{
    auto chatStorePath = [] { return Sandbox::libraryPath() + "/chat.sqlite3"; };
    return {
        { "search history", [] { return TLSqlite::creatDatabaseFilePathCaches() + "/database.sqlite3"; },
            [](int index) { return TLSqlite::addSearchInfo(entry(index)); },
            [](int index) { return TLSqlite::isKeywordInSearchHistory(entry(index)); } },
        { "browsing history", [] { return TLSqlite::creatDatabaseFilePathCaches() + "/databaseHistory.sqlite3"; },
            [](int index) {
                return TLSqlite::addGoodsIdToHistory(
                    entry(index), "goods", "http://img.example/1.jpg", "9.90", "", "sku" + std::to_string(index));
            },
            [](int index) { return TLSqlite::isGoodsIdInHistory(entry(index), "sku" + std::to_string(index)); } },
        { "remembered login", [] { return TLSqlite::creatDatabaseFilePathLibrary() + "/databaseLogin.sqlite3"; },
            [](int index) { return TLSqlite::updateUserLoginData(entry(index), "secret", ""); },
            [](int index) {
                auto login = TLSqlite::queryUserLoginData();
                return login && login->value("username", "") == entry(index);
            } },
        { "chat state", [] { return TLFZXKFOnlineKeFuSqlite::creatDatabaseFilePathCaches() + "/TuloChat.sqlite3"; },
            [](int index) {
                return TLFZXKFOnlineKeFuSqlite::shareOnlineKeFuSqlite()->insertCompanyId(entry(index), "1");
            },
            [](int index) {
                return TLFZXKFOnlineKeFuSqlite::shareOnlineKeFuSqlite()->isHasCompanyStateInTable(entry(index));
            } },
        { "chat messages", chatStorePath,
            [&chatStore, chatStorePath](int index) {
                if (!chatStore)
                    chatStore = EMChatStore::open(chatStorePath(), "me");
                if (!chatStore)
                    return false;
                chatStore->addConversation(entry(index), false);
                return true;
            },
            [&chatStore](int index) {
                if (!chatStore)
                    return false;
                for (auto& row : chatStore->conversations()) {
                    if (row.chatter == entry(index))
                        return true;
                }
                return false;
            } },
    };
}

class KeptDatabasesTest : public testing::Test {
protected:
    void SetUp() override
    {
        NSBundle::mainBundle()->setSettingForTesting("TLBCommonCrypto.keyOfLogin", "testkey1");
        _base = Sandbox::root();
    }
    void TearDown() override
    {
        Sandbox::setRoot(_base);
        TLFZXKFOnlineKeFuSqlite::resetForTesting();
    }

    // A root of its own for each case, as a phone of its own.
    void useNewRoot() { Sandbox::setRoot(_base + "/" + std::to_string(++_roots)); }

    // Fills the store past a few pages, so that half the file leaves some of them.
    static void fill(const KeptDatabase& database)
    {
        for (int index = 0; index < 12; ++index)
            ASSERT_TRUE(database.write(index));
        ASSERT_TRUE(database.readsBack(11));
    }

    std::string _base;
    int _roots { 0 };
};

TEST_F(KeptDatabasesTest, ADamagedFileFoundAtOpeningIsSetAsideAndTheStoreStartsAnew)
{
    for (auto kind : { Damage::Emptied, Damage::CutInHalf, Damage::RandomBytes, Damage::OverwrittenHeader }) {
        std::shared_ptr<EMChatStore> chatStore;
        for (const auto& database : keptDatabases(chatStore)) {
            SCOPED_TRACE(std::string(database.name) + ", " + nameOf(kind));
            useNewRoot();
            fill(database);
            // The chat kit holds its store for the account's session: the next session opens the file again.
            chatStore.reset();
            auto path = database.path();
            damage(path, kind, Way::Replaced);

            testing::internal::CaptureStderr();
            bool isWritten = database.write(1000);
            auto log = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(isWritten);
            EXPECT_TRUE(database.readsBack(1000));
            EXPECT_FALSE(database.readsBack(11));
            EXPECT_EQ(integrity(path), "ok");
            // An emptied file is an empty database to SQLite: nothing of it is worth keeping, and it is no fault.
            bool isKeptAside = kind != Damage::Emptied;
            EXPECT_EQ(std::filesystem::exists(path + ".damaged"), isKeptAside);
            // Warnings name the file by its place under the app's root, never by the machine's folders.
            auto shown = path.substr(Sandbox::root().size() + 1);
            EXPECT_EQ(
                log.find(shown + " was damaged; it is kept as " + shown + ".damaged") != std::string::npos, isKeptAside)
                << log;
            EXPECT_EQ(log.find(Sandbox::root()), std::string::npos) << log;
            // It lost what it held all the same, which is said.
            EXPECT_EQ(log.find(shown + " was found empty") != std::string::npos, kind == Damage::Emptied) << log;
            chatStore.reset();
        }
    }
}

// A folder or an unreadable entry where the file was (a disk check's repair, a package's entry) cannot be opened at
// all: it goes aside as a damaged file does, with the same warning, and the store works on a new file.
TEST_F(KeptDatabasesTest, APathThatHoldsNoFileIsSetAsideAndTheStoreStartsAnew)
{
    for (auto kind : { FileDamage::Folder, FileDamage::Unreadable }) {
        std::shared_ptr<EMChatStore> chatStore;
        for (const auto& database : keptDatabases(chatStore)) {
            SCOPED_TRACE(std::string(database.name) + ", " + FileDamages::nameOf(kind));
            useNewRoot();
            fill(database);
            chatStore.reset();
            auto path = database.path();
            ASSERT_TRUE(FileDamages::apply(path, kind));

            testing::internal::CaptureStderr();
            bool isWritten = database.write(1000);
            auto log = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(isWritten);
            EXPECT_TRUE(database.readsBack(1000));
            EXPECT_EQ(integrity(path), "ok");
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".damaged")));
            auto shown = path.substr(Sandbox::root().size() + 1);
            EXPECT_NE(log.find(shown + " was damaged; it is kept as " + shown + ".damaged"), std::string::npos) << log;
            chatStore.reset();
        }
    }
}

// A store only read (a guest's remembered login) leaves a file of its own, which the next start finds as it was
// left: nothing is said of it.
TEST_F(KeptDatabasesTest, AStoreOnlyReadIsNotFoundEmptyAtTheNextStart)
{
    std::shared_ptr<EMChatStore> chatStore;
    for (const auto& database : keptDatabases(chatStore)) {
        SCOPED_TRACE(database.name);
        useNewRoot();
        EXPECT_FALSE(database.readsBack(0));
        chatStore.reset();
        TLFZXKFOnlineKeFuSqlite::resetForTesting();
        auto path = database.path();
        if (std::filesystem::exists(path)) {
            EXPECT_GT(std::filesystem::file_size(path), 0u);
        }
        testing::internal::CaptureStderr();
        EXPECT_FALSE(database.readsBack(0));
        auto log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("found empty"), std::string::npos) << log;
        chatStore.reset();
    }
}

TEST_F(KeptDatabasesTest, DamageMetInUseFailsThatCallAndTheNextStartsOnANewFile)
{
    for (auto kind : { Damage::RandomBytes, Damage::OverwrittenHeader }) {
        std::shared_ptr<EMChatStore> chatStore;
        for (const auto& database : keptDatabases(chatStore)) {
            SCOPED_TRACE(std::string(database.name) + ", " + nameOf(kind));
            useNewRoot();
            fill(database);
            auto path = database.path();
            damage(path, kind, Way::InPlace);

            testing::internal::CaptureStderr();
            database.write(1000);
            database.readsBack(1000);
            ASSERT_TRUE(database.write(1001));
            auto log = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(database.readsBack(1001));
            EXPECT_EQ(integrity(path), "ok");
            EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
            EXPECT_NE(log.find(path.substr(Sandbox::root().size() + 1) + " was damaged"), std::string::npos) << log;
            chatStore.reset();
        }
    }
}

}
