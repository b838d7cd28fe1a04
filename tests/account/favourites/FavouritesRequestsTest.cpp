/*
 * Tests the favourites requests and reply models without opening the screen. The fixture's send
 * runs one request to its end and reports success; the tests then read the body the back end
 * recorded and the models the request filled in. Reusing one request object matters in the paging
 * test, because it shows what a new reply replaces and what it leaves in place. The last test
 * needs no back end and checks the JSON mapping alone.
 */
#include "src/account/favourites/TLMShouCangDianPuModel.h"
#include "src/account/favourites/TLMShouCangShaiXuanModel.h"
#include "src/account/favourites/TLMShouCangShangPinModel.h"
#include "src/account/favourites/TLRShouCangDianPuRequest.h"
#include "src/account/favourites/TLRShouCangShangPingRequest.h"
#include "tests/account/favourites/FavouritesTestSupport.h"

#include "platform/core/NSUserDefaults.h"
#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <atomic>

using namespace FavouritesTests;

namespace {

class FavouritesRequestsTest : public FavouritesTest {
protected:
    // Sends the goods page and waits for its outcome; true on success.
    bool send(const Ref<TLNetWorking>& request)
    {
        // The handlers write to these locals by reference, so one of them has to run before this
        // function returns; waitFor is there to hold it until then. The success handler sets both
        // flags, the failure handler just done.
        bool done = false;
        bool succeeded = false;
        request->netWorkWithView(
            nullptr, std::nullopt, Json(),
            [&](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) { done = succeeded = true; },
            [&](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) { done = true; });
        EXPECT_TRUE(waitFor([&] { return done; }));
        return succeeded;
    }
};

}

TEST_F(FavouritesRequestsTest, GoodsPageBodyCarriesTheFiltersAndTheStoredArea)
{
    backEnd.route("POST", goodsPath, CentreTests::success());
    struct Case {
        const char* name;
        Json area; // null: nothing stored
        Json expectedArea;
    };
    // The four area codes are read independently. A part that is missing or whose code is null
    // becomes an empty string, and the others keep their values: the null district still lets town
    // "11010201" through.
    const Case cases[] = {
        { "no area", nullptr,
            { { "provinceCode", "" }, { "cityCode", "" }, { "districtCode", "" }, { "townCode", "" } } },
        { "no town",
            { { "provinceDict", { { "divisionCode", "11" } } }, { "cityDict", { { "divisionCode", "1101" } } },
                { "districtDict", { { "divisionCode", "110102" } } } },
            { { "provinceCode", "11" }, { "cityCode", "1101" }, { "districtCode", "110102" }, { "townCode", "" } } },
        { "null district",
            { { "provinceDict", { { "divisionCode", "11" } } }, { "cityDict", { { "divisionCode", "1101" } } },
                { "districtDict", { { "divisionCode", nullptr } } },
                { "townDict", { { "divisionCode", "11010201" } } } },
            { { "provinceCode", "11" }, { "cityCode", "1101" }, { "districtCode", "" }, { "townCode", "11010201" } } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Stored defaults outlast a single case, so the case without an area has to remove the key
        // rather than leave it alone.
        if (row.area.is_null())
            NSUserDefaults::standardUserDefaults()->removeObjectForKey("areaInfo");
        else
            NSUserDefaults::standardUserDefaults()->setObject(row.area, "areaInfo");
        auto request = std::make_shared<TLRShouCangShangPingRequest>();
        request->strCurrentPage = "2";
        request->strThirdCatld = "C7";
        request->strSpotGoods = "Y";
        request->strIsSelfSupport = "N";
        ASSERT_TRUE(send(request));
        // The whole body is compared, so an extra key would fail as well. pageSize is "10"
        // although the test doesn't set it.
        EXPECT_EQ(backEnd.lastBodyTo(goodsPath),
            (Json { { "currentPage", "2" }, { "pageSize", "10" }, { "thirdCatId", "C7" }, { "spotGoods", "Y" },
                { "isSelfSupport", "N" }, { "areaParam", row.expectedArea } }));
    }
    // Filters never set stay out of the body.
    auto bare = std::make_shared<TLRShouCangShangPingRequest>();
    bare->strCurrentPage = "1";
    ASSERT_TRUE(send(bare));
    // A filter left unset is absent from the body, which differs from one set to an empty string,
    // as the screen does for "all categories".
    auto body = backEnd.lastBodyTo(goodsPath);
    EXPECT_FALSE(body.contains("thirdCatId"));
    EXPECT_FALSE(body.contains("spotGoods"));
    EXPECT_FALSE(body.contains("isSelfSupport"));
}

TEST_F(FavouritesRequestsTest, GoodsRepliesReplaceTheModelsAndKeepAMissingTotal)
{
    std::atomic<int> reply { 0 }; // Counted on a server thread.
    // The three replies differ on purpose: the first has everything and a numeric total, the
    // second a string total and no lists, the third one goods and no total.
    backEnd.route("POST", goodsPath, [&](const RecordedRequest&) {
        ++reply;
        if (reply == 1)
            return CentreTests::success({ { "goodsList", goodsRange(1, 2) }, { "totalCount", 37 },
                { "thirdCatList", categoryList(37, { { "C1", 5 } }) } });
        if (reply == 2)
            return CentreTests::success({ { "totalCount", "12" } });
        return CentreTests::success({ { "goodsList", Json::array({ goods(9) }) } });
    });
    // The same object is sent three times, so anything left over from an earlier page would show
    // in the later checks.
    auto request = std::make_shared<TLRShouCangShangPingRequest>();
    ASSERT_TRUE(send(request));
    ASSERT_EQ(request->maryShangPing.size(), 2u);
    EXPECT_EQ(request->maryShangPing[0]->ID, "F1");
    EXPECT_EQ(request->strTotalCount, "37");
    // The categories are an "all" entry followed by C1, so index 1 is C1 with its 5 goods.
    ASSERT_EQ(request->maryShaiXuan.size(), 2u);
    EXPECT_EQ(request->maryShaiXuan[1]->total, "5");

    ASSERT_TRUE(send(request));
    EXPECT_TRUE(request->maryShangPing.empty()) << "a reply without goods leaves none from the page before";
    EXPECT_TRUE(request->maryShaiXuan.empty());
    // The total ends up as a string whether the reply gives a number, as with 37, or a string, as
    // here.
    EXPECT_EQ(request->strTotalCount, "12");

    ASSERT_TRUE(send(request));
    EXPECT_EQ(request->maryShangPing.size(), 1u);
    EXPECT_EQ(request->strTotalCount, "12") << "a reply without a total keeps the last one";
}

TEST_F(FavouritesRequestsTest, ShopPagesSendFiveAndReadShopsAndTotal)
{
    backEnd.route("POST", shopsPath, CentreTests::success({ { "shopsList", shopsRange(1, 3) }, { "totalCount", 8 } }));
    auto request = std::make_shared<TLRShouCangDianPuRequest>();
    request->strCurrentPage = "3";
    ASSERT_TRUE(send(request));
    // Shops are asked for five at a time and the body has no area or filters.
    EXPECT_EQ(backEnd.lastBodyTo(shopsPath), (Json { { "currentPage", "3" }, { "pageSize", "5" } }));
    EXPECT_EQ(request->maryDianPu.size(), 3u);
    EXPECT_EQ(request->strTotalCount, "8");
}

// Each object names the keys its model must take in, nested lists included, so a key added to a
// model's mapping belongs here too. The model is given by its class name as a string.
TEST(FavouritesReplyModels, MapEveryKey)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMShouCangShangPinModel",
        Json { { "collectedReducePrice", "1" }, { "collectionTime", "2026-12-01" }, { "goodsNo", "G1" }, { "id", "F1" },
            { "isBbc", "Y" }, { "isOnSale", "N" }, { "isReserve", "N" }, { "reserveState", "0" },
            { "userReserveState", "0" }, { "isSkuPalmVipPrice", "Y" }, { "priceType", "1" },
            { "productImgURL", "https://m.tulo.example/p.png" }, { "reducePrice", "12.5" },
            { "rushBuyDelayEndTime", "" }, { "salePrice", "99.00" }, { "skuID", "S1" }, { "skuName", "杯子" },
            { "goodsType", "28" }, { "skuReducePrice", "3" }, { "skuReducePriceDesc", "降3元" }, { "bbcShopId", "M1" },
            { "bbcShopName", "小店" }, { "bbcShopImgURL", "" },
            { "promList",
                Json::array({ { { "promType", "20" }, { "promLabel", "满减" }, { "promDesc", "满100减10" },
                    { "skuThumbImgUrl", "" } } }) },
            { "isHaveGood", "Y" }, { "isAvailable", "N" } }));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMShouCangDianPuModel",
        Json { { "collectionAmount", "12" }, { "collectionTime", "t" }, { "favoriteId", "9" }, { "isActivated", "Y" },
            { "isOn", "N" }, { "merchantId", "M1" }, { "merchantName", "小店" }, { "shopLevel", "3" },
            { "shopLogoURL", "" },
            { "shopGoodsList",
                Json::array({ { { "productId", "P1" }, { "productName", "杯" }, { "skuId", "K1" },
                    { "price", "2999.00" }, { "imgUrl", "u" } } }) } }));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMShouCangShaiXuanModel",
        Json { { "id", "sum" }, { "name", "总数" }, { "total", "13" }, { "isSelected", "Y" } }));
    // "id" lands in ID, not in a field of its own.
    auto model = std::make_shared<TLMShouCangShangPinModel>();
    model->toSelf(Json { { "id", "F77" } });
    EXPECT_EQ(model->ID, "F77");
    // isSelect is the screen's own tick mark. It is not among the reply keys above and stays false
    // after a reply has been read.
    EXPECT_FALSE(model->isSelect);
}
