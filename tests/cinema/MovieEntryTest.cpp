// How the rest of the app reaches the cinema module: the plug-in's selectors and the store's cinema web pages.

#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/cinema/api/TLCityListItem.h"
#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/api/TLSiteConfigGetRequest.h"
#include "src/cinema/city/TLBaiduLocationManager.h"
#include "src/cinema/core/TLJumpToMoviePro.h"
#include "src/cinema/core/TLMMovieManager.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/foundation/TLBTool.h"
#include "src/orders/list/TLFOrderListMainVC.h"
#include "src/payment/TLPayResultDelegate.h"
#include "src/payment/TLPaymentManage.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/kits/BMKLocationService.h"
#include "platform/kits/CLLocationManager.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace movieEntryStandIns {

// The app delegate's services the module asks for.
class EntryAppDelegate final : public NSObject, public UIApplicationDelegate {
    // Makes the class known to the registry by name, so the selectors registered below can be
    // called on it.
    TULO_OBJECT(EntryAppDelegate, NSObject)
public:
    Ref<TLPaymentManage> paymentManage { std::make_shared<TLPaymentManage>() };
    int backToFirst { 0 };
};

// A paying screen that keeps the results it is given, so a test can tell which of two screens was
// told.
class PayListener final : public UIViewController, public TLPayResultDelegate {
    TULO_OBJECT(PayListener, UIViewController)
public:
    void payResult(const Json& result) override { results.push_back(result); }
    std::vector<Json> results;
};

// Adds nothing to its base. It is there to show that the order list question is about the exact
// class.
class OrderListSubclass final : public TLFOrderListMainVC {
    TULO_OBJECT(OrderListSubclass, TLFOrderListMainVC)
};

}

using namespace movieEntryStandIns;

// The module reaches these services by selector name, so the names here must match the ones it
// asks for.
TULO_REGISTER_CLASS(movieEntryStandIns::EntryAppDelegate,
    TULO_METHOD("paymentManage", [](EntryAppDelegate& self, const Values&) { return Value(self.paymentManage); }),
    TULO_METHOD("backToFirstNavController", [](EntryAppDelegate& self, const Values&) -> Value {
        ++self.backToFirst;
        return {};
    }))

class MovieEntryTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The back end has to be running before its address is written into the settings on the
        // next line.
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLFMovieBaseReq.host", backEnd.baseURL());
        // The reply is read on each request, so assigning siteReply in the middle of a test
        // changes what the next page visit gets.
        backEnd.route("POST", TLFMovieBaseReq::endpointPath,
            [this](const RecordedRequest&) { return FakeReply { .body = siteReply.get().dump() }; });
        ScreenStandIns::replaceScreen("TLMovieOrderListVC", { "prop27", "orderStatus" });
        ScreenStandIns::replaceScreen("TLYingYuanDetailVC", { "fromWap", "cinemaId", "cinemaName" });
        ScreenStandIns::replaceScreen("TLChooseMovieVC", { "fromWap", "filmDetail", "strLastVPageName" });
        ScreenStandIns::replaceScreen("TLYingYuanVC", { "fromWap", "filmDetail", "strLastVPageName" });
        // The film detail and its record are in the program; the entry's settings on them are recorded.
        ScreenStandIns::replaceScreen("TLMovieDetailVC", { "firmId", "fromVc", "fromWap" });
        ScreenStandIns::replaceScreen("TLMovieDetailItem", { "filmID", "filmSmallPhoto", "filmGrade", "filmName" });
        ScreenStandIns::reset();
        CLLocationManager::resetForTesting();
        BMKLocationService::resetForTesting();
        TLBaiduLocationManager::resetForTesting();
        location = TLBaiduLocationManager::shareLocationManager();
        // Starts as if a fix had been found and the failure prompt answered. A page that takes
        // over the city then shows up as a change of this value to 0.
        location->locationResault = TLBaiduLocationManager::located;
        location->sendLocaionFailMessage = true;
        appDelegate = std::make_shared<EntryAppDelegate>();
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        // The order matters: transitions end while the window and the delegate are still there,
        // and the network settles before the back end stops, so no request is left without its
        // server.
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        UIApplication::sharedApplication()->setDelegate(nullptr);
        ScreenStandIns::restoreReplaced();
        TLBaiduLocationManager::resetForTesting();
        // The request is held by a shared object that outlives the test, so it is let go here.
        TLJumpToMoviePro::shareMoviePro()->requestSiteConfig = nullptr;
        TestSupport::settleNetwork();
        backEnd.stop();
        NSBundle::resetForTesting();
    }

    // Calls the plug-in as other modules do, by class and selector name, with no link to its
    // header.
    Value bus(const char* selector, Values arguments)
    {
        return ClassRegistry::shared().perform("TLMMovieManager", selector, std::move(arguments));
    }

    // The web entry, and what it pushed and set; the stand-ins' log is emptied.
    std::vector<std::string> openPage(const std::string& page, const Json& query)
    {
        // Emptied before the call, so the returned log covers this page alone, and again at the
        // end for whatever the test does next.
        ScreenStandIns::reset();
        TLJumpToMoviePro::shareMoviePro()->goToMovie(navigation, page, query);
        // Pushes still under way are finished first, so top() shows the page's screen as soon as
        // this helper returns.
        UIViewController::finishTransitionsInFlight();
        auto log = ScreenStandIns::log();
        ScreenStandIns::reset();
        return log;
    }

    Ref<UIViewController> top() const { return navigation->topViewController(); }

    FakeBackEnd backEnd;
    // A refusal by default, so tests that do not care about the site settings run with the
    // defaults.
    ServerShared<Json> siteReply = Json { { "isSuccess", "N" }, { "failReason", "忙" } };
    Ref<TLBaiduLocationManager> location;
    Ref<EntryAppDelegate> appDelegate;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

TEST_F(MovieEntryTest, TheBusOpensTheRootTheOrderListAndThePayPasswordScreen)
{
    // No name, a JSON null and a real name. The first two must both end as an empty string and not
    // as the text "null".
    for (auto& name : { Value(), Value(Json()), Value("主页") }) {
        bus("pushMovieTabBarVCFromNav:pro27:", { Value(navigation), name });
        UIViewController::finishTransitionsInFlight();
        auto root = std::dynamic_pointer_cast<TLMovieTabBarC>(top());
        ASSERT_TRUE(root);
        EXPECT_EQ(root->prop27, name.json() && name.json()->is_string() ? "主页" : "");
    }

    struct Case {
        Value status;
        const char* logged;
    };
    // "0" is passed on as it is. The others, including "2", an empty string and no status at all,
    // become "1".
    for (const auto& row : std::vector<Case> {
             { Value("0"), "0" }, { Value("1"), "1" }, { Value("2"), "1" }, { Value(""), "1" }, { Value(), "1" } }) {
        ScreenStandIns::reset();
        bus("pushMovieOrderListVCFromNav:pro27:status:", { Value(navigation), Value("我的途洛:其他订单"), row.status });
        EXPECT_EQ(ScreenStandIns::log(),
            (std::vector<std::string> { "TLMovieOrderListVC init", "TLMovieOrderListVC.prop27=我的途洛:其他订单",
                std::string("TLMovieOrderListVC.orderStatus=") + row.logged }));
    }

    // The second argument is passed as a boolean and decides whether the screen sets a pay
    // password.
    bus("pushTLModifyPayPasswordVCFromNav:setPayPSD:", { Value(navigation), Value(true) });
    UIViewController::finishTransitionsInFlight();
    auto password = std::dynamic_pointer_cast<TLModifyPayPasswordVC>(top());
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->isSetPayPassword);

    bus("backToFirstNavController", {});
    EXPECT_EQ(appDelegate->backToFirst, 1);
}

TEST_F(MovieEntryTest, OrderListQuestionsAnswerByExactClassAndTab)
{
    struct Case {
        const char* goodsType;
        long long tab;
    };
    // Goods type "1" opens tab 1 and "4" opens tab 2. The remaining types fall back to tab 0, as
    // does an empty one.
    for (const auto& row : std::vector<Case> { { "1", 1 }, { "4", 2 }, { "2", 0 }, { "0", 0 }, { "", 0 } }) {
        SCOPED_TRACE(row.goodsType);
        auto screen = bus("getTLAllOrderIndexVC:", { Value(row.goodsType) }).objectAs<TLFOrderListMainVC>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->segementViewType, 0);
        EXPECT_EQ(screen->realGoodType, row.tab);
    }
    // The selector hands the screen back without pushing it, so the stack still holds the root
    // alone.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);

    auto orderList = std::make_shared<TLFOrderListMainVC>();
    EXPECT_TRUE(bus("isKindOfTLAllOrderIndexVC:", { Value(orderList) }).isYes());
    // A subclass is refused, so the check compares classes and does not accept descendants. The
    // empty value after it is answered with no as well.
    EXPECT_FALSE(bus("isKindOfTLAllOrderIndexVC:", { Value(std::make_shared<OrderListSubclass>()) }).isYes());
    EXPECT_FALSE(bus("isKindOfTLAllOrderIndexVC:", { Value() }).isYes());
    // The way back from tab to goods type: tab 2 gives "4", not "2", and a tab outside the known
    // ones, such as 3, gives "0".
    for (auto [tab, type] :
        std::vector<std::pair<long long, const char*>> { { 0, "0" }, { 1, "1" }, { 2, "4" }, { 3, "0" } }) {
        orderList->realGoodType = tab;
        EXPECT_EQ(bus("getTLAllOrderIndexVCType:", { Value(orderList) }).jsonOr(Json()), type) << tab;
    }
}

TEST_F(MovieEntryTest, ThePayingScreenIsTheDelegateBeforeTheHandOff)
{
    // An earlier screen is already the delegate, so the test shows that the new one replaces it.
    auto previous = std::make_shared<PayListener>();
    auto screen = std::make_shared<PayListener>();
    appDelegate->paymentManage->setDelegate(std::static_pointer_cast<TLPayResultDelegate>(previous));
    // No route takes this pay id, so the hand-off ends at once; the screen is the delegate all the same.
    bus("movieGotoPayWithOrderDict:frome:", { Value(Json { { "payId", "77" }, { "orderId", "M1" } }), Value(screen) });
    // The screen is cast to the delegate type first because it has two bases, and the manager
    // holds it by that one.
    EXPECT_EQ(appDelegate->paymentManage->delegate(), std::static_pointer_cast<TLPayResultDelegate>(screen));
    EXPECT_EQ(appDelegate->paymentManage->orderDict["orderId"], "M1");
    // Delivers a result by hand. It must reach the new screen once and the earlier one not at all.
    appDelegate->paymentManage->pay(nullptr, { { "resultId", "1" } });
    EXPECT_EQ(screen->results.size(), 1u);
    EXPECT_TRUE(previous->results.empty());
}

// Each step opens one page and compares the screens it creates and the properties it sets. The
// steps share one navigation stack and one location manager, so the city carries over from page to
// page.
TEST_F(MovieEntryTest, WebPagesOpenTheirScreensInThePagesCity)
{
    EXPECT_EQ(openPage("film_detail.html", { { "cityId", "5" }, { "filmId", "F9" } }),
        (std::vector<std::string> { "TLMovieDetailVC init", "TLMovieDetailVC.firmId=F9", "TLMovieDetailVC.fromVc=2",
            "TLMovieDetailVC.fromWap=true" }));
    // It was set to located in SetUp. A page that brings its own city resets it, so the page's
    // city counts instead of the fix.
    EXPECT_EQ(location->locationResault, 0);
    EXPECT_EQ(location->cityDetail->regionID, "5");
    // Opening a page also starts the location service. The count adds up over the test, which is
    // why it is checked after the first page.
    EXPECT_EQ(BMKLocationService::startCount(), 1);

    EXPECT_EQ(openPage("film_cinemalist.html",
                  { { "cityId", "7" }, { "cityName", "%E4%B8%8A%E6%B5%B7" }, { "filmId", "F1" },
                      { "smallImage", "s.png" }, { "filmScore", "8.5" }, { "filmName", "%E9%95%BF%E5%AE%89%" } }),
        (std::vector<std::string> { "TLMovieDetailItem init", "TLMovieDetailItem.filmID=F1",
            "TLMovieDetailItem.filmSmallPhoto=s.png", "TLMovieDetailItem.filmGrade=8.5",
            "TLMovieDetailItem.filmName=%E9%95%BF%E5%AE%89%", "TLChooseMovieVC init", "TLChooseMovieVC.fromWap=true",
            "TLChooseMovieVC.filmDetail=<TLMovieDetailItem>" }));
    // The city name arrives percent-encoded and is decoded before it is stored, while the film's
    // name is handed to its record as it came.
    EXPECT_EQ(location->cityDetail->regionID, "7");
    EXPECT_EQ(location->cityDetail->regionName, "上海");

    // Without a film ID the same page opens the list of cinemas instead of the choice of showings
    // for a film.
    auto noFilm = openPage("film_cinemalist.html", { { "cityId", "7" } });
    EXPECT_EQ(TestSupport::entriesStartingWith(noFilm, "TLYingYuanVC"),
        (std::vector<std::string> { "TLYingYuanVC init", "TLYingYuanVC.fromWap=true" }));
    // With a film but no score the grade is set to "0.0" and not left unset.
    auto noScore = openPage("film_cinemalist.html", { { "filmId", "F2" } });
    EXPECT_EQ(TestSupport::entriesStartingWith(noScore, "TLMovieDetailItem.filmGrade"),
        std::vector<std::string> { "TLMovieDetailItem.filmGrade=0.0" });

    // Filtering by the name with the dot keeps the properties and leaves out the creation entry.
    EXPECT_EQ(TestSupport::entriesStartingWith(
                  openPage("film_cinema_detail.html",
                      { { "cityId", "2" }, { "cinemaId", "C3" }, { "cinemaName", "%E5%BD%B1%E5%9F%8E" } }),
                  "TLYingYuanDetailVC."),
        (std::vector<std::string> { "TLYingYuanDetailVC.fromWap=true", "TLYingYuanDetailVC.cinemaId=C3",
            "TLYingYuanDetailVC.cinemaName=影城" }));

    // The film list takes no city from its page: the films tab of the root settles it (Beijing on a first start).
    openPage("film_list.html", { { "cityId", "7" } });
    auto root = std::dynamic_pointer_cast<TLMovieTabBarC>(top());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->prop27, "主页");
    EXPECT_EQ(location->cityDetail->regionID, "2");
}

TEST_F(MovieEntryTest, WebPagesResetTheSiteSettingsThenTakeTheServers)
{
    // An old value is stored first. If the reset were skipped it would still be there after the
    // refused reply.
    TLBTool::setNSUserDefaultsValue(Json { { "old", "1" } }, TLSiteConfigGetRequest::userDefaultsKey);
    // Even a page name that matches no screen sends the settings request and starts the location
    // service.
    openPage("unknown.html", Json::object());
    // The wait for the request comes first, then the one for the network, so the reply has been
    // handled before the settings are compared.
    ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() >= 1; }));
    ASSERT_TRUE(TestSupport::settleNetwork());
    // A refused reply leaves the defaults.
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLSiteConfigGetRequest::userDefaultsKey),
        TLSiteConfigGetRequest::defaultSettings());
    EXPECT_EQ(BMKLocationService::startCount(), 1);

    // The data field is itself JSON text inside the JSON reply, so it has to be parsed a second
    // time.
    siteReply = Json { { "isSuccess", "Y" },
        { "data",
            Json { { "ticket", { { "minPurchaseQuantity", 1 }, { "maxPurchaseQuantity", 20 } } },
                { "foretell", { { "minPurchaseQuantity", 1 }, { "maxPurchaseQuantity", "4" } } },
                { "banlance", { { "canUseBanlance", 0 } } } }
                .dump() } };
    openPage("film_detail.html", { { "filmId", "F9" } });
    ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() >= 2; }));
    ASSERT_TRUE(TestSupport::settleNetwork());
    // The ticket limits land under the coupon keys and the foretell limits under the seat keys.
    // All values are stored as strings: the number 20 becomes "20", and "4", already a string,
    // stays as it is.
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLSiteConfigGetRequest::userDefaultsKey),
        (Json { { "MovieShareMessage_CouponMinKey", "1" }, { "MovieShareMessage_CouponMaxKey", "20" },
            { "MovieShareMessage_SeatMinKey", "1" }, { "MovieShareMessage_SeatMaxKey", "4" },
            { "MovieShareMessage_canUseBanlanceKey", "0" } }));
    // The request is a form whose body field holds JSON text, and the method name is inside that
    // text.
    auto body = Json::parse(*backEnd.requests().back().field("body"));
    EXPECT_EQ(body["method"], "site_Config_get");
}
