/*
 * Checks the table cells of the order tracking page on their own, with no screen and no network.
 * The usual path is JSON into a static getCellHeight, where 0 means that the data earns no row,
 * then the same JSON and the height into setupCell, after which labels, frames, links and drawing
 * commands are read back. Taps go through UIDriver, and the telephone numbers come out at
 * DDXQBlock. The last tests use a cell that takes a model object instead and depend on the shared
 * DeviceProfile and AlertPresenter state.
 */
#include "src/orders/tracking/TLDDXQ_DingDanGenZongCell.h"
#include "src/orders/tracking/TLFDDGZ_DingDanXinXiCell.h"
#include "src/orders/tracking/TLFDDGZ_HuoWuXinXiCell.h"
#include "src/orders/tracking/TLFDDGZ_PeiSongRenCell.h"

#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// A cell on a window of its own, so that it takes taps.
template <class Cell> Ref<Cell> trackingCell()
{
    // There is one static window for each cell class the template is used with, and it outlives
    // the tests. Cells of one class pile up in it at the same frame, so the newest lies on top and
    // takes the taps.
    static Ref<UIWindow> window;
    if (!window) {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
    }
    window->setHidden(false);
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, Cell::staticClassName());
    cell->setFrame(CGRectMake(0, 0, 320, 200));
    window->addSubview(cell);
    return cell;
}

// EXPECT is used because ASSERT cannot stand in a function that returns a value. A miss is
// recorded with the text sought and null is returned, so a caller that reads a frame asserts the
// pointer first.
Ref<UIView> trackingTextView(const Ref<UIView>& root, const std::string& text)
{
    auto view = UIDriver::findByText(root, text);
    EXPECT_TRUE(view) << text;
    return view;
}

TEST(OrderTrackingCells, TheSummaryIs114HighForAnyDataAndClosesUpMissingLines)
{
    // An empty object and a non-object both give 0, while a single key is enough for the full 114.
    EXPECT_EQ(TLFDDGZ_HuoWuXinXiCell::getCellHeight(Json::object()), 0);
    EXPECT_EQ(TLFDDGZ_HuoWuXinXiCell::getCellHeight(Json::array({ 1 })), 0);
    EXPECT_EQ(TLFDDGZ_HuoWuXinXiCell::getCellHeight(Json { { "other", 1 } }), 114);

    // No waybill and no carrier telephone: the carrier and the delivery order take the first two lines, and the
    // copy button goes with the delivery order.
    auto cell = trackingCell<TLFDDGZ_HuoWuXinXiCell>();
    // The telephone is a JSON number here, not a string, and the checks below expect no telephone
    // line for it.
    cell->setupCell(Json { { "freightCompanyName", "途洛快运" }, { "shippingGroupId", "G1" }, { "productQuantity", 3 },
                        { "freightCompanyPhone", 4008 } },
        114);
    auto carrier = trackingTextView(cell, "承运商:  ");
    auto order = trackingTextView(cell, "订单配送单号:  ");
    auto copy = trackingTextView(cell, "复制");
    ASSERT_TRUE(carrier && order && copy);
    EXPECT_EQ(carrier->frame().origin.y, 12);
    EXPECT_GT(order->frame().origin.y, 12);
    // Equal tops tie the button to the delivery order's line wherever that line has moved to.
    EXPECT_EQ(copy->frame().origin.y, order->frame().origin.y);
    EXPECT_FALSE(UIDriver::findByText(cell, "承运商电话:  "));
    EXPECT_TRUE(UIDriver::findByText(cell, "3件商品"));

    // The telephone number goes to the block.
    cell->setupCell(Json { { "freightCompanyPhone", "4008-123-123" } }, 114);
    std::vector<std::string> heard;
    // The block is set after setupCell and the tap still reaches it, so the cell must look it up
    // when tapped. It captures a local by reference and may only run while this test does.
    cell->DDXQBlock = [&](const Value& number) { heard.push_back(number.json()->get<std::string>()); };
    ASSERT_TRUE(UIDriver::tap(trackingTextView(cell, "4008-123-123")).ok());
    EXPECT_EQ(heard, (std::vector<std::string> { "4008-123-123" }));
}

TEST(OrderTrackingCells, TheCourierNeedsANumberAndHandsItOn)
{
    // A name alone gives no row; a number alone gives one of 62 with an empty name label.
    EXPECT_EQ(TLFDDGZ_PeiSongRenCell::getCellHeight(Json { { "deliveryStaffName", "张" } }), 0);
    EXPECT_EQ(TLFDDGZ_PeiSongRenCell::getCellHeight(Json { { "deliveryStaffPhone", "13900001111" } }), 62);
    auto cell = trackingCell<TLFDDGZ_PeiSongRenCell>();
    cell->setupCell(Json { { "deliveryStaffPhone", "13900001111" } }, 62);
    EXPECT_EQ(cell->labSender->text(), "");
    std::vector<std::string> heard;
    cell->DDXQBlock = [&](const Value& number) { heard.push_back(number.json()->get<std::string>()); };
    ASSERT_TRUE(UIDriver::tap(cell->btnPhone).ok());
    ASSERT_TRUE(UIDriver::tap(cell->btnCall).ok());
    // The number and the call button each hand on the same string, hence two equal entries from
    // two taps.
    EXPECT_EQ(heard, (std::vector<std::string> { "13900001111", "13900001111" }));
}

TEST(OrderTrackingCells, HistoryRowsSizeAndColourByTypeAndLinkEachNumberOnce)
{
    EXPECT_EQ(TLFDDGZ_DingDanXinXiCell::getCellHeight(Json { { "orderHistoryInfo", "出库" } }), 0);
    // The number stands twice. Counted in characters, not UTF-8 bytes, four come before the first
    // copy, so it begins at 4; its 12 characters, the comma and four more put the second at 21.
    Json entry { { "orderHistoryInfo", "站点电话010-12345678，投诉请拨010-12345678" }, { "orderHistoryTime", "10:00" } };
    double height = TLFDDGZ_DingDanXinXiCell::getCellHeight(entry);
    EXPECT_GT(height, 27);

    // Type 1 is the newest row, 2 the oldest and 0 one between them. Red is given on a scale of 0
    // to 255, and lineTop is where the vertical line begins in its view: 22 for the newest row, 0
    // for the others.
    struct Case {
        long type;
        double red;
        bool separator;
        double lineTop;
    } cases[] = { { 1, 58, true, 22 }, { 0, 102, true, 0 }, { 2, 102, false, 0 } };
    for (auto& test : cases) {
        SCOPED_TRACE(test.type);
        auto cell = trackingCell<TLFDDGZ_DingDanXinXiCell>();
        cell->setCellType(test.type);
        cell->setupCell(entry, height);
        // Colour components run from 0 to 1, so they are scaled up and compared within half a
        // step.
        EXPECT_NEAR(cell->labInfo->textColor()->red() * 255, test.red, 0.5);
        EXPECT_EQ(!cell->viewLine->isHidden(), test.separator);
        auto drawing = UIDriver::drawing(cell->itemProg);
        ASSERT_GE(drawing.size(), 4u);
        bool lineFound = false;
        // The line is known among the fills by its width of 1; if several match, the last one
        // decides.
        for (auto& command : drawing)
            if (command.kind == CGDrawCommand::Kind::FillRect && command.rect.size.width == 1)
                lineFound = command.rect.origin.y == test.lineTop;
        EXPECT_TRUE(lineFound);
        // The number and its digit run, each where it first stands (the second number begins at 21).
        ASSERT_FALSE(cell->labInfo->links().empty());
        EXPECT_EQ(cell->labInfo->links()[0].phoneNumber, "010-12345678");
        for (auto& link : cell->labInfo->links())
            EXPECT_LT(link.range.location, 21u) << link.phoneNumber;
    }
}

// Gives each test a fresh window and a cell filled with one history entry. The cell first joins
// the shared window of trackingCell and is then moved, since a view has only one superview.
class OlderTraceRowTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        cell = trackingCell<TLDDXQ_DingDanGenZongCell>();
        window->addSubview(cell);
        auto entry = std::make_shared<TLDDXQ_JBXX_O_OrderHistoriesModel>();
        // Five characters stand before the first number, so it begins at 5; the second copy begins
        // at 22.
        entry->orderHistoryInfo = "配送员电话13900001111，请保持电话13900001111畅通";
        entry->orderHistoryTime = "10:00";
        cell->dingDanGenZongCell(80, entry, true);
    }
    void TearDown() override { window->setHidden(true); }

    Ref<UIWindow> window;
    Ref<TLDDXQ_DingDanGenZongCell> cell;
};

TEST_F(OlderTraceRowTest, TheNewestRowIsGreenAndItsNumberIsLinkedWhereItFirstStands)
{
    EXPECT_NEAR(cell->labDate->textColor()->red() * 255, 58, 0.5);
    EXPECT_EQ(cell->viewTimeLine->frame().origin.y, 32);
    ASSERT_FALSE(cell->summaryLabel->links().empty());
    for (auto& link : cell->summaryLabel->links())
        EXPECT_EQ(link.range.location, 5u);
}

// Calls the link handler directly, without a tap, under three device states in turn. An iPad gets
// no alert, a phone without a network code gets the SIM message, and only a phone with a code gets
// as far as the call.
TEST_F(OlderTraceRowTest, ALinkChecksTheDeviceThenTheSimThenAsks)
{
    DeviceProfile::shared().model = "iPad";
    cell->attributedLabelDidSelectLinkWithPhoneNumber(*cell->summaryLabel, "13900001111");
    EXPECT_FALSE(AlertPresenter::shared().topAlert());

    DeviceProfile::shared().model = "iPhone";
    DeviceProfile::shared().mobileNetworkCode.clear();
    cell->attributedLabelDidSelectLinkWithPhoneNumber(*cell->summaryLabel, "13900001111");
    // One turn of the main loop lets queued work run before the alert is looked for.
    NSRunLoop::mainRunLoop().runOnce();
    ASSERT_TRUE(AlertPresenter::shared().topAlert());
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertMessage(), "SIM卡未插入");
    // The SIM alert has to go, or the next lookups could meet it instead of the new question.
    AlertPresenter::shared().resetForTesting();

    DeviceProfile::shared().mobileNetworkCode = "00";
    cell->attributedLabelDidSelectLinkWithPhoneNumber(*cell->summaryLabel, "13900001111");
    // Two answers are needed: the number in the first question, then the call button in the
    // second. Only then is a call recorded.
    ASSERT_TRUE(AlertPresenter::shared().tapButton("13900001111").ok());
    ASSERT_TRUE(AlertPresenter::shared().tapButton("呼叫").ok());
    EXPECT_EQ(UIApplication::sharedApplication()->placedCalls(), (std::vector<std::string> { "tel://13900001111" }));
}

}
