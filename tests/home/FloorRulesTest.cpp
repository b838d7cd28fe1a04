/*
 * Maps JSON replies into home floors and checks, without drawing anything, how many rows a floor
 * takes, which model stands in a row and which cell identifier goes with it. The helpers build a
 * reply for one floor code and reduce the model found in a row to a short word that the case table
 * can compare. Another test asks the same floors again under changing login state, which lives in
 * shared user objects and is therefore reset around each test. The guess-you-like models are built
 * directly instead of being mapped.
 */
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLMSYMargin.h"
#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"
#include "src/home/screen/TLMSYCaiNiXiHuanHeader.h"
#include "src/home/screen/TLMSYGuessULike.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The content goes under a key equal to the floor's own code, which is where the mapping looks for
// it. Null content leaves that key out altogether, so a floor that arrives with its code alone can
// be tried too.
Ref<TLMPromsCMSTempletItem> floorRulesFloor(const std::string& code, const Json& content)
{
    auto floor = std::make_shared<TLMPromsCMSTempletItem>();
    Json reply = { { "templetCode", code } };
    if (!content.is_null())
        reply[code] = content;
    floor->toSelf(reply);
    return floor;
}

// Makes one picture per type, all with the same image address, so that only promsType can decide
// whether a picture counts.
Json floorRulesItems(const std::vector<long long>& types)
{
    Json items = Json::array();
    for (auto type : types)
        items.push_back({ { "promsType", type }, { "imageUrl", "https://img/p.png" } });
    return items;
}

// The count may be at most 6, the length of the code table; 2 and 3 are used here, one on each
// side of the limit for showing the floor.
Json floorRulesShortcuts(size_t count)
{
    Json entries = Json::array();
    const long long codes[] = { 5, 8, 13, 14, 15, 16 };
    for (size_t index = 0; index < count; ++index)
        entries.push_back({ { "menuCode", codes[index] } });
    return { { "shortcutList", entries } };
}

// Ids are the positions written as text, so two goods get "0" and "1" and stay distinct.
Json floorRulesGoods(size_t count)
{
    Json goods = Json::array();
    for (size_t index = 0; index < count; ++index)
        goods.push_back({ { "goodsId", std::to_string(index) } });
    return goods;
}

// "floor", "margin" or "none", as the floor answers for that row.
std::string floorRulesRowKind(TLMPromsCMSTempletItem& floor, long long row)
{
    auto model = floor.rowModelAtIndex(row);
    if (!model)
        return "none";
    // Compares addresses, not contents: the floor must hand out itself, not a copy of itself.
    if (model.get() == &floor)
        return "floor";
    // A margin counts only with the height of 10 and its own cell identifier. One that differs in
    // either ends as "other", which no case expects, so the comparison fails.
    auto margin = dynamicCast<TLMSYMargin>(model);
    if (margin && margin->numHeight == 10 && margin->floorIdentifier() == std::string("TLFSYMarginCell"))
        return "margin";
    return "other";
}

// Login state sits in shared objects that outlive a test, so it is reset before each test as well
// as after, and neither an earlier nor a later test sees what this one set.
class FloorRulesTest : public testing::Test {
protected:
    void SetUp() override { TLFUserInfo::resetForTesting(); }
    void TearDown() override { TLFUserInfo::resetForTesting(); }
};

}

TEST_F(FloorRulesTest, EachCodeAnswersItsRowsRowModelsAndCell)
{
    struct Case {
        const char* name;
        const char* code;
        Json content;
        long long rows;
        // Row zero is asked for even when the floor takes no rows. Two shortcuts give 0 rows and
        // still answer "floor", so the row model does not follow from the row count.
        const char* rowZero;
        const char* cell; // "" for none.
    };
    Json pictures = floorRulesItems({ 1 });
    // Two rows mean a margin followed by the floor, one row means the floor alone. A picture floor
    // has 2 rows, and 1 once templateMargin is 1. Banners of types 6 and 1 still give a row while
    // 6 and 56 give none, so one usable banner is enough. The carousel differs: it keeps its 2
    // rows even when its pictures are filtered out.
    const Case cases[] = {
        { "banners", "focusPhotoListTemplet", floorRulesItems({ 6, 1 }), 1, "floor", "TLFSYJiaoDianTuCell" },
        { "banners all of unopened kinds", "focusPhotoListTemplet", floorRulesItems({ 6, 56 }), 0, "floor",
            "TLFSYJiaoDianTuCell" },
        { "three shortcuts", "tagShortcutTemplet", floorRulesShortcuts(3), 1, "floor", "TLFSYKuaiJieRuKouCell" },
        { "two shortcuts", "tagShortcutTemplet", floorRulesShortcuts(2), 0, "floor", "TLFSYKuaiJieRuKouCell" },
        { "rush buy of two", "rushBuyTemplet", { { "goodsList", floorRulesGoods(2) } }, 2, "margin",
            "TLFSYQiangGouPinDaoCell" },
        { "rush buy of one", "rushBuyTemplet", { { "goodsList", floorRulesGoods(1) } }, 0, "margin",
            "TLFSYQiangGouPinDaoCell" },
        { "dynamic floor without content", "dynamicFloorTemplet", Json(), 1, "floor", "TLFSYDynamicFloorCell" },
        { "picture floor with margin", "floorPhotoTemplet", { { "imgList", pictures } }, 2, "margin",
            "TLFSYFloorPhotoCell" },
        { "picture floor without margin", "floorPhotoTemplet", { { "imgList", pictures }, { "templateMargin", 1 } }, 1,
            "floor", "TLFSYFloorPhotoCell" },
        { "topic floor", "floorPhotoTemplet", { { "imgList", pictures }, { "templateType", 2 } }, 1, "floor",
            "TLFSYCaiNiXiHuanZhuanTiCell" },
        { "picture floor without pictures", "floorPhotoTemplet", { { "imgList", Json::array() } }, 0, "margin",
            "TLFSYFloorPhotoCell" },
        { "big-small of 2", "bigSmallTemplet", { { "imgNum", 2 } }, 0, "margin", "" },
        { "big-small of 3", "bigSmallTemplet", { { "imgNum", 3 } }, 2, "margin", "TLFSYBigSmall3Cell" },
        { "big-small of 5 without margin", "bigSmallTemplet", { { "imgNum", 5 }, { "templateMargin", 2 } }, 1, "floor",
            "TLFSYBigSmall5Cell" },
        { "big-small of 6", "bigSmallTemplet", { { "imgNum", 6 } }, 0, "margin", "" },
        { "promotion words", "promoWordListTemplet", floorRulesItems({ 2 }), 1, "floor", "TLFSYPromoWordListCell" },
        { "carousel whose pictures are all filtered out", "floorCarouselTemplet",
            { { "imgList", floorRulesItems({ 3, 5 }) } }, 2, "margin", "TLFSYFloorCarouselCell" },
        { "daily pictures", "dailyPhotosTemplet", floorRulesItems({ 3 }), 2, "margin", "TLFSYPuTongGuangGaoCell" },
        { "daily pictures filtered out", "dailyPhotosTemplet", floorRulesItems({ 7 }), 0, "margin",
            "TLFSYPuTongGuangGaoCell" },
        { "regional pictures", "areaFloorPhotoTemplet", { { "imgList", pictures } }, 2, "margin",
            "TLFSYAreaHuoDongCell" },
        { "one shop", "shopTemplet", Json::array({ { { "shopId", "1" } } }), 0, "margin", "TLFSYMerchantCell" },
        { "two shops", "shopTemplet", Json::array({ { { "shopId", "1" } }, { { "shopId", "2" } } }), 2, "margin",
            "TLFSYMerchantCell" },
        { "top skin", "topColumnTemplet", { { "skinTopUrl", "u" } }, 0, "none", "" },
        { "product floor", "productTemplet", Json::array(), 0, "none", "" },
        { "unknown code", "newTemplet", Json(), 0, "none", "" },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto floor = floorRulesFloor(testCase.code, testCase.content);
        EXPECT_EQ(floor->numbersOfSubModel(), testCase.rows);
        EXPECT_EQ(floorRulesRowKind(*floor, 0), testCase.rowZero);
        // With two rows the margin must come first and the floor second, because the margin is the
        // gap above the floor.
        if (testCase.rows == 2) {
            EXPECT_EQ(floorRulesRowKind(*floor, 1), "floor");
        }
        // A floor without an identifier answers an empty optional, which is turned into "" to
        // match the table.
        EXPECT_EQ(floor->floorIdentifier().value_or(""), testCase.cell);
        EXPECT_FALSE(floor->headerFloorModelAtIndex(0));
    }
}

TEST_F(FloorRulesTest, FloorsForNewUsersShowToGuestsAndNewProfilesOnly)
{
    // Both floors are mapped once, before any login state is set. The row counts must therefore be
    // worked out from the shared user objects at each call, not stored while mapping.
    auto picture
        = floorRulesFloor("floorPhotoTemplet", { { "imgList", floorRulesItems({ 1 }) }, { "templateType", 1 } });
    auto bigSmall = floorRulesFloor("bigSmallTemplet", { { "imgNum", 4 }, { "templateType", 1 } });
    struct Case {
        const char* name;
        bool isLogined;
        const char* isNewProfile;
        long long rows;
    };
    // Being logged in is looked at first: a guest sees the floors whatever the profile says, while
    // a logged-in user needs exactly "Y". The 2 rows are again margin and floor.
    const Case cases[] = {
        { "guest", false, "", 2 },
        { "new profile", true, "Y", 2 },
        { "other profile", true, "N", 0 },
        { "profile not told", true, "", 0 },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TLFBaseUserInfo::shared()->isLogined = testCase.isLogined;
        TLFUserInfo::shared()->isNewProfile = testCase.isNewProfile;
        EXPECT_EQ(picture->numbersOfSubModel(), testCase.rows);
        EXPECT_EQ(bigSmall->numbersOfSubModel(), testCase.rows);
    }
}

TEST_F(FloorRulesTest, GuessYouLikeFloorsNameTheirCells)
{
    auto header = std::make_shared<TLMSYCaiNiXiHuanHeader>();
    EXPECT_EQ(header->numbersOfSubModel(), 1);
    // Row 5 lies past the header's single row, yet the header still answers with itself.
    EXPECT_EQ(header->rowModelAtIndex(5), header);
    EXPECT_EQ(header->floorIdentifier(), std::string("TLFSYCaiNiXiHuanHeaderCell"));

    auto list = std::make_shared<TLMSYGuessULike>();
    EXPECT_TRUE(list->maryGoodsList.empty());
    list->maryGoodsList = { std::make_shared<TLMSYCaiNiXiHuanGoods>(), std::make_shared<TLMSYCaiNiXiHuanGoods>() };
    EXPECT_EQ(list->numbersOfSubModel(), 2);
    EXPECT_EQ(list->rowModelAtIndex(1), list->maryGoodsList[1]);
    // Unlike the header, the list checks the row: with two goods, row 2 is past the end and gives
    // null.
    EXPECT_FALSE(list->rowModelAtIndex(2));
    // The list only hands out its goods. The cell is named by each goods model, which in turn has
    // no rows of its own.
    EXPECT_FALSE(list->floorIdentifier());
    EXPECT_EQ(list->maryGoodsList[0]->floorIdentifier(), std::string("TLFSYCaiNiXiHuanGoodsCell"));
    EXPECT_EQ(list->maryGoodsList[0]->numbersOfSubModel(), 0);
}
