/*
 * Sends recommendation requests to a loopback back end and checks both directions: the Json body
 * and cookies that go out, and the fields filled from the reply. Before a send can leave, it needs
 * an area, taken from the stored district, else from a lookup on another path, else from a
 * default. The callbacks append to an outcome owned by the test, and each test turns the main loop
 * until something has arrived there. Two closing tests look at the reply models alone, without any
 * network.
 */
#include "src/catalog/recommend/TLRBigDataRecommend.h"

#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/catalog/recommend/TLMBigDataProductList.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLMHYSYReCommendPageInfo.h"
#include "tests/catalog/RecommendBackEnd.h"

#include "src/network/TLFNetCookie.h"

#include "platform/core/Regex.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/testing/ReplyRoundTrip.h"

#include <functional>

namespace {

using RecommendRequestTest = RecommendBackEndTest;

// The smallest reply that counts as good. It has no list, which is enough for the tests that look
// only at what was sent.
const Json recommendSuccessReply = { { "isSuccess", "Y" }, { "totalPage", "3" } };

// What one send ended with, as the callbacks saw it.
struct RecommendOutcome {
    // Holds a word per callback rather than a flag, so a second callback for the same send would
    // show up.
    std::vector<std::string> calls;
    // Keeps a reference to the request for as long as the outcome lives, so its parsed fields can
    // be read after the callbacks.
    Ref<TLRBigDataRecommend> request;
};

Ref<TLMBigDataRequestParam> recommendParam(const std::string& boxid)
{
    auto param = std::make_shared<TLMBigDataRequestParam>();
    param->boxid = boxid;
    return param;
}

// Sends as the screens do: method 0, no URL, no parameters.
Ref<TLRBigDataRecommend> sendRecommend(const Ref<TLMBigDataRequestParam>& param, RecommendOutcome& outcome)
{
    auto request = std::make_shared<TLRBigDataRecommend>();
    request->modelReqParam = param;
    outcome.request = request;
    // The callbacks hold the outcome by reference, so it has to live until the send has ended; the
    // tests declare it first and settle before it goes out of scope.
    request->netWorkWithMethod(
        TLNetMethod::PostWithBody, std::nullopt, Json(),
        [&outcome](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) { outcome.calls.push_back("success"); },
        [&outcome](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) { outcome.calls.push_back("failure"); });
    return request;
}

}

TEST_F(RecommendRequestTest, TheBodyCarriesTheFixedKeysAndOnlyTheFilledOptionalOnes)
{
    replyRec(recommendSuccessReply);
    struct Case {
        const char* name;
        std::function<void(TLMBigDataRequestParam&)> fill;
        std::function<void()> state;
        Json expected;
    };
    // What a logged-out send carries when only the box is set: uni repeats the box id, pagesize
    // falls back to 20 and currentpage is sent empty. The keys uid and mg are absent altogether,
    // not empty.
    const Json base = { { "cid", "device-1" }, { "from", "app" }, { "area", "110105" }, { "pagesize", "20" },
        { "imagesize", "360" }, { "boxid", "box214" }, { "uni", "box214" }, { "currentpage", "" } };
    // Lays changes over a copy of the base: a key that exists is replaced, a new one is added. For
    // example, changing uni to "u2" leaves the other seven keys as they are.
    auto with = [&](Json changes) {
        Json expected = base;
        expected.merge_patch(changes);
        return expected;
    };
    const Case cases[] = {
        { "logged out, nothing but the box", [](TLMBigDataRequestParam&) {}, [] {}, base },
        { "logged in without a grade", [](TLMBigDataRequestParam&) {}, [] { logIn("u-77", ""); },
            with({ { "uid", "u-77" }, { "mg", "" } }) },
        { "logged in with a grade", [](TLMBigDataRequestParam&) {}, [] { logIn("u-77", "金牌会员"); },
            with({ { "uid", "u-77" }, { "mg", "金牌会员" } }) },
        { "own uni, page and size",
            [](TLMBigDataRequestParam& param) {
                param.uni = "u2";
                param.currentpage = "2";
                param.pagesize = "40";
            },
            [] {}, with({ { "uni", "u2" }, { "currentpage", "2" }, { "pagesize", "40" } }) },
        { "no box at all", [](TLMBigDataRequestParam& param) { param.boxid = ""; }, [] {},
            with({ { "boxid", "" }, { "uni", "" } }) },
        { "every optional key, one of them empty",
            [](TLMBigDataRequestParam& param) {
                param.pid = "P1,P2";
                param.sid = "S1,S2";
                param.tag = "t";
                param.brid = "b";
                // Deliberately empty: the expected body has no shopid key, because an optional
                // value is sent only when filled.
                param.shopid = "";
                param.c1id = "c1";
                param.c3id = "c3";
                param.loc = "l";
            },
            [] {},
            with({ { "pid", "P1,P2" }, { "sid", "S1,S2" }, { "tag", "t" }, { "brid", "b" }, { "c1id", "c1" },
                { "c3id", "c3" }, { "loc", "l" } }) },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Earlier cases' requests are dropped, so the single body expected below can only come
        // from this send.
        backEnd.clearRequests();
        // Back to no user before the case sets its own state; otherwise the login of one case
        // would add uid and mg to the next.
        TLFUserInfo::resetForTesting();
        testCase.state();
        auto param = recommendParam("box214");
        testCase.fill(*param);
        RecommendOutcome outcome;
        sendRecommend(param, outcome);
        ASSERT_TRUE(settle([&] { return !outcome.calls.empty(); }));
        EXPECT_EQ(outcome.calls, std::vector<std::string> { "success" });
        auto bodies = recBodies();
        ASSERT_EQ(bodies.size(), 1u);
        // The comparison covers the whole object, so a key too many fails just as a missing or
        // wrong one does.
        EXPECT_EQ(bodies[0], testCase.expected);
    }
    // Signed like every send of the stack, with the path word "rec".
    EXPECT_TRUE(requestsTo(recPath).back().field("sn").has_value());
}

TEST_F(RecommendRequestTest, ADeviceWithoutIdSendsAFreshUUIDEachTime)
{
    replyRec(recommendSuccessReply);
    // Takes away the id the fixture set, which forces the request to make one up.
    TLBAppInfo::shared()->baseInfo->strUDID = "";
    for (int send = 0; send < 2; ++send) {
        RecommendOutcome outcome;
        sendRecommend(recommendParam("box214"), outcome);
        ASSERT_TRUE(settle([&] { return !outcome.calls.empty(); }));
    }
    auto bodies = recBodies();
    ASSERT_EQ(bodies.size(), 2u);
    for (auto& body : bodies) {
        // The pattern is an upper-case version 4 UUID: the third group starts with 4, the fourth
        // with 8, 9, A or B.
        EXPECT_TRUE(Regex::matches(
            body["cid"].get<std::string>(), "[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"))
            << body["cid"];
    }
    // Two sends, two ids: the generated one is not kept for reuse.
    EXPECT_NE(bodies[0]["cid"], bodies[1]["cid"]);
}

TEST_F(RecommendRequestTest, OnlyTheCookiesOfTheRecommendationHostGoThere)
{
    replyRec(recommendSuccessReply);
    auto cookie = [](const std::string& name, const std::string& domain) {
        return NSHTTPCookie::cookieWithProperties(
            { { "Name", name }, { "Value", name + "-value" }, { "Domain", domain }, { "Path", "/" } });
    };
    // The cookie store is shared between tests, hence a reset before the two cookies go in and
    // another at the end.
    TLFNetCookie::resetForTesting();
    // The back end runs on the loopback address, so LOCAL matches the host being called and SCN,
    // which belongs to the mobile domain, must stay behind.
    TLFNetCookie::getReqCookDic({ cookie("SCN", "mobile.tulo.example"), cookie("LOCAL", "127.0.0.1") });
    RecommendOutcome outcome;
    sendRecommend(recommendParam("box214"), outcome);
    ASSERT_TRUE(settle([&] { return !outcome.calls.empty(); }));
    auto sent = requestsTo(recPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].cookie("LOCAL"), "LOCAL-value");
    EXPECT_FALSE(sent[0].cookie("SCN").has_value());
    TLFNetCookie::resetForTesting();
}

TEST_F(RecommendRequestTest, TheAreaComesFromTheStoredDistrictElseFromTheLookupElseTheDefault)
{
    replyRec(recommendSuccessReply);
    // A complete lookup answer; only its districtId, 310104, is expected to end up as the area.
    const Json found = { { "isSuccess", "Y" }, { "provinceId", "31" }, { "provinceName", "上海" }, { "cityId", "3101" },
        { "cityName", "上海市" }, { "districtId", "310104" }, { "districtName", "徐汇区" } };
    struct Case {
        const char* name;
        std::string storedDistrict;
        std::optional<Json> lookupReply; // Nothing: the lookup finds no route.
        std::string expectedArea;
        // Also tells whether the lookup was asked at all: a stored district must cost no extra
        // request.
        size_t expectedLookups;
    };
    const Case cases[] = {
        { "stored district", "110105", found, "110105", 0 },
        { "nothing stored, the lookup finds one", "", found, "310104", 1 },
        { "nothing stored, the lookup fails", "", std::nullopt, "11010200", 1 },
        { "nothing stored, the lookup answers without a district", "",
            Json { { "isSuccess", "Y" }, { "provinceId", "31" }, { "provinceName", "上海" } }, "11010200", 1 },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        backEnd.clearRequests();
        // Needed in each pass, since a successful lookup stores the area it found and the next
        // case would then no longer start with nothing stored. An empty code removes the entry.
        storeDistrict(testCase.storedDistrict);
        if (testCase.lookupReply)
            backEnd.route("POST", areaPath, FakeReply { .body = testCase.lookupReply->dump() });
        else
            backEnd.route("POST", areaPath, FakeReply { .status = 404 });
        RecommendOutcome outcome;
        sendRecommend(recommendParam("box214"), outcome);
        ASSERT_TRUE(settle([&] { return !outcome.calls.empty(); }));
        EXPECT_EQ(requestsTo(areaPath).size(), testCase.expectedLookups);
        auto bodies = recBodies();
        ASSERT_EQ(bodies.size(), 1u);
        // A failed lookup and one that names no district both end in the default 11010200, and the
        // recommendation request still goes out.
        EXPECT_EQ(bodies[0]["area"], testCase.expectedArea);
    }
}

TEST_F(RecommendRequestTest, ASendWaitingForItsAreaDoesNotBlockAndNeverGoesOutOnceCancelled)
{
    replyRec(recommendSuccessReply);
    storeDistrict("");
    const Json found = { { "isSuccess", "Y" }, { "provinceId", "31" }, { "provinceName", "上海" }, { "cityId", "3101" },
        { "cityName", "上海市" }, { "districtId", "310104" }, { "districtName", "徐汇区" } };
    // The delay of 300 milliseconds keeps the lookup open long enough for the cancellation to come
    // in between.
    backEnd.route("POST", areaPath, FakeReply { .body = found.dump(), .delayMilliseconds = 300 });

    RecommendOutcome outcome;
    auto request = sendRecommend(recommendParam("box214"), outcome);
    // The send returned while the lookup is still out: nothing was asked of the recommendation host yet.
    ASSERT_TRUE(backEnd.waitForRequests(1));
    EXPECT_TRUE(requestsTo(recPath).empty());
    // Cancelling while just the lookup is out must still end the send, with one failure callback.
    request->cancelAllRequest();
    ASSERT_TRUE(settle([&] { return !outcome.calls.empty(); }));
    EXPECT_EQ(outcome.calls, std::vector<std::string> { "failure" });

    // The lookup still ends (and stores the area it found), but the cancelled send stays unsent.
    ASSERT_TRUE(settle([&] { return !TLBTool::getNSUserDefaultsValueForKey("areaInfo").is_null(); }));
    // One more turn of the loop gives a send queued behind the lookup the chance to go out, so
    // that the empty result below means something.
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(requestsTo(recPath).empty());
    EXPECT_EQ(outcome.calls.size(), 1u);
}

TEST_F(RecommendRequestTest, AGoodReplyFillsTheListsSkippingElementsThatAreNoEntries)
{
    // Of the five elements, the empty object, the string and the number 7 are skipped, which
    // leaves A and B in their order. The total count comes as a number and the page count as a
    // string, yet both are read as strings.
    replyRec(Json::parse(R"({
        "isSuccess": "Y", "totalcount": 3, "totalPage": "2", "pageSize": "20", "currentPage": "1", "bn": "猜你喜欢",
        "lst": [
            {},
            "junk",
            { "pid": "A", "sid": "A1", "shopid": "s", "c1n": "c", "uv": "u",
              "lst": [ { "pid": "P1", "sid": "S1", "pn": "杯子", "price": "9.90" }, { "pid": "P2", "sid": "S2" } ] },
            7,
            { "pid": "B", "sid": "B1" }
        ]
    })"));
    RecommendOutcome outcome;
    auto request = sendRecommend(recommendParam("box214"), outcome);
    ASSERT_TRUE(settle([&] { return !outcome.calls.empty(); }));
    ASSERT_EQ(outcome.calls, std::vector<std::string> { "success" });

    ASSERT_TRUE(request->modelPageInfo);
    EXPECT_EQ(request->modelPageInfo->totalPage, "2");
    EXPECT_EQ(request->modelPageInfo->totalcount, "3");
    EXPECT_EQ(request->bn, "猜你喜欢");
    // Checked before it is used, because the list is null until a good reply has been parsed.
    ASSERT_TRUE(request->maryProductList);
    ASSERT_EQ(request->maryProductList->size(), 2u);
    auto& first = *request->maryProductList->at(0);
    EXPECT_EQ(first.pid, "A");
    ASSERT_EQ(first.lst.size(), 2u);
    EXPECT_EQ(first.lst[0]->pn, "杯子");
    EXPECT_EQ(first.lst[1]->pid, "P2");
    // An entry without products has none, not the prototype.
    EXPECT_EQ(request->maryProductList->at(1)->pid, "B");
    EXPECT_TRUE(request->maryProductList->at(1)->lst.empty());
}

// Separates the callback from the parsing: a reply without isSuccess is reported as success, yet
// its list is ignored. Only an explicit "Y" fills the fields, even if it brings no entries.
TEST_F(RecommendRequestTest, RepliesThatAreNotGoodLeaveTheFieldsUnparsed)
{
    struct Case {
        const char* name;
        FakeReply reply;
        const char* expectedCall;
        bool expectsEmptyList; // A parsed reply without entries.
    };
    const Case cases[] = {
        { "accepted without a verdict", FakeReply { .body = R"({"lst":[{"pid":"A"}]})" }, "success", false },
        { "an empty list", FakeReply { .body = R"({"isSuccess":"Y","lst":[]})" }, "success", true },
        { "refused", FakeReply { .body = R"({"isSuccess":"N","failReason":"忙"})" }, "failure", false },
        { "transport failure", FakeReply { .status = 500, .contentType = "text/plain", .body = "oops" }, "failure",
            false },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Sets the route anew for each case, so the next send gets this case's reply.
        backEnd.route("POST", recPath, testCase.reply);
        RecommendOutcome outcome;
        auto request = sendRecommend(recommendParam("box214"), outcome);
        ASSERT_TRUE(settle([&] { return !outcome.calls.empty(); }));
        EXPECT_EQ(outcome.calls, std::vector<std::string> { testCase.expectedCall });
        if (testCase.expectsEmptyList) {
            // An empty list and a null one differ: the first means a reply was parsed and had no
            // entries. A page count missing from the reply reads as an empty string.
            ASSERT_TRUE(request->maryProductList && request->modelPageInfo);
            EXPECT_TRUE(request->maryProductList->empty());
            EXPECT_EQ(request->modelPageInfo->totalPage, "");
        } else {
            EXPECT_FALSE(request->maryProductList);
            EXPECT_FALSE(request->modelPageInfo);
        }
    }
}

TEST(TLMBigDataProductInfo, GroupIdIsTheFourteenthFieldOfTheTrackingParameter)
{
    // Builds count fields joined by bars, the last one given: fields(14, "G1") is
    // "f1|f2|...|f13|G1".
    auto fields = [](int count, const std::string& last) {
        std::string text;
        for (int field = 1; field < count; ++field)
            text += "f" + std::to_string(field) + "|";
        return text + last;
    };
    // Thirteen fields are one too few and give an empty id. With fifteen the id is still the
    // fourteenth, "f14", so it is counted from the front and not taken from the end.
    const std::pair<std::string, std::string> cases[] = {
        { "", "" },
        { fields(13, "f13"), "" },
        { fields(14, "G1"), "G1" },
        { fields(14, ""), "" },
        { fields(15, "f15"), "f14" },
    };
    for (const auto& [maima, expected] : cases) {
        SCOPED_TRACE(maima);
        TLMBigDataProductInfo product;
        product.maima_param = maima;
        EXPECT_EQ(product.strGroupID(), expected);
    }
}

TEST(TLMBigDataProductList, MapsEveryKeyOfAReplyEntryAndStartsWithAPrototypeProduct)
{
    // A new entry already holds one product. This is why a reply entry without products has to end
    // up with an empty list, as the test of a good reply checks for B.
    EXPECT_EQ(std::make_shared<TLMBigDataProductList>()->lst.size(), 1u);
    // The sample names each key once with a value of its own kind, including the nested products,
    // so a key the model does not map makes the check fail.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMBigDataProductList", Json::parse(R"({
        "shopid": "s", "c1n": "c", "uv": "u", "pid": "A", "sid": "A1",
        "lst": [ { "pid": "P1", "sid": "S1", "pn": "n", "price": "1", "gprice": "2", "iurl": "http://i/1.png",
                   "PriceType": "1", "maima_param": "a|b" } ]
    })")));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMHYSYReCommendPageInfo",
        Json::parse(R"({"totalcount":"9","totalPage":"1","pageSize":"20","currentPage":"1"})")));
}
