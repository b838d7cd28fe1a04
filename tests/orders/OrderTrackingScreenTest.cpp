/*
 * Drives the whole tracking screen against a scripted back end. A test hands open a JSON reply,
 * which builds the screen by class name, pushes it and lets it settle; the test then reads the
 * arrays the screen derived from the reply, where identifiers, entries and heights share the
 * section index. Other tests follow the warning view, the analytics log and the dialogs for
 * copying and calling. Reachability, the pasteboard and the alerts are shared state, so tests set
 * or reset them before relying on them.
 */
#include "src/network/TLCNetworkManager.h"
#include "src/orders/tracking/TLFDingDanGenZongVC.h"

#include "tests/orders/OrderChangeFixture.h"

#include "src/orders/tracking/TLFDDGZ_DingDanXinXiCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIPasteboard.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

constexpr const char* trackingPath = "/mobile/profile/order/mainOrderViewShipping.jsp";

// An empty argument leaves its key out altogether, so the tests can send an entry that lacks a
// part rather than one with an empty string.
Json trackingEvent(const std::string& info, const std::string& time)
{
    Json event = Json::object();
    if (!info.empty())
        event["orderHistoryInfo"] = info;
    if (!time.empty())
        event["orderHistoryTime"] = time;
    return event;
}

class OrderTrackingScreenTest : public testing::Test, public OrderChangeFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }

    // As the order lists open it: by name, with its two identifiers.
    Ref<TLFDingDanGenZongVC> open(const Json& shipping)
    {
        // The reply is registered before the screen exists, so it is ready whenever the request
        // goes out.
        reply(trackingPath, shipping);
        auto screen = std::dynamic_pointer_cast<TLFDingDanGenZongVC>(ClassRegistry::shared().create("TLFDingDanGenZongVC"));
        // The setters are reached by selector text, so the compiler will not notice a renamed one.
        // Both must run before the push, because the request carries the two values.
        screen->performSelector("setStrOrderId:", { Value("O1") });
        screen->performSelector("setStrShippingGroupId:", { Value("S1") });
        screen->prop27 = "我的途洛:订单查询";
        push(screen);
        settle();
        return screen;
    }

    bool showsWarning(const Ref<TLFDingDanGenZongVC>& screen) const
    {
        // The view may exist and yet be detached, so having a superview is what counts as shown.
        return screen->superViewWarning && screen->superViewWarning->superview();
    }
};

TEST_F(OrderTrackingScreenTest, SectionsFollowTheSummaryAndTheHistory)
{
    Json summary { { "freightId", "TL1" }, { "deliveryStaffName", "张师傅" }, { "deliveryStaffPhone", "13900001111" } };
    Json nameOnly { { "deliveryStaffName", "张师傅" } };
    Json events = Json::array({ trackingEvent("出库", "10:00") });
    // Each case pairs a reply with the sections expected from top to bottom. An empty
    // orderTrackingInfo gives no summary section and a courier without a number gives no courier
    // section, which agrees with the zero heights of those cells.
    struct Case {
        const char* name;
        Json reply;
        std::vector<std::string> sections;
    } cases[] = {
        { "neither", { { "isSuccess", "Y" } }, {} },
        { "summary and courier", { { "isSuccess", "Y" }, { "orderTrackingInfo", summary } },
            { "TLFDDGZ_HuoWuXinXiCell", "TLFDDGZ_PeiSongRenCell" } },
        { "a courier without a number", { { "isSuccess", "Y" }, { "orderTrackingInfo", nameOnly } },
            { "TLFDDGZ_HuoWuXinXiCell" } },
        { "history only", { { "isSuccess", "Y" }, { "orderTrackingInfo", Json::object() }, { "orderHistories", events } },
            { "TLFDDGZ_DingDanXinXiCell" } },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto screen = open(test.reply);
        EXPECT_EQ(screen->mArrIdentifiers, test.sections);
        // A successful reply with nothing in it, as in the first case, leaves an empty table and
        // is not treated as a failure.
        EXPECT_FALSE(showsWarning(screen));
        ASSERT_TRUE(screen->sbTableView);
        EXPECT_EQ(screen->sbTableView->numberOfSections(), static_cast<long>(test.sections.size()));
    }
    // Both identifiers go out as given; the page state names the screen.
    auto sent = bodies(trackingPath);
    // Stops here when nothing was sent, since back() on an empty vector is undefined.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), (Json { { "orderId", "O1" }, { "shippingGroupId", "S1" } }));
    bool tracked = false;
    // The log is searched rather than compared whole, because opening the screen may record other
    // calls too.
    for (auto& call : RecordingAnalyticsKit::shared().calls())
        tracked = tracked || call.name == TLFDingDanGenZongVC::pageName;
    EXPECT_TRUE(tracked);
}

TEST_F(OrderTrackingScreenTest, TheHistoryRunsNewestFirstAndEmptyEntriesStillTakeTheEnds)
{
    // Oldest first as the store sends it; the oldest and the newest lack a part, so their rows have no height.
    auto events = Json::array({ trackingEvent("已提交", ""), trackingEvent("已出库", "11:00"),
        trackingEvent("派送中", "12:00"), trackingEvent("", "13:00") });
    // Four entries go in and come out reversed: row 0 is the 13:00 entry without text, row 1 is
    // 派送中, row 2 is 已出库 and row 3 is 已提交 without a time. Rows 0 and 3 keep their places with
    // height 0, so the indices of entries and heights still match.
    auto screen = open({ { "isSuccess", "Y" }, { "orderHistories", events } });
    ASSERT_EQ(screen->mArrInfos.size(), 1u);
    EXPECT_EQ(screen->mArrInfos[0][1]["orderHistoryInfo"], "派送中");
    EXPECT_EQ(screen->mArrInfos[0][2]["orderHistoryInfo"], "已出库");
    EXPECT_EQ(screen->mArrCellsHeight[0].front(), 0);
    EXPECT_EQ(screen->mArrCellsHeight[0].back(), 0);
    EXPECT_GT(screen->mArrCellsHeight[0][1], 0);
    std::vector<unsigned long> types;
    for (long row = 0; row < 4; ++row) {
        // The data source method is called directly, so a row of no height yields a cell as well.
        auto cell = std::dynamic_pointer_cast<TLFDDGZ_DingDanXinXiCell>(
            screen->tableViewCellForRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(row, 0)));
        ASSERT_TRUE(cell);
        types.push_back(cell->cellType);
    }
    // The type goes by position alone. Row 0 is 1 and the last row is 2 although neither has any
    // height, so the first row with a height, 派送中, is drawn as a middle one.
    EXPECT_EQ(types, (std::vector<unsigned long> { 1, 0, 0, 2 }));
}

TEST_F(OrderTrackingScreenTest, NoNetworkSendsNothingAndAFailedOrEmptyReplyShowsTheLoadFailedView)
{
    DeviceProfile::shared().reachabilityFlags.reachable = false;
    // Resetting the manager after each change of the flag keeps a state it may have held from
    // before out of the test.
    TLCNetworkManager::resetForTesting();
    auto offline = open({ { "isSuccess", "Y" } });
    // A good reply is waiting, so a count of 0 shows that the screen gave up before sending.
    EXPECT_EQ(backEnd.requestCount(), 0u);
    EXPECT_TRUE(showsWarning(offline));

    DeviceProfile::shared().reachabilityFlags.reachable = true;
    TLCNetworkManager::resetForTesting();
    // One reply refuses with a reason, the other has no isSuccess at all; both must end the same
    // way. The loop variable hides the fixture's reply function only in this loop, and open still
    // calls the function.
    for (auto& reply : { Json { { "isSuccess", "N" }, { "failReason", "查询失败" } }, Json::object() }) {
        SCOPED_TRACE(reply.dump());
        auto screen = open(reply);
        EXPECT_TRUE(showsWarning(screen));
        EXPECT_TRUE(screen->mArrIdentifiers.empty());
    }
}

TEST_F(OrderTrackingScreenTest, CopyingANumberSaysWhetherThePasteboardTookIt)
{
    auto screen = open({ { "isSuccess", "Y" } });
    for (bool sticks : { true, false }) {
        SCOPED_TRACE(sticks);
        // Clearing in each round matters: the number copied in the first would otherwise still be
        // there in the second, where an empty pasteboard is expected.
        UIPasteboard::resetForTesting();
        TestSupport::setPasteboardWritesStick(sticks);
        screen->showPhoneCall("010-12345678");
        auto sheet = AlertPresenter::shared().topAlert();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->alertButtonTitles(), (std::vector<std::string> { "拨打电话", "复制文本", "取消" }));
        ASSERT_TRUE(AlertPresenter::shared().tapButton("复制文本").ok());
        // The message follows what the pasteboard holds afterwards, not the mere attempt to write.
        EXPECT_TRUE(showsText(sticks ? "复制成功" : "复制失败，请重试"));
        EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), sticks ? std::optional<std::string>("010-12345678") : std::nullopt);
    }
}

TEST_F(OrderTrackingScreenTest, ACallIsTrackedBeforeTheSystemAsksAndARefusedNumberIsNone)
{
    auto screen = open({ { "isSuccess", "Y" } });
    screen->showPhoneCall("010-12345678");
    ASSERT_TRUE(AlertPresenter::shared().tapButton("拨打电话").ok());
    // Checked while the system's question is still unanswered, which shows that the action is
    // logged before any call is placed. The entry is the page name, a colon and the button title.
    EXPECT_EQ(actions(), (std::vector<std::string> { std::string(TLFDingDanGenZongVC::pageName) + ":拨打电话" }));
    // The system's own question, then the call.
    auto question = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->alertTitle(), "010-12345678");
    ASSERT_TRUE(AlertPresenter::shared().tapButton("呼叫").ok());
    EXPECT_EQ(UIApplication::sharedApplication()->placedCalls(), (std::vector<std::string> { "tel://010-12345678" }));

    // Text that is no telephone number makes no URL: no action, no question.
    RecordingAnalyticsKit::shared().resetForTesting();
    screen->showPhoneCall("0101;rm");
    ASSERT_TRUE(AlertPresenter::shared().tapButton("拨打电话").ok());
    EXPECT_TRUE(actions().empty());
    EXPECT_FALSE(AlertPresenter::shared().topAlert());
    EXPECT_TRUE(showsText("此设备不支持拨打电话"));
}

}
