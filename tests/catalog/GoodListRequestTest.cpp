/*
 * Checks which body the goods search sends for a given state of the shared query, and that the
 * promotion request sends none. Both hosts point to a local back end; sendSearch runs one request
 * to its end and returns the JSON the back end recorded. Tests set fields on query() first and
 * then compare the whole body or its set of keys, so an unexpected extra key fails as well as a
 * missing one.
 */
#include "tests/catalog/CatalogSamples.h"

#include "src/catalog/goodslist/TLGoodListCXRequest.h"
#include "src/catalog/goodslist/TLGoodListRequest.h"
#include "src/network/TLFNetCookie.h"

#include "platform/core/NSBundle.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>

namespace {

// The search service and the mobile API both on a loopback back end.
class GoodListRequestTest : public QueryStateTest {
protected:
    void SetUp() override
    {
        QueryStateTest::SetUp();
        ASSERT_TRUE(backEnd.start());
        // The address is known only after the back end has started, so both host settings come
        // after start() and before the first request.
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.search.production", backEnd.baseURL());
        backEnd.route("POST", "/p/wapSearch", FakeReply { .body = R"({"isSuccess":"Y","goodsList":[]})" });
        TLFNetCookie::resetForTesting();
    }
    void TearDown() override
    {
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        NSBundle::resetForTesting();
        TLFNetCookie::resetForTesting();
        QueryStateTest::TearDown();
    }

    // Sends the request and answers the body the back end received.
    Json sendSearch()
    {
        auto request = std::make_shared<TLGoodListRequest>();
        // Empty means no callback yet, which keeps a request without an answer apart from one that
        // failed. The callbacks refer to this local, so the function waits for one of them before
        // it returns.
        std::optional<bool> succeeded;
        request->reqWithView(
            nullptr, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        EXPECT_EQ(succeeded, true);
        auto received = backEnd.requests();
        // Returning null keeps back() from being called on an empty list; the comparison in the
        // test then fails.
        if (received.empty())
            return nullptr;
        EXPECT_EQ(received.back().queryField("from"), "searchEngineService");
        return Json::parse(received.back().field("body").value_or("null"));
    }

    static std::set<std::string> keysOf(const Json& body)
    {
        std::set<std::string> keys;
        for (const auto& [key, value] : body.items())
            keys.insert(key);
        return keys;
    }

    FakeBackEnd backEnd;
};

}

TEST_F(GoodListRequestTest, FreshQuerySendsExactlyTheDefaults)
{
    // Only the sort order is set here; the other values are those of a fresh query. The market is
    // sent as text, while the remaining fields are numbers.
    query()->sortBy = 6;
    EXPECT_EQ(sendSearch(), Json::parse(R"({"currentPage": 1, "pageSize": 20, "sortBy": 6, "searchType": 0,
        "market": "20", "promoType": 0, "deliveryType": 0, "stockState": 0, "version": 2})"));
    EXPECT_EQ(backEnd.requests().back().path, "/p/wapSearch");
}

TEST_F(GoodListRequestTest, EmptyTextsStayOutAndMarketIsRepairedInTheState)
{
    auto model = query();
    model->keyWord = "";
    model->catId = "";
    model->price = "";
    model->market = "";
    // A tag without a price must stay out as well: priceTag is missing from the expected keys.
    model->priceTag = 2;
    EXPECT_EQ(keysOf(sendSearch()),
        (std::set<std::string> { "currentPage", "pageSize", "sortBy", "searchType", "market", "promoType",
            "deliveryType", "stockState", "version" }));
    EXPECT_EQ(model->market, "20") << "the state is repaired too";
    // An unset market is treated like an empty one and is written back to the query as "20".
    model->market.reset();
    EXPECT_EQ(sendSearch()["market"], "20");
    EXPECT_EQ(model->market, "20");
}

TEST_F(GoodListRequestTest, FullQuerySendsEveryKey)
{
    auto filter = sampleBigFilter();
    auto model = query();
    model->currentPage = 3;
    model->sortBy = 2;
    model->keyWord = "手机";
    model->catId = "c1";
    model->extraWord = "黑色";
    model->regionID = "11010200";
    model->bigPromo = "p9";
    model->market = "21";
    model->promoType = 1;
    model->deliveryType = 1;
    model->stockState = 1;
    // The star leaves the range open at the top: from 10 upwards.
    model->price = "10x*";
    model->priceTag = 1;
    model->blueActivityId = "coupon1";
    // Choosing b1 adds its condition to the body with id, name and the chosen value only; no other
    // field of the condition may appear.
    model->handleModelWithFilterModel(*filter->filterConList[0], valueOf(*filter->filterConList[0], "b1"), true);
    EXPECT_EQ(sendSearch(), Json::parse(R"({"currentPage": 3, "pageSize": 20, "sortBy": 2, "searchType": 0,
        "market": "21", "promoType": 1, "deliveryType": 1, "stockState": 1, "version": 2, "keyWord": "手机",
        "catId": "c1", "extraWord": "黑色", "regionID": "11010200", "bigPromo": "p9", "price": "10x*",
        "priceTag": 1, "blueActivityId": "coupon1",
        "filterConList": [{"filterConId": "brand", "filterConName": "品牌",
            "filterValList": [{"filterVal": "b1", "filterValName": "云桥"}]}]})"));
}

TEST_F(GoodListRequestTest, StoreSessionCookieStaysOffAForeignSearchHost)
{
    // The cookie belongs to .tulo.example, while the search goes to the loopback host, which is
    // outside that domain.
    TLFNetCookie::getReqCookDic({ NSHTTPCookie::cookieWithProperties(
        { { "Name", "SCN" }, { "Value", "session-secret" }, { "Domain", ".tulo.example" }, { "Path", "/" } }) });
    sendSearch();
    ASSERT_FALSE(backEnd.requests().empty());
    EXPECT_FALSE(backEnd.requests().back().cookie("SCN"));
}

TEST_F(GoodListRequestTest, PromotionRequestSendsNothing)
{
    backEnd.route("POST", "/mobile/product/search/salesPromotionInfo.jsp",
        FakeReply { .body = R"({"isSuccess":"Y","salesPromotionInfo":{"imgUrl":"http://x/a.png"}})" });
    auto request = std::make_shared<TLGoodListCXRequest>();
    std::optional<bool> succeeded;
    request->reqWithView(
        nullptr, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
    EXPECT_EQ(succeeded, true);
    EXPECT_EQ(request->idHandleredResult["salesPromotionInfo"]["imgUrl"], "http://x/a.png");
    auto received = backEnd.requests();
    // Exactly one request is expected, and the check comes before its body is read by index.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].field("body").value_or(""), "");
}
