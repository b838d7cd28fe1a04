#include "platform/core/Keychain.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

std::string keychainFile() { return Sandbox::root() + "/keychain"; }

KeychainQuery idfaQuery() { return KeychainQuery { .attributes = { { "generic", "com.tulo.idfa" } } }; }

}

TEST(Keychain, ItemsSurviveRemovalOfTheAppFoldersInAnOwnerOnlyFile)
{
    const std::string secret("scrambled\0key\xff", 14);
    ASSERT_TRUE(Keychain::shared().upsert({ "TLBCommonCrypto_keyOfLogin", "", secret, {} }));
    Sandbox::documentsPath();
    Sandbox::cachesPath();

    ASSERT_TRUE(Sandbox::removeAppFolders());
    Keychain::resetForTesting();

    auto item = Keychain::shared().item("TLBCommonCrypto_keyOfLogin", "");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->data, secret);
    EXPECT_FALSE(std::filesystem::exists(Sandbox::root() + "/Library"));

    struct stat status;
    ASSERT_EQ(::stat(keychainFile().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(Keychain, AddUpdateAndRemoveByName)
{
    auto& keychain = Keychain::shared();
    EXPECT_TRUE(keychain.add({ "DeviceFingerprinting", "", "first", {} }));
    EXPECT_FALSE(keychain.add({ "DeviceFingerprinting", "", "second", {} }));
    EXPECT_FALSE(keychain.update(KeychainItem { "com.tulo.item2", "", "jar", {} }));
    EXPECT_TRUE(keychain.update(KeychainItem { "DeviceFingerprinting", "", "renewed", { { "label", "fp" } } }));
    EXPECT_TRUE(keychain.upsert({ "com.tulo.item2", "", "jar", {} }));

    auto fingerprint = keychain.item("DeviceFingerprinting", "");
    ASSERT_TRUE(fingerprint);
    EXPECT_EQ(fingerprint->data, "renewed");
    EXPECT_EQ(fingerprint->attributes.at("label"), "fp");

    EXPECT_TRUE(keychain.remove("DeviceFingerprinting", ""));
    EXPECT_FALSE(keychain.remove("DeviceFingerprinting", ""));
    Keychain::resetForTesting();
    EXPECT_FALSE(keychain.item("DeviceFingerprinting", ""));
    EXPECT_TRUE(keychain.item("com.tulo.item2", ""));
}

TEST(Keychain, ItemsAreFoundAndChangedByAttribute)
{
    auto& keychain = Keychain::shared();
    ASSERT_TRUE(keychain.add({ "", "", "", { { "generic", "com.tulo.idfa" }, { "label", "" } } }));
    ASSERT_TRUE(keychain.add({ "", "other-account", "other", { { "generic", "other" } } }));

    EXPECT_EQ(keychain.update(idfaQuery(), KeychainChanges { .account = "3f2504e0-4f89-41d3-9a0c-0305e82c3301" }), 1u);
    Keychain::resetForTesting();
    auto found = keychain.itemsMatching(idfaQuery());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].account, "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    EXPECT_EQ(found[0].attributes.at("label"), "");

    // A change that would give two items the same name is refused whole.
    EXPECT_EQ(keychain.update(KeychainQuery {}, KeychainChanges { .account = "same" }), 0u);
    EXPECT_EQ(keychain.itemsMatching(KeychainQuery { .account = "same" }).size(), 0u);

    EXPECT_EQ(keychain.removeMatching(idfaQuery()), 1u);
    EXPECT_TRUE(keychain.itemsMatching(idfaQuery()).empty());
    EXPECT_EQ(keychain.itemsMatching(KeychainQuery {}).size(), 1u);
}

TEST(Keychain, NeitherDescriptionsNorTheFileShowTheData)
{
    const std::string secret = "pass-phrase-9731";
    KeychainItem item { "TLBCommonCrypto_keyOfMD", "", secret, {} };
    ASSERT_TRUE(Keychain::shared().add(item));

    EXPECT_EQ(item.description().find(secret), std::string::npos);
    EXPECT_NE(item.description().find("16 bytes"), std::string::npos);
    EXPECT_EQ(Keychain::shared().description().find(secret), std::string::npos);
    EXPECT_EQ(FileIO::readFile(keychainFile()).value_or("").find(secret), std::string::npos);
}

TEST(Keychain, AChangeThatCannotBeStoredIsUndone)
{
    // A root that lies under a file can hold no keychain: every write fails.
    auto root = Sandbox::root();
    ASSERT_TRUE(FileIO::writeFileAtomically(root + "/plain", "x"));
    Sandbox::setRoot(root + "/plain/phone");
    Keychain::resetForTesting();
    EXPECT_FALSE(Keychain::shared().upsert({ "DeviceFingerprinting", "", "value", {} }));
    EXPECT_FALSE(Keychain::shared().item("DeviceFingerprinting", ""));
    Sandbox::setRoot(root);
    Keychain::resetForTesting();
}

TEST(Keychain, AnUnreadableFileReadsAsEmptyAndIsKeptAside)
{
    const std::string damaged = "{\"items\": [{\"service\": 1}";
    ASSERT_TRUE(FileIO::writeFileAtomically(keychainFile(), damaged, FileAccess::OwnerOnly));
    EXPECT_TRUE(Keychain::shared().itemsMatching(KeychainQuery {}).empty());
    EXPECT_EQ(FileIO::readFile(keychainFile() + ".damaged"), damaged);
    EXPECT_TRUE(Keychain::shared().add({ "DeviceFingerprinting", "", "value", {} }));
}
