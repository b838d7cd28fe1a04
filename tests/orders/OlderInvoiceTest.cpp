/*
 * Checks the invoice row of an order and the separate invoice screen. The row is filled with a
 * model from invoice() plus an order state, either finished or null, and the tests follow how
 * lines move up when one above them is empty. The same cell is refilled to show that nothing of
 * the earlier order survives. InvoiceListener records the calls to the delegate.
 */
#include "src/orders/detail/TLDDXQ_FaPiaoXinXiCell.h"
#include "src/orders/detail/TLDDXQ_FaPiaoXinxXVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/orders/OlderDetailFixtures.h"
#include "tests/orders/OrderDetailViews.h"

#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"

#include <gtest/gtest.h>

using namespace OlderDetailFixtures;
using namespace OrderDetailViews;

namespace {

class InvoiceListener : public TLDDXQ_FaPiaoXinXiCellDelegate {
public:
    void enterFaPiaoXinXi() override { log.push_back("modify"); }
    void faPiaoXinXiCell(TLDDXQ_FaPiaoXinXiCell& cell, UIControl& sender) override
    {
        // Comparing addresses shows that the sender is the cell's own button; a different control
        // would be logged as "?".
        log.push_back(std::string("show ") + (&sender == cell.btnShowInvoice.get() ? "from its button" : "?"));
    }
    std::vector<std::string> log;
};

Ref<TLDDXQ_JBXX_InvoiceInfoModel> invoice(const Json& changes)
{
    Json reply
        = { { "invoiceTypeStr", "普通发票" }, { "headType", "个人" }, { "head", "张三" }, { "content", "明细" } };
    // A call such as invoice({}) passes a null value, not an empty object, so the merge is skipped
    // and the defaults stand.
    if (changes.is_object())
        reply.update(changes);
    auto model = std::make_shared<TLDDXQ_JBXX_InvoiceInfoModel>();
    model->toSelf(reply);
    return model;
}

// Passed as the order state where the show button is expected; nullptr in its place hides the
// button.
const Json finished = { { "state", "已完成" }, { "invoiceUrl", "https://m.tulo.example/invoice/1" } };

}

TEST(TLDDXQ_FaPiaoXinXiCell, LinesStackFromTheTypeOrFromTheTop)
{
    auto cell = makeCell<TLDDXQ_FaPiaoXinXiCell>(158);
    cell->faPiaoXinXiCell(158, invoice({ { "shippingAddress", "北京市朝阳区建国路" } }), finished);
    EXPECT_EQ(cell->lab_Type->frame(), CGRectMake(79, 54, 226, 13));
    EXPECT_EQ(cell->lab_Head->text(), "个人(张三)");
    EXPECT_EQ(cell->lab_Head->frame().origin.y, 77);
    // Each line starts 23 points under the one before: 54, 77, 100, 123.
    EXPECT_EQ(cell->lab_Content->frame(), CGRectMake(79, 100, 226, 16));
    EXPECT_EQ(cell->lab_ShippingAddress->frame().origin.y, 123);
    // Its right edge, 245 + 60 = 305, is also that of the type label, 79 + 226.
    EXPECT_EQ(cell->btnShowInvoice->frame(), CGRectMake(245, 54, 60, 13));
    EXPECT_FALSE(cell->btnShowInvoice->isHidden());
    EXPECT_EQ(cell->view_HuiSe->frame(), CGRectMake(0, 148, 320, 10));

    // No type: the head takes the first line, beside the button; an empty head hides its line whatever its type.
    cell->faPiaoXinXiCell(158, invoice({ { "invoiceTypeStr", "" } }), finished);
    EXPECT_EQ(cell->lab_Type->frame(), CGRectZero);
    EXPECT_EQ(cell->lab_Head->frame().origin.y, 54);
    EXPECT_EQ(cell->btnShowInvoice->frame().origin.y, 54);
    EXPECT_EQ(cell->lab_ShippingAddress->frame(), CGRectZero) << "the address of the order before is gone";
    // With the type present and the head empty, the content moves up from 100 to 77, the place of
    // the head.
    cell->faPiaoXinXiCell(158, invoice({ { "head", "" } }), nullptr);
    EXPECT_EQ(cell->lab_Head->frame(), CGRectZero);
    EXPECT_EQ(cell->lab_Head->text(), "");
    EXPECT_EQ(cell->lab_Content->frame().origin.y, 77);
    EXPECT_TRUE(cell->btnShowInvoice->isHidden());
    EXPECT_EQ(cell->btn_XiuGai->frame(), CGRectZero) << "the modify control stays unseen";
}

TEST(TLDDXQ_FaPiaoXinXiCell, LongTextsKeepTwoLinesAndTheAddressGoesBelowThem)
{
    std::string content = "办公用品明细及耗材清单，含打印纸、墨盒、文件夹与各类文具，按月结算";
    std::string address = "北京市朝阳区建国路八十八号现代城甲座一二零一室";
    auto cell = makeCell<TLDDXQ_FaPiaoXinXiCell>(200);
    cell->faPiaoXinXiCell(200, invoice({ { "content", content }, { "shippingAddress", address } }), nullptr);
    EXPECT_EQ(cell->lab_Content->text(), content);
    // Two lines of 16 points make 32, while the label's text itself is kept whole.
    EXPECT_EQ(cell->lab_Content->frame().size.height, 32);
    EXPECT_GE(cell->lab_ShippingAddress->frame().origin.y, CGRectGetMaxY(cell->lab_Content->frame()))
        << "a two-line content does not run into the address";
    EXPECT_EQ(cell->lab_ShippingAddress->frame().size.height, 32);
}

TEST(TLDDXQ_FaPiaoXinXiCell, ShowInvoiceReachesTheDelegate)
{
    auto listener = std::make_shared<InvoiceListener>();
    auto cell = makeCell<TLDDXQ_FaPiaoXinXiCell>(158);
    cell->delegate = listener;
    cell->faPiaoXinXiCell(158, invoice({}), finished);
    auto window = windowHolding(cell);
    ASSERT_TRUE(UIDriver::tapText(cell, "查看发票").ok());
    EXPECT_EQ(listener->log, std::vector<std::string> { "show from its button" });

    // Refilling without a state hides the button, so the tap fails and the log keeps its single
    // entry.
    cell->faPiaoXinXiCell(158, invoice({}), nullptr);
    EXPECT_FALSE(UIDriver::tapText(cell, "查看发票").ok());
    EXPECT_EQ(listener->log.size(), 1u);
}

TEST(TLDDXQ_FaPiaoXinxXVC, ThreeCaptionedRows)
{
    // The root controller gives the back button a screen to return to. The push is not animated,
    // and the layout pass comes before the table's frames are read.
    auto root = std::make_shared<UIViewController>();
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(root);
    auto window = windowHolding(navigation->view());
    auto screen = std::make_shared<TLDDXQ_FaPiaoXinxXVC>();
    navigation->pushViewController(screen, false);
    window->layoutIfNeeded();

    auto table = screen->tabv_DDXQFPXX;
    ASSERT_TRUE(table);
    EXPECT_EQ(table->frame(), CGRectMake(0, 64, 320, 504));
    EXPECT_EQ(table->numberOfRowsInSection(0), 3);
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath(0, 2)).size.height, 99);
    auto texts = UIDriver::visibleTexts(screen->view());
    for (auto* caption : { "发票抬头", "发票内容" })
        EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("发票信息")), 2) << "the title and the first row";

    // The row accepts the selection but must not stay selected afterwards.
    ASSERT_TRUE(UIDriver::selectRow(table, NSIndexPath(0, 1)).ok());
    EXPECT_FALSE(table->indexPathForSelectedRow());
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByAccessibilityLabel(screen->view(), "返回")).ok());
    EXPECT_EQ(navigation->topViewController(), root);
}
