// The pay-platform choice, the voucher block, the order header and the order states.

#include "src/cinema/orders/ChoosePayWayCell.h"
#include "src/cinema/orders/DuiHuanQuanDetailCell.h"
#include "src/cinema/orders/OrderMessageCell.h"
#include "src/cinema/orders/TLCinemaOrderStatus.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLLsitLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// A pay screen that hears the chosen platform by selector.
class PayScreen : public UIViewController {
    TULO_OBJECT(PayScreen, UIViewController)
public:
    // Kept in order of arrival, so a repeated report shows up as an extra entry and not just as
    // the same last value.
    std::vector<long long> reports;
};

// An order record as the order screens keep it.
class OrderRecord : public NSObject {
    TULO_OBJECT(OrderRecord, NSObject)
public:
    // The codes 1 to 9 have a text; the test also sets 10 to see the label emptied. The three
    // fields are registered by name below.
    std::int32_t orderStatus { 0 };
    std::string siteOrderNo;
    std::string createDate;
};

}

// The cell reaches the screen through this selector name, so the string must match the one the
// cell sends. A call without a JSON argument is ignored, while a JSON value that isn't a number
// would throw in get.
TULO_REGISTER_CLASS(PayScreen, TULO_METHOD("SetZhiFuStyle:", [](PayScreen& screen, const Values& arguments) -> Value {
    if (!arguments.empty() && arguments[0].json())
        screen.reports.push_back(arguments[0].json()->get<long long>());
    return {};
}))
TULO_REGISTER_CLASS(OrderRecord, TULO_PROPERTY(orderStatus), TULO_PROPERTY(siteOrderNo), TULO_PROPERTY(createDate))

TEST(ChoosePayWayCell, ThreeRowsTheMarkMovesAndAChangeIsReportedOnce)
{
    auto screen = std::make_shared<PayScreen>();
    auto cell = std::make_shared<ChoosePayWayCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    // The cell is given no delegate. Being placed in the screen's view is its one link to the
    // controller that hears the selector.
    screen->view()->addSubview(cell);
    EXPECT_EQ(cell->frame().size.height, 134);
    auto& table = *cell->tableView;
    ASSERT_EQ(cell->tableViewNumberOfRowsInSection(table, 0), 3);
    // Asks the data source afresh at each use, so the mark is read from the present choice and not
    // from a row built before the tap.
    auto row = [&](long index) {
        return cell->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(index, 0));
    };
    EXPECT_EQ(row(0)->textLabel()->text(), "支付宝钱包支付");
    EXPECT_EQ(row(2)->textLabel()->text(), "银联在线支付");
    // Without this the image checks could pass for nothing: if both names gave the same image, or
    // none, a marked row would look like an unmarked one.
    ASSERT_NE(UIImage::imageNamed("red_round"), UIImage::imageNamed("white_round"));
    EXPECT_EQ(row(0)->imageView()->image(), UIImage::imageNamed("red_round"));

    // The same row is chosen twice on purpose. The second tap changes nothing, so the list below
    // holds a single 1. Going back to row 0 later is a change and is reported as 0.
    cell->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0));
    cell->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(screen->reports, std::vector<long long> { 1 });
    EXPECT_EQ(cell->payTypeIndex, 1);
    EXPECT_EQ(row(1)->imageView()->image(), UIImage::imageNamed("red_round"));
    EXPECT_EQ(row(0)->imageView()->image(), UIImage::imageNamed("white_round"));
    cell->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(screen->reports, (std::vector<long long> { 1, 0 }));
}

TEST(DuiHuanQuanDetailCell, VoucherLinesShowOnlyTheCodesItHas)
{
    auto cell = std::make_shared<DuiHuanQuanDetailCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    // The line starts without codes, which leaves three titles: an empty one, the expiry date and
    // the phone. The expiry loses its time of day, so "2027-01-31 23:59:59" becomes "2027年01月31日".
    auto line = TLProductitem::fromLine({ { "productName", "通兑券" }, { "cinemaName", "影城" },
                                            { "ticketExpiresDate", "2027-01-31 23:59:59" }, { "productQuantity", 2 } },
        TLProductitem::Reader::OrderDetail);
    cell->senContentyingPiaoInfo(*line, "13900000000");
    EXPECT_EQ(cell->listLabel->titleArray.size(), 3u);
    EXPECT_EQ(cell->listLabel->contentArray[1], "2027年01月31日");
    EXPECT_EQ(cell->numbersLabel->text(), "2张");
    double threeLines = cell->frame().size.height;
    // The cell's height follows the list: its lower edge plus 10 points. More lines therefore make
    // a taller cell, which is checked again once the codes are set.
    EXPECT_DOUBLE_EQ(threeLines, CGRectGetMaxY(cell->listLabel->frame()) + 10);

    line->ticketCode = "1234";
    line->ticketOrderID = "T-1";
    line->thirdTicketCode = "F-9";
    // The same cell is filled a second time. Six titles, and not nine, show that the lists are
    // rebuilt and not added to.
    cell->senContentyingPiaoInfo(*line, "13900000000");
    EXPECT_EQ(cell->listLabel->titleArray,
        (std::vector<std::string> { "", "有效期至：", "手机号码：", "兑换码：", "兑票订单号：", "前台兑换码：" }));
    EXPECT_GT(cell->frame().size.height, threeLines);

    // Null, no text and a single space all count as empty, while "0" is a real value and does not.
    for (const Json& empty : { Json(), Json(""), Json(" ") })
        EXPECT_TRUE(DuiHuanQuanDetailCell::isempty(empty));
    EXPECT_FALSE(DuiHuanQuanDetailCell::isempty("0"));
}

TEST(OrderMessageCell, TheNineStatesHaveTextsAndOthersNone)
{
    const char* texts[] { "等待支付", "支付成功", "支付失败", "等待出票", "出票成功", "部分出票成功", "出票失败",
        "过期关闭", "已取消" };
    // Codes start at 1 and the array at 0, hence code - 1: code 5 reads texts[4], "出票成功". The
    // neighbours 0 and 10 give an empty text.
    for (int code = 1; code <= 9; ++code)
        EXPECT_EQ(cinemaOrderStatusText(code), texts[code - 1]);
    EXPECT_EQ(cinemaOrderStatusText(0), "");
    EXPECT_EQ(cinemaOrderStatusText(10), "");

    auto cell = std::make_shared<OrderMessageCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    // Before any order is set the cell already shows the text of state 1.
    EXPECT_EQ(cell->orderStateLabel->text(), "等待支付");
    OrderRecord order;
    order.orderStatus = 5;
    order.siteOrderNo = "N1";
    order.createDate = "2026-12-18 10:00:00";
    cell->setContent(order);
    EXPECT_EQ(cell->orderNOLabel->text(), "N1");
    EXPECT_EQ(cell->orderStateLabel->text(), "出票成功");
    EXPECT_EQ(cell->orderDateLabel->text(), "2026-12-18 10:00:00");
    order.orderStatus = 10;
    // A code without a text must clear the label; otherwise the reused cell would go on showing
    // "出票成功" from the order before.
    cell->setContent(order);
    EXPECT_EQ(cell->orderStateLabel->text(), "");
}
