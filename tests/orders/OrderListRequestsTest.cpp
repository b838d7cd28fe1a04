/*
 * Sends the order list's request objects to a loopback back end and checks both directions: the
 * JSON body each one puts on the wire and the models it builds from the reply. A test registers a
 * canned reply for a path, sends a request, waits until one of its two callbacks has run, then
 * reads the request's result fields or the bodies the back end recorded. The fixture points
 * TULO_MOBILE_HOST at the server, so a reply has to be registered before the request that needs it
 * goes out. Some checks skip the network and hand JSON straight to the mapping functions.
 */
#include "src/orders/list/TLMOrderListMain.h"
#include "src/orders/list/TLOrderAllRequest.h"
#include "src/orders/list/TLROrderList.h"
#include "src/orders/list/TLROrderOther.h"

#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class OrderListRequestsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(backEnd.start());
        // The last argument, 1, overwrites a host already present in the environment.
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
    }
    void TearDown() override
    {
        backEnd.stop();
        // The variable is removed, not put back: a value set before the run is gone after the
        // first test.
        unsetenv("TULO_MOBILE_HOST");
    }

    // Takes the path without its "/mobile" prefix, so the tests name paths as the request classes
    // know them.
    void reply(const std::string& path, const Json& body)
    {
        backEnd.route("POST", "/mobile" + path, FakeReply { .body = body.dump() });
    }

    bool send(SBRequest& request)
    {
        // Three states: empty while no callback has run, then true or false. A request that never
        // answers fails the expectation below and is returned as false, like a failed one.
        std::optional<bool> succeeded;
        request.reqWithView(
            nullptr, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        return succeeded.value_or(false);
    }

    // One entry per recorded request, whatever its path, so indexes match those of
    // backEnd.requests(). A request without a body becomes a null value, because Json::parse
    // throws on an empty text.
    std::vector<Json> bodies() const
    {
        std::vector<Json> result;
        for (auto& request : backEnd.requests()) {
            auto body = request.field("body").value_or("");
            result.push_back(body.empty() ? Json() : Json::parse(body));
        }
        return result;
    }

    FakeBackEnd backEnd;
};

// One order with two shipping groups, the second without products. "quantity" comes as a number
// and "itemType" as a text, so the mapping has to turn both into numbers.
const Json shippedOrder = Json::parse(R"({"orderId":"9001","isShip":"Y","orderStatus":"已出库",
    "shopIconLinkMap":{"2":"https://mall.example/2"},
    "ships":[{"shipId":"s1","shipStatus":"已出库","shipProducts":[{"prodName":"茶杯","quantity":2,"itemType":"2",
        "cardNoContractInfo":{"phoneNo":"13800000000","contractName":"套餐A"}}],
        "shipButtons":[{"buttonName":"激活","buttonCode":"btn_act"}]},
      {"shipId":"s2","shipProducts":[]}]})");

TEST_F(OrderListRequestsTest, ThePageReplySkipsNonOrdersAndKeepsTheRestInOrder)
{
    // A braced list whose items are all pairs starting with a text becomes an object, any other an
    // array. The mixed order list and the empty values are therefore spelled out with Json::array
    // and Json::object. Of its six entries the null, the text and the empty object are dropped,
    // which leaves three orders.
    reply("/profile/order/newUserOrderListView.jsp",
        Json { { "isSuccess", "Y" }, { "fraudPreventionTip", "谨防诈骗" }, { "pageInfo", { { "pagecount", 3 } } },
            { "orderlist",
                Json::array({ nullptr, "text", Json::object(), { { "orderId", "1" }, { "isShip", "N" } },
                    shippedOrder, { { "orderId", "3" }, { "isShip", "Y" }, { "ships", Json::array() } } }) } });
    auto request = std::make_shared<TLROrderList>();
    ASSERT_TRUE(send(*request));
    ASSERT_TRUE(request->maryOrderList);
    auto& orders = *request->maryOrderList;
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_EQ(orders[0]->orderId, "1");
    EXPECT_TRUE(orders[0]->ships.empty()) << "the prototype does not outlive the mapping";
    EXPECT_EQ(orders[1]->orderId, "9001");
    ASSERT_EQ(orders[1]->ships.size(), 2u);
    auto& product = *orders[1]->ships[0]->shipProducts.at(0);
    EXPECT_EQ(product.quantity, 2);
    EXPECT_EQ(product.itemType, 2);
    ASSERT_TRUE(product.cardNoContractInfo);
    EXPECT_EQ(product.cardNoContractInfo->contractName, "套餐A");
    EXPECT_EQ(orders[1]->shopIconLinkMap.value("2", ""), "https://mall.example/2");
    ASSERT_TRUE(request->modelPageInfo);
    EXPECT_EQ(request->modelPageInfo->pagecount, 3);
    EXPECT_EQ(request->fraudPreventionTip, "谨防诈骗");
    // The reply has no such key, and the field reads as an empty text.
    EXPECT_EQ(request->fraudPreventionLink, "");

    // Blocks: the shipped order gives one per group, the order with no groups none, the others one each.
    auto keys = TLMOrderListTableKey::blocksForOrders(orders);
    // Order "1" gives one key, "9001" one for each of its two groups and "3" none, so 1 + 2 + 0 =
    // 3.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_TRUE(keys[0]->isOrder);
    EXPECT_EQ(keys[0]->intOrderIndex, 0);
    EXPECT_FALSE(keys[1]->isOrder);
    EXPECT_EQ(keys[1]->intOrderIndex, 1);
    EXPECT_EQ(keys[1]->intShipIndex, 0);
    EXPECT_EQ(keys[2]->intShipIndex, 1);
    // Index 2 is order "3", which has no groups and so adds no key.
    EXPECT_EQ(TLMOrderListTableKey::blocksForOrders(orders, 2).size(), 0u) << "starting past the new orders";
}

TEST_F(OrderListRequestsTest, APageReplyWithoutPageInfoOrOrdersLeavesTheResultsAsTheyAre)
{
    // A list that is not an array still counts as a reply that was taken, with no orders in it.
    auto page = TLMOrderListPage::fromReply(Json { { "orderlist", "none" } });
    EXPECT_TRUE(page.taken);
    EXPECT_FALSE(page.pageInfo) << "no page info: no further page";
    EXPECT_TRUE(page.orders.empty());
    // An empty object and a non-object are both refused, which differs from a page that was taken
    // but holds nothing.
    EXPECT_FALSE(TLMOrderListPage::fromReply(Json::object()).taken);
    EXPECT_FALSE(TLMOrderListPage::fromReply(Json::array({ 1 })).taken);
    // An empty page info object is treated like a missing one.
    EXPECT_FALSE(TLMOrderListPage::fromReply(Json { { "pageInfo", Json::object() } }).pageInfo);

    reply("/profile/order/newUserOrderListView.jsp", Json { { "isSuccess", "Y" } });
    auto request = std::make_shared<TLROrderList>();
    ASSERT_TRUE(send(*request));
    EXPECT_TRUE(request->maryOrderList) << "an envelope alone is a non-empty object: an empty page";
    EXPECT_TRUE(request->maryOrderList->empty());
    EXPECT_FALSE(request->modelPageInfo);
}

TEST_F(OrderListRequestsTest, BodiesSendDefaultsAndOnlyTheSetKeysAsNumbersAndTexts)
{
    for (auto path : { "/profile/order/newUserOrderListView.jsp", "/profile/order/orderOperate.jsp",
             "/profile/order/reBuyOrderGoods.jsp", "/order/orderprocessing/cancelOrder.jsp",
             "/order/orderprocessing/confirmReceiveOrderNew.jsp", "/order/orderQueryFilter.jsp" })
        reply(path, Json { { "isSuccess", "Y" } });

    // The same object is sent twice. The first body shows the defaults, with "orderType" left out
    // because nothing set it; the second shows that values set later replace them.
    auto list = std::make_shared<TLROrderList>();
    ASSERT_TRUE(send(*list));
    list->orderType = 1;
    list->orderStatus = 3;
    list->currentPage = 2;
    list->pageSize = 20;
    list->duration = 6;
    ASSERT_TRUE(send(*list));

    auto operation = std::make_shared<TLROrderOperation>();
    operation->orderId = "9001";
    operation->operateType = 1;
    ASSERT_TRUE(send(*operation));
    auto rebuy = std::make_shared<TLROrderRebuy>();
    rebuy->orderId = "9001";
    rebuy->shippingGroupId = "s1";
    ASSERT_TRUE(send(*rebuy));
    // With no field set the body is an empty object, not a missing body.
    auto cancel = std::make_shared<TLROrderCancel>();
    ASSERT_TRUE(send(*cancel));
    auto confirm = std::make_shared<TLRConfirmReceipt>();
    confirm->orderId = "9001";
    // An empty text that was set is still sent, as "sgId":"", unlike a key that was never set.
    confirm->sgId = "";
    ASSERT_TRUE(send(*confirm));

    auto received = backEnd.requests();
    // Two list requests and four others, so index 2 is the operation and index 5 the receipt
    // confirmation.
    ASSERT_EQ(received.size(), 6u);
    EXPECT_EQ(received[2].path, "/mobile/profile/order/orderOperate.jsp");
    EXPECT_EQ(received[5].path, "/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp");
    // JSON values of different types never compare equal, so a 1 sent as "1" would fail here.
    EXPECT_EQ(bodies(),
        (std::vector<Json> {
            Json::parse(R"({"duration":4,"pageSize":10,"currentPage":1,"orderStatus":1})"),
            Json::parse(R"({"orderType":1,"duration":6,"pageSize":20,"currentPage":2,"orderStatus":3})"),
            Json::parse(R"({"orderId":"9001","operateType":1})"),
            Json::parse(R"({"orderId":"9001","shippingGroupId":"s1"})"),
            Json::object(),
            Json::parse(R"({"orderId":"9001","sgId":""})"),
        }));
}

TEST_F(OrderListRequestsTest, OtherOrdersTakeTheMenuEntriesOfANonEmptyReply)
{
    reply("/order/orderQueryFilter.jsp",
        Json::parse(R"({"isSuccess":"Y","orderMenuList":[{"orderName":"电影票","orderIcon":"icon_dingdan_film",
            "intOrderCount":"2"}],"orderArray":[{"orderType":"8","orderCount":2}]})"));
    auto other = std::make_shared<TLROrderOther>();
    std::optional<bool> succeeded;
    // The caller supplies both the parameters and the URL here, and the body recorded below is
    // exactly those parameters.
    other->reqWithViewParamsUrl(
        nullptr, Json { { "orderStatus", 1 } }, other->getStrRequestURL(),
        [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
    ASSERT_TRUE(other->aryOrderOther);
    ASSERT_EQ(other->aryOrderOther->size(), 1u);
    EXPECT_EQ((*other->aryOrderOther)[0]->orderName, "电影票");
    // The count arrives as the text "2" and is read as a number.
    EXPECT_EQ((*other->aryOrderOther)[0]->intOrderCount, 2);
    EXPECT_EQ(bodies().at(0), Json::parse(R"({"orderStatus":1})"));

    auto reply = std::make_shared<TLMAllOrderOtherList>();
    reply->toSelf(Json { { "orderArray", Json::array({ { { "orderType", 8 } } }) } });
    EXPECT_TRUE(reply->orderMenuList.empty()) << "no menu entries: the screen keeps its fixed groups";
    // The entries of this array stay plain JSON, so they are read by key and not through model
    // fields.
    EXPECT_EQ(reply->orderArray.at(0).value("orderType", 0), 8);
}

TEST_F(OrderListRequestsTest, TheOlderPageReplyBecomesOrdersAndATotal)
{
    // Each call registers its answer on the same path again, so the second load gets the new
    // reply. The finished request is returned because the results live in its fields.
    auto load = [&](const Json& answer) {
        reply("/profile/order/userOrderListView.jsp", answer);
        auto request = std::make_shared<TLOrderAllRequest>();
        std::optional<bool> succeeded;
        request->reqWithViewParamsUrl(
            nullptr,
            Json { { "currentPage", 1 }, { "pageSize", 10 }, { "orderStatus", 2 }, { "duration", 1 },
                { "orderType", 1 } },
            TLOrderAllRequest::orderListURL(), [&](TLBaseDataRequest&) { succeeded = true; },
            [&](TLBaseDataRequest&) { succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        EXPECT_TRUE(succeeded.value_or(false));
        return request;
    };
    auto request = load(Json { { "isSuccess", "Y" }, { "duration", 1 }, { "pageInfo", { { "totalRecords", "25" } } },
        { "orderlist", Json::array({ { { "orderId", "1" } }, { { "orderId", "2" }, { "ordertype", "5" } } }) } });
    ASSERT_EQ(request->models.size(), 2u);
    EXPECT_EQ(request->models[1]->orderId, "2");
    EXPECT_EQ(request->models[1]->ordertype, "5");
    EXPECT_EQ(request->totalRecords, 25);
    // The result wraps the reply: "duration" is lifted to the top, and the reply itself sits under
    // "handleredResult".
    EXPECT_EQ(request->idHandleredResult.value("duration", Json()), 1);
    EXPECT_EQ(request->idHandleredResult["handleredResult"].value("isSuccess", ""), "Y");
    EXPECT_EQ(bodies().back(), Json::parse(R"({"currentPage":1,"duration":1,"orderStatus":2,"orderType":1,"pageSize":10})"));

    // No page information counts no orders; an empty list gives no models.
    request = load(Json { { "isSuccess", "Y" }, { "orderlist", Json::array() } });
    EXPECT_TRUE(request->models.empty());
    EXPECT_EQ(request->totalRecords, 0);
}

}
