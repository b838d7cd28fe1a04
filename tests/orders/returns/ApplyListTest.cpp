/*
 * Drives the apply list through real screens against canned replies, checking its layout, its taps
 * and its hand-over to the progress list. Each test starts with open(), which must route the reply
 * before the host screen appears, and reaches rows through cell(), which scrolls them into view
 * first. Navigation results are read from the shared navigation stack, so transitions are finished
 * before the stack is inspected.
 */
#include "src/orders/returns/TLFWdtlTHHApplyListVC.h"

#include "src/foundation/TLBTool.h"
#include "src/orders/returns/TLFWdtlTHHApplyDetailVC.h"
#include "src/orders/returns/TLFWdtlTHHApplyListOrderView.h"
#include "src/orders/returns/TLFWdtlTHHApplyListProductCell.h"
#include "src/orders/returns/TLFWdtlTHHProgressListVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/orders/returns/ReturnsListFixture.h"

#include "platform/ui/UIColor.h"

#include <cmath>

namespace {

// Ids derive from the sku, so a mixed-up field shows in a failing check: "A" gives PA, CIA and DA.
// A nullopt quantity leaves the key out entirely instead of sending an empty string.
Json product(const char* sku, const char* button, std::optional<const char*> quantity)
{
    Json made { { "skuid", sku }, { "prodName", std::string("商品") + sku }, { "productid", std::string("P") + sku },
        { "imageurl", std::string("https://img.test/") + sku + ".jpg" }, { "isShowSubmitReturnRequestButton", button },
        { "shipId", "SH1" }, { "commerceItemId", std::string("CI") + sku }, { "detailId", std::string("D") + sku } };
    if (quantity)
        made["quantity"] = *quantity;
    return made;
}

// The first order pairs the button flags "Y", "N" and "" with present and absent quantities. The
// second has neither an id nor items, which covers the bare header and the empty section. Row
// numbers in the tests depend on this order: 0 is A, 3 is D.
Json orders()
{
    return { { "isSuccess", "Y" }, { "totalPage", "1" },
        { "returnOrderList",
            Json::array({ { { "returnOrderId", "O1" }, { "submitDateTime", "2026-11-20 09:30:00" },
                              { "orderProducts",
                                  Json::array({ product("A", "Y", "2"), product("B", "N", std::nullopt),
                                      product("C", "Y", std::nullopt), product("D", "", "1") }) } },
                { { "submitDateTime", "2026-11-02 08:00:00" }, { "orderProducts", Json::array() } } }) } };
}

class ApplyListTest : public ReturnsListTest {
protected:
    Ref<TLFWdtlTHHApplyListVC> open()
    {
        // The route has to exist before openHost(), because opening the host is what triggers the
        // list's one request.
        routePages(applyPath, { { 1, orders() } });
        host = openHost();
        return listOf<TLFWdtlTHHApplyListVC>(host, 0);
    }

    // A table view only returns cells for rows on screen, so the row is scrolled to and laid out
    // before it is looked up. Scrolling can recycle cells, so fetch the cell again after moving
    // rather than keeping an old one.
    static Ref<TLFWdtlTHHApplyListProductCell> cell(const Ref<TLFWdtlTHHApplyListVC>& list, long row)
    {
        auto indexPath = NSIndexPath::indexPathForRow(row, 0);
        list->sbTableView->scrollToRowAtIndexPath(indexPath, UITableViewScrollPosition::Top, false);
        list->sbTableView->layoutIfNeeded();
        return dynamicCast<TLFWdtlTHHApplyListProductCell>(list->sbTableView->cellForRowAtIndexPath(indexPath));
    }

    Ref<TLFWdtlTHHMainVC> host;
};

TEST_F(ApplyListTest, OrdersShowTheirHeaderItemsAndDimmedButtons)
{
    auto list = open();
    auto& table = *list->sbTableView;
    EXPECT_EQ(table.numberOfSections(), 2);
    EXPECT_EQ(table.numberOfRowsInSection(0), 4);
    EXPECT_EQ(table.numberOfRowsInSection(1), 0) << "an order without items keeps its header and footer";
    EXPECT_EQ(list->tableViewHeightForHeaderInSection(table, 1), 58);
    EXPECT_EQ(list->tableViewHeightForFooterInSection(table, 1), 10);
    EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), 90);

    auto header = dynamicCast<TLFWdtlTHHApplyListOrderView>(list->tableViewViewForHeaderInSection(table, 0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->labOrderID->text(), "订单编号：O1");
    EXPECT_EQ(header->labOrderTime->text(), "下单时间：2026-11-20 09:30:00");
    // One design point scaled to the screen width. The separator's top is floored to a whole
    // point: a hairline of 0.5 gives 57.5, hence 57.
    auto hairline = TLBTool::scaleAdaptWidth(1);
    // This relies on the header adding its separator after its other subviews.
    auto separator = header->subviews().back();
    EXPECT_EQ(separator->frame(), CGRectMake(0, std::floor(58 - hairline), 320, hairline));
    EXPECT_TRUE(separator->backgroundColor()->isEqual(*ControlStyle::rgbColor(229, 229, 229)));
    auto bare = dynamicCast<TLFWdtlTHHApplyListOrderView>(list->tableViewViewForHeaderInSection(table, 1));
    EXPECT_EQ(bare->labOrderID->text(), "订单编号：");

    struct Row {
        long row;
        const char* quantity;
        double alpha;
    };
    // Only "Y" enables the button; "N" and an empty flag both dim it to 0.2. Quantity is
    // independent of that: row 2 has none, yet stays enabled with a blank label instead of "x0".
    for (auto& expected : { Row { 0, "x2", 1 }, Row { 1, "", 0.2 }, Row { 2, "", 1 }, Row { 3, "x1", 0.2 } }) {
        SCOPED_TRACE(expected.row);
        auto row = cell(list, expected.row);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->labProductNum->text(), expected.quantity);
        EXPECT_DOUBLE_EQ(row->btnApply->alpha(), expected.alpha);
        EXPECT_EQ(row->btnApply->isEnabled(), expected.alpha == 1);
        EXPECT_EQ(row->btnApply->titleForState(UIControlState::Normal), "申请售后");
    }
}

TEST_F(ApplyListTest, ADimmedButtonIsInertWhileThePictureAndNameOpenTheGoodsPage)
{
    auto list = open();
    auto row = cell(list, 1);
    auto before = navigation->viewControllers().size();
    UIDriver::tap(row->btnApply);
    // A push still in flight could escape the depth check, so it is completed first.
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->viewControllers().size(), before);

    ASSERT_TRUE(UIDriver::tap(row->imgvProduct));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=PB",
            "TLFPTGoodsDetailController.skuId=B", "TLFPTGoodsDetailController.prop27=退款/售后" }));
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    // The log is not cleared between taps, so this second visit adds four more entries to the
    // first four, making eight.
    ASSERT_TRUE(UIDriver::tap(cell(list, 1)->labProductName));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(ScreenStandIns::log().size(), 8u);
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    // Pending traffic is drained before counting, otherwise a late reload would go unnoticed.
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requestCount(), 1u) << "coming back from the goods page does not reload the list";
}

TEST_F(ApplyListTest, TheButtonOpensTheFormForItsItem)
{
    auto list = open();
    // With a 500 on this path no form data arrives from it, leaving the values handed over by the
    // list to be checked.
    backEnd.route("POST", "/mobile/profile/return/newGoApplyReturn.jsp", FakeReply { .status = 500 });
    ASSERT_TRUE(UIDriver::tap(cell(list, 0)->btnApply));
    UIViewController::finishTransitionsInFlight();
    auto form = dynamicCast<TLFWdtlTHHApplyDetailVC>(navigation->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->strOrderId, "O1");
    EXPECT_EQ(form->strShipId, "SH1");
    EXPECT_EQ(form->strCommerceItemId, "CIA");
    EXPECT_EQ(form->strDetailId, "DA");
    // The sku stays empty although the item has one; the item is identified by its commerce item
    // and detail ids.
    EXPECT_EQ(form->strSkuID, "");
    EXPECT_EQ(form->intProductCount, 2);
    // The form holds its list weakly, hence the lock() before comparing.
    EXPECT_EQ(form->superListVC.lock(), list);
    EXPECT_FALSE(form->submitReturnBlock);
    EXPECT_EQ(form->prop27, "我的途洛:退换货:退款/售后:申请售后列表");
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();

    // No quantity: the form counts 0. Rows out of range open nothing.
    ASSERT_TRUE(UIDriver::tap(cell(list, 2)->btnApply));
    UIViewController::finishTransitionsInFlight();
    form = dynamicCast<TLFWdtlTHHApplyDetailVC>(navigation->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->intProductCount, 0);
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    auto depth = navigation->viewControllers().size();
    // Section 0 ends at row 3, section 1 has no rows and section 2 does not exist, so these three
    // calls cover each kind of bad index path.
    list->applyTuiHuanHuo(NSIndexPath::indexPathForRow(4, 0));
    list->applyTuiHuanHuo(NSIndexPath::indexPathForRow(0, 1));
    list->applyTuiHuanHuo(NSIndexPath::indexPathForRow(0, 2));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->viewControllers().size(), depth);
}

TEST_F(ApplyListTest, ASuccessfulApplicationTurnsTheHostToTheProgressList)
{
    auto list = open();
    // Routed before the switch, since showing the progress list sends its first request.
    routePages(progressPath, { { 1, Json { { "isSuccess", "Y" }, { "returnRequestList", Json::array() } } } });
    list->gotoProgress();
    // Test time moves only by hand here, letting the switch complete without real waiting.
    Clock::advance(1);
    EXPECT_EQ(host->categaryBar->intIndex, 1);
    // Two requests are expected in total: the apply list's page and the progress list's page.
    settleRequests(2);
    EXPECT_EQ(bodies(progressPath).size(), 1u);
    EXPECT_TRUE(listOf<TLFWdtlTHHProgressListVC>(host, 1)->isViewLoaded());
}

}
