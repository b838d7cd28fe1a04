/*
 * Builds numbered JSON replies for favourite goods, shops, categories and recommendations, and
 * runs the favourites screen against a fake store that answers with them. Because entries are
 * numbered, a test can predict ids and names from a range. A reply meant for the first page has to
 * be routed before open, which shows the screen and already lets that page load. After that a test
 * acts, settles, and reads back either the visible texts or the request bodies the store recorded.
 */
#include "tests/account/favourites/FavouritesTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace FavouritesTests {

// The number is pasted between "10" and ".00" for the price: goods 3 has the id F3 and costs
// 103.00, goods 12 costs 1012.00.
Json goods(int number, const Json& fields)
{
    auto text = std::to_string(number);
    Json entry = { { "id", "F" + text }, { "goodsNo", "G" + text }, { "skuID", "S" + text },
        { "skuName", "收藏商品" + text }, { "salePrice", "10" + text + ".00" }, { "isBbc", "N" }, { "isOnSale", "Y" },
        { "isAvailable", "Y" }, { "goodsType", "0" }, { "productImgURL", "" } };
    // Runs after the defaults are in place, so a given field replaces the one of the same name and
    // a new name is added.
    for (auto& [key, value] : fields.items())
        entry[key] = value;
    return entry;
}

Json goodsRange(int first, int count)
{
    // Starting from an array keeps a count of zero an empty list instead of null. With first 21
    // and count 20 the entries run from F21 to F40.
    Json list = Json::array();
    for (int number = first; number < first + count; ++number)
        list.push_back(goods(number));
    return list;
}

Json shop(int number, const Json& fields)
{
    auto text = std::to_string(number);
    Json entry = { { "merchantId", text }, { "merchantName", "收藏店铺" + text }, { "isOn", "Y" },
        { "shopLogoURL", "" }, { "shopGoodsList", Json::array() } };
    for (auto& [key, value] : fields.items())
        entry[key] = value;
    return entry;
}

Json shopsRange(int first, int count)
{
    Json list = Json::array();
    for (int number = first; number < first + count; ++number)
        list.push_back(shop(number));
    return list;
}

// The "sum" entry takes all as given and does not add up the categories, so the two can disagree.
Json categoryList(int all, const std::vector<std::pair<std::string, int>>& categories)
{
    Json list = Json::array(
        { { { "id", "sum" }, { "name", "总数" }, { "total", std::to_string(all) }, { "isSelected", "Y" } } });
    for (auto& [id, total] : categories)
        list.push_back(
            { { "id", id }, { "name", "品类" + id }, { "total", std::to_string(total) }, { "isSelected", "N" } });
    return list;
}

Json recommendReply(int count, int totalPage)
{
    Json products = Json::array();
    for (int index = 0; index < count; ++index) {
        // Numbers start at 1. The goods number ends maima_param as its fourteenth field, behind
        // thirteen fillers.
        auto text = std::to_string(index + 1);
        products.push_back({ { "pid", "R" + text }, { "sid", "RS" + text }, { "pn", "推荐商品" + text },
            { "price", "9" + text }, { "iurl", "" }, { "maima_param", "a|b|c|d|e|f|g|h|i|j|k|l|m|G" + text } });
    }
    // The products sit two levels deep: the outer "lst" holds one group, whose own "lst" is the
    // product list.
    return { { "isSuccess", "Y" }, { "totalPage", std::to_string(totalPage) },
        { "lst", Json::array({ { { "lst", products } } }) } };
}

}

void FavouritesTest::SetUp()
{
    AccountTest::SetUp();
    appDelegate->mainWindow = window;
    ScreenStandIns::reset();
    ScreenStandIns::registerScreen("TLDPHomeVC", { "merchantId" }, { "initWithMerchantId:" });
}

void FavouritesTest::TearDown()
{
    // The fixture drops its references to the screen while the base fixture is still set up; the
    // base teardown comes last, mirroring SetUp.
    favourites.reset();
    navigation.reset();
    ScreenStandIns::reset();
    AccountTest::TearDown();
}

void FavouritesTest::open(long long type)
{
    favourites = std::make_shared<TLFShouCangVC>();
    // The tab has to be set before the screen is shown, since showing it starts the load.
    favourites->intType = type;
    navigation = CentreTests::show(window, favourites);
    settleAfterRequest();
}

void FavouritesTest::settleAfterRequest()
{
    // This first pass lets the reply arrive, the clock step then runs the fade out, and the second
    // pass handles what is left and lays out again.
    settle();
    // The indicator fades on the clock.
    Clock::advance(0.35);
    settle();
}

void FavouritesTest::settle()
{
    // Order matters: replies can start transitions, and both can change what needs layout, so the
    // layout comes last.
    CentreTests::settle();
    UIViewController::finishTransitionsInFlight();
    window->layoutIfNeeded();
}

std::vector<std::string> FavouritesTest::texts() const { return CentreTests::texts(window); }

bool FavouritesTest::shows(const std::string& text) const
{
    auto shown = texts();
    // A substring is enough, so looking for "收藏商品1" also finds "收藏商品12".
    return std::any_of(
        shown.begin(), shown.end(), [&](const std::string& each) { return each.find(text) != std::string::npos; });
}

std::vector<Json> FavouritesTest::goodsBodies() const
{
    std::vector<Json> bodies;
    for (auto& request : backEnd.requestsTo(FavouritesTests::goodsPath))
        bodies.push_back(CentreTests::bodyOf(request));
    return bodies;
}

void FavouritesTest::routeGoodsPages(std::function<Json(int page, const Json& body)> reply)
{
    // The handler keeps its own copy of reply because it runs after this function has returned.
    // Anything the caller's lambda holds by reference must still be alive then.
    backEnd.route("POST", FavouritesTests::goodsPath, [reply](const RecordedRequest& request) {
        auto body = CentreTests::bodyOf(request);
        // A body without currentPage counts as page 1. The field must be a string, as value()
        // throws on a number here.
        int page = std::atoi(body.value("currentPage", "1").c_str());
        auto answer = reply(page, body);
        // A handler that sets "isSuccess" itself, for example to "N", keeps its value.
        if (!answer.contains("isSuccess"))
            answer["isSuccess"] = "Y";
        return FakeReply { .body = answer.dump() };
    });
}
