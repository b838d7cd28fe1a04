/*
 * Exercises the cascading area chooser, in which every level has a tab, a table and a page in the
 * pager. The first request sends the known codes and its answer builds the tabs; after that a tap
 * marks a row and asks for the level beneath it. The answer then opens a new level, completes the
 * choice or raises an alert. Completed choices reach the tests through the block given to
 * setAddress4Data, and the fixture collects them in results.
 */
#include "tests/checkout/AreaBackEnd.h"
#include "tests/checkout/CascadeTree.h"

#include "src/checkout/area/TLFAddressView.h"
#include "src/checkout/area/TLSelecterToolsAddressView.h"

#include "platform/core/NSRunLoop.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

namespace {

constexpr const char* deliveryPath = "/mobile/productUrl/getCascadeDeliveryArea.jsp";

class TLFAddressViewTest : public AreaBackEndTest {
protected:
    void SetUp() override
    {
        AreaBackEndTest::SetUp();
        backEnd.route("POST", deliveryPath, [this](const RecordedRequest& request) { return tree.answer(request); });
        backEnd.route("POST", "/mobile/productUrl/getCascadeArea.jsp",
            [this](const RecordedRequest& request) { return tree.answer(request); });
    }

    // Only configures the chooser. Kind, origin and block are in place before drawAddressView,
    // which is what sends the first request.
    Ref<TLFAddressView> chooser(long long kind = 1, long long origin = 0)
    {
        auto view = std::make_shared<TLFAddressView>();
        view->initWithFrame(CGRect { 0, 0, 320, 340 });
        view->setAddressRequestType(kind);
        view->setAddress4FormVC(origin);
        view->setAddress4Data([this](const Json& levels) { results.push_back(levels); });
        return view;
    }

    // Starts the chooser and waits until its tabs are built.
    Ref<TLFAddressView> loaded(const Json& codes, long long kind = 1, long long origin = 0)
    {
        auto view = chooser(kind, origin);
        // Both conditions of the wait are needed: the request counter shows that a request
        // arrived, and the empty running request shows that its answer was handled.
        auto before = backEnd.requestCount();
        view->drawAddressView(codes);
        EXPECT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() > before && !view->runningRequest(); }));
        NSRunLoop::mainRunLoop().runOnce();
        return view;
    }

    // Taps a row and waits for the answer to arrive.
    void pick(const Ref<TLFAddressView>& view, size_t level, long row)
    {
        auto before = backEnd.requestCount();
        auto table = view->tables().at(level);
        table->handleTapOnRow(NSIndexPath::indexPathForRow(row, 0));
        // A tap that starts no request is finished at this point. Waiting for the counter to rise
        // would only run into the time limit.
        if (!view->runningRequest())
            return;
        EXPECT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() > before && !view->runningRequest(); }));
        NSRunLoop::mainRunLoop().runOnce();
    }

    static std::vector<std::string> titles(const TLFAddressView& view)
    {
        std::vector<std::string> result;
        for (auto& button : view.tabBar()->tabButtons())
            result.push_back(button->titleForState(UIControlState::Normal));
        return result;
    }

    CascadeTree tree;
    std::vector<Json> results;
};

using Titles = std::vector<std::string>;

TEST_F(TLFAddressViewTest, FirstLoadSendsTheCodesByIndexAndTheOriginAsType)
{
    struct Row {
        const char* name;
        Json codes;
        long long origin;
        Json body;
    };
    // A code's level is its index in the array. Empty and null codes keep their place but are sent
    // without a code key, so ["11", "", null] still gives levels 0, 1 and 2. Null and an empty
    // array both leave areas out. Origins 1 and 2 are sent as they are, while 0 and 3 both become
    // "0".
    const Row rows[] = {
        { "four codes", Json::array({ "11", "1101", "110105", "110105002" }), 0,
            Json::parse(R"({"type":"0","areas":[{"level":"0","code":"11"},{"level":"1","code":"1101"},
                {"level":"2","code":"110105"},{"level":"3","code":"110105002"}]})") },
        { "empty and null codes", Json::array({ "11", "", nullptr }), 1,
            Json::parse(R"({"type":"1","areas":[{"level":"0","code":"11"},{"level":"1"},{"level":"2"}]})") },
        { "no codes", Json(), 2, Json::parse(R"({"type":"2"})") },
        { "an empty array", Json::array(), 3, Json::parse(R"({"type":"0"})") },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        backEnd.clearRequests();
        loaded(row.codes, 1, row.origin);
        ASSERT_EQ(bodies().size(), 1u);
        EXPECT_EQ(bodies()[0], row.body);
    }
    EXPECT_EQ(backEnd.requests()[0].path, deliveryPath);
}

TEST_F(TLFAddressViewTest, CurrentItemsGiveTheTitlesAndTheLastTabShowsItsChoice)
{
    auto view = loaded(Json::array({ "11", "1101", "110105", "110105015" }));
    EXPECT_EQ(titles(*view), (Titles { "北京", "北京市", "朝阳区", "街道15" }));
    EXPECT_EQ(view->levels()[3].code, std::optional<std::string>("110105015"));
    EXPECT_EQ(view->tabBar()->currentButton(), view->tabBar()->tabButtons()[3]);
    // The last of four tabs is at index 3, so the pager stands at 3 * 320 = 960. Below the tab bar
    // of 35 it has 340 - 35 = 305 of height.
    EXPECT_EQ(view->pager()->contentOffset().x, 3 * 320);
    EXPECT_EQ(view->pager()->frame(), (CGRect { 0, 35, 320, 305 }));

    auto towns = view->tables()[3];
    EXPECT_EQ(towns->tag, 4003);
    // The rectangles and cells asked for below depend on a finished layout.
    towns->layoutIfNeeded();
    auto rowRect = towns->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(14, 0));
    // The middle of the row, 22 below its top, has to meet the middle of the visible 305. For rows
    // of 44 starting at 0, row 14 begins at 616 and the offset is 616 + 22 - 152.5 = 485.5.
    EXPECT_DOUBLE_EQ(towns->contentOffset().y, rowRect.origin.y + 22 - 305.0 / 2) << "the choice in the middle";
    auto cell = towns->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(14, 0));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->accessoryView()) << "the current row carries the mark";

    auto noCodes = loaded(Json());
    EXPECT_EQ(titles(*noCodes), (Titles { "请选择" }));
}

TEST_F(TLFAddressViewTest, APickOpensTheNextLevelOrCompletesTheChoice)
{
    auto view = loaded(Json::array({ "11", "1101", "110105" }));
    // Three codes give four tabs, because 朝阳区 has towns and the open level gets the placeholder
    // title.
    EXPECT_EQ(titles(*view), (Titles { "北京", "北京市", "朝阳区", "请选择" }));

    // Another city: its districts replace the district and town tabs.
    pick(view, 1, 1);
    // The tap was on index 1, and the request names index 2 with the new city's code. The levels
    // above are not sent again.
    EXPECT_EQ(bodies().back(), Json::parse(R"({"type":"0","areas":[{"level":"2","code":"1102"}]})"));
    EXPECT_EQ(titles(*view), (Titles { "北京", "北京郊县", "请选择" }));
    // Tabs, tables and pager pages must shrink together from four to three. A leftover page would
    // belong to a district that is no longer chosen.
    EXPECT_EQ(view->tables().size(), 3u);
    EXPECT_EQ(view->pager()->maryVC.size(), 3u);
    EXPECT_TRUE(results.empty());

    // A district without lower levels completes the choice.
    pick(view, 2, 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], Json::parse(R"([{"name":"北京","code":"11"},{"name":"北京郊县","code":"1102"},
        {"name":"密云区","code":"110228"}])"));
}

TEST_F(TLFAddressViewTest, PickingATownGivesFourPairsAndACityAnsweredNGivesTwo)
{
    auto view = loaded(Json::array({ "11", "1101", "110105" }));
    // Row 1 of the towns is 街道2. Nothing lies below the fourth level, so the result holds all four
    // pairs.
    pick(view, 3, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].size(), 4u);
    EXPECT_EQ(results[0][3], (Json { { "name", "街道2" }, { "code", "110105002" } }));

    // The tree now refuses children for 1101. The city becomes the end of the choice, and the
    // result is cut to two pairs although deeper tabs were open before the tap.
    tree.children.update([](auto& children) { children.erase("1101"); });
    pick(view, 1, 0);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1], Json::parse(R"([{"name":"北京","code":"11"},{"name":"北京市","code":"1101"}])"));
}

TEST_F(TLFAddressViewTest, AnEmptyChildListOnlyMarksTheRow)
{
    auto view = loaded(Json::array({ "11", "1101" }));
    ASSERT_EQ(titles(*view), (Titles { "北京", "北京市", "请选择" }));
    // 海淀区 is answered with a list that is empty, which is not the same as a refusal: the choice is
    // neither completed nor continued. The level's own title and marks change, but the tab keeps
    // its placeholder.
    pick(view, 2, 1);
    EXPECT_EQ(view->levels().size(), 3u);
    EXPECT_EQ(view->levels()[2].title, "海淀区");
    EXPECT_EQ(view->levels()[2].items[1]["current"], "1");
    EXPECT_EQ(view->levels()[2].items[0]["current"], "0");
    EXPECT_EQ(titles(*view), (Titles { "北京", "北京市", "请选择" })) << "tabs keep their titles";
    EXPECT_TRUE(results.empty());
}

TEST_F(TLFAddressViewTest, APickWithoutAReplyAlertsOncePerTap)
{
    auto view = loaded(Json::array({ "11" }));
    // The route is replaced after the first load, so the tabs exist and only the picks fail.
    backEnd.route("POST", deliveryPath, FakeReply { .status = 500, .body = "" });
    for (int tap = 1; tap <= 2; ++tap) {
        pick(view, 1, 0);
        // The alerts are not merged: one is visible after the first tap and two after the second,
        // although both taps hit the same row.
        EXPECT_EQ(AlertPresenter::shared().visibleAlerts().size(), static_cast<size_t>(tap));
    }
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "服务器开小差儿了，请稍后再试") << "a server error is an answer that came";
    EXPECT_EQ(view->levels()[1].title, "北京市") << "the row stays marked";
    EXPECT_TRUE(results.empty());
}

TEST_F(TLFAddressViewTest, IgnoredTaps)
{
    // Kind 2 uses the other path, and origin 2 blocks taps on the first table. The tap on index 1
    // right after shows that the lock stops there.
    auto locked = loaded(Json::array({ "11" }), 2, 2);
    auto before = backEnd.requestCount();
    locked->tables()[0]->handleTapOnRow(NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(locked->levels()[0].title, "北京") << "origin 2 locks the provinces";
    pick(locked, 1, 0);
    EXPECT_EQ(backEnd.requestCount(), before + 1) << "the other levels still pick";
    EXPECT_EQ(backEnd.requests().back().path, "/mobile/productUrl/getCascadeArea.jsp");

    auto view = loaded(Json());
    before = backEnd.requestCount();
    // Row 2 of the provinces has no code. The tap neither marks it nor sends anything, so the
    // placeholder title stays.
    view->tables()[0]->handleTapOnRow(NSIndexPath::indexPathForRow(2, 0));
    EXPECT_EQ(view->levels()[0].title, "请选择") << "an item without a code";
    EXPECT_FALSE(view->runningRequest());

    // A kind other than 1 and 2 builds nothing: no request goes out and the view stays without
    // subviews.
    auto other = chooser(3);
    other->drawAddressView(Json::array({ "11" }));
    EXPECT_FALSE(other->runningRequest());
    EXPECT_TRUE(other->subviews().empty());
}

}
