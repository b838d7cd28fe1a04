/*
 * Puts up the environment shared by the goods list tests: a local back end that plays the search
 * service, a stored delivery area, a window with a navigation controller and an app delegate that
 * records badges. SetUp must finish before a list is opened, as opening sends a search at once.
 * The search route builds each reply from the FakeSearchService last given to setSearch, and
 * settle waits until the list has handled it. The remaining helpers filter the recorded requests
 * for the tests' checks.
 */
#include "tests/catalog/GoodListScreenFixture.h"

#include "src/account/TLFUserInfo.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLFNetCookie.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIViewController.h"

#include <cstdlib>

// Makes the delegate's methods callable by name. The first answers the tab chosen by the test; the
// second records each badge as text, with "nil" for a call without arguments.
TULO_REGISTER_CLASS(GoodListTestAppDelegate,
    TULO_METHOD("getCurNavControllerIndex",
        [](GoodListTestAppDelegate& self, const Values&) { return Value(static_cast<long long>(self.tab)); }),
    TULO_METHOD("setBadgeNumber:", [](GoodListTestAppDelegate& self, const Values& arguments) {
        self.badges.push_back(arguments.empty() ? "nil" : ScreenStandIns::describe(arguments));
        return Value();
    }))

void GoodListScreenTest::SetUp()
{
    CatalogViewTest::SetUp();
    ASSERT_TRUE(backEnd.start());
    setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.search.production", backEnd.baseURL());
    TLFNetCookie::resetForTesting();
    TLFUserInfo::resetForTesting();
    // The area has three levels and no town. Tests rely on its district 110105, which appears in
    // the cart request and in the levels sent by the region picker.
    TLBTool::setNSUserDefaultsValue(
        Json { { "provinceDict", { { "divisionCode", "11" }, { "divisionName", "北京" } } },
            { "cityDict", { { "divisionCode", "1101" }, { "divisionName", "北京市" } } },
            { "districtDict", { { "divisionCode", "110105" }, { "divisionName", "朝阳区" } } } },
        "areaInfo");
    backEnd.route("POST", searchPath, [this](const RecordedRequest& request) {
        // Works on a copy, so a setSearch during the reply changes only later replies.
        auto service = search();
        if (service.refuses)
            return FakeReply { .body = R"({"isSuccess":"N","failReason":"搜索暂不可用"})" };
        // An unreadable or missing body does not throw; it is answered as page 1 with 20 goods.
        auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
        int page = body.is_object() ? body.value("currentPage", 1) : 1;
        int size = body.is_object() ? body.value("pageSize", 20) : 20;
        Json goods = Json::array();
        int total = service.goods.is_array() ? static_cast<int>(service.goods.size()) : service.totalGoods;
        // Takes the slice of the asked page. With 45 goods and a size of 20, page 3 covers indexes
        // 40 to 44, and a page beyond the end gets an empty list.
        for (int index = (page - 1) * size; index < std::min(page * size, total); ++index)
            goods.push_back(service.goods.is_array() ? service.goods[static_cast<size_t>(index)] : goodsEntry(index));
        // The extras come first, so the three fields set below win over entries of the same name.
        Json reply = service.extras;
        reply["isSuccess"] = "Y";
        reply["goodsList"] = goods;
        // The page count is rounded up: 45 goods give (45 + 19) / 20 = 3 pages, and no goods give
        // 0.
        reply["pageBar"] = { { "totalCount", total }, { "totalPage", (total + size - 1) / size } };
        return FakeReply { .body = reply.dump(), .delayMilliseconds = service.delayMilliseconds };
    });
    backEnd.route("POST", "/mobile/product/search/salesPromotionInfo.jsp",
        FakeReply { .body = R"({"isSuccess":"Y","salesPromotionInfo":{}})" });
    backEnd.route("POST", "/tulo/rec", FakeReply { .body = R"({"isSuccess":"Y"})" });

    auto root = std::make_shared<SBViewController>();
    navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(root);
    window()->setRootViewController(navigation);
    appDelegate = std::make_shared<GoodListTestAppDelegate>();
    appDelegate->appWindow = window();
    UIApplication::sharedApplication()->setDelegate(appDelegate);
    // Last, so that each test begins with an empty screen log.
    ScreenStandIns::reset();
}

void GoodListScreenTest::TearDown()
{
    // Running transitions are completed before the navigation controller and the window's state
    // they work on are released.
    UIViewController::finishTransitionsInFlight();
    navigation.reset();
    UIApplication::sharedApplication()->resetForTesting();
    backEnd.stop();
    unsetenv("TULO_MOBILE_HOST");
    NSBundle::resetForTesting();
    TLFNetCookie::resetForTesting();
    TLFUserInfo::resetForTesting();
    ScreenStandIns::reset();
    CatalogViewTest::TearDown();
}

void GoodListScreenTest::setSearch(const FakeSearchService& service)
{
    // The lock is shared with search(), which the route calls while it answers a request.
    std::lock_guard lock(_searchLock);
    _search = service;
}

FakeSearchService GoodListScreenTest::search()
{
    std::lock_guard lock(_searchLock);
    return _search;
}

Json GoodListScreenTest::goodsEntry(int index)
{
    return Json { { "goodsNo", "G" + std::to_string(index) }, { "skuID", "S" + std::to_string(index) },
        { "goodsName", "商品" + std::to_string(index) }, { "lowestSalePrice", 10 }, { "highestSalePrice", 10 },
        { "brandIds", "b1" } };
}

void GoodListScreenTest::drain()
{
    // Work that queues further work needs more than one pass. The number is fixed, so a loop that
    // never becomes idle cannot hang the test.
    for (int turn = 0; turn < 6; ++turn)
        NSRunLoop::mainRunLoop().runOnce();
    window()->layoutIfNeeded();
}

testing::AssertionResult GoodListScreenTest::tapped(const Ref<UIView>& view)
{
    // The driver's reason for a refused tap goes into the assertion message.
    auto status = UIDriver::tap(view);
    if (status)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << status.error().message;
}

void GoodListScreenTest::settle(const Ref<TLGoodListVC>& list)
{
    // A list still loading after the limit is reported, but the helper goes on.
    EXPECT_TRUE(TestSupport::runUntil([&] { return !list->isLoading; }, 5));
    // Lets the end of loading reach the screen first, so that the fade has begun when the clock
    // moves on.
    drain();
    // The progress indicators fade out before they leave.
    Clock::advance(0.4);
    drain();
}

void GoodListScreenTest::pushList(const Ref<TLGoodListVC>& list)
{
    navigation->pushViewController(list, false);
    settle(list);
}

Ref<TLGoodListVC> GoodListScreenTest::openList(
    const std::optional<std::string>& catId, const std::optional<std::string>& keyWord, bool fromSearch)
{
    auto list = std::make_shared<TLGoodListVC>();
    // The first search is already answered when this function returns, so tests count requests
    // from 1.
    list->initWithCatId(catId, keyWord, fromSearch);
    pushList(list);
    return list;
}

std::vector<RecordedRequest> GoodListScreenTest::requestsTo(const std::string& path) const
{
    std::vector<RecordedRequest> found;
    for (auto& request : backEnd.requests()) {
        if (request.path == path)
            found.push_back(request);
    }
    return found;
}

std::vector<Json> GoodListScreenTest::searchBodies() const
{
    std::vector<Json> bodies;
    // A body that cannot be parsed still takes its place as a discarded value, so the size equals
    // the number of searches received.
    for (auto& request : requestsTo(searchPath))
        bodies.push_back(Json::parse(request.field("body").value_or("null"), nullptr, false));
    return bodies;
}
