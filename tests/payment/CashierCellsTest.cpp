/*
 * Checks what the cashier's table cells show and how tall they make themselves. Most tests turn a
 * JSON reply into a desk model, pass it with a table to a cell's static factory, and read back the
 * reuse identifier, texts, colours, frames and height. The payment rows take a pay manager model
 * filled field by field instead. The factory picks the cell's form from the model, so the reuse
 * identifier tells which form was built. The expected heights are fixed point values tied to the
 * cells' layout, so a changed margin or font has to be changed here too.
 */
#include "src/payment/TLCCashierGSYJCell.h"
#include "src/payment/TLCCashierHeaderCell.h"
#include "src/payment/TLCCashierOtherCell.h"
#include "src/payment/TLCCashierPaymentCell.h"
#include "src/payment/TLMCashierDeskModel.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLLsitLabel.h"

#include "platform/core/DeviceProfile.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Every cell factory needs a table, so each test gets a fresh one, 320 points wide, and no cell
// queued by one test can reach the next.
class CashierCellsTest : public testing::Test {
protected:
    void SetUp() override
    {
        table = std::make_shared<UITableView>();
        table->initWithFrame(CGRectMake(0, 0, 320, 400));
    }

    // The screen scale sits in a shared profile that outlives a test. Resetting it here, which
    // also happens after a failed assertion, keeps one test's scale out of the others.
    void TearDown() override { DeviceProfile::resetForTesting(); }

    // Fills the model through the same toSelf call whatever the reply holds, so a key left out of
    // the JSON tests how a cell treats a field the reply never sent.
    static Ref<TLMCashierDeskModel> desk(const Json& reply)
    {
        auto model = std::make_shared<TLMCashierDeskModel>();
        model->toSelf(reply);
        return model;
    }

    Ref<UITableView> table;
};

// With payType "1" the header takes its compact form, whose height grows with the parts that have
// text and is zero when there is neither an amount nor a message.
TEST_F(CashierCellsTest, CompactHeaderSizesItselfFromTheAmountAndTheMessage)
{
    // The amount takes 31 points and the bottom margin 16, which gives 47 for the amount alone. A
    // message adds a gap of 9 and a line of 14, so a message alone gives 39 and both give 70. The
    // last row fills bottomMes as well as payOrderMes, yet its height has room for one line only.
    struct Case {
        const char* name;
        Json reply;
        double height;
    } cases[] = {
        { "nothing", { { "payType", "1" }, { "cashierHeadInfo", Json::object() } }, 0 },
        { "amount only", { { "payType", "1" }, { "cashierHeadInfo", { { "payAmount", "199.00" } } } }, 47 },
        { "bottom message only", { { "payType", "1" }, { "bottomMes", "请尽快付款" } }, 9 + 14 + 16 },
        { "amount and pay-by message",
            { { "payType", "1" }, { "bottomMes", "不显示" },
                { "cashierHeadInfo", { { "payAmount", "1" }, { "payOrderMes", "请在30分钟内完成支付" } } } },
            31 + 9 + 14 + 16 }, // One 12-point line is 14 points high.
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto cell = TLCCashierHeaderCell::cashierHeaderCell(*table, desk(row.reply));
        EXPECT_EQ(cell->reuseIdentifier(), "OrderHeaderCellNew");
        EXPECT_DOUBLE_EQ(cell->cellHeight(), row.height);
    }

    // Without a payOrderMes the bottom message fills the line under the amount.
    auto cell = TLCCashierHeaderCell::cashierHeaderCell(*table,
        desk({ { "payType", "1" }, { "bottomMes", "请尽快付款" },
            { "cashierHeadInfo", { { "payAmount", "199.00" } } } }));
    auto title = cell->labPayTitle()->attributedText();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->string(), "应付金额 ¥199.00");
    // The title is one attributed string in two colours. Its label and space take indexes 0 to 4
    // and the currency sign index 5, so index 6 is the first digit of the amount and index 0 the
    // first character of the label.
    auto red = title->attributeAtIndex(NSForegroundColorAttributeName, 6).objectAs<UIColor>();
    auto dark = title->attributeAtIndex(NSForegroundColorAttributeName, 0).objectAs<UIColor>();
    ASSERT_TRUE(red && dark);
    EXPECT_EQ(*red, *UIColor::colorWithRed(0xEF / 255.0, 0x30 / 255.0, 0x30 / 255.0, 1));
    EXPECT_EQ(*dark, *UIColor::colorWithRed(0x33 / 255.0, 0x33 / 255.0, 0x33 / 255.0, 1));
    EXPECT_EQ(cell->labPayDesc()->text(), "请尽快付款");
}

// A closed order's desk asks nothing and lists no way to pay: its header says what became of the order as a headline
// by a cancelled order's picture, with the order's number and where its money went beneath; read again as an order
// that asks a payment (the same reused cell), it shows the amount alone.
TEST_F(CashierCellsTest, ClosedOrderHeaderSaysWhatBecameOfTheOrderAndItsMoney)
{
    // The empty amount and the empty payList together describe the closed order. Here payOrderMes
    // becomes the headline, while orderSubmitMes and bottomMes are joined by a line break in the
    // description beneath it.
    auto closed = desk({ { "payType", "1" }, { "bottomMes", "订单未扣款，无需退款" }, { "payList", Json::array() },
        { "cashierHeadInfo",
            { { "payAmount", "" }, { "orderSubmitMes", "订单号：88000001" }, { "payOrderMes", "订单已超时关闭" } } } });
    auto cell = TLCCashierHeaderCell::cashierHeaderCell(*table, closed);
    EXPECT_EQ(UIDriver::visibleTexts(cell),
        (std::vector<std::string> { "订单已超时关闭", "订单号：88000001\n订单未扣款，无需退款" }));
    ASSERT_FALSE(cell->imgvClosed()->isHidden());
    ASSERT_TRUE(cell->imgvClosed()->image());
    EXPECT_EQ(cell->imgvClosed()->image()->name(), "icon_dingdan_wancheng");
    // The description has to start at or below the headline's lower edge, and the cell ends 16
    // points under the description, the same bottom margin as in the compact header.
    EXPECT_GE(cell->labPayDesc()->frame().origin.y, CGRectGetMaxY(cell->labClosedState()->frame()));
    EXPECT_DOUBLE_EQ(cell->cellHeight(), CGRectGetMaxY(cell->labPayDesc()->frame()) + 16);

    // Setting a second model on the same cell is what table reuse does. The headline, description
    // and picture of the closed order must all be cleared, or they would show on an order still to
    // be paid.
    cell->setModel(desk({ { "payType", "1" }, { "cashierHeadInfo", { { "payAmount", "199.00" } } } }));
    EXPECT_EQ(UIDriver::visibleTexts(cell), std::vector<std::string> { "应付金额 ¥199.00" });
    EXPECT_TRUE(cell->imgvClosed()->isHidden());
    EXPECT_DOUBLE_EQ(cell->cellHeight(), 47);
}

// With payType "3" the header takes its older form, which hides a message line that has no text
// and moves the amount up to y 27.
TEST_F(CashierCellsTest, OlderHeaderSkipsAnEmptySubmitMessage)
{
    auto cell = TLCCashierHeaderCell::cashierHeaderCell(*table,
        desk({ { "payType", "3" },
            { "cashierHeadInfo", { { "payAmount", "199.00" }, { "payWayDesc", "货到付款" } } } }));
    EXPECT_EQ(cell->reuseIdentifier(), "OrderHeaderCellOld");
    EXPECT_TRUE(cell->labOrderSubmitMes()->isHidden());
    EXPECT_TRUE(cell->labPayOrderMes()->isHidden());
    EXPECT_DOUBLE_EQ(cell->viewPayAmount()->frame().origin.y, 27);
    // This form writes the full-width yen sign, unlike the compact header, and the comparison is
    // exact, so the two signs can't be swapped.
    EXPECT_EQ(cell->labPayAmount()->text(), "￥199.00");
    EXPECT_FALSE(cell->viewPayWayDesc()->isHidden());
    auto texts = UIDriver::visibleTexts(cell);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "应付金额 :"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "货到付款"), texts.end());
    // From the top: 27 points, the amount row, a gap of 7, the row for the way to pay, and 20
    // points below.
    EXPECT_DOUBLE_EQ(cell->cellHeight(), 27 + cell->fltHeigth + 7 + cell->fltHeigth + 20);
}

// The bank code chooses the picture and description, and for some codes the pay mode refines the
// choice. UNIONPAY with "030" gets the instalment picture but with "03" the ordinary one, so the
// shared beginning is not enough to match. An unknown code such as TENPAY leaves both empty and
// still makes a row of full height.
TEST_F(CashierCellsTest, PayRowsShowTheirServiceByCodeAndMode)
{
    struct Case {
        const char* code;
        const char* mode;
        const char* picture;
        const char* description;
    } cases[] = {
        { "HWALIPAY", "", "pay_zhifubao", "推荐支付宝用户使用" },
        { "WEIXINPAY", "090", "pay_weixindaifu", "推荐已安装微信的用户使用" },
        { "WEIXINPAY", "", "pay_weixin", "推荐已安装微信的用户使用" },
        { "UNIONPAY", "030", "pay_fenqi", "超过100元，支持分期付款" },
        { "UNIONPAY", "03", "pay_yinlian", "支持银联储蓄卡、信用卡支付" },
        { "CMBCHINAY", "", "pay_yinhangka", "支持主流银联借贷记卡" },
        { "TENPAY", "", "", "" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.code) + " " + row.mode);
        auto model = std::make_shared<TLMPayManagerModel>();
        model->payTal = "1";
        model->bankCode = row.code;
        model->payMode = row.mode;
        model->bankName = "名称";
        auto cell = TLCCashierPaymentCell::cashierPaymentCell(*table, model);
        EXPECT_EQ(cell->reuseIdentifier(), "cashierPaymentCell");
        EXPECT_EQ(cell->placeholderName(), row.picture);
        EXPECT_EQ(cell->labPayActivityDes()->text(), row.description);
        EXPECT_EQ(cell->labPayName()->text(), "名称");
        EXPECT_DOUBLE_EQ(cell->cellHeight(), 50);
    }

    // A promotion takes the place of the service's own description and brings its colour as hex
    // text: "#FF6600" is red 0xFF, green 0x66 and blue 0, hence 1, 0x66 / 255 and 0.
    auto promoted = std::make_shared<TLMPayManagerModel>();
    promoted->payTal = "2";
    promoted->bankCode = "ALIPAY";
    promoted->promotion = "立减5元";
    promoted->promotionColor = "#FF6600";
    auto cell = TLCCashierPaymentCell::cashierPaymentCell(*table, promoted);
    EXPECT_EQ(cell->labPayActivityDes()->text(), "立减5元");
    EXPECT_EQ(*cell->labPayActivityDes()->textColor(), *UIColor::colorWithRed(1, 0x66 / 255.0, 0, 1));

    // A null model is a valid argument and asks for the row that offers the other ways to pay,
    // with its own identifier and lower height.
    auto more = TLCCashierPaymentCell::cashierPaymentCell(*table, nullptr);
    EXPECT_EQ(more->reuseIdentifier(), "cashierMoreCell");
    EXPECT_DOUBLE_EQ(more->cellHeight(), 35);
    EXPECT_EQ(UIDriver::visibleTexts(more), std::vector<std::string> { "其它支付方式" });
}

TEST_F(CashierCellsTest, IconAddressesTakeTheScreenScaleTag)
{
    // Only a scale of 3 gives "ios_3"; an unset 0 and a larger 4 both fall back to "ios_2". The
    // address holds VERSION twice, in the path and in the query, and both must be replaced.
    const std::pair<double, const char*> cases[] = { { 0, "ios_2" }, { 2, "ios_2" }, { 3, "ios_3" }, { 4, "ios_2" } };
    for (auto [scale, tag] : cases) {
        SCOPED_TRACE(scale);
        DeviceProfile::shared().screenScale = scale;
        EXPECT_EQ(TLCCashierPaymentCell::resolueImageUrlWithURL("http://img/VERSION/alipay.png?v=VERSION"),
            std::string("http://img/") + tag + "/alipay.png?v=" + tag);
    }
    EXPECT_EQ(TLCCashierPaymentCell::resolueImageUrlWithURL(""), "");
}

// A line with an empty value is dropped together with its title, as with the missing phone number
// here, so titles and values stay paired.
TEST_F(CashierCellsTest, PickUpAndTransferCellsListOnlyFilledLines)
{
    auto pickUp = TLCCashierOtherCell::cashierPaymentCell(*table,
        desk({ { "payType", "3" },
            { "pickupAddress", { { "tradeName", "徐汇店" }, { "address", "漕溪北路1号" }, { "phoneNumber", "" } } } }));
    EXPECT_EQ(pickUp->labStoreList()->titleArray, (std::vector<std::string> { "门店名称 :", "门店地址 :" }));
    EXPECT_GT(pickUp->cellHeight(), 0);
    // Without a pickup address the store list is hidden and the bottom message stands alone.
    auto note
        = TLCCashierOtherCell::cashierPaymentCell(*table, desk({ { "payType", "3" }, { "bottomMes", "货到付款" } }));
    EXPECT_TRUE(note->labStoreList()->isHidden());
    EXPECT_EQ(note->labBottomMes()->text(), "货到付款");

    // Of three transfer entries the account has an empty value, so two titles remain, each with "
    // :" added to the name from the reply.
    auto transfer = TLCCashierGSYJCell::cashierPaymentCell(*table,
        desk({ { "payType", "4" },
            { "transferInfos",
                Json::array({ { { "name", "户名" }, { "value", "图罗商城" } }, { { "name", "账号" }, { "value", "" } },
                    { { "name", "开户行" }, { "value", "工商银行" } } }) } }));
    ASSERT_TRUE(transfer);
    EXPECT_EQ(transfer->reuseIdentifier(), "cashierGSCell");
    EXPECT_EQ(transfer->labInfoDetail()->titleArray, (std::vector<std::string> { "户名 :", "开户行 :" }));
    EXPECT_DOUBLE_EQ(transfer->cellHeight(), transfer->fltOriginY);
    auto texts = UIDriver::visibleTexts(transfer);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "您还需要以下2步，完成支付"), texts.end());

    // The same factory serves payType "4" and "5" with different cells and returns null for "6",
    // so a caller must check the result before using it.
    auto remittance = TLCCashierGSYJCell::cashierPaymentCell(*table, desk({ { "payType", "5" } }));
    ASSERT_TRUE(remittance);
    EXPECT_EQ(remittance->reuseIdentifier(), "cashierYJCell");
    EXPECT_DOUBLE_EQ(remittance->viewOrangeBg()->frame().size.height, 55);
    EXPECT_FALSE(TLCCashierGSYJCell::cashierPaymentCell(*table, desk({ { "payType", "6" } })));
}

}
