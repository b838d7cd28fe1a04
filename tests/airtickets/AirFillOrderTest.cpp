// The air-ticket fill order and its passenger picker against the loopback back end on a manual clock: the passenger
// record, the trip check, price calculation and order creation bodies, the screen's check and pricing, the submit
// checks, the one order a tap creates, and the picker's list, limit, hand-back and deletion.

#include "tests/airtickets/AirTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/airtickets/booking/TLFJPAddDJRRequest.h"
#include "src/airtickets/booking/TLFJPBaoXianVC.h"
#include "src/airtickets/booking/TLFJPChangeOrderRequest.h"
#include "src/airtickets/booking/TLFJPCreateOrderRequest.h"
#include "src/airtickets/booking/TLFJPDengJiRenModel.h"
#include "src/airtickets/booking/TLFJPFillOrderCells.h"
#include "src/airtickets/booking/TLFJPModifyDJRRequest.h"
#include "src/airtickets/booking/TLFJPModifyDengJiRenVC.h"
#include "src/airtickets/booking/TLFJPSelectDengJIRenVC.h"
#include "src/airtickets/booking/TLFJPSelectDengJiRenCell.h"
#include "src/airtickets/booking/TLFJPTianXieOrderModel.h"
#include "src/airtickets/booking/TLFJPTianXieOrderRequest.h"
#include "src/airtickets/booking/TLFJPTianXieOrderVC.h"
#include "src/airtickets/booking/TLFJPYouJiTypeVC.h"
#include "src/airtickets/orders/TLFJPOrderDetailCardCell.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCSwitch.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/BlankIds.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/ABPeoplePickerNavigationController.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>

namespace {

const auto fillParamsOf = AirTestSupport::paramsOf;

// A leg as the flight list would hand it over. The kind goes into wflx, 1 for the way out and 2
// for the return; hkgsName is there so that a test can see it left out of the request.
Json leg(const char* from, const char* to, const char* number, int kind)
{
    return { { "depCity", from }, { "arrCity", to }, { "depDate", "2024-03-10" }, { "flightNo", number },
        { "cabin", "Y" }, { "subCabin", "B" }, { "airline", "MU" }, { "wflx", kind }, { "hkgsName", "东方航空" } };
}

// The opening test reads these values back from the flight card: "2h15m" becomes "约 2小时15分", "L"
// with "320" becomes "320(大型机)", and cs gives "有餐". Fares such as 350.5 and 0.1 have decimals so
// that a change of their digits would show.
Json ticket(const char* number, const char* gys)
{
    return { { "hbh", number }, { "hkgs", "东方航空" }, { "gys", gys }, { "c", "Y" }, { "zc", "B" },
        { "qfjc", "首都机场" }, { "qfjcdm", "PEK" }, { "qfhzl", "T3" }, { "qfsj", "2024-03-10 06:00" },
        { "ddjc", "虹桥机场" }, { "ddjcdm", "SHA" }, { "ddhzl", "T2" }, { "ddsj", "2024-03-10 08:15" },
        { "adFare", 720 }, { "adFareTulo", 699.9 }, { "chFare", 360 }, { "chFareTulo", 350.5 }, { "jjf", 50 },
        { "ryf", 0.1 }, { "etryf", 0 }, { "yej", 72 }, { "zk", 85 }, { "xcls", "2h15m" }, { "jxdx", "L" },
        { "jxdm", "320" }, { "cs", true } };
}

// Each passenger made here has certId 7; a test that needs several distinct ones overwrites the id
// afterwards.
Json passengerReply(const char* name, int age, int insurance)
{
    return { { "certId", 7 }, { "certName", name }, { "certType", 1 }, { "certNum", "110101199001011234" },
        { "birthDay", "1990-01-01" }, { "ageType", age }, { "insuranceCount", insurance } };
}

}

// Runs the real screens and requests against a local back end whose answers a test steers through
// the fields below. The handler reads them when a request arrives, so a test can change the
// outcome between two requests.
class AirFillOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::setUpSandbox("AirFillOrderTest");
        // The server must be running before its address is written to the settings on the next
        // line, and that must be done before a screen sends its first request.
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLFJPBaseURL", backEnd.baseURL());
        backEnd.routeOthers([this](const RecordedRequest& request) {
            // A path that no branch names gets this plain success without data; the deletion of a
            // passenger is answered so.
            Json reply { { "isSuccess", "Y" } };
            if (request.path == "/travel_api/orders/checktravel") {
                // The two failures are kept apart: a status of 500 is an answer that says no, a
                // dropped connection is no answer, and the screen treats them differently.
                if (failCheck)
                    return FakeReply { .status = 500 };
                if (loseCheck)
                    return FakeReply { .dropsConnection = true };
                Json tickets = Json::array({ ticket("MU5101", "TL") });
                // The answer has as many tickets as the trip has legs, one or two, so a request
                // with a return gets its second card.
                if (fillParamsOf(request).value("travels", Json::array()).size() == 2)
                    tickets.push_back(ticket("MU5102", "TL"));
                // The amount due is zero here, which is why a freshly opened order shows "￥0.00"
                // until passengers are priced.
                reply["data"]
                    = { { "tickets", tickets }, { "yfje", 0 }, { "bxzfs", 0 }, { "bxdj", 20 }, { "zjzj", 0 } };
            } else if (request.path == "/travel_api/orders/calprice") {
                // A text in priceFailure turns the reply into a refusal with that reason; an empty
                // one lets the pricing succeed.
                if (!priceFailure.get().empty())
                    return FakeReply { .body
                        = Json { { "isSuccess", "N" }, { "failReason", priceFailure.get() } }.dump() };
                auto passengers = fillParamsOf(request).value("passengers", Json::array());
                Json priced = Json::array();
                for (auto& passenger : passengers) {
                    // The passengers come back with a count in place of the flag they were sent
                    // with: gmbx true gives 1, false or missing gives 0. The app's record reads
                    // its insurance from that count.
                    passenger["insuranceCount"] = passenger.value("gmbx", false) ? 1 : 0;
                    priced.push_back(passenger);
                }
                // bxzfs counts all passengers sent, insured or not, so two passengers at a bxdj of
                // 20 show as "￥20.00x2份".
                reply["data"] = { { "tickets", Json::array({ ticket("MU5101", "TL") }) }, { "yfje", 1234.5 },
                    { "bxzfs", static_cast<long>(passengers.size()) }, { "bxdj", 20 }, { "zjzj", 20.1 },
                    { "scdjrxx", priced } };
            } else if (request.path == "/travel_api/orders/create") {
                // Null stands for the normal outcome, an order with an id; anything else is sent
                // as the whole reply.
                if (!createReply.get().is_null())
                    return FakeReply { .body = createReply.get().dump() };
                reply["data"] = { { "tuloOrderId", "JP00000001" } };
            } else if (request.path == "/travel_api/flightComm/counters") {
                reply["data"] = Json::array({ { { "id", "C1" }, { "servTime", "06:00-22:00" }, { "tip", "T3出发层" } },
                    { { "id", "C2" }, { "servTime", "07:00-21:00" }, { "tip", "T2到达层" } } });
            } else if (request.path == "/travel_api/member/certificates/get") {
                reply["data"] = stored.get();
            } else if (request.path == "/travel_api/dflights/getstopinfo") {
                reply["data"] = Json::array({ { { "jcm", "合肥新桥机场" }, { "dd", "09:05" }, { "qf", "09:50" } } });
            }
            return FakeReply { .body = reply.dump() };
        });
        // The order-success screen is replaced by one that records the listed calls, so tests can
        // read from the log whether it was opened and with what.
        ScreenStandIns::replaceScreen(TLFJPTianXieOrderVC::orderSuccessClassName, {},
            { "initWithFromePay:", "setOrderID:", "setStrLastPageName:" });
        ScreenStandIns::reset();
        // This is 27 February 2024 in UTC, before the flights of 10 March, so the trip still lies
        // ahead.
        Clock::useManual(1709000000);
        // The network state is set by hand, so the screens do not depend on the state of the
        // machine that runs the tests.
        TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
        appDelegate = std::make_shared<AirTestSupport::AppDelegate>();
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        appDelegate->appWindow = window;
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
        // The fill order belongs to a logged-in user; P100 is the profileID that the request
        // bodies are compared with.
        TLFBaseUserInfo::shared()->isLogined = true;
        TLFUserInfo::shared()->profileID = "P100";
        TLFUserInfo::shared()->loginName = "demo";
    }
    void TearDown() override
    {
        ScreenStandIns::restoreReplaced();
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        AlertPresenter::shared().resetForTesting();
        // Requests still on their way are finished before the server stops, so none is left
        // talking to a closed port and none reports into the next test.
        TestSupport::settleNetwork();
        backEnd.stop();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        // The user objects are shared and outlive the fixture. The nickname is set by a single
        // test but cleared for all, since it would take the place of the login name in later
        // orders.
        TLFBaseUserInfo::shared()->isLogined = false;
        TLFUserInfo::shared()->profileID.clear();
        TLFUserInfo::shared()->loginName.clear();
        TLFUserInfo::shared()->nikeName.clear();
        TLCNetworkManager::resetForTesting();
        NSBundle::resetForTesting();
        TestSupport::tearDownSandbox();
    }

    // Opens the fill order with one leg unless told otherwise, and returns after the trip check
    // has been answered. The parameters are set before the push, as the check goes out on opening.
    Ref<TLFJPTianXieOrderVC> open(Json travels = Json::array({ leg("BJS", "SHH", "5101", 1) }))
    {
        auto screen = std::make_shared<TLFJPTianXieOrderVC>();
        screen->dicOrderParams
            = { { "gys", "TL" }, { "travels", travels }, { "depCityName", "北京" }, { "arrCityName", "上海" } };
        screen->arrJTParams = Json::array({ { { "flightNo", "5101" }, { "depTime", "2024-03-10 06:00:00" },
            { "departPort", "PEK" }, { "arrivelPort", "SHA" } } });
        screen->strWflx = "单程";
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        settle();
        return screen;
    }

    // Lets the replies in and then moves the clock by half a second. Tests that count time must
    // include that half second.
    void settle()
    {
        // Replies in, the loading indicator gone.
        EXPECT_TRUE(TestSupport::settleNetwork());
        Clock::advance(0.5);
    }

    // Gives the decoded parameters of the requests to one path in the order recorded, so size()
    // counts the calls and back() is the latest. The result is a copy and does not grow.
    std::vector<Json> sent(const std::string& path)
    {
        std::vector<Json> found;
        for (auto& request : backEnd.requests())
            if (request.path == path)
                found.push_back(fillParamsOf(request));
        return found;
    }

    // Matches a whole text that is visible now. A row outside the screen is not found, so tests
    // scroll to it first; part of a longer text does not match either.
    bool shows(const std::string& text)
    {
        Clock::advance(0);
        auto texts = UIDriver::visibleTexts(window);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // The passengers share one document number and keep the default certId of 0 and the default
    // insurance, which is on. Tests that depend on ids or on insurance set these themselves.
    static std::vector<Ref<TLFJPDengJiRenModel>> passengers(std::initializer_list<std::pair<const char*, int>> list)
    {
        std::vector<Ref<TLFJPDengJiRenModel>> made;
        for (auto [name, age] : list) {
            auto passenger = std::make_shared<TLFJPDengJiRenModel>();
            passenger->certName = name;
            passenger->certType = 1;
            passenger->certNum = "110101199001011234";
            passenger->ageType = age;
            made.push_back(passenger);
        }
        return made;
    }

    // Gives an empty text when no label carries the tag, so a missing price fails the comparison
    // instead of the lookup.
    std::string priceText(TLFJPTianXieOrderVC& screen)
    {
        auto label = std::dynamic_pointer_cast<UILabel>(UIDriver::findByTag(screen.view(), 1412152306));
        return label ? label->text() : std::string();
    }

    FakeBackEnd backEnd;
    std::shared_ptr<AirTestSupport::AppDelegate> appDelegate;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    // What the passenger query answers with; empty until a test fills it.
    ServerShared<Json> stored = Json::array();
    // The trip check is answered with status 500 while this is set.
    std::atomic<bool> failCheck { false };
    // The trip check loses its connection while this is set, and no reply reaches the app.
    std::atomic<bool> loseCheck { false };
    // The reason given for a refused pricing; empty means that a price is given.
    ServerShared<std::string> priceFailure;
    // The whole reply of the order creation in place of the created order; null for that.
    ServerShared<Json> createReply;
};

TEST_F(AirFillOrderTest, AStoredPassengerIdBeyond32BitsIsReadWhole)
{
    // Two stored passengers whose ids lie past 2^31 stay two passengers, each sent by its own id.
    for (long long id : { 3000000001LL, 3000000002LL }) {
        auto record = std::make_shared<TLFJPDengJiRenModel>();
        Json reply = passengerReply("张三", 1, 0);
        reply["certId"] = id;
        record->toSelfWithInsurance(reply);
        // Cut to a signed 32-bit number, 3000000001 would read as -1294967295 and be sent back as
        // the id of nobody.
        EXPECT_EQ(record->certId, id);
        EXPECT_EQ(record->getParams().value("certId", 0LL), id);
    }
}

TEST_F(AirFillOrderTest, APassengerRecordTakesInsuranceFromTheCountAndLeavesSexOutOfItsForm)
{
    auto fresh = std::make_shared<TLFJPDengJiRenModel>();
    EXPECT_TRUE(fresh->gmbx);
    // Numbers are sent even at zero, while texts that are not set are left out altogether.
    EXPECT_EQ(fresh->getParams(), (Json { { "ageType", 0 }, { "certId", 0 }, { "certType", 0 }, { "gmbx", true } }));
    // The insurance follows the count in whatever form it comes: the number 2 means insured, a
    // null and the text "0" mean not.
    for (auto [count, insured] : { std::pair { Json(2), true }, { Json(), false }, { Json("0"), false } }) {
        auto record = std::make_shared<TLFJPDengJiRenModel>();
        Json reply = passengerReply("张三", 1, 0);
        reply["sex"] = 1;
        reply["insuranceCount"] = count;
        record->toSelfWithInsurance(reply);
        SCOPED_TRACE(count.dump());
        EXPECT_EQ(record->gmbx, insured);
        // The reply above did carry a sex; the record drops it from what it sends.
        EXPECT_FALSE(record->getParams().contains("sex"));
        EXPECT_EQ(record->getParams().value("certNum", ""), "110101199001011234");
    }
    EXPECT_EQ(TLFJPDengJiRenModel::certTypeText(7), "户口本、出生证");
    // A type without a name gives an empty text.
    EXPECT_EQ(TLFJPDengJiRenModel::certTypeText(9), "");
}

TEST_F(AirFillOrderTest, AddingSendsTheTypeAsANumberAndUpdatingSendsTextsWithAnEmptyPhone)
{
    auto add = std::make_shared<TLFJPAddDJRRequest>();
    // The null birthday must go out as an empty text, and the phone given here must not go out at
    // all, as the comparison below shows.
    add->getAddDJRInf({ { "certName", "张三" }, { "certType", 1 }, { "certNum", "110101199001011234" },
        { "birthDay", nullptr }, { "phone", "13800138000" } });
    // The parameters travel as JSON text inside the "data" entry, so they are parsed a second
    // time. If that fails, value_or gives null, which matches no expected body.
    EXPECT_EQ(JsonDescription::parse(add->getDicParam().value("data", "")).value_or(Json()),
        (Json { { "profileID", "P100" }, { "certName", "张三" }, { "certType", 1 }, { "certNum", "110101199001011234" },
            { "birthDay", "" } }));
    auto update = std::make_shared<TLFJPModifyDJRRequest>();
    // Here the id and the type are texts, so the expected body has "123" and "2" where adding has
    // the number 1. The fields left unset below, phone among them, are sent empty.
    update->certId = std::to_string(123);
    update->certType = std::to_string(2);
    update->certName = "李四";
    EXPECT_EQ(JsonDescription::parse(update->getDicParam().value("data", "")).value_or(Json()),
        (Json { { "profileID", "P100" }, { "certId", "123" }, { "certName", "李四" }, { "certType", "2" },
            { "certNum", "" }, { "birthDay", "" }, { "phone", "" } }));
}

TEST_F(AirFillOrderTest, ThePriceCalculationNormalisesTheLegsAndSendsEmptyTextsForWhatIsMissing)
{
    auto request = std::make_shared<TLFJPChangeOrderRequest>();
    auto given = leg("BJS", "SHH", "5101", 1);
    // One value is missing and the next is null; both must end up as empty texts, not as absent
    // keys.
    given.erase("subCabin");
    given["depDate"] = nullptr;
    request->setTravels(Json::array({ given }));
    request->passengers = passengers({ { "张三", 1 } });
    auto params = JsonDescription::parse(request->getDicParam().value("data", "")).value_or(Json());
    EXPECT_EQ(params["callFrom"], "2");
    EXPECT_EQ(params["gys"], "");
    EXPECT_EQ(params["profileID"], "P100");
    // The airline's name is dropped from the leg, and wflx stays a number.
    EXPECT_EQ(params["travels"][0],
        (Json { { "airline", "MU" }, { "arrCity", "SHH" }, { "cabin", "Y" }, { "depCity", "BJS" }, { "depDate", "" },
            { "flightNo", "5101" }, { "subCabin", "" }, { "wflx", 1 } }));
    EXPECT_EQ(params["passengers"].size(), 1u);
}

TEST_F(AirFillOrderTest, OrderCreationSwapsTheReturnLegAndKeepsTheRepliesDigits)
{
    // The nickname is set so that it can be told from the login name "demo": the order must carry
    // it both as loginName and as the contact's name.
    TLFUserInfo::shared()->nikeName = "小明";
    // The two tickets have different gys values, G1 and G2, so the test can tell which one the
    // order sends.
    auto order = TLFJPTianXieOrderModel::fromData(
        { { "yfje", 1234.5 }, { "tickets", Json::array({ ticket("MU5101", "G1"), ticket("MU5102", "G2") }) } });
    auto request = std::make_shared<TLFJPCreateOrderRequest>();
    request->qfcs = "BJS";
    request->ddcs = "SHH";
    // This value does not survive: setTickets follows, and the order goes out with the first
    // ticket's G1.
    request->gys = "TL";
    request->setTickets(order->tickets);
    request->passengers = passengers({ { "张三", 1 } });
    request->setStrPhone("13800138000");
    request->payTotal = order->yfje;
    request->fareTotal = order->yfje;
    // The counter id is kept for delivery kind 4 and ignored for 3. The itinerary is emptied in
    // each round so that nothing is left over from the one before.
    for (auto [kind, counter] : { std::pair { 3, false }, { 4, true } }) {
        request->itinerary = Json::object();
        request->setDeliver(kind);
        request->setCounterId("C9");
        EXPECT_EQ(request->itinerary.contains("counterId"), counter) << kind;
    }
    request->setDicAddress({ { "cityName", "北京" }, { "districtName", "朝阳区" }, { "address", "建国路1号" },
        { "id", 12 }, { "mobile", "13900000000" } });
    auto params = JsonDescription::parse(request->getDicParam().value("data", "")).value_or(Json());
    // Two tickets make the order a return trip, sent as 2.
    EXPECT_EQ(params["travelType"], 2);
    EXPECT_EQ(params["gys"], "G1");
    EXPECT_EQ(params["tickets"][0]["cfcs"], "BJS");
    // The order was given one pair of cities, BJS to SHH. The second ticket must have them the
    // other way round, SHH to BJS.
    EXPECT_EQ(params["tickets"][1]["cfcs"], "SHH");
    EXPECT_EQ(params["tickets"][1]["ddcs"], "BJS");
    EXPECT_EQ(params["tickets"][0]["adFareTulo"], 0);
    // dump() compares the digits as written. A fare rewritten through another number type could
    // come out as 350.50 or 0.10000000000000001, and a comparison by value would not notice.
    EXPECT_EQ(params["tickets"][0]["chFareTulo"].dump(), "350.5");
    EXPECT_EQ(params["tickets"][0]["ryf"].dump(), "0.1");
    EXPECT_EQ(params["payTotal"].dump(), "1234.5");
    EXPECT_EQ(params["loginName"], "小明");
    EXPECT_EQ(params["contact"], (Json { { "name", "小明" }, { "phone", "13800138000" } }));
    // City, district and street are joined without separators. The id given as the number 12 is
    // sent as text, and a missing post code is left out instead of being sent empty.
    EXPECT_EQ(params["itinerary"]["detail"], "北京朝阳区建国路1号");
    EXPECT_EQ(params["itinerary"]["id"], "12");
    EXPECT_FALSE(params["itinerary"].contains("postCode"));
}

TEST_F(AirFillOrderTest, OpeningChecksTheTripAndShowsItsCardAndPrice)
{
    auto screen = open();
    auto checks = sent("/travel_api/orders/checktravel");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]["gys"], "TL");
    // The leg was given hkgsName, which serves the screen's own texts and is removed before the
    // check is sent.
    EXPECT_FALSE(checks[0]["travels"][0].contains("hkgsName"));
    EXPECT_EQ(sent("/travel_api/dflights/getstopinfo").size(), 1u);
    EXPECT_EQ(screen->strPageName, "机票购物流程:填写订单页:单程:北京-上海:东方航空5101:经济舱");
    EXPECT_TRUE(shows("北京 - 上海"));
    // The flight card: the ticket's own facts, the stop the stop query found and the duration in words.
    for (const char* text : { "东方航空MU5101", "首都机场T3", "06:00", "2024-03-10", "虹桥机场T2", "08:15",
             "约 2小时15分", "经停 • 合肥新桥机场", "经济舱B", "320(大型机)", "有餐" })
        EXPECT_TRUE(shows(text)) << text;
    for (const char* text : { "登机人  ", "联系人", "保险", "报销凭证", "￥0.00" })
        EXPECT_TRUE(shows(text)) << text;
    // The price rows lie below the visible part of the table, and shows() would not find them
    // without this scroll.
    screen->tableView()->scrollToRowAtIndexPath(
        NSIndexPath::indexPathForRow(2, 4), UITableViewScrollPosition::Bottom, false);
    EXPECT_TRUE(shows("价格信息"));
    EXPECT_TRUE(shows("应付总额"));

    screen->DengJiRenSelectArray(passengers({ { "张三", 1 }, { "李四", 2 } }));
    settle();
    // Handing over both passengers at once makes a single request, not one for each passenger.
    ASSERT_EQ(sent("/travel_api/orders/calprice").size(), 1u);
    // The amount 1234.5 is shown with two decimals, as is the reduction of 20.1 below it.
    EXPECT_EQ(priceText(*screen), "￥1234.50");
    EXPECT_TRUE(shows("已降：￥20.10"));
    EXPECT_TRUE(shows("￥20.00x2份"));
    // ageType 1 counts as an adult and 2 as a child.
    EXPECT_TRUE(shows("登机人  (成人x1 儿童x1)"));
    EXPECT_EQ(screen->tableView()->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 4)).size.height, 131);

    // Taking a passenger away changes the price, so another pricing must go out, with the one who
    // is left.
    screen->deleteBtnClicked(2);
    settle();
    EXPECT_EQ(sent("/travel_api/orders/calprice").back()["passengers"].size(), 1u);
    EXPECT_EQ(screen->arrDJR.size(), 1u);
}

TEST_F(AirFillOrderTest, RowsCountPassengersShowTheAddressAndTurnTheReceiptOff)
{
    struct Case {
        std::initializer_list<std::pair<const char*, int>> passengers;
        const char* title;
    };
    // The cells of the first half stand alone, without a table or a screen, so their texts depend
    // on nothing but the calls made here.
    auto header = std::make_shared<TLFJPLianXiRenCell>();
    header->initWithStyle(UITableViewCellStyle::Default, "header");
    header->setTypeName(0);
    // Types 2 and 3 both count as children. A group with nobody in it is left out, and an empty
    // list leaves the bare title with its two trailing spaces.
    for (const auto& [list, title] : { Case { { { "甲", 1 }, { "乙", 1 }, { "丙", 2 } }, "登机人  (成人x2 儿童x1)" },
             Case { { { "丙", 3 } }, "登机人  (儿童x1)" }, Case { { { "甲", 1 } }, "登机人  (成人x1)" },
             Case { {}, "登机人  " } }) {
        header->getDJRCountInf(passengers(list));
        EXPECT_EQ(header->typeNameLabel->text(), title);
    }
    EXPECT_TRUE(header->lianXiRenTF->isHidden());

    auto address = std::make_shared<TLFJPDefaultArrowCell>();
    address->initWithStyle(UITableViewCellStyle::Default, "address");
    address->setTypeName(3);
    address->setAddressDic(
        { { "name", "张三" }, { "cityName", "北京" }, { "districtName", "朝阳区" }, { "address", "建国路1号" } });
    EXPECT_EQ(address->nameLabel->text(), "张三");
    // An address without a mobile number shows an empty phone, not a masked one.
    EXPECT_EQ(address->phoneLabel->text(), "");
    EXPECT_EQ(address->detailDiZhiLabel->text(), "北京朝阳区建国路1号");
    address->setAddressDic({ { "name", "张三" }, { "mobile", "13812345678" }, { "cityName", "北京" },
        { "districtName", "朝阳区" }, { "address", "建国路1号" } });
    EXPECT_EQ(address->phoneLabel->text(), "138****5678") << "the server's number shows masked";
    EXPECT_TRUE(address->labDetail->isHidden());
    // The cell is reused with other contents, so clearing the address must bring back the prompt,
    // and giving it type 1 must show the detail label that the address had hidden.
    address->setAddressDic(Json());
    EXPECT_EQ(address->nameLabel->text(), "请选择邮寄地址");
    address->setTypeName(1);
    EXPECT_FALSE(address->labDetail->isHidden());
    EXPECT_EQ(address->typeNameLabel->text(), "邮寄类型");

    auto screen = open();
    screen->setNeedsReceipt(true);
    // Type 3 differs from the 1 that switching off must set, so the reset can be seen.
    screen->intYouJi = 3;
    auto receipt = std::dynamic_pointer_cast<TLFJPDefaultSwitchCell>(
        screen->tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 3)));
    ASSERT_TRUE(receipt);
    EXPECT_TRUE(receipt->defaultSwitch->isOn());
    receipt->defaultSwitch->setIsOn(false);
    // The handler is called by hand after the state is set; it is what carries the new state to
    // the fill order.
    receipt->switchChange(*receipt->defaultSwitch);
    EXPECT_FALSE(screen->isNeedBaoXiaoPingZheng);
    EXPECT_EQ(screen->intYouJi, 1);
    // With the receipt off, section 3 shrinks to the row of the switch itself.
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(*screen->tableView(), 3), 1);

    screen->tableView()->scrollToRowAtIndexPath(
        NSIndexPath::indexPathForRow(0, 1), UITableViewScrollPosition::Top, false);
    window->layoutIfNeeded();
    // The button is looked up by its accessibility label, and after the layout above, so that the
    // touch is aimed at its place after the scroll.
    auto add = UIDriver::findByAccessibilityLabel(screen->view(), "添加登机人");
    ASSERT_TRUE(add);
    ASSERT_TRUE(UIDriver::tap(add).ok());
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(std::dynamic_pointer_cast<TLFJPSelectDengJIRenVC>(navigation->topViewController()));
}

TEST_F(AirFillOrderTest, InsuranceIsTickedOnCopiesThatTheArrowDropsAndConfirmingPrices)
{
    auto screen = open();
    auto insuranceRow = NSIndexPath::indexPathForRow(0, 2);
    // With no passengers there is nobody to insure, so the row answers with a toast instead of
    // opening its screen.
    screen->tableViewDidSelectRowAtIndexPath(*screen->tableView(), insuranceRow);
    EXPECT_TRUE(shows("请选择登机人"));
    Clock::advance(2);

    auto chosen = passengers({ { "张三", 1 }, { "李四", 1 } });
    // New passengers are insured by default, so both are switched off to give the screen something
    // to change.
    chosen[0]->gmbx = false;
    chosen[1]->gmbx = false;
    // The list is assigned directly and not through DengJiRenSelectArray, which would price it;
    // the counts below start without such a request.
    screen->arrDJR = chosen;
    auto openInsurance = [&] {
        screen->tableViewDidSelectRowAtIndexPath(*screen->tableView(), insuranceRow);
        UIViewController::finishTransitionsInFlight();
        auto insurance = std::dynamic_pointer_cast<TLFJPBaoXianVC>(navigation->topViewController());
        EXPECT_TRUE(insurance);
        return insurance;
    };
    auto insurance = openInsurance();
    ASSERT_TRUE(insurance);
    auto& table = *insurance->sbTableView;
    EXPECT_FALSE(insurance->isNeedBaoXian);
    // Row 0 is the master switch. The passengers have rows while it is on, so two of them make
    // three rows.
    EXPECT_EQ(insurance->tableViewNumberOfRowsInSection(table, 0), 1);

    auto master = std::dynamic_pointer_cast<TLFJPDefaultSwitchCell>(
        table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(master);
    // Turning the master switch on ticks everybody.
    master->defaultSwitch->setIsOn(true);
    master->switchChange(*master->defaultSwitch);
    EXPECT_EQ(insurance->tableViewNumberOfRowsInSection(table, 0), 3);
    EXPECT_TRUE(insurance->arrDJR[0]->gmbx && insurance->arrDJR[1]->gmbx);
    // Row 1 is the first passenger, as row 0 is the switch. Selecting it turns that one tick over
    // and leaves the other.
    insurance->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_FALSE(insurance->arrDJR[0]->gmbx);
    EXPECT_TRUE(insurance->arrDJR[1]->gmbx);
    // The fill order's own passengers, which it prices and sends, are not touched while the screen is open.
    EXPECT_FALSE(chosen[0]->gmbx || chosen[1]->gmbx);

    // The arrow drops the ticks: the fill order keeps the passengers it priced and prices nothing.
    auto priced = sent("/travel_api/orders/calprice").size();
    insurance->btnClickBack(*master->defaultSwitch);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_FALSE(screen->arrDJR[0]->gmbx || screen->arrDJR[1]->gmbx);
    EXPECT_EQ(sent("/travel_api/orders/calprice").size(), priced);

    insurance = openInsurance();
    ASSERT_TRUE(insurance);
    // A newly opened screen starts from the fill order's own flags, which are off, and not from
    // the ticks dropped before.
    EXPECT_FALSE(insurance->isNeedBaoXian);
    // On, off and on again must end with everybody ticked, while the fill order's passengers still
    // stay as they were.
    insurance->setIsNeedBaoXian(true);
    insurance->setIsNeedBaoXian(false);
    insurance->setIsNeedBaoXian(true);
    EXPECT_FALSE(chosen[0]->gmbx || chosen[1]->gmbx);
    window->layoutIfNeeded();
    auto sure = UIDriver::findByText(insurance->view(), "确定");
    ASSERT_TRUE(sure);
    ASSERT_TRUE(UIDriver::tap(sure).ok());
    UIViewController::finishTransitionsInFlight();
    settle();
    EXPECT_EQ(navigation->topViewController(), screen);
    auto prices = sent("/travel_api/orders/calprice");
    ASSERT_EQ(prices.size(), priced + 1);
    ASSERT_EQ(prices.back()["passengers"].size(), 2u);
    EXPECT_EQ(prices.back()["passengers"][0]["gmbx"], true);
    EXPECT_EQ(prices.back()["passengers"][1]["gmbx"], true);
    // Confirming is the step that brings the ticks to the fill order, and the pricing sent with it
    // already carries them.
    EXPECT_TRUE(screen->arrDJR[0]->gmbx && screen->arrDJR[1]->gmbx);
}

TEST_F(AirFillOrderTest, AFailedCheckGoesBackAfterASecond)
{
    failCheck = true;
    auto screen = open();
    EXPECT_TRUE(shows("价格信息获取失败，请重新提交信息！"));
    // The message is shown while the screen is still there. open() has used up half a second, so
    // the half second below completes the second after which the screen leaves.
    EXPECT_EQ(navigation->topViewController(), screen);
    Clock::advance(0.5);
    UIViewController::finishTransitionsInFlight();
    EXPECT_NE(navigation->topViewController(), screen);
}

TEST_F(AirFillOrderTest, ACheckThatGotNothingKeepsTheFormUnderTheNetworkView)
{
    loseCheck = true;
    auto screen = open();
    // Two seconds are longer than the one second after which a refused check goes back, so a
    // screen still on top here is going to stay.
    Clock::advance(2);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_FALSE(shows("价格信息获取失败，请重新提交信息！"));
    auto reload = UIDriver::findByText(screen->view(), "重新加载");
    ASSERT_TRUE(reload);
    // The connection must work again before the tap, since reloading sends the check at once.
    loseCheck = false;
    ASSERT_TRUE(UIDriver::tap(reload).ok());
    settle();
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_FALSE(UIDriver::findByText(screen->view(), "重新加载"));
    // The tickets show that the reload really fetched the trip and did not just take the network
    // view away.
    EXPECT_FALSE(screen->arrTicket.empty());
}

TEST_F(AirFillOrderTest, APriceChangeIsPricedOnceMoreAndThenShown)
{
    auto screen = open();
    // The reason has the form code, colon, text, with the detail in brackets; this one makes the
    // screen ask for the price again.
    priceFailure = "400:价格变动(价格已变动)";
    screen->DengJiRenSelectArray(passengers({ { "张三", 1 } }));
    // Five turns give an endless repetition time to show itself. There must be two requests, the
    // first and one repeat, and then the alert.
    for (int turn = 0; turn < 5; ++turn)
        settle();
    EXPECT_EQ(sent("/travel_api/orders/calprice").size(), 2u);
    ASSERT_TRUE(AlertPresenter::shared().topAlert());
    // Of the whole reason, just the part inside the brackets is shown.
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertMessage(), "价格已变动");

    struct Case {
        const char* reason;
        const char* shown;
    };
    // Codes 401 and 505 have sentences of their own, whatever follows the colon. A reason without
    // a code gets the general text, and a 400 without brackets shows what stands after its colon.
    for (auto [reason, shown] : { Case { "401:x", "登录异常，请重新登录" }, Case { "505:x", "服务器繁忙，请稍后再试" },
             Case { "abc", "订单提交失败" }, Case { "400:价格变动", "价格变动" } })
        EXPECT_EQ(screen->getReqFailedReason(reason), shown) << reason;
}

TEST_F(AirFillOrderTest, SubmittingChecksInOrderAndCreatesOneOrderPerTap)
{
    auto screen = open();
    // The button is looked up once and tapped throughout; each tap below meets the next check in
    // turn: passengers, phone missing, phone wrong, address.
    auto submit = UIDriver::findByText(screen->view(), "确认订单");
    ASSERT_TRUE(submit);
    auto first = UIDriver::tap(submit);
    ASSERT_TRUE(first.ok()) << first.error().message;
    EXPECT_TRUE(shows("请选择登机人"));

    screen->DengJiRenSelectArray(passengers({ { "张三", 1 } }));
    settle();
    // The earlier toast has to be gone, so that the text found after the next tap belongs to that
    // tap.
    Clock::advance(2);
    auto status = UIDriver::tap(submit);
    ASSERT_TRUE(status.ok()) << status.error().message;
    EXPECT_TRUE(shows("请输入手机号"));
    Clock::advance(2);
    ASSERT_TRUE(screen->phoneField());
    // The check focused the field, so the keyboard stands over the button: a person closes it after the number.
    screen->phoneField()->setText("2380013800");
    ASSERT_TRUE(UIDriver::hideKeyboard().ok());
    ASSERT_TRUE(UIDriver::tap(submit).ok());
    EXPECT_TRUE(shows("请输入正确的手机号"));
    Clock::advance(2);

    screen->phoneField()->setText("13800138000");
    ASSERT_TRUE(UIDriver::hideKeyboard().ok());
    // The number is set in the field and in the screen's own copy, so that both agree when the
    // order is checked.
    screen->strPhone = "13800138000";
    // With a receipt wanted, the order needs an address, which adds one more check before it can
    // go out.
    screen->setNeedsReceipt(true);
    screen->tableView()->scrollToRowAtIndexPath(
        NSIndexPath::indexPathForRow(1, 3), UITableViewScrollPosition::Bottom, false);
    EXPECT_TRUE(shows("快递到付"));
    ASSERT_TRUE(UIDriver::tap(submit).ok());
    EXPECT_TRUE(shows("请填写邮寄地址"));
    Clock::advance(2);

    screen->setNeedsReceipt(false);
    // The log is emptied so that it holds nothing but the calls that follow from the taps below.
    ScreenStandIns::reset();
    // The second tap comes before the first one's reply has been let in, and must not create a
    // second order.
    for (int tap = 0; tap < 2; ++tap) {
        auto status = UIDriver::tap(submit);
        ASSERT_TRUE(status.ok()) << status.error().message;
    }
    settle();
    UIViewController::finishTransitionsInFlight();
    auto creations = sent("/travel_api/orders/create");
    ASSERT_EQ(creations.size(), 1u);
    // An order without a receipt still sends an itinerary, of kind 1 with an empty detail.
    EXPECT_EQ(creations[0]["itinerary"], (Json { { "deliver", 1 }, { "detail", "" } }));
    EXPECT_EQ(creations[0]["payTotal"].dump(), "1234.5");
    // The log is compared as a whole, so it also fixes the order: the screen is created first,
    // then given the order's id and the page name.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFJPOrderSuccessVC init", "TLFJPOrderSuccessVC initWithFromePay: 1",
            "TLFJPOrderSuccessVC setOrderID: JP00000001",
            "TLFJPOrderSuccessVC setStrLastPageName: " + screen->strPageName }));
}

// A creation that says success without an order opens no pay confirmation, and one that met an expired session
// leaves the next tap free to create the order, once.
TEST_F(AirFillOrderTest, ACreationWithoutAnOrderOrWithAnExpiredSessionOpensNothingAndFreesTheNextTap)
{
    auto screen = open();
    auto submit = UIDriver::findByText(screen->view(), "确认订单");
    ASSERT_TRUE(submit);
    screen->DengJiRenSelectArray(passengers({ { "张三", 1 } }));
    settle();
    Clock::advance(2);
    // This tap is refused for the missing number, and through that the phone row comes into view,
    // so that the field can be found.
    ASSERT_TRUE(UIDriver::tap(submit).ok());
    Clock::advance(2);
    ASSERT_TRUE(screen->phoneField());
    screen->phoneField()->setText("13800138000");
    screen->strPhone = "13800138000";
    screen->setNeedsReceipt(false);
    // The list begins with the expired session; the successes without an order id are added to it
    // below.
    std::vector<Json> replies { Json { { "isSuccess", "N" }, { "isSessionExpired", "Y" } } };
    for (const auto& row : BlankIds::rows()) {
        // Rows without an id are the forms in which an id can be blank. Each gives a reply that
        // claims success and still names no order.
        if (!row.id)
            replies.push_back({ { "isSuccess", "Y" }, { "data", BlankIds::with(Json::object(), "tuloOrderId", row) } });
    }
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.dump());
        createReply = reply;
        ScreenStandIns::reset();
        auto before = sent("/travel_api/orders/create").size();
        ASSERT_TRUE(UIDriver::tap(submit).ok());
        // Waiting for exactly one more request does two things: it shows that the reply before
        // freed the button, and it keeps the next reply from being set before this one is served.
        ASSERT_TRUE(TestSupport::runUntil([&] { return sent("/travel_api/orders/create").size() == before + 1; }));
        TestSupport::settleNetwork();
        settle();
        UIViewController::finishTransitionsInFlight();
        EXPECT_TRUE(ScreenStandIns::log().empty());
        Clock::advance(2);
    }
    // Null puts the back end back to answering with a created order.
    createReply = nullptr;
    ASSERT_TRUE(UIDriver::tap(submit).ok());
    // The success screen is pushed after the reply, so the wait keeps finishing transitions until
    // the log has something in it.
    EXPECT_TRUE(TestSupport::runUntil([&] {
        UIViewController::finishTransitionsInFlight();
        return !ScreenStandIns::log().empty();
    }));
}

// An order goes out only at a price the service gave for the passengers shown: not after a failed price of a
// change (the tap prices them again), and then at the price given.
TEST_F(AirFillOrderTest, NoOrderIsCreatedWithoutAPriceForThePassengersShown)
{
    auto screen = open();
    auto submit = UIDriver::findByText(screen->view(), "确认订单");
    ASSERT_TRUE(submit);
    screen->DengJiRenSelectArray(passengers({ { "张三", 1 } }));
    settle();
    Clock::advance(2);
    // The first tap asks for the contact number, whose row is then shown.
    ASSERT_TRUE(UIDriver::tap(submit).ok());
    Clock::advance(2);
    ASSERT_TRUE(screen->phoneField());
    screen->phoneField()->setText("13800138000");
    screen->strPhone = "13800138000";
    screen->setNeedsReceipt(false);

    // The first passenger has been priced with success, so an amount is at hand when this change
    // fails. It belongs to one passenger and must not be used for two.
    priceFailure = "500:busy";
    screen->DengJiRenSelectArray(passengers({ { "张三", 1 }, { "李四", 1 } }));
    settle();
    Clock::advance(2);
    auto pricings = sent("/travel_api/orders/calprice").size();
    // The alert stands over the screen and has to be closed before the button can be tapped.
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok()) << "the failed price's alert";
    ASSERT_TRUE(UIDriver::tap(submit).ok());
    EXPECT_TRUE(shows("价格信息获取失败，请重新提交信息！"));
    settle();
    // The tap asks for the price again instead of creating an order; it fails again, so no order
    // may follow.
    EXPECT_EQ(sent("/travel_api/orders/calprice").size(), pricings + 1);
    EXPECT_TRUE(sent("/travel_api/orders/create").empty());

    priceFailure = "";
    Clock::advance(2);
    // The second failure has raised an alert of its own.
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    ASSERT_TRUE(UIDriver::tap(submit).ok());
    settle();
    // The price succeeds this time, but the tap that asked for it does not also create the order:
    // the user sees the new price first and taps again.
    EXPECT_TRUE(sent("/travel_api/orders/create").empty());
    Clock::advance(2);
    ASSERT_TRUE(UIDriver::tap(submit).ok());
    settle();
    auto creations = sent("/travel_api/orders/create");
    ASSERT_EQ(creations.size(), 1u);
    EXPECT_EQ(creations[0]["payTotal"].dump(), "1234.5");
    // The order has both passengers, the ones that the last price was given for.
    EXPECT_EQ(creations[0]["passengers"].size(), 2u);
}

// Takes over the back end and the login of the fill-order tests and opens the picker by itself,
// without a fill order beneath it.
class AirPassengerPickerTest : public AirFillOrderTest {
protected:
    // The passengers handed in are set before the push, so the picker has them when the stored
    // list arrives. Whatever it hands back is added to returned.
    Ref<TLFJPSelectDengJIRenVC> openPicker(std::vector<Ref<TLFJPDengJiRenModel>> handedIn = {})
    {
        auto picker = std::make_shared<TLFJPSelectDengJIRenVC>();
        picker->selectArrayOut = std::move(handedIn);
        picker->selectDengJiRenBlock
            = [this](const std::vector<Ref<TLFJPDengJiRenModel>>& chosen) { returned.push_back(chosen); };
        navigation->pushViewController(picker, false);
        UIViewController::finishTransitionsInFlight();
        settle();
        return picker;
    }

    // Ids run from 1 and names from 乘客1, so the passenger in section n has the id n + 1. A later
    // call adds to the list and starts again at 1.
    void storePassengers(int count)
    {
        for (int id = 1; id <= count; ++id) {
            auto name = "乘客" + std::to_string(id);
            // The new entry and its id are written in one update, so that a request served
            // meanwhile cannot read a passenger with the unfinished id 7.
            stored.update([&](Json& value) {
                value.push_back(passengerReply(name.c_str(), 1, 0));
                value.back()["certId"] = id;
            });
        }
    }

    // Each passenger has a section with a single row. It is scrolled in first, since a cell exists
    // just while its row is on screen.
    Ref<TLFJPSelectDengJiRenCell> row(TLFJPSelectDengJIRenVC& picker, long section)
    {
        picker.tableView()->scrollToRowAtIndexPath(
            NSIndexPath::indexPathForRow(0, section), UITableViewScrollPosition::Middle, false);
        picker.tableView()->layoutIfNeeded();
        return std::dynamic_pointer_cast<TLFJPSelectDengJiRenCell>(
            picker.tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, section)));
    }

    // One entry for each time the picker hands its choice back; still empty after leaving was
    // tried means that it was refused.
    std::vector<std::vector<Ref<TLFJPDengJiRenModel>>> returned;
};

TEST_F(AirPassengerPickerTest, AnEmptyListAsksForAPassengerAndLoadedOnesAreInsured)
{
    openPicker();
    EXPECT_TRUE(shows("请添加登机人"));
    EXPECT_EQ(sent("/travel_api/member/certificates/get")[0], (Json { { "profileID", "P100" } }));
    // The picker is closed and opened anew because the stored list is asked for on opening.
    navigation->popViewControllerAnimated(false);

    storePassengers(2);
    auto picker = openPicker();
    ASSERT_EQ(picker->dataArray.size(), 2u);
    // The stored passengers come with an insurance count of 0, and the picker switches their
    // insurance on nevertheless.
    EXPECT_TRUE(picker->dataArray[0]->gmbx && picker->dataArray[1]->gmbx);
    EXPECT_TRUE(shows("乘客1"));
}

// The passenger's card is stretched between caps of 20 points: scaled whole, its corners and border smear across it.
TEST_F(AirPassengerPickerTest, APassengersCardStretchesBetweenItsCaps)
{
    storePassengers(1);
    auto picker = openPicker();
    auto cell = row(*picker, 0);
    ASSERT_TRUE(cell);
    auto cards = UIDriver::findAllByImageName(cell->contentView(), "roundRect_list_quan");
    // Exactly one image view may carry the card, so the caps read below are those of the card that
    // is shown.
    ASSERT_EQ(cards.size(), 1u);
    auto card = std::dynamic_pointer_cast<UIImageView>(cards[0])->image();
    EXPECT_EQ(std::pair(card->leftCapWidth(), card->topCapHeight()), std::pair(20L, 20L));
}

TEST_F(AirPassengerPickerTest, NineAreChosenAtMostAndATenthHandedInIsRefusedOnLeaving)
{
    storePassengers(10);
    auto picker = openPicker();
    // Ten taps are made and nine count: the tenth is refused with a toast, and its cell must not
    // look chosen.
    for (long section = 0; section < 10; ++section) {
        auto cell = row(*picker, section);
        ASSERT_TRUE(cell);
        auto status = UIDriver::tap(cell->selectdBtn);
        ASSERT_TRUE(status.ok()) << status.error().message;
    }
    EXPECT_EQ(picker->selectArray.size(), 9u);
    EXPECT_TRUE(shows("最多只能填写9位登机人"));
    EXPECT_FALSE(row(*picker, 9)->isSelect);
    navigation->popViewControllerAnimated(false);
    Clock::advance(2);

    auto handedIn = passengers({ { "甲", 1 }, { "乙", 1 }, { "丙", 1 }, { "丁", 1 }, { "戊", 1 }, { "己", 1 },
        { "庚", 1 }, { "辛", 1 }, { "壬", 1 }, { "癸", 1 } });
    // The ids 100 to 109 do not occur among the stored 1 to 10, so none of these passengers is
    // matched with a stored one.
    for (size_t index = 0; index < handedIn.size(); ++index)
        handedIn[index]->certId = static_cast<std::int32_t>(100 + index);
    picker = openPicker(handedIn);
    UIControl sender;
    picker->btnClickBack(sender);
    // Refusing means that nothing is handed back, not even the first nine.
    EXPECT_TRUE(returned.empty());
    EXPECT_TRUE(shows("最多只能填写9位登机人"));
    picker->selectArray.pop_back();
    picker->btnClickBack(sender);
    ASSERT_EQ(returned.size(), 1u);
    // Handed-in passengers missing from the stored list come back as they were handed in.
    EXPECT_EQ(returned[0].size(), 9u);
    // This compares pointers: the very record that was handed in comes back, not a copy of it.
    EXPECT_EQ(returned[0][0], handedIn[0]);
}

// A passenger renamed and saved in the picker goes back to the fill order renamed, as the fill order's own record (its
// insurance as the order chose it); one whose editor was left unsaved goes back as it was.
TEST_F(AirPassengerPickerTest, ASavedEditReachesTheFillOrdersRecordAndAnUnsavedOneDoesNot)
{
    storePassengers(2);
    auto handedIn = passengers({ { "乘客1", 1 }, { "乘客2", 1 } });
    for (size_t index = 0; index < handedIn.size(); ++index) {
        // The ids 1 and 2 match the stored passengers, so the picker links these records with the
        // ones it loads.
        handedIn[index]->certId = static_cast<std::int32_t>(index + 1);
        // Loaded passengers are insured, so switching the insurance off here shows whether an edit
        // overwrites what the order chose.
        handedIn[index]->gmbx = false;
    }
    auto picker = openPicker(handedIn);
    // The lambda returns nothing, as ASSERT requires. A failure inside leaves the lambda but not
    // the test, which goes on to its next line.
    auto rename = [&](long section, const char* name, bool isSaved) {
        row(*picker, section)->editAddress();
        UIViewController::finishTransitionsInFlight();
        auto editor = std::dynamic_pointer_cast<TLFJPModifyDengJiRenVC>(navigation->topViewController());
        ASSERT_TRUE(editor);
        Clock::advance(0);
        editor->tableView()->layoutIfNeeded();
        auto nameField = editor->fieldWithTag(TLFJPModifyDengJiRenVC::nameFieldTag);
        ASSERT_TRUE(nameField);
        // The field holds the old name and is emptied first, so that the typed text is the whole
        // new name.
        nameField->setText("");
        ASSERT_TRUE(UIDriver::typeText(nameField, name));
        nameField->resignFirstResponder();
        Clock::advance(2);
        if (isSaved) {
            ASSERT_TRUE(UIDriver::tapText(window, "保存").ok());
        } else {
            // Leaving with the back button after a change raises a question, and confirming it
            // drops the edit.
            ASSERT_TRUE(UIDriver::tap(UIDriver::findByTag(editor->view(), SBNavigationBarView::leftButtonTag)).ok());
            Clock::advance(0);
            ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
        }
        settle();
        UIViewController::finishTransitionsInFlight();
        ASSERT_EQ(navigation->topViewController(), picker);
    };
    rename(0, "乘客甲", true);
    rename(1, "乘客乙", false);
    UIControl sender;
    picker->btnClickBack(sender);
    ASSERT_EQ(returned.size(), 1u);
    ASSERT_EQ(returned[0].size(), 2u);
    // The records are the fill order's own objects, so the new name reaches everything else that
    // holds them.
    EXPECT_EQ(returned[0][0], handedIn[0]);
    EXPECT_EQ(returned[0][1], handedIn[1]);
    EXPECT_EQ(handedIn[0]->certName, "乘客甲");
    EXPECT_FALSE(handedIn[0]->gmbx);
    EXPECT_EQ(handedIn[1]->certName, "乘客2");
}

TEST_F(AirPassengerPickerTest, DeletingAChosenPassengerRemovesItFromTheChoice)
{
    storePassengers(3);
    auto picker = openPicker();
    // Sections 1 and 2 are the passengers with the ids 2 and 3; the one with the id 1 stays
    // unchosen.
    ASSERT_TRUE(UIDriver::tap(row(*picker, 1)->selectdBtn).ok());
    ASSERT_TRUE(UIDriver::tap(row(*picker, 2)->selectdBtn).ok());
    picker->askToDelete(1);
    Clock::advance(0);
    ASSERT_TRUE(AlertPresenter::shared().topAlert());
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertMessage(), "确定删除该登机人吗？");
    ASSERT_TRUE(AlertPresenter::shared().tapButton("确定").ok());
    settle();
    // The id is sent as text, although the record holds a number.
    EXPECT_EQ(sent("/travel_api/member/certificates/delete")[0], (Json { { "certId", "2" }, { "profileID", "P100" } }));
    ASSERT_EQ(picker->dataArray.size(), 2u);
    ASSERT_EQ(picker->selectArray.size(), 1u);
    // The passenger with the id 3 moves up in the list after the deletion, and the choice must
    // still point to that passenger and not to the old position.
    EXPECT_EQ(picker->selectArray[0]->certId, 3);
}

TEST_F(AirFillOrderTest, TheDeliveryTypeReachesTheFillOrderOnlyOnLeaving)
{
    auto screen = open();
    screen->setNeedsReceipt(true);
    EXPECT_TRUE(shows("快递到付"));
    // Asking for a receipt starts with type 2, which is shown as "快递到付".
    EXPECT_EQ(screen->intYouJi, 2);
    auto openTypes = [&] {
        screen->tableViewDidSelectRowAtIndexPath(*screen->tableView(), NSIndexPath::indexPathForRow(1, 3));
        UIViewController::finishTransitionsInFlight();
        settle();
        return std::dynamic_pointer_cast<TLFJPYouJiTypeVC>(navigation->topViewController());
    };
    auto types = openTypes();
    ASSERT_TRUE(types);
    auto counters = backEnd.requests().back();
    EXPECT_EQ(counters.path, "/travel_api/flightComm/counters");
    auto envelope = JsonDescription::parse(counters.body).value_or(Json());
    EXPECT_FALSE(envelope.contains("callFrom"));
    // The two codes are those of the ticket's airports, qfjcdm and ddjcdm, which the trip check
    // delivered.
    EXPECT_EQ(fillParamsOf(counters), (Json { { "qfjc", "PEK" }, { "ddjc", "SHA" } }));
    for (const char* text :
        { "邮寄类型", "邮寄说明", "邮寄（平邮）", "机场自取只可到选择的自取地点领取", "自取地点1", "自取地点2" })
        EXPECT_TRUE(shows(text)) << text;
    auto& list = *types->viewSendType->tabvTypes;
    auto sender = UIButton::buttonWithType(UIButtonType::Custom);

    // The heading is no choice; the first place is type 5 here and 4 with its id on the fill order.
    types->viewSendType->tableViewDidSelectRowAtIndexPath(list, NSIndexPath::indexPathForRow(2, 0));
    EXPECT_EQ(types->intYouJi, 2);
    types->viewSendType->tableViewDidSelectRowAtIndexPath(list, NSIndexPath::indexPathForRow(3, 0));
    EXPECT_EQ(types->intYouJi, 5);
    // The choice is so far known to the type screen alone; the fill order is written to when that
    // screen is left.
    EXPECT_EQ(screen->intYouJi, 2);
    types->btnClickBack(*sender);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(screen->intYouJi, 4);
    EXPECT_EQ(screen->strGuiTaiID, "C1");
    // The place's opening hours and its hint become the address, joined by a line break.
    EXPECT_EQ(screen->dicAddress, (Json { { "address", "06:00-22:00\nT3出发层" } }));
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(*screen->tableView(), 3), 2);
    EXPECT_TRUE(shows("机场自取"));

    // A place handed in is marked and stays when nothing is chosen.
    types = openTypes();
    ASSERT_TRUE(types);
    // Reopened with type 4 and the id C1, the screen must find its way back to row 3, the first
    // place.
    auto marked = types->viewSendType->tableViewCellForRowAtIndexPath(
        *types->viewSendType->tabvTypes, NSIndexPath::indexPathForRow(3, 0));
    EXPECT_EQ(marked->imageView()->image(), UIImage::imageNamed("red_round"));
    types->btnClickBack(*sender);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(screen->intYouJi, 4);
    EXPECT_EQ(screen->strGuiTaiID, "C1");

    // Post clears the place and the address.
    types = openTypes();
    ASSERT_TRUE(types);
    types->viewSendType->tableViewDidSelectRowAtIndexPath(
        *types->viewSendType->tabvTypes, NSIndexPath::indexPathForRow(1, 0));
    types->btnClickBack(*sender);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(screen->intYouJi, 3);
    EXPECT_EQ(screen->strGuiTaiID, "");
    EXPECT_TRUE(screen->dicAddress.is_null());

    // Below any other screen leaving writes nothing.
    auto other = std::make_shared<TLFJPYouJiTypeVC>();
    other->intYouJi = 2;
    navigation->pushViewController(other, false);
    UIViewController::finishTransitionsInFlight();
    settle();
    auto below = std::make_shared<TLFJPYouJiTypeVC>();
    below->intYouJi = 2;
    navigation->pushViewController(below, false);
    UIViewController::finishTransitionsInFlight();
    settle();
    below->btnClickBack(*sender);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), other);
    EXPECT_EQ(other->intYouJi, 2);
    EXPECT_EQ(screen->intYouJi, 3);
}

TEST_F(AirFillOrderTest, APickedContactGivesItsElevenDigits)
{
    // The country code and the separators are dropped, which leaves the eleven digits.
    EXPECT_EQ(TLFJPTianXieOrderVC::mobileOfContact("+86 138-0013-8000"), "13800138000");
    EXPECT_EQ(TLFJPTianXieOrderVC::mobileOfContact("010-88886666"), "01088886666");
    // Access to the contacts is granted in advance, so that the picker opens without a question to
    // the user.
    DeviceProfile::shared().contactsPermission = PermissionState::Authorized;
    DeviceProfile::shared().contacts
        = { { "李", "四", { { "work", "010-88886666" } } }, { "王", "五", { { "mobile", "+86 138-0013-8000" } } } };
    auto screen = open();
    screen->lianXinRenBtnClicked();
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen->presentedViewController() != nullptr; }));
    UIViewController::finishTransitionsInFlight();
    auto picker = std::dynamic_pointer_cast<ABPeoplePickerNavigationController>(screen->presentedViewController());
    ASSERT_TRUE(picker);
    // The first contact has a landline number. It too has eleven digits once cleaned, but it is
    // not a mobile number, so the picker stays open and the phone stays empty.
    EXPECT_TRUE(picker->selectPerson("李四"));
    EXPECT_TRUE(screen->presentedViewController());
    EXPECT_EQ(screen->strPhone, "");
    EXPECT_TRUE(picker->selectPerson("王五"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(screen->strPhone, "13800138000");
    EXPECT_TRUE(shows("13800138000"));
    // The device profile is shared and TearDown does not reset it, so the contacts and the
    // permission are put back here.
    DeviceProfile::shared().contacts.clear();
    DeviceProfile::shared().contactsPermission = PermissionState::NotDetermined;
}

TEST_F(AirFillOrderTest, APassengerRowOpensItsEditorAndTheSavedPassengerIsPricedInItsPlace)
{
    auto screen = open();
    screen->DengJiRenSelectArray(passengers({ { "张三", 1 }, { "李四", 1 } }));
    settle();
    auto second = screen->arrDJR[1];
    // Row 0 of section 1 is the title, so row 2 is the second passenger, arrDJR[1].
    screen->tableViewDidSelectRowAtIndexPath(*screen->tableView(), NSIndexPath::indexPathForRow(2, 1));
    UIViewController::finishTransitionsInFlight();
    auto editor = std::dynamic_pointer_cast<TLFJPModifyDengJiRenVC>(navigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->pageType, 0);
    // The editor gets the fill order's own record, not a copy.
    EXPECT_EQ(editor->model, second);
    EXPECT_TRUE(shows("修改登机人"));
    auto saved = passengers({ { "李四四", 1 } })[0];
    auto priced = sent("/travel_api/orders/calprice").size();
    // Calling the block with a new record does what saving in the editor would lead to, without
    // filling in the form.
    editor->modifyBlock({ Value(std::static_pointer_cast<NSObject>(saved)) });
    settle();
    auto prices = sent("/travel_api/orders/calprice");
    ASSERT_EQ(prices.size(), priced + 1);
    // The saved passenger takes the second place again; added at the end, it would leave the old
    // name at index 1.
    EXPECT_EQ(prices.back()["passengers"][1].value("certName", ""), "李四四");
}

TEST_F(AirFillOrderTest, PagingToTheReturnCardSwapsTheTitleCities)
{
    // Two legs make the back end answer with two tickets, and so the card has a second page.
    auto screen = open(Json::array({ leg("BJS", "SHH", "5101", 1), leg("SHH", "BJS", "5102", 2) }));
    auto card = std::dynamic_pointer_cast<TLFJPOrderDetailCardCell>(
        screen->tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(card);
    auto titleTexts = [&] {
        Clock::advance(0);
        // Texts are read from the navigation bar alone, so cities shown on the cards do not count.
        auto texts = UIDriver::visibleTexts(screen->superNavBarView);
        std::vector<std::string> cities;
        for (const auto& text : texts)
            if (text == "北京" || text == "上海")
                cities.push_back(text);
        return cities;
    };
    EXPECT_EQ(titleTexts(), (std::vector<std::string> { "北京", "上海" }));
    // Moving the content by 150 points is enough to make the second page the current one, and the
    // title follows without a further call.
    card->doubleCard->setContentOffset(CGPointMake(150, 0));
    EXPECT_EQ(card->crrentTicketPage, 2);
    EXPECT_EQ(titleTexts(), (std::vector<std::string> { "上海", "北京" }));
}
