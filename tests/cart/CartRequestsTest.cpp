/*
 * Sends the cart's query, add and count requests to a fake back end and checks both directions:
 * the path and body that arrive there, and the models or raw result the request holds afterwards.
 * Each sending test first sets up its routes, then sends through a helper that waits for the
 * success or failure block, and reads the recorded requests last. The parameters of the query are
 * also checked without sending, against an area kept in the user defaults.
 */
#include "tests/cart/CartBackEnd.h"

#include "src/cart/TLCartAddRequest.h"
#include "src/cart/TLFSCGuessLikeModel.h"
#include "src/cart/TLFSCHomeRequest.h"
#include "src/cart/TLMSCEmptyPromModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/TLRShopCartNumRequestObject.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/ClassRegistry.h"

namespace {

using CartRequestsTest = CartBackEndTest;

// Of the four levels only province and city appear in the parameters expected below. The empty
// district code and the numeric town code must neither show up there nor disturb the other two.
const Json savedArea = Json::parse(R"({
    "provinceDict": {"divisionCode": "11000000", "divisionName": "北京"},
    "cityDict": {"divisionCode": "11010000"},
    "districtDict": {"divisionCode": ""},
    "townDict": {"divisionCode": 110102001}
})");

// Sends the request and turns the run loop until one of its blocks ran; answers whether that was success.
bool send(SBRequest& request)
{
    // Stays empty until a block has run, which tells "no answer yet" apart from "failed".
    std::optional<bool> succeeded;
    request.reqWithView(
        nullptr, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
    EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
    // If the wait ran out, the expectation above has already recorded the failure and false is
    // answered, so callers can stop with ASSERT_TRUE.
    return succeeded.value_or(false);
}

TEST_F(CartRequestsTest, CartQueryParametersComeFromTheSavedArea)
{
    auto request = std::make_shared<TLFSCHomeRequest>();
    EXPECT_EQ(request->getDicParam(), Json::object()) << "no saved area";
    TLBTool::setNSUserDefaultsValue(savedArea, "areaInfo");
    // Type 8 expects a null JSON, the other types a dictionary. The two are not equal in
    // nlohmann::json, so a type 8 query that answered {} would fail here.
    const std::pair<unsigned long, Json> cases[] = {
        { 0, { { "provinceId", "11000000" }, { "cityId", "11010000" } } },
        { 3, { { "provinceId", "11000000" }, { "cityId", "11010000" } } },
        { 8, nullptr },
    };
    for (const auto& [type, params] : cases) {
        // The parameters are worked out at each call from the current type, so one request object
        // can serve all the cases.
        request->enumReqInfoType = type;
        EXPECT_EQ(request->getDicParam(), params) << "type " << type;
    }
    TLBTool::setNSUserDefaultsValue("不是字典", "areaInfo");
    // The loop left the type at 8, which gives null whatever is saved. Back at 0, the empty
    // dictionary shows that a saved text is treated like no saved area.
    request->enumReqInfoType = 0;
    EXPECT_EQ(request->getDicParam(), Json::object());
}

TEST_F(CartRequestsTest, CartQueryMapsItsReplyByType)
{
    // This one reply has keys for three different models, so which model gets filled depends on
    // the request's type and not on the content of the reply.
    backEnd.route("POST", "/mobile/order/cart/cartQueryV2.jsp",
        FakeReply { .body = R"({"isSuccess":"Y","totalCount":3,"bn":"猜你喜欢","hasPrometion":"Y",
            "promProductions":[{"pid":"p1"}],"shopCartInfoList":[{"isTulo":"Y"}]})" });
    backEnd.route(
        "POST", "/mobile/haiwaigou/cart/cartQueryV2.jsp", FakeReply { .body = R"({"isSuccess":"Y","totalCount":1})" });

    auto query = std::make_shared<TLFSCHomeRequest>();
    ASSERT_TRUE(send(*query));
    ASSERT_TRUE(query->modelSCInfo);
    EXPECT_EQ(query->modelSCInfo->totalCount, 3);
    EXPECT_EQ(query->modelSCInfo->shopCartInfoList.size(), 1u);
    EXPECT_FALSE(query->modelSCGuessLike);

    auto guessLike = std::make_shared<TLFSCHomeRequest>();
    // Type 7 fills the recommendation model and leaves modelSCInfo unset, the reverse of the
    // default type above.
    guessLike->enumReqInfoType = 7;
    ASSERT_TRUE(send(*guessLike));
    ASSERT_TRUE(guessLike->modelSCGuessLike);
    EXPECT_EQ(guessLike->modelSCGuessLike->bn, "猜你喜欢");
    ASSERT_EQ(guessLike->modelSCGuessLike->promProductions.size(), 1u);
    EXPECT_FALSE(guessLike->modelSCInfo);

    auto empty = std::make_shared<TLFSCHomeRequest>();
    empty->enumReqInfoType = 8;
    ASSERT_TRUE(send(*empty));
    ASSERT_TRUE(empty->modelSCEmptyProm);
    EXPECT_EQ(empty->modelSCEmptyProm->hasPrometion, "Y");

    auto haiWaiGou = std::make_shared<TLFSCHomeRequest>();
    // Only the flag is set; the type keeps its default, so the cart model is filled again, but
    // from the other path, whose totalCount is 1 instead of 3.
    haiWaiGou->isHaiWaiGouRequest = true;
    ASSERT_TRUE(send(*haiWaiGou));
    EXPECT_EQ(haiWaiGou->modelSCInfo->totalCount, 1);

    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), 4u);
    // No area is saved in this test, so the default type sends the text of an empty dictionary.
    // Type 8 has null parameters, and its body field is empty altogether.
    EXPECT_EQ(bodyOf(received[0]), Json::object());
    EXPECT_EQ(received[2].field("body"), "") << "the empty-cart recommendation sends no parameters";
    EXPECT_EQ(received[3].path, "/mobile/haiwaigou/cart/cartQueryV2.jsp");
}

TEST_F(CartRequestsTest, AddRequestSendsItsFiveEntries)
{
    backEnd.route(
        "POST", "/mobile/order/cart/cartAdd.jsp", FakeReply { .body = R"({"isSuccess":"Y","totalCount":"4"})" });
    backEnd.route(
        "POST", "/mobile/haiwaigou/cart/cartAdd.jsp", FakeReply { .body = R"({"isSuccess":"Y","totalCount":2})" });

    // Made by name, as the screens outside the cart reach it.
    auto add = dynamicCast<TLCartAddRequest>(ClassRegistry::shared().create("TLCartAddRequest"));
    // The registry finds the class by its text name, and the cast gives null when the object is of
    // another class; the test must end here before the pointer is used.
    ASSERT_TRUE(add);
    add->strSkuID = "1000123";
    add->strGoodsNo = "A0001";
    add->intNumber = 1;
    add->strDistrictCode = "11010200";
    ASSERT_TRUE(send(*add));
    // The raw result keeps the kind of value the server sent: the text "4" is not turned into a
    // number.
    EXPECT_EQ(add->idHandleredResult["totalCount"], "4");

    auto unset = std::make_shared<TLCartAddRequest>();
    unset->isHaiWaiGou = true;
    unset->intNumber = 2;
    unset->intGoodsType = 28;
    ASSERT_TRUE(send(*unset));

    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].path, "/mobile/order/cart/cartAdd.jsp");
    // goodsType was not set on this request, so 0 is its starting value, and it is sent all the
    // same.
    EXPECT_EQ(bodyOf(received[0]),
        Json({ { "skuID", "1000123" }, { "goodsNo", "A0001" }, { "number", 1 }, { "goodsType", 0 },
            { "districtCode", "11010200" } }));
    EXPECT_TRUE(bodyOf(received[0])["number"].is_number());
    EXPECT_TRUE(bodyOf(received[0])["goodsType"].is_number());
    EXPECT_EQ(received[1].path, "/mobile/haiwaigou/cart/cartAdd.jsp");
    EXPECT_EQ(bodyOf(received[1]),
        Json({ { "skuID", "" }, { "goodsNo", "" }, { "number", 2 }, { "goodsType", 28 }, { "districtCode", "" } }))
        << "unset texts are sent empty";
}

TEST_F(CartRequestsTest, CountRequestSendsNoParameters)
{
    backEnd.route(
        "POST", "/mobile/order/cart/cartCountQuery.jsp", FakeReply { .body = R"({"isSuccess":"Y","totalCount":7})" });
    // Held as the base class SBRequest, which is enough for sending and for reading the raw
    // result.
    auto count = dynamicCast<SBRequest>(ClassRegistry::shared().create("TLRShopCartNumRequestObject"));
    ASSERT_TRUE(count);
    ASSERT_TRUE(send(*count));
    EXPECT_EQ(count->idHandleredResult["totalCount"], 7);
    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/mobile/order/cart/cartCountQuery.jsp");
    EXPECT_EQ(received[0].field("body"), "");
}

}
