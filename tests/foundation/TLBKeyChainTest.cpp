/*
 * Checks that JSON values are archived into keychain items and read back, with the key as the
 * item's service and an empty account. Key "2" follows rules of its own: it takes bytes that are
 * already archived and answers only with a dictionary.
 */
#include "src/foundation/TLBKeyChain.h"

#include "platform/core/Keychain.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

TEST(TLBKeyChain, ValuesOfEveryKindRoundTripAcrossLaunches)
{
    const std::vector<Json> values = { "text", 42, 1.5, true, Json::array({ 1, "a" }), Json { { "k", "v" } } };
    for (size_t index = 0; index < values.size(); ++index) {
        SCOPED_TRACE(values[index].dump());
        auto key = "key" + std::to_string(index);
        EXPECT_TRUE(TLBKeyChain::setValues(values[index], key));
        // Drops the keychain's state in memory, so the value compared next has to come from what
        // was saved.
        Keychain::resetForTesting();
        EXPECT_EQ(TLBKeyChain::getValuesForKey(key), values[index]);
        auto item = Keychain::shared().item(key, "");
        ASSERT_TRUE(item) << "service = key, empty account";
    }
    TLBKeyChain::deleteForKey("key0");
    EXPECT_TRUE(TLBKeyChain::getValuesForKey("key0").is_null());
    // Deleting a key that was never stored must simply return.
    TLBKeyChain::deleteForKey("never-stored");
}

TEST(TLBKeyChain, RefusedAndUnreadableValuesAnswerNothing)
{
    EXPECT_FALSE(TLBKeyChain::setValues("v", ""));
    EXPECT_FALSE(TLBKeyChain::setValues(nullptr, "k"));
    // The refused null value must not leave an item behind either.
    EXPECT_FALSE(Keychain::shared().item("k", ""));
    EXPECT_TRUE(TLBKeyChain::getValuesForKey("missing").is_null());

    Keychain::shared().upsert(KeychainItem { "foreign", "", "bytes that were never archived", {} });
    EXPECT_TRUE(TLBKeyChain::getValuesForKey("foreign").is_null());
}

TEST(TLBKeyChain, TheCookieJarKeyTakesArchivedBytesAndAnswersOnlyADictionary)
{
    auto jar = TLBKeyChain::archive(Json { { "cookies", Json::array({ "a=1" }) } });
    EXPECT_TRUE(TLBKeyChain::setValues(jar, "2"));
    // Key "2" is stored under a longer service name, so a lookup by the bare key would not find
    // it.
    auto item = Keychain::shared().item("com.tulo.item2", "");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->data, jar) << "stored unchanged";
    EXPECT_EQ(TLBKeyChain::getValuesForKey("2"), (Json { { "cookies", Json::array({ "a=1" }) } }));

    EXPECT_FALSE(TLBKeyChain::setValues(Json::object(), "2")) << "not archive bytes";
    // An archived list is accepted when stored, because it is archive bytes; the refusal comes on
    // reading, which answers null.
    EXPECT_TRUE(TLBKeyChain::setValues(TLBKeyChain::archive(Json::array({ 1 })), "2"));
    EXPECT_TRUE(TLBKeyChain::getValuesForKey("2").is_null());

    TLBKeyChain::deleteForKey("2");
    EXPECT_FALSE(Keychain::shared().item("com.tulo.item2", ""));
}
