/*
 * Tests two cells whose height a static method works out from the same model that later fills
 * them: the row of a tracking event and the consignee row. A test measures a model, builds a cell
 * of that height, fills it and reads its labels and frames back. Where taps matter, the cell is
 * put into a window, the driver taps it, and DDXQBlock receives what the cell reports.
 */
#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"
#include "src/orders/detail/TLFDDGZConsigneCell.h"
#include "src/orders/detail/TLFDDXQOrderTraceCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/orders/OrderDetailSamples.h"
#include "tests/orders/OrderDetailViews.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/AttributedLinkLabel.h"

#include <gtest/gtest.h>

using namespace OrderDetailSamples;
using namespace OrderDetailViews;

namespace {

Ref<TLDDXQ_JBXX_O_OrderHistoriesModel> traceEvent(const std::string& info, const std::string& time = "10:00")
{
    auto event = std::make_shared<TLDDXQ_JBXX_O_OrderHistoriesModel>();
    event->toSelf(Json { { "orderHistoryInfo", info }, { "orderHistoryTime", time } });
    return event;
}

// Holds a landline and a mobile number, so one order serves the wrapping, the row texts and the
// phone links.
const std::string pickUpStore = "朝阳门店 电话010-12345678 手机13812345678";

// Delivery type 3 is pick-up at a store. showCode sets the flag that the height reads for the row
// with the receipt code.
Ref<TLDDXQ_JiBenXinXiModel> pickUpOrder(const std::string& showCode)
{
    return modelWith({ { "/deliveryInfo/type", "3" }, { "/deliveryInfo/tulostoreaddress", pickUpStore },
        { "/headInfo/orderHeadInfo/showDecipheringCode", showCode } });
}

}

TEST(TLFDDXQOrderTraceCell, HeightAndLayoutFollowTheEvent)
{
    // 13-point lines are 16 high, 11-point ones 13; 248 points hold 19 full-width characters.
    auto shortEvent = traceEvent("已出库");
    EXPECT_DOUBLE_EQ(TLFDDXQOrderTraceCell::getCellHeightModel(shortEvent), 16 + 25 + 13);
    std::string longText;
    for (int index = 0; index < 40; ++index)
        longText += "运";
    auto longEvent = traceEvent(longText);
    double height = TLFDDXQOrderTraceCell::getCellHeightModel(longEvent);
    // 40 characters at 19 a line wrap into three lines, 19 + 19 + 2, so the row is 48 + 25 + 13 =
    // 86 high.
    EXPECT_DOUBLE_EQ(height, 3 * 16 + 25 + 13);

    int taps = 0;
    auto cell = makeCell<TLFDDXQOrderTraceCell>(height);
    // A tap on the event row carries no value, so the block only has to count.
    cell->DDXQBlock = [&taps](const Value& value) {
        EXPECT_TRUE(value.isNothing());
        ++taps;
    };
    cell->setupCellModel(longEvent, height);
    EXPECT_DOUBLE_EQ(cell->labInfo->frame().size.height, 48);
    EXPECT_DOUBLE_EQ(cell->labTime->frame().origin.y, 10 + 48 + 5) << "the time moves down with a wrapped event";
    EXPECT_EQ(cell->labInfo->verticalAlignment, AttributedLabelVerticalAlignment::Top);
    auto window = windowHolding(cell);
    ASSERT_TRUE(UIDriver::tap(cell->cellActionButton));
    EXPECT_EQ(taps, 1);

    // The base's one-argument setup finds the row's own height by class.
    auto byClass = makeCell<TLFDDXQOrderTraceCell>(54);
    byClass->setupCellModel(shortEvent);
    ASSERT_NE(byClass->labInfo, nullptr);
    EXPECT_EQ(byClass->labInfo->text(), "已出库");

    // Anything but an event keeps the row as it was and has no height.
    EXPECT_DOUBLE_EQ(TLFDDXQOrderTraceCell::getCellHeightModel(modelOf(fullReply())), 0);
    cell->setupCellModel(modelOf(fullReply()), 54);
    EXPECT_EQ(cell->labTime->text(), "10:00");
}

TEST(TLFDDGZConsigneCell, DeliveryRowHeightsAndTheCutName)
{
    // The name's line is 16, the one-line address 16.
    EXPECT_DOUBLE_EQ(TLFDDGZConsigneCell::getCellHeightModel(modelOf(fullReply())), 16 + 26 + 16);
    struct Case {
        const char* pointer;
        Json value;
    };
    // Each of these alone is enough to take the row away, so the cases patch one value at a time
    // on a complete order.
    for (auto& [pointer, value] : std::vector<Case> { { "/addressInfo/address", "" },
             { "/addressInfo/consignee", nullptr }, { "/orderInfo/orderType", "82" } }) {
        SCOPED_TRACE(pointer);
        EXPECT_DOUBLE_EQ(TLFDDGZConsigneCell::getCellHeightModel(modelWith({ { pointer, value } })), 0);
    }
    // The order type outweighs the delivery type: pick-up alone would give the row a height, as
    // the next test shows.
    EXPECT_DOUBLE_EQ(TLFDDGZConsigneCell::getCellHeightModel(
                         modelWith({ { "/orderInfo/orderType", "82" }, { "/deliveryInfo/type", "3" } })),
        0)
        << "a prepaid-card order has no consignee row whatever its delivery";

    auto cell = makeCell<TLFDDGZConsigneCell>(58);
    cell->setupCellModel(
        modelWith({ { "/addressInfo/consignee", "欧阳诸葛司马长名字" }, { "/addressInfo/mobile", "13812345678" } }),
        58);
    EXPECT_EQ(cell->labMobile->text(), "138****5678") << "the server's number shows masked";
    EXPECT_EQ(cell->labName->text(), "欧阳诸葛司马长名字") << "the label keeps the whole name";
    EXPECT_DOUBLE_EQ(cell->labName->frame().size.width, 75) << "five characters and \"...\"";
    EXPECT_EQ(cell->labName->displayedLines().front(), "欧阳诸葛…");
    // The phone follows the width the name got and not a fixed column: 37 + 75 + 10 = 122.
    EXPECT_DOUBLE_EQ(cell->labMobile->frame().origin.x, 37 + 75 + 10);
    // The same cell is filled again, so the width cut for the long name must not remain: two
    // characters at 13 points give 26.
    cell->setupCellModel(modelOf(fullReply()), 58);
    EXPECT_DOUBLE_EQ(cell->labName->frame().size.width, 26) << "a short name keeps its own size";
}

TEST(TLFDDGZConsigneCell, PickUpRowsAndTheCodeRowInTheHeight)
{
    double withCode = TLFDDGZConsigneCell::getCellHeightModel(pickUpOrder("Y"));
    double codeNotCounted = TLFDDGZConsigneCell::getCellHeightModel(pickUpOrder("N"));
    // The flag adds 21 to the height, from 99 to 120, while the cell draws the code row with
    // either value. The loop below therefore fills both cells at the taller height.
    EXPECT_DOUBLE_EQ(withCode - codeNotCounted, 16 + 5);
    // Two title lines and 30, then the store text: two lines at 249 points, and 5.
    EXPECT_DOUBLE_EQ(codeNotCounted, 2 * 16 + 30 + 32 + 5);

    for (auto* showCode : { "Y", "N" }) {
        SCOPED_TRACE(showCode);
        auto cell = makeCell<TLFDDGZConsigneCell>(withCode);
        cell->setupCellModel(pickUpOrder(showCode), withCode);
        auto texts = textsOf(cell->contentView());
        auto expected = std::vector<std::string> { "用户信息:", "张三", "138****5678",
            "自提时间:", "以收到短信通知为准", "自提门店:", pickUpStore, "电子签收码:", "8866", "(用于门店取货)" };
        EXPECT_EQ(texts, expected) << "the code row shows whatever the flag says";
        EXPECT_TRUE(cell->labAddress->isHidden());
    }
}

TEST(TLFDDGZConsigneCell, StoreNumbersAreLinksThatHandTheirNumberToTheBlock)
{
    double height = TLFDDGZConsigneCell::getCellHeightModel(pickUpOrder("Y"));
    auto cell = makeCell<TLFDDGZConsigneCell>(height);
    std::vector<std::string> numbers;
    cell->DDXQBlock = [&numbers](const Value& value) {
        // A value that is no JSON string becomes a question mark, so a wrong type shows in the
        // compared list instead of ending the test.
        auto* json = value.json();
        numbers.push_back(json && json->is_string() ? json->get<std::string>() : "?");
    };
    cell->setupCellModel(pickUpOrder("Y"), height);
    auto window = windowHolding(cell);

    auto& links = cell->labMenDian->links();
    // The links are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].phoneNumber, "010-12345678");
    EXPECT_EQ(links[1].phoneNumber, "12345678") << "the digits inside the landline number";
    EXPECT_EQ(links[2].phoneNumber, "13812345678");

    ASSERT_TRUE(UIDriver::tapLink(cell->labMenDian, "13812345678"));
    ASSERT_TRUE(UIDriver::tapLink(cell->labMenDian, "010-12345678"));
    // The inner digits lie within the landline link, which was added first and takes the tap.
    ASSERT_TRUE(UIDriver::tapLink(cell->labMenDian, "12345678"));
    EXPECT_EQ(numbers, (std::vector<std::string> { "13812345678", "010-12345678", "010-12345678" }));
    // A number that does not occur in the store text has no link to tap.
    EXPECT_FALSE(UIDriver::tapLink(cell->labMenDian, "95105"));
}
