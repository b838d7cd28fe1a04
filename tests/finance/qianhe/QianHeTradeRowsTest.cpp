// The QianHe trade list's rows with their pay countdown, and the order tracking's time line.

#include "src/finance/draws/TLMJROneSnatchTraceInfoModel.h"
#include "src/finance/qianhe/TLCQHJiaoYiDanListCell.h"
#include "src/finance/qianhe/TLCQHOrderTrackCell.h"
#include "src/finance/qianhe/TLMQHOrderTrackStatusHistoriesModel.h"
#include "src/finance/qianhe/TLMQianHeJiaoYiDanInfoModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "tests/finance/qianhe/QianHeFixture.h"

#include "platform/core/Registration.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <vector>

namespace {

class RecordingTradeList final : public NSObject, public FinanceTradeCellDelegate {
    TULO_OBJECT(RecordingTradeList, NSObject)
public:
    void cellButtonTapped(const NSIndexPath& indexPath) override { tapped.push_back(indexPath.section()); }
    std::vector<long> tapped;
};

Ref<TLMQianHeJiaoYiDanInfoModel> trade(const std::string& stateName)
{
    auto model = std::make_shared<TLMQianHeJiaoYiDanInfoModel>();
    model->orderNo = "QH0001";
    model->orderStat = "B001";
    model->orderStatNm = stateName;
    model->packageNm = "千合手机";
    model->orderAmount = "1000.00";
    model->orderAmountUnit = "元";
    model->buyTime = "2026-12-19 10:00";
    return model;
}

Ref<TLCQHJiaoYiDanListCell> tradeRow()
{
    auto row = std::make_shared<TLCQHJiaoYiDanListCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "trade");
    return row;
}

double arial12Width(const std::string& text)
{
    return TLBUITools::getTextFrameWithText(text, UIFont::fontWithName("Arial", 12),
        CGSize { std::numeric_limits<double>::max(), 12 }, NSLineBreakMode::ByWordWrapping)
        .width;
}

}

TULO_REGISTER_CLASS(RecordingTradeList)

TEST(TLCQHJiaoYiDanListCell, TheStateTableDecidesClockStateAndButton)
{
    struct Row {
        const char* name;
        const char* time;
        bool awaiting;
        const char* remain;
        bool clock;
        const char* state;
        const char* border;
        const char* title;
        const char* titleColour;
    };
    const Row rows[] = {
        { "time over", "00:00:00", true, "", false, "支付失败", "210,210,210", "查看详情", "153,153,153" },
        { "time left", "00:12:30", true, "00:12:30", true, "待支付", "239,48,48", "立即支付", "239,48,48" },
        { "paid", "", false, "", false, "待支付", "153,153,153", "查看详情", "153,153,153" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto cell = tradeRow();
        cell->setCellContent(trade("待支付"));
        cell->setCellOrderState(trade("待支付"), row.time, row.awaiting);
        EXPECT_EQ(cell->labRemainTime->text(), row.remain);
        EXPECT_EQ(cell->imgvClock->isHidden(), !row.clock);
        EXPECT_EQ(cell->labOrderState->text(), row.state);
        EXPECT_EQ(qianHeRGB(cell->btnOrderOrSee->layer()->borderColor), row.border);
        EXPECT_EQ(cell->btnOrderOrSee->currentTitle(), row.title);
        EXPECT_EQ(qianHeRGB(cell->btnOrderOrSee->currentTitleColor()), row.titleColour);
        // The state keeps 15 points to the right edge; the number ends 20 points before it.
        auto width = arial12Width(row.state) + 10;
        EXPECT_DOUBLE_EQ(cell->labOrderState->frame().origin.x, 320 - 15 - width);
        EXPECT_DOUBLE_EQ(cell->labOrderState->frame().size.width, width);
        EXPECT_DOUBLE_EQ(cell->labOrderNumber->frame().size.width, 320 - 15 - width - 20);
    }
}

TEST_F(QianHeViewTest, TheTradeTextsShowTheAmountBoldWithASmallUnitAndTheButtonReportsItsRow)
{
    auto cell = tradeRow();
    cell->setCellContent(trade("待支付"));
    EXPECT_EQ(cell->labOrderNumber->text(), "交易号:QH0001");
    EXPECT_EQ(cell->labBuyTime->text(), "下单时间:2026-12-19 10:00");
    EXPECT_EQ(cell->labOrderAmount->text(), "1000.00 元");
    auto text = cell->labOrderAmount->attributedText();
    ASSERT_TRUE(text);
    auto fontAt = [&](size_t index) {
        auto font = text->attributeAtIndex(NSFontAttributeName, index).objectAs<UIFont>();
        return font ? font : cell->labOrderAmount->font();
    };
    EXPECT_DOUBLE_EQ(fontAt(0)->pointSize(), 16);
    EXPECT_DOUBLE_EQ(fontAt(7)->pointSize(), 16);
    EXPECT_DOUBLE_EQ(fontAt(8)->pointSize(), 12);

    auto list = std::make_shared<RecordingTradeList>();
    cell->setFrame(CGRect { 0, 64, 320, 165 });
    cell->setIndexPath(NSIndexPath::indexPathForRow(0, 3));
    show(cell);
    ASSERT_TRUE(UIDriver::tap(cell->btnOrderOrSee));
    cell->delegate = WeakRef<FinanceTradeCellDelegate>(list);
    ASSERT_TRUE(UIDriver::tap(cell->btnOrderOrSee));
    EXPECT_EQ(list->tapped, (std::vector<long> { 3 }));
}

TEST(TLCQHOrderTrackCell, CutsTheStepAtFiveLinesAndJoinsTheDotsIntoOneLine)
{
    auto longStep = std::make_shared<TLMQHOrderTrackStatusHistoriesModel>();
    longStep->orderDescription = std::string(400, 'W');
    auto fiveLines = TLBUITools::getTrunkStringForMore(longStep->orderDescription, "", 242, 13, 5);
    auto cutHeight = JsonDescription::floatValue(fiveLines["height"]);
    EXPECT_DOUBLE_EQ(TLCQHOrderTrackCell::getCellHight(longStep), cutHeight + 56);
    auto draw = std::make_shared<TLMJROneSnatchTraceInfoModel>();
    draw->desc = longStep->orderDescription;
    EXPECT_DOUBLE_EQ(TLCQHOrderTrackCell::getOSCellHight(draw), cutHeight + 56);

    std::vector<Ref<TLCQHOrderTrackCell>> rows;
    for (int index = 0; index < 3; ++index) {
        auto row = std::make_shared<TLCQHOrderTrackCell>();
        row->initWithStyle(UITableViewCellStyle::Default, "track");
        row->setCellContentWithDate(
            "2026-12-19 10:0" + std::to_string(index), index == 0 ? longStep->orderDescription : "已发货", index == 0);
        rows.push_back(row);
    }
    EXPECT_EQ(rows[0]->labHistoryInfo->text(), fiveLines["str"].get<std::string>());
    EXPECT_DOUBLE_EQ(rows[0]->labHistoryInfo->frame().size.height, cutHeight);
    EXPECT_EQ(qianHeRGB(rows[0]->viewDot->backgroundColor()), "58,161,26");
    EXPECT_EQ(qianHeRGB(rows[0]->labHistoryInfo->textColor()), "58,161,26");
    EXPECT_DOUBLE_EQ(rows[0]->viewDot->frame().size.width, 10);
    EXPECT_DOUBLE_EQ(rows[0]->labVerticalLine->frame().origin.y, 32);
    EXPECT_DOUBLE_EQ(CGRectGetMaxY(rows[0]->labVerticalLine->frame()), cutHeight + 56);
    for (size_t index = 1; index < rows.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(qianHeRGB(rows[index]->viewDot->backgroundColor()), "204,204,204");
        EXPECT_EQ(qianHeRGB(rows[index]->labHistoryTime->textColor()), "153,153,153");
        EXPECT_DOUBLE_EQ(rows[index]->viewDot->frame().size.width, 8);
        EXPECT_DOUBLE_EQ(rows[index]->labVerticalLine->frame().origin.y, 0);
        auto step = std::make_shared<TLMQHOrderTrackStatusHistoriesModel>();
        step->orderDescription = "已发货";
        EXPECT_DOUBLE_EQ(CGRectGetMaxY(rows[index]->labVerticalLine->frame()), TLCQHOrderTrackCell::getCellHight(step));
    }
}

TEST(TLMQianHeJiaoYiDanInfoModel, MapsEveryKeyOfATradeAndTheStepsOfAnOrder)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMQianHeJiaoYiDanInfoModel",
        Json::parse(R"({"orderNo": "QH1", "orderStat": "B001", "orderStatNm": "待支付", "packageNm": "千合手机",
            "orderAmount": "1000.00", "orderAmountUnit": "元", "buyTime": "2026-12-19 10:00", "leftTime": "600",
            "packageNo": "PK1", "note": ""})")));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMQHOrderTrackStatusHistoriesModel",
        Json::parse(R"({"statusCode": "1", "statusDate": "2026-12-19 10:00", "orderDescription": "已下单"})")));
}

TEST_F(QianHeViewTest, AnOrderTimeToTheSecondShowsWholeBesideTheAmount)
{
    struct Case {
        const char* amount;
    } cases[] = { { "1000.00" }, { "123456789.00" } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.amount);
        auto cell = tradeRow();
        auto model = trade("待支付");
        model->buyTime = "2026-01-01 07:31:17";
        model->orderAmount = row.amount;
        cell->setCellContent(model);
        auto time = cell->labBuyTime;
        EXPECT_FALSE(time->layoutInBounds().isTruncated()) << time->layoutInBounds().displayedText();
        auto amount = cell->labOrderAmount;
        auto amountLeft = CGRectGetMaxX(amount->frame()) - amount->sizeThatFits(CGSize { 0, 17 }).width;
        EXPECT_LE(CGRectGetMinX(time->frame()) + time->sizeThatFits(CGSize { 0, 12 }).width, amountLeft);
    }
    // A short time keeps the row's own width.
    auto cell = tradeRow();
    cell->setCellContent(trade("待支付"));
    EXPECT_DOUBLE_EQ(cell->labBuyTime->frame().size.width, 150);
}
