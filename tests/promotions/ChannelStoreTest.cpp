/*
 * Checks the rush-buy channel's two stores on disk: reminders, kept in a property list inside a
 * folder named after the user's profile id, and page replies, kept by page index. Reminder calls
 * take the user from the shared TLFUserInfo, so a test has to log in before it saves or reads.
 * Each save, removal or merge is checked by reading the store back, once straight from the file.
 */
#include "src/promotions/channel/TLFQGTools.h"

#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/PropertyList.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class ChannelStoreTest : public testing::Test {
protected:
    // The user object is shared by the whole process, so it is reset on both sides; a profile id
    // left behind would send the next test's reminders to another folder.
    void SetUp() override { TLFUserInfo::resetForTesting(); }
    void TearDown() override { TLFUserInfo::resetForTesting(); }

    static void logInAs(const std::string& profileID) { TLFUserInfo::shared()->profileID = profileID; }
    static std::string cacheFolder() { return TLBTool::getFilePathWithTuloCaches() + "/QGSYCaches"; }
};

}

TEST_F(ChannelStoreTest, RemindersAreKeptPerUserAndRewrittenWhole)
{
    logInAs("u1");
    TLFQGTools::saveNeedRemindData({ { "goodsId", "g1" } }, "R1");
    TLFQGTools::saveNeedRemindData({ { "goodsId", "g2" } }, "R2");
    // Saving R1 again replaces its whole record while R2 stays, so the file ends with g1b and g2.
    TLFQGTools::saveNeedRemindData({ { "goodsId", "g1b" } }, "R1");
    auto file = PropertyList::readFile(cacheFolder() + "/u1/QGSYNeedRemindDataList");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, (Json { { "R1", { { "goodsId", "g1b" } } }, { "R2", { { "goodsId", "g2" } } } }));

    logInAs("u2");
    EXPECT_FALSE(TLFQGTools::getMyRemindCacheData());
    EXPECT_FALSE(TLFQGTools::hasAddRemind("R1"));
    // Before this call u2 has no file and reads as no value; afterwards it reads as an empty
    // dictionary. Callers can meet both states.
    TLFQGTools::removeNeedRemindDataForKey("R9");
    EXPECT_EQ(TLFQGTools::getMyRemindCacheData(), Json::object()) << "a removal writes the file even so";

    logInAs("u1");
    TLFQGTools::removeNeedRemindDataForKey("R1");
    EXPECT_EQ(TLFQGTools::getMyRemindCacheData(), (Json { { "R2", { { "goodsId", "g2" } } } }));
}

TEST_F(ChannelStoreTest, AProfileIdThatIsNotOnePlainFolderNameStoresNothing)
{
    // The last id needs its length of 3 spelled out, or the text would end at the null character
    // and become the valid name a.
    for (const std::string& id : std::vector<std::string> { "", ".", "..", "../u1", "a/b", std::string("a\0b", 3) }) {
        SCOPED_TRACE(id);
        logInAs(id);
        EXPECT_FALSE(TLFQGTools::getQGSYMyRemindCacheFilePath());
        TLFQGTools::saveNeedRemindData({ { "goodsId", "g" } }, "R");
        EXPECT_FALSE(TLFQGTools::getMyRemindCacheData());
    }
    auto entries = NSFileManager::defaultManager()->subpathsAtPath(TLBTool::getFilePathWithTuloCaches());
    // A missing caches folder gives no value, which counts here as an empty listing.
    EXPECT_EQ(entries.value_or(std::vector<std::string> {}), std::vector<std::string> {}) << "no folder was made";
}

TEST_F(ChannelStoreTest, HasAddRemindNeedsAKeyAndAStoredRecord)
{
    logInAs("u1");
    EXPECT_FALSE(TLFQGTools::hasAddRemind("R1")) << "no file";
    TLFQGTools::removeNeedRemindDataForKey("R1");
    EXPECT_FALSE(TLFQGTools::hasAddRemind("R1")) << "an empty store";
    TLFQGTools::saveNeedRemindData({ { "goodsId", "g1" } }, "R1");
    EXPECT_FALSE(TLFQGTools::hasAddRemind(""));
    EXPECT_FALSE(TLFQGTools::hasAddRemind("R2"));
    EXPECT_TRUE(TLFQGTools::hasAddRemind("R1"));
    // The array contains the text R1, so a plain search through the file's content would find it;
    // the lookup must insist on a dictionary.
    PropertyList::writeFile(cacheFolder() + "/u1/QGSYNeedRemindDataList", Json::array({ "R1" }));
    EXPECT_FALSE(TLFQGTools::hasAddRemind("R1")) << "a file that is no dictionary";
}

TEST_F(ChannelStoreTest, PageEntriesAreReadRemovedAndMergedByIndex)
{
    Json single = { { "templetCode", "productTemplet" }, { "templetVerson", "1" },
        { "goodsTemplet", { { "prodRowNum", 1 }, { "goodsList", Json::array({ "A", "B" }) } } } };
    TLFQGTools::saveQGSYListData({ { "templetList", Json::array({ single }) }, { "serverTime", "t0" } }, 0);
    TLFQGTools::saveQGSYListData({ { "templetList", Json::array() } }, 1);
    EXPECT_FALSE(TLFQGTools::getCacheDataWithPageIndex("3"));
    // This reply has goodsList at the top and no templetList, so it is added to page 0 instead of
    // replacing it: C and D go behind A and B in the stored product floor, while serverTime and
    // haveMorePage take the new values.
    TLFQGTools::saveQGSYListData(
        { { "goodsList", Json::array({ "C", "D" }) }, { "serverTime", "t1" }, { "haveMorePage", true } }, 0);
    auto merged = TLFQGTools::getCacheDataWithPageIndex("0");
    ASSERT_TRUE(merged);
    EXPECT_EQ((*merged)["templetList"][0]["goodsTemplet"]["goodsList"], Json::array({ "A", "B", "C", "D" }));
    EXPECT_EQ((*merged)["serverTime"], "t1");
    EXPECT_EQ((*merged)["haveMorePage"], true);

    // Removing index 0 leaves page 1 under its own key, with no renumbering.
    TLFQGTools::removeCatheDataWithPageIndex(0);
    EXPECT_EQ(TLFQGTools::getAllCacheData(), (Json { { "1", { { "templetList", Json::array() } } } }));
    TLFQGTools::removeCatheData();
    EXPECT_FALSE(TLFQGTools::getAllCacheData());
    EXPECT_TRUE(TLFQGTools::isProductTempletWithtemplateDic(single));
    // The templet code is unchanged, so the version alone turns the floor down: 1 is accepted and
    // 1.5 is not.
    single["templetVerson"] = "1.5";
    EXPECT_FALSE(TLFQGTools::isProductTempletWithtemplateDic(single));
}
