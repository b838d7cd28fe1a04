// The demo store's air-ticket service answers the module's own requests.

#include "src/airtickets/api/TLFJPAdListRequest.h"
#include "src/airtickets/api/TLFJPCityListRequest.h"
#include "src/airtickets/api/TLFJPGetCityInfoByLocationRequest.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/lists/TLFJPHangBanMod.h"
#include "src/airtickets/lists/TLFJPSearchDB.h"
#include "src/airtickets/lists/TLFJPSearchReq.h"
#include "src/airtickets/lists/TLFJPTuiQianReq.h"
#include "src/airtickets/orders/TLFJPOrderDetailRequest.h"
#include "src/airtickets/search/TLFJPLowPriceReq.h"
#include "src/airtickets/search/TLFJPSearchCityListModel.h"
#include "tests/demo/DemoStoreRun.h"

#include "demo/store/routes/AirTicketRoutes.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Clock.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/NSHTTPCookie.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

namespace {

using AirTicketDemoRoutesTest = DemoStoreRunTest;

// Sends the request and waits until one of its two callbacks has run; the result tells which. If
// neither runs in time, the expectation fails the test and the answer is false, so a test that
// expects a refusal cannot pass on silence.
bool sendVirtual(SBRequest& request)
{
    // Three states are needed: empty means no answer yet, which is what the wait watches, while
    // true and false are the two outcomes.
    std::optional<bool> succeeded;
    request.reqVirtualWithView(
        nullptr, 0, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
    EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
    return succeeded.value_or(false);
}

// A call in the login envelope; `tamper` changes the envelope after it was made.
class AirLoginProbe : public SBRequest {
    TULO_OBJECT(AirLoginProbe, SBRequest)
public:
    std::string getStrRequestURL() override { return TLFJPPublicUnit::serviceURL("comm/regionCity"); }
    // Called for each send, so the envelope always carries the cookie and profile of that moment.
    // The change is made after signing, so the sign still belongs to the text as it was before.
    Json getDicParam() override
    {
        auto envelope = TLFJPPublicUnit::getFJPRequestEncryptDict({ { "location", "" } }, true);
        if (tamper)
            tamper(envelope);
        return envelope;
    }
    // Empty by default, which sends the envelope as made. Once set, it applies to every later send
    // of this probe until it is replaced.
    std::function<void(Json&)> tamper;
};

// After a login: the session's confirmation cookie and the demo member's profile id, as the login screen leaves them.
void confirmLogin()
{
    // Needs a login before it: without a session cookie the helper stops here. It returns void
    // because a fatal gtest assertion can only stand in a void function.
    auto session = TLFNetCookie::getSCNFromCookie();
    ASSERT_TRUE(session);
    std::string domain;
    // The confirmation cookie must go wherever the session cookie goes, so its domain is taken
    // from that cookie instead of being written out here.
    for (auto& cookie : TLFNetCookie::getAllCookiesSendReq())
        if (cookie->name() == "SCN")
            domain = cookie->domain();
    // The cookie's value is the session's own value. The login envelope sends it as "jId", which
    // is how the service can hold a call against the session.
    TLFNetCookie::getReqCookDic({ NSHTTPCookie::cookieWithProperties(
        { { "Name", "DYN_USER_CONFIRM" }, { "Value", *session }, { "Domain", domain }, { "Path", "/" } }) });
    // The envelope takes its "profileID" from here. It is the id of the demo member only; a test
    // that logs in as someone else has to overwrite it after this call.
    TLFUserInfo::shared()->profileID = "D100000001";
}

// Gives an empty text when the reply is no object or has no reason, so a comparison with an
// expected reason fails with a readable message instead of throwing.
std::string failReason(const SBRequest& request)
{
    auto& reply = request.idHandleredResult;
    return reply.is_object() ? reply.value("failReason", std::string()) : std::string();
}

}

TEST_F(AirTicketDemoRoutesTest, FlightsForEveryRouteButOneAndLowFaresForTheDaysAsked)
{
    // The same request object serves both searches of this test; only the arrival city changes
    // between them, so the different outcome comes from the route.
    auto search = std::make_shared<TLFJPSearchReq>();
    search->depCity = "BJS";
    search->arrCity = "CAN";
    search->depDate = "2026-01-02";
    ASSERT_TRUE(sendVirtual(*search));
    auto db = std::make_shared<TLFJPSearchDB>();
    db->toSelf(search->idHandleredResult["data"]);
    db->addHBListToViewList();
    EXPECT_EQ(db->hb.size(), 8u);
    // Joins three fields to check them in one comparison: "BJS", "CAN" and the date must each be
    // in their own field, in this order.
    EXPECT_EQ(db->cfcs + db->ddcs + db->cfrq, "BJSCAN2026-01-02");
    // Every airline of the flights is named by the dictionary.
    EXPECT_EQ(db->arrayHkgs.size(), 5u);
    // An airline code missing from the dictionary would show up here as an empty name. There are
    // five names for eight flights, so airlines are listed once and not per flight.
    EXPECT_EQ(std::count(db->arrayHkgs.begin(), db->arrayHkgs.end(), ""), 0);

    // A route without flights is a failed search with a reason of its own. The fare request at the
    // end of this test treats the same route differently: it succeeds with an empty list.
    search->arrCity = "BHY";
    EXPECT_FALSE(sendVirtual(*search));
    EXPECT_EQ(failReason(*search), TLFJPSearchReq::noFlightsReason);

    auto fares = std::make_shared<TLFJPLowPriceReq>();
    fares->depCity = "BJS";
    fares->arrCity = "CAN";
    fares->beginDate = "2026-01-01";
    fares->endDate = "2026-01-31";
    ASSERT_TRUE(sendVirtual(*fares));
    auto rows = fares->idHandleredResult["data"];
    // Every day has the same flights, so every day their lowest fare.
    ASSERT_EQ(rows.size(), 31u);
    // Rows start at the first day asked and both ends count, which makes 31 rows for 1 to 31
    // January. Index 7 is therefore 1 + 7, the 8th.
    EXPECT_EQ(rows[7]["rq"], "2026-01-08");
    EXPECT_EQ(rows[5]["pr"], 430);
    EXPECT_EQ(rows[3]["pr"], rows[9]["pr"]);
    fares->arrCity = "BHY";
    ASSERT_TRUE(sendVirtual(*fares));
    EXPECT_TRUE(fares->idHandleredResult["data"].empty());
}

TEST_F(AirTicketDemoRoutesTest, ChangeRulesForEveryCabinButOnePolicy)
{
    // No special policy is set for the first call, so it gets the ordinary rules of the cabin.
    auto rules = std::make_shared<TLFJPTuiQianReq>();
    rules->cabin = "Y";
    rules->flightNo = "CA1501";
    rules->depDate = "2026-01-02";
    rules->beginAirPort = "PEK";
    rules->endAirPort = "SHA";
    ASSERT_TRUE(sendVirtual(*rules));
    auto record = std::make_shared<TLFJPTuiQianMod>();
    record->toSelf(rules->idHandleredResult["data"]);
    EXPECT_EQ(record->qztj, "不得签转");
    EXPECT_FALSE(record->ggtj.empty());
    EXPECT_FALSE(record->tptj.empty());
    // Everything else stays as in the call that succeeded, so the refusal can only come from the
    // policy.
    rules->specialPolicyId = 404;
    EXPECT_FALSE(sendVirtual(*rules));
}

TEST_F(AirTicketDemoRoutesTest, ALoginCallMustComeSignedFromTheLoggedInMember)
{
    // Nobody is logged in yet. The envelope is still built and signed, but it has no member to
    // show, and the service answers with the login error.
    auto probe = std::make_shared<AirLoginProbe>();
    EXPECT_FALSE(sendVirtual(*probe));
    EXPECT_EQ(failReason(*probe), "401:登录异常");

    ASSERT_TRUE(logIn("tulo_demo"));
    confirmLogin();
    // The same probe now succeeds without being changed, because its envelope is built anew at
    // this send and picks up the cookie and the profile id.
    EXPECT_TRUE(sendVirtual(*probe)) << failReason(*probe);

    struct Case {
        const char* what;
        std::function<void(Json&)> tamper;
    };
    // Each row breaks one thing. The sign covers only "data", so the first three rows still carry
    // a matching sign and must be refused for their identity or for the type of "callFrom", a text
    // instead of the number 2. The last row keeps the identity but no longer fits its sign.
    for (const auto& row : std::vector<Case> { { "another member", [](Json& e) { e["profileID"] = "D100000002"; } },
             { "another session", [](Json& e) { e["jId"] = "0000"; } },
             { "a text as callFrom", [](Json& e) { e["callFrom"] = "2"; } },
             { "a changed text", [](Json& e) { e["data"] = R"({"location":"1,1"})"; } } }) {
        SCOPED_TRACE(row.what);
        // Replaces the previous row's change. As each send starts from a fresh envelope, the
        // changes do not add up.
        probe->tamper = row.tamper;
        EXPECT_FALSE(sendVirtual(*probe));
        EXPECT_EQ(failReason(*probe), "401:登录异常");
    }
    // The user info is shared by the whole process, so the profile id set by confirmLogin would
    // otherwise still be there for the next test.
    TLFUserInfo::resetForTesting();
}

TEST_F(AirTicketDemoRoutesTest, CitiesOnlyForAnOlderVersionAndTheHomeBanners)
{
    auto cities = std::make_shared<TLFJPCityListRequest>();
    ASSERT_TRUE(sendVirtual(*cities));
    EXPECT_GT(cities->aryCityList.size(), 25u);
    EXPECT_EQ(cities->aryCityList.front()->cn, "北京");
    // The reply's version is stored only by this call. The next send then reports "1", and the
    // store has nothing newer to give.
    cities->keepVersion();
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLFJPCityListRequest::versionKey), "1");
    ASSERT_TRUE(sendVirtual(*cities));
    // Success with an empty list means the cities already held are current; it does not mean there
    // are no cities.
    EXPECT_TRUE(cities->aryCityList.empty());

    // The search home's banners and the pay success page's advertisement each open a page the store serves; none
    // promises a ticket voucher.
    for (const auto& [code, count] : { std::pair { "app_syjdt", 2u }, { "app_gg", 1u } }) {
        SCOPED_TRACE(code);
        auto ads = std::make_shared<TLFJPAdListRequest>();
        ads->strCode = code;
        ads->callFrom = 2;
        ASSERT_TRUE(sendVirtual(*ads));
        // Fatal on purpose of the loop below: with an empty list its checks would never run and
        // the test would pass without looking at a page.
        ASSERT_EQ(ads->maryAdList.size(), count);
        for (const auto& ad : ads->maryAdList) {
            SCOPED_TRACE(ad->plk);
            EXPECT_EQ(ad->name.find("返券"), std::string::npos) << ad->name;
            // Loads the banner's own link as a page. Status 200 alone is not enough, the body must
            // also hold a heading.
            auto page = HTTPTransferEngine::shared().performSynchronously(HTTPTransfer { .URL = ad->plk });
            EXPECT_EQ(page.response.statusCode, 200);
            EXPECT_NE(page.body.find("<h1>"), std::string::npos);
        }
    }
}

TEST_F(AirTicketDemoRoutesTest, TheRequestLogShowsNoPosition)
{
    auto city = std::make_shared<TLFJPGetCityInfoByLocationRequest>();
    // The request joins both values into one "location" parameter, "39.915,116.404", and this is
    // the text that must not be readable in the log.
    city->strLatitude = "39.915";
    city->strLongitude = "116.404";
    ASSERT_TRUE(sendVirtual(*city));
    ASSERT_TRUE(city->model);
    std::string line;
    for (auto& received : store->takeReceivedLines())
        if (received.find("regionCity") != std::string::npos)
            line = received;
    // Without this check the next one would pass on an empty line, that is, when the call was not
    // logged at all.
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.find("116.404"), std::string::npos) << line;
    // The parameter's name must still be there, so the log shows that a position was sent without
    // showing which.
    EXPECT_NE(line.find("location"), std::string::npos) << line;
}

namespace {

// A call of any air method in the login envelope.
class AirOrderProbe : public SBRequest {
    TULO_OBJECT(AirOrderProbe, SBRequest)
public:
    std::string getStrRequestURL() override { return TLFJPPublicUnit::serviceURL(path); }
    // Built from "params" at each send and signed for the logged-in member, so path and params
    // must be set before sending.
    Json getDicParam() override { return TLFJPPublicUnit::getFJPRequestEncryptDict(params, true); }
    std::string path;
    Json params;
};

// Calls one air method as the current member and returns the whole reply. Whether the call
// succeeded is not reported apart: a refusal is seen in the reply's "isSuccess" or "failReason".
// Call confirmLogin first, since the member's id is read here.
Json airCall(const std::string& path, Json params)
{
    auto probe = std::make_shared<AirOrderProbe>();
    probe->path = path;
    // The member's id travels twice, here among the signed parameters and in the envelope around
    // them. The assignment needs "params" to be an object or null; a Json array would throw.
    params["profileID"] = TLFUserInfo::shared()->profileID;
    probe->params = params;
    sendVirtual(*probe);
    return probe->idHandleredResult;
}

}

TEST_F(AirTicketDemoRoutesTest, TheMembersOrdersAndANewOrderAtAChangedPrice)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    confirmLogin();

    // Status 0 asks for orders of every state, while 1, used further down, asks for the unpaid
    // ones only.
    auto all = airCall("orders/dflights/orderSummaries", { { "len", 10000 }, { "orderStatus", 0 } });
    auto orders = all["data"]["orderSummaries"];
    std::vector<int> states;
    for (const auto& order : orders)
        states.push_back(order.value("orderStatus", 0));
    // The order of the list matters as much as the states: the tests pick orders by position, 0
    // and 1 for the two unpaid ones and 2 for the ticketed one.
    EXPECT_EQ(states, (std::vector<int> { 1, 1, 3, 6, 5, 4 }));
    EXPECT_EQ(orders[0]["travelType"], 2);
    EXPECT_EQ(orders[0]["sum"], "北京-上海 往返");
    auto unpaid = airCall("orders/dflights/orderSummaries", { { "len", 10000 }, { "orderStatus", 1 } });
    EXPECT_EQ(unpaid["data"]["orderSummaries"].size(), 2u);

    // The unpaid one-way order keeps its price; the return order's has risen.
    auto same = airCall("orders/valid", { { "tuloOrderId", orders[1]["orderId"] } });
    // "ddyj" is the price the order was made at and "ddxj" the price now, so equal values mean
    // that the order can be paid as it stands.
    EXPECT_EQ(same["data"]["ddyj"], same["data"]["ddxj"]);
    auto changed = orders[0]["orderId"].get<std::string>();
    auto valid = airCall("orders/valid", { { "tuloOrderId", changed } });
    EXPECT_EQ(valid["data"], (Json { { "ddyj", 1450 }, { "ddxj", 1510 } }));
    // Ordering again does not reprice the old order. It makes a new one with its own number at the
    // present price, 1510 instead of 1450, and the old one ends in state 5.
    auto renewed = airCall("orders/reOrder", { { "tuloOrderId", changed } });
    auto identifier = renewed["data"]["tuloOrderId"].get<std::string>();
    EXPECT_NE(identifier, changed);
    auto after = airCall("orders/dflights/orderSummaries", { { "orderStatus", 0 } })["data"]["orderSummaries"];
    // The new order is listed first and pushes the old one from position 0 to 1, where its state
    // is checked below.
    EXPECT_EQ(after[0]["orderId"], identifier);
    // The list gives the total as a text, while the price check above gave 1510 as a number.
    EXPECT_EQ(after[0]["payTotal"], "1510");
    EXPECT_EQ(after[1]["orderStatus"], 5);
    // An order no longer unpaid has nothing to check and cannot be cancelled; the new one can.
    EXPECT_EQ(airCall("orders/valid", { { "tuloOrderId", changed } }).value("isSuccess", ""), "N");
    auto cancel = std::make_shared<TLFJPOrderCancleRequest>();
    cancel->tuloOrderId = changed;
    EXPECT_FALSE(sendVirtual(*cancel));
    EXPECT_EQ(failReason(*cancel), "订单取消失败！");
    // The same request is sent again with only the order number changed, so the state of the order
    // decides between refusal and success.
    cancel->tuloOrderId = identifier;
    EXPECT_TRUE(sendVirtual(*cancel)) << failReason(*cancel);
    auto cancelled = airCall("orders/dflights/orderSummaries", { { "orderStatus", 0 } })["data"]["orderSummaries"];
    EXPECT_EQ(cancelled[0]["orderStatus"], 5);
    TLFUserInfo::resetForTesting();
}

TEST_F(AirTicketDemoRoutesTest, PaySummariesDetailsAndAPaidOrderBeingTicketed)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    confirmLogin();
    auto orders = airCall("orders/dflights/orderSummaries", { { "orderStatus", 0 } })["data"]["orderSummaries"];
    // Positions 1 and 2 are the unpaid one-way order and the ticketed return order in the demo
    // member's list.
    auto unpaid = orders[1]["orderId"].get<std::string>();
    auto ticketed = orders[2]["orderId"].get<std::string>();

    auto summary = airCall("orders/sdetail", { { "tuloOrderId", unpaid } })["data"];
    EXPECT_EQ(summary["payCount"], 700);
    // The time left is in milliseconds: half an hour is 1,800,000. Once the order is paid it is 0,
    // as checked further down.
    EXPECT_EQ(summary["restTime"], 30 * 60 * 1000);
    ASSERT_EQ(summary["tickets"].size(), 1u);
    EXPECT_EQ(summary["tickets"][0]["startCity"], "北京");
    EXPECT_EQ(summary["tickets"][0]["airlineNo"], "CA1501");

    // The ticketed return order: rules per flight, ticket numbers, a child, the coupon and the posted voucher.
    auto detail = airCall("orders/detail", { { "tuloOrderId", ticketed } })["data"];
    EXPECT_EQ(detail["orderStatus"], 3);
    EXPECT_EQ(detail["travelType"], 2);
    EXPECT_EQ(detail["couponTotal"], 30);
    EXPECT_EQ(detail["itinerary"]["deliver"], 3);
    EXPECT_EQ(detail["itinerary"]["phone"], "138****5678") << "the address book's first consignee, masked";
    ASSERT_EQ(detail["tickets"].size(), 2u);
    // The second flight is checked because rules filled in for the first one alone would otherwise
    // go unnoticed.
    EXPECT_FALSE(detail["tickets"][1]["tgqgz"].value("ggtj", std::string()).empty());
    EXPECT_EQ(detail["tickets"][0]["fareCalc"]["chdTkCnt"], 1);
    ASSERT_EQ(detail["passengers"].size(), 2u);
    EXPECT_EQ(detail["passengers"][1]["ageType"], 2);
    // One ticket for each of the two flights, listed under the passenger.
    EXPECT_EQ(detail["passengers"][0]["tickets"].size(), 2u);
    EXPECT_EQ(airCall("orders/detail", { { "tuloOrderId", "JP99999999" } }).value("isSuccess", ""), "N");

    // The older pay paths know the unpaid air order and its amount; the payment provider's word moves it on.
    std::optional<std::string> amount;
    // The amount is carried out of the callback through the optional, which stays empty when there
    // is no amount to pay. It comes as a text with two decimals, "700.00", for the 700 of the
    // summary.
    store->changeState([&](DemoState& state) { amount = demoAirOrderAmount(state, "tulo_demo", unpaid); });
    EXPECT_EQ(amount, "700.00");
    store->changeState([&](DemoState& state) {
        // No amount is given for an order that is already ticketed, nor for an unpaid order asked
        // for under another member's name.
        EXPECT_FALSE(demoAirOrderAmount(state, "tulo_demo", ticketed));
        EXPECT_FALSE(demoAirOrderAmount(state, "someone_else", unpaid));
        demoPayKitsMarkPaid(state, "tulo_demo", unpaid);
    });
    // Fetches the list anew on each call, because an order's state also moves with time. It gives
    // 0 for an order that is not listed, a value none of the checks below expects.
    auto stateOf = [&](const std::string& identifier) {
        auto list = airCall("orders/dflights/orderSummaries", { { "orderStatus", 0 } });
        for (const auto& order : list["data"]["orderSummaries"])
            if (order["orderId"] == identifier)
                return order.value("orderStatus", 0);
        return 0;
    };
    EXPECT_EQ(stateOf(unpaid), 2);
    EXPECT_EQ(airCall("orders/sdetail", { { "tuloOrderId", unpaid } })["data"]["restTime"], 0);
    store->changeState([&](DemoState& state) {
        // Puts the payment five minutes back; "paidAt" counts seconds, so 300 are taken off. This
        // ages only this order: the clock stays, and the other unpaid order keeps its half hour
        // for the steps below.
        auto& order = state.section("airBooking")["orders"][unpaid];
        order["paidAt"] = order.value("paidAt", 0LL) - 5 * 60;
    });
    EXPECT_EQ(stateOf(unpaid), 3);

    // Unpaid past its half hour, the other unpaid order is cancelled, as its countdown said, and pays no more.
    auto late = orders[0]["orderId"].get<std::string>();
    EXPECT_EQ(stateOf(late), 1);
    // Moves the clock by 1,800 seconds, the full time allowed for paying. The state is read just
    // before and just after, so the step from 1 to 5 is due to the time alone.
    Clock::advance(30 * 60);
    EXPECT_EQ(stateOf(late), 5);
    store->changeState([&](DemoState& state) { EXPECT_FALSE(demoAirOrderAmount(state, "tulo_demo", late)); });
    TLFUserInfo::resetForTesting();
}

// An account registered during the run has none of the demo members' air orders or stored passengers.
TEST_F(AirTicketDemoRoutesTest, ANewAccountHasOnlyItsOwnOrdersAndPassengers)
{
    // Puts the account straight into the store's state, as there is no registration call in this
    // test. It must be there before the login that uses its number.
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002471"] = Json::object(); });
    ASSERT_TRUE(logIn("13700002471"));
    confirmLogin();
    // Has to follow confirmLogin, which sets the demo member's id; calls signed with that id would
    // not belong to this session.
    TLFUserInfo::shared()->profileID = "R13700002471";
    auto orders = airCall("orders/dflights/orderSummaries", { { "len", 10000 }, { "orderStatus", 0 } });
    // An empty array is expected, not a missing or null list.
    EXPECT_EQ(orders["data"]["orderSummaries"], Json::array()) << orders.dump();
    auto passengers = airCall("member/certificates/get", Json::object());
    // A reply without "data" gives null here, which differs from an empty array and so fails the
    // check.
    EXPECT_EQ(passengers.value("data", Json()), Json::array()) << passengers.dump();
    TLFUserInfo::resetForTesting();
}

// The order the create call makes is the one the price calculation priced: its detail shows the insurance bought
// and the member fare sold.
TEST_F(AirTicketDemoRoutesTest, AnOrdersDetailShowsTheInsuranceAndFareItWasPricedWith)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    confirmLogin();
    Json travels = Json::array({ { { "depCity", "BJS" }, { "flightNo", "1501" }, { "cabin", "Y" }, { "subCabin", "Y" },
        { "depDate", "2026-01-02" } } });
    Json passengers = Json::array({ { { "certName", "王小明" }, { "certNum", "110101199203154321" }, { "certType", 1 },
        { "birthDay", "1992-03-15" }, { "ageType", 1 }, { "gmbx", true } } });
    // The first price calculation of a run tells of a changed price; the second prices.
    airCall("orders/calprice", { { "travels", travels }, { "passengers", passengers } });
    // The same call as before. Its answer is used because the first one of the run carries no
    // price to order with.
    auto priced = airCall("orders/calprice", { { "travels", travels }, { "passengers", passengers } })["data"];
    ASSERT_EQ(priced["bxzfs"], 1);
    Json sent = passengers;
    // The create call is sent without the insurance choice. The copy shown in the order's detail
    // can then only come from what the price calculation recorded.
    sent[0].erase("gmbx");
    auto created = airCall("orders/create",
        { { "payTotal", priced["yfje"] }, { "passengers", sent }, { "tickets", travels },
            { "contact", { { "name", "王小明" }, { "phone", "13800138000" } } } });
    auto identifier = created["data"].value("tuloOrderId", "");
    ASSERT_FALSE(identifier.empty()) << created.dump();
    auto detail = airCall("orders/detail", { { "tuloOrderId", identifier } })["data"];
    ASSERT_EQ(detail["passengers"].size(), 1u);
    EXPECT_EQ(detail["passengers"][0]["insuranceCount"], 1);
    // The price lines count the copies the order recorded, as the fill order sold them.
    EXPECT_EQ(detail["insCount"], priced["bxzfs"]);
    EXPECT_EQ(detail["tickets"][0]["fareCalc"]["adFareTulo"], 650);
}

// A booking takes one to nine passengers, and an order is made only of the passengers its price was for: more than
// nine are neither priced nor ordered, and an order of other passengers than those priced is told the price changed.
TEST_F(AirTicketDemoRoutesTest, AnOrderIsOfTheOneToNinePassengersPriced)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    confirmLogin();
    Json travels = Json::array({ { { "depCity", "BJS" }, { "flightNo", "1501" }, { "cabin", "Y" }, { "subCabin", "Y" },
        { "depDate", "2026-01-02" } } });
    // All passengers made here share birth date, certificate type and age type, so they are told
    // apart by name and number only.
    auto passenger = [](const char* name, const char* number) {
        return Json { { "certName", name }, { "certNum", number }, { "certType", 1 }, { "birthDay", "1992-03-15" },
            { "ageType", 1 } };
    };
    Json one = Json::array({ passenger("王小明", "110101199203154321") });
    Json ten = Json::array();
    // Adds one digit to a text of 17 and gets ten different numbers of 18; index 3, for example,
    // ends in 4323.
    for (int index = 0; index < 10; ++index)
        ten.push_back(passenger("乘客", ("11010119920315432" + std::to_string(index)).c_str()));
    // Uses up the changed-price answer that the first calculation of a run gives, so the calls
    // after it are judged on their passengers.
    airCall("orders/calprice", { { "travels", travels }, { "passengers", one } });
    auto tooMany = airCall("orders/calprice", { { "travels", travels }, { "passengers", ten } });
    EXPECT_EQ(tooMany.value("failReason", ""), "400:登机人(最多只能填写9位登机人)");
    // The last accepted calculation is the one for a single passenger, and every order below is
    // measured against it.
    auto priced = airCall("orders/calprice", { { "travels", travels }, { "passengers", one } })["data"];
    ASSERT_TRUE(priced.contains("yfje"));

    Json two = one;
    two.push_back(passenger("李四", "110101199001011234"));
    struct Case {
        const char* what;
        Json passengers;
        const char* refusal; // Ordered for null.
    };
    // The accepted row stands last, so it also shows that three refused orders leave the
    // calculated price usable.
    for (const auto& row : { Case { "ten", ten, "400:登机人(最多只能填写9位登机人)" },
             Case { "one more", two, "400:价格变动(价格已变动)" },
             Case { "another", Json::array({ passenger("李四", "110101199001011234") }), "400:价格变动(价格已变动)" },
             Case { "the one priced", one, nullptr } }) {
        SCOPED_TRACE(row.what);
        // Each row sends the same total and the same flight. With "one more" and "another" the
        // price text is thus caused by the passengers, not by a different sum.
        auto created = airCall("orders/create",
            { { "payTotal", priced["yfje"] }, { "passengers", row.passengers }, { "tickets", travels },
                { "contact", { { "name", "王小明" }, { "phone", "13800138000" } } } });
        EXPECT_EQ(created.value("failReason", ""), row.refusal ? row.refusal : "");
        // An order number must be there exactly when no refusal is expected, so a refusal that
        // still made an order would fail.
        EXPECT_EQ(created.contains("data") && created["data"].contains("tuloOrderId"), !row.refusal);
    }
}
