// The QianHe order detail's rows and bottom bar.

#include "src/finance/qianhe/TLCQHOrderDetailAddressCell.h"
#include "src/finance/qianhe/TLCQHOrderDetailBottomView.h"
#include "src/finance/qianhe/TLCQHOrderDetailCustomCell.h"
#include "src/finance/qianhe/TLCQHOrderDetailGoodsCell.h"
#include "src/finance/qianhe/TLCQHOrderDetailTitleCell.h"
#include "src/finance/qianhe/TLMQHOrderDetailModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

// Makes a finished row in the order the cell needs: style, index path, then model. The cell
// chooses its caption and value by section and row, so the index path has to be in place before
// the model is assigned.
Ref<TLCQHOrderDetailCustomCell> captionRow(long section, long row, const Ref<TLMQHOrderDetailModel>& order)
{
    auto cell = std::make_shared<TLCQHOrderDetailCustomCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "custom");
    cell->setIndexPath(NSIndexPath::indexPathForRow(row, section));
    cell->assignmentToSubviewWithModel(order);
    return cell;
}

}

TEST(TLCQHOrderDetailBottomView, TheButtonFollowsTheOrderState)
{
    struct Row {
        const char* state;
        const char* title;
        const char* money;
        const char* caption;
        bool hasButton;
    };
    // Only "010" shows both the caption and the amount. "013" blanks both beside its tracking
    // button, "050" keeps the caption but has no button, and "099", a state with no words of its
    // own, keeps a button with an empty title.
    const Row rows[] = {
        { "010", "立即支付", "10,000.00元", "支付金额：", true },
        { "013", "订单跟踪", "", "", true },
        { "050", "", "", "支付金额：", false },
        { "099", "", "", "支付金额：", true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        auto order = std::make_shared<TLMQHOrderDetailModel>();
        order->orderStatus = row.state;
        order->buyMoney_column = "10,000.00元";
        auto bar = std::make_shared<TLCQHOrderDetailBottomView>();
        bar->initWithFrame(CGRect { 0, 519, 320, 49 });
        bar->addBtnWithModel(order);
        // btnBottom exists in every state; being a subview of the bar is what puts it on screen,
        // so the parent is compared and not the pointer.
        EXPECT_EQ(bar->btnBottom->superview() == bar, row.hasButton);
        EXPECT_EQ(bar->btnBottom->currentTitle(), row.title);
        EXPECT_EQ(bar->labMoney->text(), row.money);
        EXPECT_EQ(bar->labPayMoneyLeft->text(), row.caption);
    }
}

TEST(TLCQHOrderDetailCustomCell, ShowsEachLineWithDashesForMissingValuesAndSizesMultiLineValues)
{
    // The flt fields hold the measured heights of the texts beside them. They are set by hand
    // here, so the expected row heights do not depend on font measuring.
    auto order = std::make_shared<TLMQHOrderDetailModel>();
    order->investPeriod = "3";
    order->investPeriodUnit = "个月";
    order->proOrderId = "QH201612190001";
    order->fltQHOrderID = 12;
    order->head = "途洛科技有限公司";
    order->fltHead = 34;
    order->orderId = "G1";

    auto period = captionRow(2, 4, order);
    EXPECT_EQ(period->labLeft->text(), "锁定期限：");
    EXPECT_EQ(period->labRight->text(), "3个月");
    order->investPeriodUnit.clear();
    // A period needs both its number and its unit: with the unit gone the row shows dashes, not a
    // bare "3". Row 3 shows them because its field was never set.
    EXPECT_EQ(captionRow(2, 4, order)->labRight->text(), "--");
    EXPECT_EQ(captionRow(2, 3, order)->labRight->text(), "--");

    auto number = captionRow(3, 1, order);
    EXPECT_EQ(number->labLeft->text(), "千合订单号：");
    // The measured 12 leaves the row at 20, while the title's 34 makes its row 34 + 5 = 39 and its
    // value frame 34 high.
    EXPECT_DOUBLE_EQ(number->frame().size.height, 20);
    EXPECT_DOUBLE_EQ(number->labRight->frame().origin.x, 90);
    auto head = captionRow(4, 2, order);
    EXPECT_DOUBLE_EQ(head->frame().size.height, 39);
    EXPECT_DOUBLE_EQ(head->labRight->frame().size.height, 34);
    EXPECT_DOUBLE_EQ(captionRow(3, 2, order)->labRight->frame().origin.x, 90);

    // A reused row gets the one-line value frame back.
    head->setIndexPath(NSIndexPath::indexPathForRow(3, 4));
    // The same cell object goes from the title row to the next one. Its value frame was 34 high
    // and must return to 15, or a short text would keep the tall frame of the row before.
    head->assignmentToSubviewWithModel(order);
    EXPECT_EQ(head->labLeft->text(), "发票内容：");
    EXPECT_DOUBLE_EQ(head->labRight->frame().size.height, 15);
}

TEST(TLCQHOrderDetailGoodsCell, CutsTheNameAt60PointsAndHeadingsFollowTheSection)
{
    auto order = std::make_shared<TLMQHOrderDetailModel>();
    order->proNm = "千合手机";
    // 75 lies above the limit, so the label ends at 60; a height under 60 would not show the cut.
    order->fltGoodsName = 75;
    order->shopName = "途洛自营";
    auto goods = std::make_shared<TLCQHOrderDetailGoodsCell>();
    goods->initWithStyle(UITableViewCellStyle::Default, "goods");
    goods->assignmentToSubviewWithModel(order);
    EXPECT_DOUBLE_EQ(goods->labGoodsName->frame().size.height, 60);
    EXPECT_EQ(goods->labGoodsFrom->text(), "途洛自营");
    EXPECT_EQ(goods->btnKeFuPhone->currentTitle(), "客服电话");

    auto heading = std::make_shared<TLCQHOrderDetailTitleCell>();
    heading->initWithStyle(UITableViewCellStyle::Default, "title");
    // Sections 2 and 3 have headings of their own. Section 1 is in the list to show that a section
    // other than those two takes the invoice heading.
    for (auto [section, title] :
        { std::pair { 2, "投资信息" }, { 3, "订单信息" }, { 4, "发票信息" }, { 1, "发票信息" } }) {
        // changeTitle() reads the section from the index path, so a reused heading needs the new
        // path before the call.
        heading->setIndexPath(NSIndexPath::indexPathForRow(0, section));
        heading->changeTitle();
        EXPECT_EQ(heading->labInvestTop->text(), title);
    }
}

TEST(TLMQHOrderDetailModel, MapsEveryKeyOfAnOrder)
{
    // The keys are spelled exactly as the service sends them, unusual spellings included, because
    // the mapping goes by name. Text fields, a filled array and empty arrays all occur, so each
    // kind of property is exercised.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMQHOrderDetailModel",
        Json::parse(R"({"orderStatus": "010", "orderStatus_column": "待支付", "proOrderId": "QH1", "orderId": "G1",
            "p2pOrderId": "P1", "orderCreateTime": "2026-12-19 10:00", "packageNm": "千合一年", "packageRate": "4.5%",
            "investPeriod": "12", "investPeriodUnit": "个月", "payAmount_column": "10,000.00元",
            "userProfit": "10,450.00元", "rateStopTm": "2027-12-19", "paybankcode_colunm": "余额",
            "buyMoney": "10000", "buyMoney_column": "10,000.00元", "consignee": "张三", "phone": "13800000000",
            "address": "北京", "proNm": "千合手机", "mainProImages": ["a.png"], "shopIcon": "s.png",
            "shopName": "途洛自营", "serviceTel": "4000000000", "isInvoice": "010", "invoiceType": "普通发票",
            "head": "个人", "invoiceContent": "明细", "payExpireTime": "2026-12-19 10:30", "proId": "qh1",
            "productId": "p1", "skuId": "s1", "proDesc": "存钱得手机", "proStat": "020", "proUptime": "2026-12-01",
            "subProImages": [], "proPrice": "5999.00", "serverMessage": "包邮", "payAmount": "10000",
            "userNo": "u1", "tuloAccount": "a1", "statusHistories": []})")));
}
