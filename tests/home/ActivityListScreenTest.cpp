#include "src/home/activities/ActivityDispatch.h"
#include "src/home/activities/TLActivityViewController.h"
#include "tests/home/HomeTestSupport.h"

#include "src/analytics/tables/TLActivityMaiMa.h"
#include "src/foundation/TLComUtil.h"
#include "src/hybrid/container/TLFBybirdMainVC.h"
#include "src/network/RequestFailure.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The controller's own constant, so replies and request counts follow the path it really asks.
constexpr const char* activitiesPath = TLActivityViewController::listPath;

// Extra fields are written last and replace a default of the same name, as the web page test does
// with activityHtmlUrl.
Json activity(const std::string& id, int kind, Json extra = Json::object())
{
    Json item { { "activityId", id }, { "activityType", kind }, { "activityName", "活动" + id },
        { "activityHtmlUrl", "https://m.tulo.example/" + id + ".html" }, { "startDate", "2026-06-01 00:00:00" },
        { "endDate", "2026-06-15 23:59:59" } };
    for (auto& [key, value] : extra.items())
        item[key] = value;
    return item;
}

// Numbers run on from firstNumber, so page(4, 11) holds A11 to A14 and shares no id with page(10).
Json page(int count, int firstNumber = 1, int kind = 0)
{
    Json list = Json::array();
    for (int number = firstNumber; number < firstNumber + count; ++number)
        list.push_back(activity("A" + std::to_string(number), kind));
    return list;
}

std::vector<std::string> keysSetOn(const std::string& className)
{
    std::vector<std::string> found;
    for (auto& line : ScreenStandIns::log())
        if (line.rfind(className + ".", 0) == 0 || line.rfind(className + " ", 0) == 0)
            found.push_back(line);
    return found;
}

}

class ActivityListScreenTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        ScreenStandIns::reset();
        HomeTestSupport::installBusDelegate();
        ScreenStandIns::replaceScreen(
            "TLActivityNormalListVC1407", { "prop27", "paramDict", "allActivityDictArray", "requestString" });
        ScreenStandIns::replaceScreen(
            "TLActivityRushBuyListVC1407", { "prop27", "title", "paramDict", "requestString" });
        ScreenStandIns::replaceScreen(
            "TLPreSellAdsViewController", { "prop27", "title", "activityId", "activityType" });
        ScreenStandIns::replaceScreen("TLGroupGridsListVC", { "prop27", "activityId", "activityType", "activityName" });
        ScreenStandIns::replaceScreen("TLLingQuYouHuiQuanVC", { "activityId" });
        ScreenStandIns::replaceScreen("TLHomepageFlashSaleVC", { "prop27", "activityId", "activityName" });
        ScreenStandIns::replaceScreen("TLBlueCreditsDuiHuanVC", { "activityId" });
        ScreenStandIns::replaceScreen(
            "TLFSchemeModel", { "strURL", "strTitle", "strShareDesc", "strProp27", "dicWebBCL" });
        ScreenStandIns::replaceScreen("TLFSchemeVC", {}, { "initSchemeVC:schemeModel:dictData:" });
        ScreenStandIns::replaceManager("TLMMCManager", { "pushMobileChargeVCFromNav:pro27:" });
    }

    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        list.reset();
        navigation.reset();
        window->setHidden(true);
        window.reset();
        HomeTestSupport::removeBusDelegate();
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        HomeBackEndTest::TearDown();
    }

    // A later call takes the place of the earlier reply, which is how a test gives the second page
    // other rows than the first.
    void answer(const Json& items) { reply(activitiesPath, { { "isSuccess", "Y" }, { "activityList", items } }); }

    // Puts the list on top of an empty root screen, so that there is something to go back to. The
    // second layout gives the table its rows once it exists. The result of settle is not checked,
    // so a load that brings no table also gets through here. Calling it again replaces the list,
    // the navigation controller and the window's root.
    void open()
    {
        list = std::make_shared<TLActivityViewController>();
        list->prop27 = "推送消息";
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(std::make_shared<UIViewController>());
        window->setRootViewController(navigation);
        navigation->pushViewController(list, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        settle([this] { return list->tView != nullptr; });
        window->layoutIfNeeded();
    }

    // The log is emptied first, so it holds the effects of this tap alone. reset clears the lines
    // but leaves the replaced screens in place.
    void tap(long row)
    {
        ScreenStandIns::reset();
        list->tableViewDidSelectRowAtIndexPath(*list->tView, NSIndexPath(0, row));
        UIViewController::finishTransitionsInFlight();
    }

    Ref<UIWindow> window;
    Ref<UINavigationController> navigation;
    Ref<TLActivityViewController> list;
};

TEST_F(ActivityListScreenTest, FullPagesAskForTheNextAndUnknownKindsAreDropped)
{
    // Three of the ten items get a kind the list does not know: 10 - 3 leaves 7 activities, and
    // the loading row makes 8. Whether more pages follow depends on the ten that came, not on the
    // seven kept.
    Json first = page(10);
    for (int index : { 2, 5, 8 })
        first[index]["activityType"] = 7;
    answer(first);
    open();
    ASSERT_EQ(bodiesTo(activitiesPath).size(), 1u);
    // The page number goes out as text and the page size as a number, and the comparison tells the
    // two apart.
    EXPECT_EQ(bodiesTo(activitiesPath)[0], (Json { { "currentPage", "1" }, { "pageSize", 10 } }));
    EXPECT_EQ(list->dataArray.size(), 7u);
    EXPECT_EQ(list->tView->numberOfRowsInSection(0), 8);
    // The loading row sits behind the activities, at index 7 when there are seven of them.
    auto footer = list->tableViewCellForRowAtIndexPath(*list->tView, NSIndexPath(0, 7));
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->textLabel()->text(), "加载中");

    // Set before the last row is displayed, because that display sends the request for page two.
    answer(page(4, 11));
    // Two displays of the last row before the reply: one request.
    list->tableViewWillDisplayCell(*list->tView, *footer, NSIndexPath(0, 6));
    list->tableViewWillDisplayCell(*list->tView, *footer, NSIndexPath(0, 6));
    settle([this] { return !list->isLoading; });
    auto bodies = bodiesTo(activitiesPath);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1]["currentPage"], "2");
    // 7 + 4 = 11. Four items are fewer than a full page, so the loading row goes and the row count
    // equals the activity count.
    EXPECT_EQ(list->dataArray.size(), 11u);
    EXPECT_FALSE(list->showIndicator);
    EXPECT_EQ(list->tView->numberOfRowsInSection(0), 11);
}

TEST_F(ActivityListScreenTest, AFirstPageThatCallsANextPageOffLetsTheListPageAgain)
{
    answer(page(10));
    open();
    // The delay keeps page two on its way while the list is asked again from the start.
    reply(activitiesPath, { { "isSuccess", "Y" }, { "activityList", page(10, 11) } }, 400);
    auto footer = list->tableViewCellForRowAtIndexPath(*list->tView, NSIndexPath(0, 10));
    ASSERT_TRUE(footer);
    list->tableViewWillDisplayCell(*list->tView, *footer, NSIndexPath(0, 9));
    ASSERT_TRUE(settle([this] { return bodiesTo(activitiesPath).size() == 2; }));
    // The list is asked again from its first page while the second is on its way.
    answer(page(10));
    list->update();
    // The new request for page one goes out although page two has not answered yet.
    ASSERT_TRUE(settle([this] { return bodiesTo(activitiesPath).size() == 3; }));
    settle([this] { return !list->isLoading; });
    // If the abandoned page still counted as loading, or had moved the page number on, this
    // display would send nothing or ask for page 3.
    list->tableViewWillDisplayCell(*list->tView, *footer, NSIndexPath(0, 9));
    ASSERT_TRUE(settle([this] { return bodiesTo(activitiesPath).size() == 4; }));
    EXPECT_EQ(bodiesTo(activitiesPath)[3]["currentPage"], "2");
}

TEST_F(ActivityListScreenTest, ShortOrEmptyFirstPages)
{
    // One item short of the page size of ten: no further page is expected and no loading row is
    // added.
    answer(page(9));
    open();
    EXPECT_FALSE(list->showIndicator);
    EXPECT_EQ(list->tView->numberOfRowsInSection(0), 9);
    auto row = list->tView->cellForRowAtIndexPath(NSIndexPath(0, 0));
    ASSERT_TRUE(row);
    // The period drops the year and the time of day: 2026-06-01 00:00:00 to 2026-06-15 23:59:59
    // becomes 06.01-06.15.
    EXPECT_EQ(TLActivityViewController::periodText(list->dataArray[0]), "06.01-06.15");

    // Clearing the recorded requests lets the wait below see the new one instead of the first
    // load's.
    backEnd.clearRequests();
    answer(page(3, 1, 20));
    list->requestData();
    settle([this] { return !bodiesTo(activitiesPath).empty(); });
    // The row count is meant to stay the same, so there is no change to wait for. drain lets the
    // reply be handled before the check.
    drain();
    EXPECT_EQ(list->dataArray.size(), 9u) << "a page of unknown kinds keeps the rows shown";
}

TEST_F(ActivityListScreenTest, AnEmptyListSaysSo)
{
    // Both items are of an unknown kind and are dropped, which leaves a list with nothing in it.
    answer(page(2, 1, 7));
    open();
    // The single row carries the message and stands for no activity.
    EXPECT_EQ(list->tView->numberOfRowsInSection(0), 1);
    EXPECT_EQ(list->tView->cellForRowAtIndexPath(NSIndexPath(0, 0))->textLabel()->text(), "暂无商品信息");
}

TEST_F(ActivityListScreenTest, EachKindOpensItsScreen)
{
    // The position in this array is the row tapped below. B0 is a second item of kind 0 at row 3,
    // there to show that the goods list receives both.
    Json items = Json::array({ activity("A0", 0), activity("A1", 1), activity("A2", 2), activity("B0", 0),
        activity("A10", 10), activity("A12", 12), activity("A13", 13), activity("A14", 14), activity("A15", 15) });
    answer(items);
    open();
    ASSERT_EQ(list->dataArray.size(), 9u);
    // Read from the screen's own record, so the expected lines follow it if the name changes.
    auto pageName = list->activityMaiMa->pageName;
    auto mobile = backEnd.baseURL() + "/mobile";

    tap(0);
    auto normal = keysSetOn("TLActivityNormalListVC1407");
    ASSERT_EQ(normal.size(), 5u);
    EXPECT_EQ(normal[1], "TLActivityNormalListVC1407.prop27=" + pageName);
    // The quotes are part of the search, so that A1 does not match inside A10.
    EXPECT_NE(normal[3].find("\"A0\""), std::string::npos);
    EXPECT_NE(normal[3].find("\"B0\""), std::string::npos) << "every item of kind 0 is handed on";
    EXPECT_EQ(normal[3].find("\"A1\""), std::string::npos);
    EXPECT_EQ(normal[4], "TLActivityNormalListVC1407.requestString=" + mobile + "/activities/generalActivityGoods.jsp");

    struct Case {
        long row;
        std::vector<std::string> expected;
    };
    for (auto& each :
        std::vector<Case> { { 1,
                                { "TLActivityRushBuyListVC1407 init", "TLActivityRushBuyListVC1407.prop27=" + pageName,
                                    "TLActivityRushBuyListVC1407.title=活动A1" } },
            { 2,
                { "TLPreSellAdsViewController init", "TLPreSellAdsViewController.prop27=" + pageName,
                    "TLPreSellAdsViewController.title=活动A2", "TLPreSellAdsViewController.activityId=A2",
                    "TLPreSellAdsViewController.activityType=2" } },
            { 4,
                { "TLGroupGridsListVC init", "TLGroupGridsListVC.prop27=" + pageName,
                    "TLGroupGridsListVC.activityId=A10", "TLGroupGridsListVC.activityType=10" } },
            { 5, { "TLLingQuYouHuiQuanVC init", "TLLingQuYouHuiQuanVC.activityId=A12" } },
            { 6,
                { "TLHomepageFlashSaleVC init", "TLHomepageFlashSaleVC.prop27=" + pageName,
                    "TLHomepageFlashSaleVC.activityId=A13", "TLHomepageFlashSaleVC.activityName=活动A13" } },
            { 7, { "TLBlueCreditsDuiHuanVC init", "TLBlueCreditsDuiHuanVC.activityId=A14" } },
            { 8, { "TLMMCManager pushMobileChargeVCFromNav:pro27: <UINavigationController> " + pageName } } }) {
        SCOPED_TRACE(each.row);
        tap(each.row);
        auto log = ScreenStandIns::log();
        // Guards the range below, which would run past the end of a shorter log.
        ASSERT_GE(log.size(), each.expected.size());
        // Just the first lines are compared. Lines a screen logs after them, such as the Rush Buy
        // screen's paramDict, do not matter here.
        EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + static_cast<long>(each.expected.size())),
            each.expected);
    }
}

TEST_F(ActivityListScreenTest, WebPagesGetTheirTagAndHybridPagesComeFirst)
{
    // The rows vary what decides the address: one has a query already, one has a blank in its id,
    // and the last two carry a plugId, once joined with the key and once with the key in its own
    // field.
    Json items = Json::array({ activity("A1", 16, { { "activityHtmlUrl", "https://m.tulo.example/a.html?x=1" } }),
        activity("A 2", 16, { { "shareDesc", "分享" } }), activity("A100", 16),
        activity("A3", 0, { { "plugId", "k7_p12" } }),
        activity("A4", 16, { { "plugId", "p12" }, { "keyProms", "k9" } }) });
    answer(items);
    open();
    auto pageName = list->activityMaiMa->pageName;

    // The tag is the activity id, a fixed middle part and the row number counted from 1, so row 2
    // ends in 3. It follows a question mark here and an ampersand at row 0, where the address
    // already has a query.
    tap(2);
    EXPECT_EQ(keysSetOn("TLFSchemeModel")[1],
        "TLFSchemeModel.strURL=https://m.tulo.example/A100.html?intcmp=A100-app-hdzq-3");
    tap(0);
    EXPECT_EQ(
        keysSetOn("TLFSchemeModel")[1], "TLFSchemeModel.strURL=https://m.tulo.example/a.html?x=1&intcmp=A1-app-hdzq-1");
    tap(1);
    auto model = keysSetOn("TLFSchemeModel");
    // The blank is escaped in the tag, while the path before it stays as it came.
    EXPECT_EQ(model[1], "TLFSchemeModel.strURL=https://m.tulo.example/A 2.html?intcmp=A%202-app-hdzq-2");
    EXPECT_NE(std::find(model.begin(), model.end(), "TLFSchemeModel.strShareDesc=分享"), model.end());
    EXPECT_NE(std::find(model.begin(), model.end(), "TLFSchemeModel.strProp27=" + pageName), model.end());
    EXPECT_EQ(keysSetOn("TLFSchemeVC").size(), 2u);

    // k7_p12 is split at the underscore into key k7 and plug p12. Row 4 gives the same plug with
    // its key in keyProms.
    for (auto [row, plugId, key] : { std::tuple { 3L, "p12", "k7" }, std::tuple { 4L, "p12", "k9" } }) {
        tap(row);
        auto hybrid = std::dynamic_pointer_cast<TLFBybirdMainVC>(navigation->topViewController());
        ASSERT_TRUE(hybrid);
        EXPECT_EQ(hybrid->plugId, plugId);
        EXPECT_EQ(hybrid->key, std::optional<std::string>(key));
        // Row 3 is of kind 0, which would open the goods list, but its plugId decides first.
        EXPECT_TRUE(keysSetOn("TLActivityNormalListVC1407").empty());
        // Goes back to the list, so that the next tap starts from it and the top screen is the new
        // one.
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(ActivityListScreenTest, ANewDayReloadsOnlyWhileTheListIsOnTop)
{
    answer(page(3));
    open();
    answer(page(2, 50));
    // Two days back, so that today counts as a new day whatever the time at which the test runs.
    TLComUtil::setDayCheckDate(NSDate::dateWithTimeIntervalSinceNow(-2 * 86400));
    auto cover = std::make_shared<UIViewController>();
    navigation->pushViewController(cover, false);
    UIViewController::finishTransitionsInFlight();
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    drain();
    // The covered list asks for nothing, and it must not use up the new day either: the same
    // notification has to reload it once it is on top again.
    EXPECT_EQ(bodiesTo(activitiesPath).size(), 1u);

    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    settle([this] { return list->dataArray.size() == 2; });
    EXPECT_EQ(bodiesTo(activitiesPath).size(), 2u);
    EXPECT_EQ(list->dataArray[0]["activityId"], "A50");

    // The reload has settled the day, so a further activation asks for nothing.
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    drain();
    EXPECT_EQ(bodiesTo(activitiesPath).size(), 2u) << "the same day again";
}

TEST_F(ActivityListScreenTest, ALoadThatGotNothingShowsTheNetworkViewOrKeepsTheRowsShown)
{
    // A refresh that got nothing keeps the activities shown, with no view over them.
    answer(page(3));
    open();
    ASSERT_EQ(list->tView->numberOfRowsInSection(0), 3);
    // From here on requests get no answer at all, unlike a reply that carries an empty list.
    backEnd.stop();
    list->update();
    settle([this] { return !list->isLoading; });
    drain();
    EXPECT_EQ(list->tView->numberOfRowsInSection(0), 3);
    EXPECT_FALSE(list->superViewWarning);

    // A first load that got nothing shows the network's view with its reload, not an empty page.
    list.reset();
    UIViewController::finishTransitionsInFlight();
    // Opens a new list while the back end is still stopped, so this one never had rows to keep.
    open();
    drain();
    ASSERT_TRUE(list->superViewWarning);
    EXPECT_TRUE(UIDriver::findByText(list->superViewWarning, RequestFailure::networkMessage));
    EXPECT_TRUE(UIDriver::findByText(list->superViewWarning, "重新加载"));
}
