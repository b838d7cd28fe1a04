// The air-ticket service envelope, its city and advertisement requests against the loopback back end, and the
// module's plug-in.

#include "src/account/TLFUserInfo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/airtickets/api/TLFJPAdListRequest.h"
#include "src/airtickets/api/TLFJPCityListRequest.h"
#include "src/airtickets/api/TLFJPGetCityInfoByLocationRequest.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/api/TLMAirTicketManager.h"
#include "src/airtickets/orders/TLFJPOrderListVC.h"
#include "src/airtickets/search/TLFJPSearchCityListModel.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLFNetCookie.h"
#include "src/payment/TLPayResultDelegate.h"
#include "src/payment/TLPaymentManage.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "tests/network/IndependentSignature.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace airEnvelopeStandIns {

// The app delegate's services the plug-in asks for.
class AirAppDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(AirAppDelegate, NSObject)
public:
    // Made together with the delegate, so a test can set its own pay delegate on it before the
    // plug-in asks for it.
    Ref<TLPaymentManage> paymentManage { std::make_shared<TLPaymentManage>() };
    // The page type of each jump to the account, in the order of the calls; -1 stands for a call
    // that came without a proper parameter object.
    std::vector<long long> accountPages;
};

class PayingScreen final : public UIViewController, public TLPayResultDelegate {
    TULO_OBJECT(PayingScreen, UIViewController)
public:
    // Only counts. The tests ask which screen was told, not what it was told.
    void payResult(const Json&) override { ++results; }
    int results { 0 };
};

}

using namespace airEnvelopeStandIns;

// The plug-in finds these methods by their registered names, so the texts must match the selectors
// it uses to the last colon.
TULO_REGISTER_CLASS(airEnvelopeStandIns::AirAppDelegate,
    TULO_METHOD("paymentManage", [](AirAppDelegate& self, const Values&) { return Value(self.paymentManage); }),
    TULO_METHOD("pushToMyTulosVC:", [](AirAppDelegate& self, const Values& arguments) -> Value {
        // Missing arguments and an object of another type both end as null. The call is then
        // recorded as -1 and shows up as a wrong page instead of a crash.
        auto parameter = arguments.empty() ? nullptr : arguments[0].objectAs<TLMJumpToMyTuloParam>();
        self.accountPages.push_back(parameter ? parameter->jumpToMyTuloVCType : -1);
        return {};
    }))

namespace {

// Comparing sets of keys also catches a key too many, for example a "profileID" sent when nobody
// is logged in.
std::set<std::string> keysOf(const Json& object)
{
    std::set<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.insert(it.key());
    return keys;
}

}

class AirEnvelopeTest : public testing::Test {
protected:
    // Cookies and user info are shared by the whole process. They are cleared before each test
    // because a value left over would appear in the envelope, and afterwards so that none is
    // handed on.
    void SetUp() override
    {
        TLFNetCookie::resetForTesting();
        TLFUserInfo::resetForTesting();
    }
    void TearDown() override
    {
        TLFNetCookie::resetForTesting();
        TLFUserInfo::resetForTesting();
    }
};

TEST_F(AirEnvelopeTest, WithoutLoginOnlyTheParametersTravelAsOneText)
{
    // Null parameters become the text of an empty object, "{}", not "null". Nothing but "data" is
    // sent without login.
    EXPECT_EQ(TLFJPPublicUnit::getFJPRequestEncryptDict(Json(), false), (Json { { "data", "{}" } }));
    auto envelope = TLFJPPublicUnit::getFJPRequestEncryptDict({ { "code", "app_gg" }, { "callFrom", 2 } }, false);
    // The text is parsed before it is compared, so the order of its keys does not matter.
    EXPECT_EQ(Json::parse(envelope["data"].get<std::string>()), (Json { { "code", "app_gg" }, { "callFrom", 2 } }));
}

TEST_F(AirEnvelopeTest, WithLoginTheIdentityAndTheSignOfTheSentTextComeAlong)
{
    Json params { { "orderId", "A1" } };
    // No cookie and no profile: four keys, an empty "jId", still signed.
    auto anonymous = TLFJPPublicUnit::getFJPRequestEncryptDict(params, true);
    EXPECT_EQ(keysOf(anonymous), (std::set<std::string> { "callFrom", "jId", "data", "sign" }));
    EXPECT_EQ(anonymous["jId"], "");
    EXPECT_TRUE(anonymous["callFrom"].is_number());
    EXPECT_EQ(anonymous["callFrom"], 2);
    // The sign is worked out over the very text that is sent. Parsing it and writing it again
    // could change a character and with it the whole sign.
    auto text = anonymous["data"].get<std::string>();
    // The expected sign is the MD5 of the text followed by the key, as hexadecimal digits in
    // capitals. The hash comes from the test's own helper, so a mistake in the module's signing is
    // not repeated here.
    auto expected = IndependentSignature::md5Hex(text + TLBCommonCrypto::keyOfAirTicket());
    std::transform(expected.begin(), expected.end(), expected.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(anonymous["sign"], expected);

    TLFUserInfo::shared()->profileID = "P77";
    // This cookie's value is what becomes "jId" in the envelope, here "j-77"; without the cookie
    // it was the empty text above.
    TLFNetCookie::getReqCookDic({ NSHTTPCookie::cookieWithProperties(
        { { "Name", "DYN_USER_CONFIRM" }, { "Value", "j-77" }, { "Domain", ".tulo.example" }, { "Path", "/" } }) });
    auto member = TLFJPPublicUnit::getFJPRequestEncryptDict(params, true);
    EXPECT_EQ(member["profileID"], "P77");
    EXPECT_EQ(member["jId"], "j-77");
    // Only the text is signed: another identity, the same sign.
    EXPECT_EQ(member["sign"], anonymous["sign"]);
}

class AirRequestTest : public testing::Test {
protected:
    // The back end has to run first, because its address is needed for the service's base URL.
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLFJPBaseURL", backEnd.baseURL());
        // Looks the path up when the request arrives, so a test can change a reply between two
        // sends. A path without a reply gets "isSuccess" "N", which ends the request as a failure
        // instead of leaving it waiting.
        backEnd.routeOthers([this](const RecordedRequest& request) {
            auto current = replies.get();
            auto found = current.find(request.path);
            return FakeReply { .body
                = found == current.end() ? Json { { "isSuccess", "N" } }.dump() : found->second.dump() };
        });
    }
    // The route captures this fixture, so the back end is stopped before the fixture's members go.
    // The base URL is reset because it would outlast the test.
    void TearDown() override
    {
        backEnd.stop();
        NSBundle::resetForTesting();
    }

    // Sends in the JSON mode and answers the body the service got.
    Json send(SBRequest& request)
    {
        // Either callback ends the wait, so this helper does not tell success from failure; the
        // tests judge that by what the request holds afterwards.
        bool ended = false;
        // Taken before sending, so that the check below can prove a new request arrived and the
        // last one recorded is not from an earlier send.
        size_t before = backEnd.requestCount();
        request.reqVirtualWithView(
            nullptr, 0, [&](TLBaseDataRequest&) { ended = true; }, [&](TLBaseDataRequest&) { ended = true; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return ended; }));
        EXPECT_GT(backEnd.requestCount(), before);
        // Two layers are opened: the body is an object, and its "data" is again JSON as text. A
        // body that cannot be parsed gives null instead of an exception, and so does a missing
        // "data".
        auto body = Json::parse(backEnd.requests().back().body, nullptr, false);
        return body.is_object() ? Json::parse(body.value("data", std::string("null"))) : Json();
    }

    FakeBackEnd backEnd;
    ServerShared<std::map<std::string, Json>> replies;
};

TEST_F(AirRequestTest, TheCityListSendsItsVersionAndKeepsTheNewOne)
{
    replies.update([&](auto& value) {
        value["/travel_api/comm/aviationcities"] = Json { { "isSuccess", "Y" },
            { "data",
                { { "version", "7" },
                    { "cities",
                        Json::array({ { { "cc", "BJS" }, { "cn", "北京" }, { "fp", "beijing" }, { "sp", "bj" },
                                          { "ch", "B" }, { "id", 1 }, { "in", "中国" } },
                            { { "cc", "SHH" }, { "cn", "上海" }, { "ch", "S" } } }) } } } };
    });
    // One request object is used for both sends, which lets the second half show that the cities
    // of the first reply do not linger.
    auto request = std::make_shared<TLFJPCityListRequest>();
    EXPECT_EQ(send(*request), (Json { { "airportsversions", "" } }));
    // The version is kept only once its cities are: the request leaves that to its caller.
    EXPECT_EQ(request->replyVersion, "7");
    // Reading the reply alone must not store the version. If it did and the cities were then lost,
    // the next call would report "7" and get no cities.
    EXPECT_TRUE(TLBTool::getNSUserDefaultsValueForKey(TLFJPCityListRequest::versionKey).is_null());
    request->keepVersion();
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLFJPCityListRequest::versionKey), "7");
    ASSERT_EQ(request->aryCityList.size(), 2u);
    EXPECT_EQ(request->aryCityList[0]->cc, "BJS");
    // The reply has the id as the number 1; the model holds it as text.
    EXPECT_EQ(request->aryCityList[0]->Idd, "1");
    EXPECT_EQ(request->aryCityList[0]->countryName, "中国");
    // This city comes without several of the fields the first one has, and is still taken into the
    // list.
    EXPECT_EQ(request->aryCityList[1]->cn, "上海");

    // The current version: no cities, the version sent, the list empty.
    replies.update([&](auto& value) {
        value["/travel_api/comm/aviationcities"] = Json { { "isSuccess", "Y" }, { "data", { { "version", "7" } } } };
    });
    EXPECT_EQ(send(*request), (Json { { "airportsversions", "7" } }));
    EXPECT_TRUE(request->aryCityList.empty());
}

TEST_F(AirRequestTest, TheCityAtAPositionAndTheAdvertisements)
{
    replies.update([&](auto& value) {
        value["/travel_api/comm/regionCity"] = Json { { "isSuccess", "Y" },
            { "data", { { "cities", Json::array({ { { "cn", "北京市" }, { "cc", "BJS" } } }) } } } };
    });
    auto city = std::make_shared<TLFJPGetCityInfoByLocationRequest>();
    // Only one of the two values is set at first. The request then sends an empty location instead
    // of half a one like "39.9,".
    city->strLatitude = "39.9";
    EXPECT_EQ(send(*city), (Json { { "location", "" } }));
    city->strLongitude = "116.4";
    // Latitude first, then longitude, with a comma and no space between.
    EXPECT_EQ(send(*city), (Json { { "location", "39.9,116.4" } }));
    ASSERT_TRUE(city->model);
    EXPECT_EQ(city->model->cn, "北京市");

    replies.update([&](auto& value) {
        value["/travel_api/tuload/getAd"] = Json { { "isSuccess", "Y" },
            { "data",
                Json::array({ { { "name", "春运" }, { "pul", "a.png" }, { "plk", "#" } }, { { "name", "特价" } } }) } };
    });
    auto ads = std::make_shared<TLFJPAdListRequest>();
    ads->strCode = "app_syjdt";
    ads->callFrom = 2;
    EXPECT_EQ(send(*ads), (Json { { "code", "app_syjdt" }, { "callFrom", 2 } }));
    // The second advertisement has only a name. It counts all the same: entries without picture or
    // link are not dropped.
    ASSERT_EQ(ads->maryAdList.size(), 2u);
    EXPECT_EQ(ads->maryAdList[0]->plk, "#");
    replies.update([&](auto& value) {
        value["/travel_api/tuload/getAd"] = Json { { "isSuccess", "Y" }, { "data", Json::array() } };
    });
    // The list still holds two entries from the reply before; the empty reply has to clear them.
    send(*ads);
    EXPECT_TRUE(ads->maryAdList.empty());
}

class AirManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The manager reaches the home by name; the stand-in records what it is given.
        ScreenStandIns::replaceScreen("TLFJPHomeVC", { "jumpType" });
        ScreenStandIns::registerScreen("AirAddressListStandIn", {}, { "updateData" });
        ScreenStandIns::reset();
        // The order list asks for its orders when shown: nothing answers here.
        NSBundle::mainBundle()->setSettingForTesting("TLFJPBaseURL", "http://127.0.0.1:1");
        appDelegate = std::make_shared<AirAppDelegate>();
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        // The root screen set here counts as the first of the screens that the tests add up later.
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        // Running transitions are finished while window and delegate are still in place. The
        // network is settled before the settings are reset, since the order lists shown may still
        // have requests under way to the address set for this test.
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        UIApplication::sharedApplication()->setDelegate(nullptr);
        ScreenStandIns::restoreReplaced();
        TestSupport::settleNetwork();
        NSBundle::resetForTesting();
    }

    std::vector<std::string> bus(const char* selector, Values arguments)
    {
        ScreenStandIns::reset();
        auto& registry = ClassRegistry::shared();
        // Some selectors belong to the class and others to the shared instance; asking the
        // registry first lets the tests use both in the same way.
        if (registry.respondsToClassCall("TLMAirTicketManager", selector))
            registry.perform("TLMAirTicketManager", selector, std::move(arguments));
        else
            registry.performOn(*TLMAirTicketManager::shareInstance(), selector, std::move(arguments));
        UIViewController::finishTransitionsInFlight();
        return ScreenStandIns::log();
    }

    Ref<AirAppDelegate> appDelegate;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

TEST_F(AirManagerTest, TheStringTwinsPickTheJumpAndTheOrderKind)
{
    struct Case {
        Value argument;
        const char* home;
        int orders;
    };
    // Only "0" gives kind 0. The text "1", an empty text and a missing value all give 1, for the
    // home as well as for the order list.
    for (const auto& row :
        std::vector<Case> { { Value("0"), "TLFJPHomeVC.jumpType=0", 0 }, { Value("1"), "TLFJPHomeVC.jumpType=1", 1 },
            { Value(""), "TLFJPHomeVC.jumpType=1", 1 }, { Value(), "TLFJPHomeVC.jumpType=1", 1 } }) {
        EXPECT_EQ(bus("pushJPHomeVCFromNav:pro27:strJumpType:", { Value(navigation), Value("主页"), row.argument }),
            (std::vector<std::string> { "TLFJPHomeVC init", row.home }));
        bus("pushJFJPOrderListVCFromNav:pro27:strFrom:", { Value(navigation), Value("其他订单"), row.argument });
        // The cast gives null when another screen is on top, so the check after it also proves
        // that an order list was pushed.
        auto orders = std::dynamic_pointer_cast<TLFJPOrderListVC>(navigation->topViewController());
        ASSERT_TRUE(orders);
        EXPECT_EQ(orders->listFrome, row.orders);
    }
    EXPECT_EQ(bus("pushJPHomeVCFromNav:pro27:", { Value(navigation), Value() }),
        (std::vector<std::string> { "TLFJPHomeVC init", "TLFJPHomeVC.jumpType=0" }));
    // One root, two screens for each of the four rows and one more home from the shorter selector:
    // 1 + 4 × 2 + 1 = 10. Each call pushes a new screen and reuses none.
    EXPECT_EQ(navigation->viewControllers().size(), 10u);

    // Both arguments are empty, yet the plug-in must hand the app delegate a parameter object with
    // a page type; without one the record would be -1.
    bus("toMyTuloVCWithData:tempData:", { Value(), Value() });
    EXPECT_EQ(appDelegate->accountPages, std::vector<long long> { 502 });

    auto list = ClassRegistry::shared().create("AirAddressListStandIn");
    EXPECT_EQ(bus("airTicketShouHuoDiZhiUpdata:", { Value(list) }),
        std::vector<std::string> { "AirAddressListStandIn updateData " });
}

TEST_F(AirManagerTest, ThePayingScreenIsTheDelegateBeforeTheHandOff)
{
    // Another screen is the delegate at first, so the test can see it being replaced and not
    // merely a gap being filled.
    auto previous = std::make_shared<PayingScreen>();
    auto screen = std::make_shared<PayingScreen>();
    appDelegate->paymentManage->setDelegate(std::static_pointer_cast<TLPayResultDelegate>(previous));
    bus("airTicketGotoPayWithOrderDict:frome:",
        { Value(Json { { "payId", "77" }, { "payType", "6" }, { "orderId", "J1" } }), Value(screen) });
    EXPECT_EQ(appDelegate->paymentManage->delegate(), std::static_pointer_cast<TLPayResultDelegate>(screen));
    // Sends a result through the manager itself. It must reach the new screen once and the earlier
    // one not at all.
    appDelegate->paymentManage->pay(nullptr, { { "resultId", "1" } });
    EXPECT_EQ(screen->results, 1);
    EXPECT_EQ(previous->results, 0);
}
