/*
 * Checks the requests the home screen sends beside its main page: guessed goods, shop
 * recommendation, pop-up and default keywords. Each request is sent on its own, without a view,
 * and homeSideSend waits for its end. The first test compares the bodies that reach the back end
 * under different users, areas and device ids. The second feeds replies of different shapes and
 * checks which goods and which pop-up come out.
 */
#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"
#include "src/home/screen/TLMSYGuessULikePageInfo.h"
#include "src/home/screen/TLMSYPopHuoDong.h"
#include "src/home/screen/TLRSYDefaultKeywords.h"
#include "src/home/screen/TLRSYGuessULike.h"
#include "src/home/screen/TLRSYHomePagePop.h"
#include "src/home/screen/TLRSYShopRecommend.h"
#include "tests/home/HomeTestSupport.h"

namespace {

using HomeSideRequestsTest = HomeBackEndTest;

// Both callbacks set the flag, so true means that the request ended within 5 seconds, not that it
// succeeded. Tests check the result on the request object.
template <class Request> bool homeSideSend(Request& request)
{
    bool isDone = false;
    request.reqWithView(
        nullptr, [&](TLBaseDataRequest&) { isDone = true; }, [&](TLBaseDataRequest&) { isDone = true; });
    return TestSupport::runUntil([&] { return isDone; }, 5);
}

}

TEST_F(HomeSideRequestsTest, TheBodiesCarryTheDeviceAreaUserAndPage)
{
    reply(recPath, { { "isSuccess", "Y" } });
    reply(shopPath, { { "isSuccess", "Y" } });
    reply(popPath, { { "isSuccess", "Y" } });
    reply(keywordsPath, { { "isSuccess", "Y" } });
    struct Case {
        const char* name;
        std::function<void()> state;
        Json guessULike; // Changes to the base body.
        Json shop;
    };
    // The body for a guest. Page and sizes travel as strings, so an intCurrentPage of 3 is
    // expected as "3", and uid is present but empty.
    const Json guessBase = { { "cid", "device-1" }, { "from", "app" }, { "area", "110105" }, { "boxid", "box210" },
        { "imagesize", "360" }, { "uni", "box210" }, { "pagesize", "20" }, { "currentpage", "3" }, { "uid", "" } };
    const Case cases[] = {
        { "guest in a stored district", [] {}, Json::object(), { { "cid", "device-1" }, { "cityCode", "110105" } } },
        { "logged in", [] { logIn("u-9", "N"); }, { { "uid", "u-9" } },
            { { "cid", "device-1" }, { "cityCode", "110105" } } },
        { "no stored area, no device id",
            [] {
                // Without a stored area the goods request keeps its "area" key with an empty
                // value, while the shop request leaves "cityCode" out.
                storeArea(Json());
                TLBAppInfo::shared()->baseInfo->strUDID = "";
            },
            { { "area", "" }, { "cid", "" } }, { { "cid", "" } } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        backEnd.clearRequests();
        // The user is reset for each case, but the stored area and the device id are not. The case
        // that removes them therefore has to stay last.
        TLFUserInfo::resetForTesting();
        testCase.state();
        auto guess = std::make_shared<TLRSYGuessULike>();
        guess->intCurrentPage = 3;
        ASSERT_TRUE(homeSideSend(*guess));
        auto shop = std::make_shared<TLRSYShopRecommend>();
        ASSERT_TRUE(homeSideSend(*shop));
        Json expected = guessBase;
        // merge_patch replaces the keys a case names and keeps the rest: "logged in" changes uid
        // alone. A null in a case would remove its key.
        expected.merge_patch(testCase.guessULike);
        // Comparing with a list of one body also proves that exactly one request was sent.
        EXPECT_EQ(bodiesTo(recPath), std::vector<Json> { expected });
        EXPECT_EQ(bodiesTo(shopPath), std::vector<Json> { testCase.shop });
    }

    backEnd.clearRequests();
    // The last case emptied the device id. A new value shows that the pop-up request reads it at
    // sending time; both imei and mac carry it.
    TLBAppInfo::shared()->baseInfo->strUDID = "device-2";
    auto pop = std::make_shared<TLRSYHomePagePop>();
    ASSERT_TRUE(homeSideSend(*pop));
    EXPECT_EQ(bodiesTo(popPath),
        (std::vector<Json> { { { "channel", "appstore" }, { "imei", "device-2" }, { "mac", "device-2" } } }));
    auto keywords = std::make_shared<TLRSYDefaultKeywords>();
    ASSERT_TRUE(homeSideSend(*keywords));
    // For the keywords just the sending is checked, not the body.
    EXPECT_EQ(requestsTo(keywordsPath).size(), 1u);
}

TEST_F(HomeSideRequestsTest, GuessYouLikeGoodsComeFromTheFirstSlot)
{
    // The second entry has nothing but a pid, which is enough for it to count as goods.
    Json goods = Json::array(
        { { { "pid", "P1" }, { "sid", "S1" }, { "pn", "杯" }, { "price", "9.90" }, { "maima_param", "a|b" } },
            { { "pid", "P2" } } });
    struct Case {
        const char* name;
        Json lst; // Discarded: no "lst" key.
        std::vector<std::string> pids;
    };
    // The first case fills two slots with the same goods, so reading both would give four pids
    // instead of two. In the last case a number, a string, null, an empty array and an empty
    // object are passed over, and P2 remains.
    const Case cases[] = {
        { "goods in the first slot", Json::array({ { { "lst", goods } }, { { "lst", goods } } }), { "P1", "P2" } },
        { "no lst", Json(Json::value_t::discarded), {} },
        { "empty lst", Json::array(), {} },
        { "first slot without goods", Json::array({ { { "uv", "box210" } } }), {} },
        { "entries that are no goods",
            Json::array({ { { "lst", Json::array({ 7, "P9", nullptr, Json::array(), Json::object(), goods[1] }) } } }),
            { "P2" } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Json body = { { "isSuccess", "Y" }, { "totalPage", "3" }, { "currentPage", 1 } };
        if (!testCase.lst.is_discarded())
            body["lst"] = testCase.lst;
        reply(recPath, body);
        auto request = std::make_shared<TLRSYGuessULike>();
        request->intCurrentPage = 1;
        ASSERT_TRUE(homeSideSend(*request));
        ASSERT_TRUE(request->modelPageInfo);
        // The string "3" becomes the number 3, and the page info must be there even when the reply
        // holds no goods.
        EXPECT_EQ(request->modelPageInfo->totalPage, 3);
        std::vector<std::string> pids;
        for (auto& entry : request->maryGoodsList)
            pids.push_back(entry->pid);
        EXPECT_EQ(pids, testCase.pids);
    }

    // The body is valid JSON but an array, so the request gets past parsing and has to turn down
    // the type.
    backEnd.route("POST", popPath, FakeReply { .body = "[1,2]" });
    auto pop = std::make_shared<TLRSYHomePagePop>();
    pop->setIsNotShowToastView(true);
    homeSideSend(*pop);
    EXPECT_FALSE(pop->modelPopHuoDong) << "a reply that is no dictionary gives no pop-up";
}
