/*
 * Builds channel floors from JSON, hands them to the rush-buy channel's row cells and checks which
 * cell class a floor gets, how large it is, which goods or pictures it takes and what a tap opens.
 * Floor JSON goes through a model's toSelf before a cell sees it, so these tests cover key mapping
 * as well as the rows. Taps are judged by the text log that takeLog hands over and empties, so a
 * tap's effects must be taken before the next tap is checked. The jump object is shared by the
 * whole process, and one test fills it with stale values on purpose. The last test leaves the
 * cells aside and checks the brand list's mapping.
 */
#include "src/home/content/TLMFloorPhotoTemplet.h"
#include "src/home/content/TLMGoodsTemplet.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/promotions/channel/TLCQGListCell.h"
#include "src/promotions/channel/TLFQGSYBaseCell.h"
#include "src/promotions/channel/TLMBrandsList.h"
#include "src/promotions/channel/TLQGSYShouJiaoCell.h"
#include "src/promotions/channel/TLQGSYSingleImageCell.h"
#include "src/promotions/channel/TLQGSYThreeProductCell.h"
#include "tests/promotions/ChannelTestSupport.h"

#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/ReplyRoundTrip.h"

namespace {

Ref<TLMPromsCMSTempletItem> floorOf(const Json& reply)
{
    auto floor = std::make_shared<TLMPromsCMSTempletItem>();
    floor->toSelf(reply);
    return floor;
}

// A null row count leaves prodRowNum out of the JSON altogether, which is how a floor without a
// row count is made; a count of 0 would still write the key.
Json productFloor(Json rows, Json goods = Json::array())
{
    Json templet = { { "goodsList", std::move(goods) } };
    if (!rows.is_null())
        templet["prodRowNum"] = std::move(rows);
    return { { "templetCode", "productTemplet" }, { "goodsTemplet", templet } };
}

// The rush-buy id is the goods id with an R in front, so goods C carry RC and a log line shows
// which of the two ids was used. A state of 2 marks goods that the three-goods row leaves out; 0
// and 1 are shown.
Json rowGoods(const std::string& id, long long state)
{
    return { { "goodsBean",
        { { "skuID", id }, { "priceBean", { { "rushBuyItemId", "R" + id }, { "rushBuyState", state } } } } } };
}

template <class Cell> Ref<Cell> makeRow()
{
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, Cell::staticClassName());
    return cell;
}

using ChannelRowsTest = ChannelScreenTest;

}

TEST_F(ChannelRowsTest, EveryFloorNamesItsRowClass)
{
    struct Case {
        const char* name;
        Ref<NSObject> model;
        const char* expected;
    };
    // The templet code is decided first, and within a product floor the row count: 3 has its own
    // cell, 1 and 2 share the list cell, and 4 or a missing count falls to the collection cell. A
    // null model, a foreign object and an unlisted templet code all give an empty identifier.
    const Case cases[] = {
        { "nothing", nullptr, "" },
        { "not a floor", std::make_shared<NSObject>(), "" },
        { "banner", floorOf({ { "templetCode", "focusPhotoListTemplet" } }), "TLQGSYShouJiaoCell" },
        { "picture", floorOf({ { "templetCode", "floorPhotoTemplet" } }), "TLQGSYSingleImageCell" },
        { "three a row", floorOf(productFloor(3)), "TLQGSYThreeProductCell" },
        { "two a row", floorOf(productFloor(2)), "TLCQGListCell" },
        { "one a row", floorOf(productFloor(1)), "TLCQGListCell" },
        { "four a row", floorOf(productFloor(4)), "TLQGSYCollectionListCell" },
        { "no row count", floorOf(productFloor(Json())), "TLQGSYCollectionListCell" },
        { "another floor", floorOf({ { "templetCode", "rushBuyTemplet" } }), "" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TLFQGSYBaseCell::identifierWithModel(row.model), row.expected);
    }
}

TEST_F(ChannelRowsTest, RowClassesAnswerTheirSizesByName)
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    struct Case {
        const char* className;
        CGSize expected;
    };
    // On a screen 320 wide the banner and the picture are both 90 high, since 0.28125 is 90 / 320,
    // and the three-goods row is 147. The list cell stays at 120 whatever the width.
    const Case cases[] = { { "TLFQGSYBaseCell", CGSizeZero }, { "TLQGSYShouJiaoCell", { width, width * 0.28125 } },
        { "TLQGSYSingleImageCell", { width, width * 90 / 320 } },
        { "TLQGSYThreeProductCell", { width, width * 147 / 320 } }, { "TLCQGListCell", { width, 120 } } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.className);
        // The method is called by class and selector name with an empty model, so this also fails
        // when a class is not registered under its name, or when its size cannot be had without a
        // model.
        auto size = TLFQGSYBaseCell::sizeFromValue(
            ClassRegistry::shared().perform(row.className, "getSizeWithModel:", { Value() }));
        EXPECT_DOUBLE_EQ(size.width, row.expected.width);
        EXPECT_DOUBLE_EQ(size.height, row.expected.height);
    }
}

TEST_F(ChannelRowsTest, TheThreeGoodsRowSkipsSoldOutGoodsAndItsEmptySlotIsInert)
{
    auto cell = makeRow<TLQGSYThreeProductCell>();
    cell->rootVC = root;
    cell->pageType = 0;
    cell->timeState = "进行中";
    // The two goods in state 2 are passed over and the row fills from what is left, in reply
    // order: A, B, C. D would be the fourth and is dropped.
    cell->handleModel(floorOf(productFloor(3,
        Json::array({ rowGoods("s1", 2), rowGoods("A", 1), rowGoods("B", 0), rowGoods("s2", 2), rowGoods("C", 1),
            rowGoods("D", 1) }))));
    std::vector<std::string> shown;
    for (auto& goods : cell->arrayGoodsList)
        shown.push_back(goods->goodsBean->skuID);
    EXPECT_EQ(shown, (std::vector<std::string> { "A", "B", "C" }));
    auto jump = TLFQGSYJump::shareInstance();
    // The shared jump object starts with a page type other than the row's 0, so the checks below
    // can tell that the tap wrote the row's own page type and time state over it.
    jump->btnTitle = "马上抢";
    jump->pageType = 3;
    // Slots count from 0 over the filtered goods, so slot 2 is C, not the third goods of the
    // reply, B.
    cell->viewClicked(2);
    EXPECT_EQ(takeLog(),
        (std::vector<std::string> { "TLFQGDetailVC init", "TLFQGDetailVC.strRushBuyId=RC",
            "TLFQGDetailVC.prop27=首页:抢购", "track 抢购:首页:精品速抢:抢购进行时:马上抢 ;C;;;;eVar50=抢购" }));
    EXPECT_EQ(jump->pageType, 0);
    EXPECT_EQ(jump->timeState, "进行中");
    EXPECT_EQ(jump->btnTitle, "马上抢") << "the row leaves the button title as it was";

    // E and F remain once s3 is dropped, so slot 2 has no goods and a tap on it must neither open
    // nor track anything.
    cell->handleModel(floorOf(productFloor(3, Json::array({ rowGoods("E", 1), rowGoods("s3", 2), rowGoods("F", 0) }))));
    EXPECT_EQ(cell->arrayGoodsList.size(), 2u);
    cell->viewClicked(2);
    EXPECT_EQ(takeLog(), std::vector<std::string> {});
    cell->handleModel(floorOf(productFloor(1, Json::array({ rowGoods("G", 1) }))));
    EXPECT_EQ(cell->arrayGoodsList.size(), 2u) << "another floor leaves the row as it was";
}

TEST_F(ChannelRowsTest, ABannerWithoutAPictureStillOpensItsItem)
{
    auto cell = makeRow<TLQGSYShouJiaoCell>();
    cell->rootVC = root;
    // The null picture address becomes an empty text instead of dropping the banner, so the
    // positions in the loop view still match the items that a tap looks up.
    cell->handleModel(floorOf({ { "templetCode", "focusPhotoListTemplet" },
        { "focusPhotoListTemplet", Json::array({ { { "imageUrl", nullptr }, { "keyProms", "k" } } }) } }));
    ASSERT_EQ(cell->loopScrollView_->maryData().size(), 1u);
    EXPECT_EQ(cell->loopScrollView_->maryData()[0].jsonOr(Json()), "");
    // With one banner, index 1 lies just past the end and must be ignored; index 0 then opens the
    // address built from the item's key k.
    cell->scrollViewClicked(1);
    EXPECT_EQ(takeLog(), std::vector<std::string> {});
    cell->scrollViewClicked(0);
    auto log = takeLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "bus ");
    EXPECT_TRUE(log[1].find("/digital-k.html") != std::string::npos) << log[1];
}

TEST_F(ChannelRowsTest, APictureFloorShowsOnlyAOnePictureRow)
{
    auto cell = makeRow<TLQGSYSingleImageCell>();
    backEnd.route("GET", "/one.png", FakeReply { .body = HomeTestSupport::onePixelPNG() });
    Json pictures = Json::array({ { { "imageUrl", backEnd.baseURL() + "/one.png" } } });
    cell->handleModel(floorOf({ { "templetCode", "floorPhotoTemplet" },
        { "floorPhotoTemplet", { { "imgRowNum", 2 }, { "imgList", pictures } } } }));
    // A request that was never made can only be checked once the network is idle; without the
    // wait, a late fetch would slip past the check.
    TestSupport::waitForQuietNetwork();
    EXPECT_TRUE(requestsTo("/one.png").empty());
    // The same pictures with a row count of 1 are fetched, which shows that the count, not the
    // address or the route, held the first load back.
    cell->handleModel(floorOf({ { "templetCode", "floorPhotoTemplet" },
        { "floorPhotoTemplet", { { "imgRowNum", 1 }, { "imgList", pictures } } } }));
    EXPECT_TRUE(settle([&] { return !requestsTo("/one.png").empty(); }));
}

TEST(BrandModels, ABrandListReplyMapsEveryKey)
{
    Json sample = { { "isSuccess", "Y" }, { "serverTime", "2026-12-17 12:00:00" }, { "pageNo", 1 }, { "pageSize", 10 },
        { "total", 13 }, { "totalPage", 2 },
        { "brandList",
            Json::array({ { { "brandImg", "b.png" }, { "promMsg", "品牌日" }, { "idType", "1" }, { "key", "K1" },
                { "shopId", "s" }, { "remainingTime", "95" }, { "dynamicFlag", 1 }, { "startDate", "a" },
                { "endDate", "b" },
                { "brandGoodsBeans",
                    Json::array({ { { "itemId", "I" }, { "skuID", "S" }, { "isBBC", "N" },
                        { "skuRushBuyPrice", "9.90" }, { "skuThumbImgUrl", "g.png" } } }) } } }) } };
    // The sample has to name the keys of the list, the brand and the preview goods, because the
    // round trip can only check keys that are present in it.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMBrandsList", sample));
    auto list = std::make_shared<TLMBrandsList>();
    list->toSelf({ { "brandList", Json::array() } });
    EXPECT_EQ(list->serverTime, "") << "no server time: the lists count from the reply's arrival";
}
