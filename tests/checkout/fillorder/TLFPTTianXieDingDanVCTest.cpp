/*
 * Drives the ordinary fill-order screen against a fake back end and checks what it sends, how tall
 * its rows are, which texts it shows and which screens its rows open. Tests take the JSON of
 * fillOrderDetail(), often altered, pass it to open() and then question `screen`; where something
 * must be set earlier, they register the reply, build the screen and push it themselves. The reply
 * has to be there before the push, because appearing triggers the read. Argument orders differ:
 * heightOfRow takes section then row, indexPathForRow takes row then section.
 */
#include "tests/checkout/fillorder/FillOrderScreens.h"

#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/consignee/TLPuTongShouHuoRenXinXiVC.h"
#include "src/checkout/fillorder/TLFPTYouHuiQuanVC.h"
#include "src/checkout/options/TLFZhiFuFangShiVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

// Names come in the order the driver finds the views. Views without an image, or whose image has
// no name, are skipped, so the result can be shorter than the number of image views.
std::vector<std::string> FillOrderScreenTest::imageNames(const Ref<UIView>& root)
{
    std::vector<std::string> names;
    for (auto& view : UIDriver::findAllByClass(root, "UIImageView")) {
        auto image = std::dynamic_pointer_cast<UIImageView>(view)->image();
        if (image && !image->name().empty())
            names.push_back(image->name());
    }
    return names;
}

namespace {

// The row count comes from the screen's own data source, so comparing the returned vector checks
// how many rows a section has as well as each height. A collapsed row shows up as 0, not as a
// shorter vector.
std::vector<double> sectionHeights(TLFPTTianXieDingDanVC& screen, long section)
{
    std::vector<double> heights;
    auto rows = screen.tableViewNumberOfRowsInSection(*screen.sbTableView, section);
    for (long row = 0; row < rows; ++row)
        heights.push_back(screen.heightOfRow(section, row));
    return heights;
}

}

TEST_F(FillOrderScreenTest, RowsAndHeightsFollowTheBusinessType)
{
    // One detail serves all the cases, so differences in height come from the business type alone.
    auto detail = fillOrderDetail();
    detail["availablePoint"] = "5";
    detail["points"] = "可用500闪星";
    detail["storePoints"] = "300";
    detail["wqdAvailableAmount"] = "50";
    detail["openWqdPayFunction"] = "Y";
    struct Case {
        unsigned long type;
        std::vector<double> contract; // Section 0 after the first row.
        std::vector<double> aids; // Section 3.
        double delivery;
    };
    // An empty contract list means section 0 holds the consignee row only; type 11 adds three
    // rows. A 0 is a row that exists but is collapsed: types 9 and 10 keep a single aid of 44, and
    // type 10 has no delivery height either.
    const Case cases[] = {
        { 1, {}, { 45, 45, 45, 45, 44, 45, 45 }, 60 },
        { 8, {}, { 45, 45, 45, 45, 44, 45, 45 }, 60 },
        { 2, {}, { 45, 0, 45, 45, 44, 45, 45 }, 60 },
        { 9, {}, { 0, 0, 0, 44, 0, 0, 0 }, 60 },
        { 10, {}, { 0, 0, 0, 44, 0, 0, 0 }, 0 },
        { 11, { 135, 55, 68 }, { 45, 0, 0, 0, 44, 45, 0 }, 60 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.type);
        open(detail, entry.type);
        EXPECT_EQ(lastBody(), (Json { { "businessType", entry.type } }));
        auto first = sectionHeights(*screen, 0);
        // The first row is left out because its height depends on the address, which has its own
        // test below. Section 0 must have at least that row, or begin() + 1 would run past the
        // end.
        EXPECT_EQ(std::vector<double>(first.begin() + 1, first.end()), entry.contract);
        EXPECT_EQ(sectionHeights(*screen, 1), std::vector<double> { 85 });
        EXPECT_EQ(sectionHeights(*screen, 2), (std::vector<double> { 45, entry.delivery, 90 }));
        EXPECT_EQ(sectionHeights(*screen, 3), entry.aids);
        // Each case pushes a new screen, so the stack goes back to the root before the next one.
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(FillOrderScreenTest, AnUnsetBusinessTypeIsSentAsOrdinary)
{
    // With 0 the screen puts 1 into its own field as well as into the request, so the two agree.
    open(fillOrderDetail(), 0);
    EXPECT_EQ(lastBody(), (Json { { "businessType", 1 } }));
    EXPECT_EQ(screen->businessType, 1u);
}

TEST_F(FillOrderScreenTest, OptionRowHeightsFollowTheRecord)
{
    struct Case {
        const char* name;
        Json changes;
        // A negative consignee height means the row is measured from the address text, so only a
        // lower bound of 60 is checked. Exactly 60 is the row without a usable address.
        double consignee, delivery, invoice;
    };
    // The unaltered record gives 60 for delivery and 90 for the invoice. Delivery drops to 45
    // without a method and grows to 80 with both times; the invoice is 55 for one line, 70 for two
    // parts and 0 without a record. An address whose province, city and street are empty counts as
    // none, even with a name.
    const Case cases[] = {
        { "no address", { { "address", nullptr } }, 60, 60, 90 },
        { "empty address parts",
            { { "address", { { "name", "张三" }, { "provinceName", "" }, { "cityName", "" }, { "address", "" } } } },
            60, 60, 90 },
        { "method and both times, one-line invoice",
            { { "shippingTimeSmi", "周末送货" }, { "invoiceUnionInfo", { { "onInviceDesc", "电子发票" } } } }, -1, 80,
            55 },
        { "no method, two invoice parts",
            { { "shippingMethod", "" },
                { "invoiceUnionInfo", { { "invoiceType", "普通" }, { "invoiceContext", "明细" } } } },
            -1, 45, 70 },
        { "no invoice", { { "invoiceUnionInfo", nullptr } }, -1, 60, 0 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto detail = fillOrderDetail();
        for (auto& [key, value] : entry.changes.items()) {
            // A null in a case means the key is absent from the reply, not present with a JSON
            // null.
            if (value.is_null())
                detail.erase(key);
            else
                detail[key] = value;
        }
        open(detail);
        if (entry.consignee > 0)
            EXPECT_EQ(screen->heightOfRow(0, 0), entry.consignee);
        else
            EXPECT_GT(screen->heightOfRow(0, 0), 60);
        EXPECT_EQ(screen->heightOfRow(2, 1), entry.delivery);
        EXPECT_EQ(screen->heightOfRow(2, 2), entry.invoice);
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(FillOrderScreenTest, TotalsListEachDeductionThatAppliesAndTheBarShowsTheAmountDue)
{
    auto detail = fillOrderDetail();
    // The figures add up: 3618.80 - 10 - 20 - 3.50 - 1 = 3584.30. The balance of 0 gets no line,
    // and the wallet's 5.50 gets none while openWqdPayFunction is N, so neither is part of the
    // sum.
    detail.update(Json { { "promDiscount", "10.00" }, { "usedTicketAmount", "20" }, { "payBalance", "0" },
        { "usedWqdAmount", "5.50" }, { "openWqdPayFunction", "N" }, { "prepaidCardAomount", "1" },
        { "isUseTuloPoint", "Y" }, { "availablePoint", "3.5" }, { "payAmount", "3584.3" } });
    open(detail);
    using Lines = std::vector<std::pair<std::string, std::string>>;
    // A card deduction of a yuan is taken, so it is listed: the lines come to the amount due.
    EXPECT_EQ(screen->totalsLines(),
        (Lines { { "商品总计", "3件   ¥3618.80" }, { "运费", "+¥0.00" }, { "促销优惠", "-¥10.00" },
            { "使用优惠券", "-¥20.00" }, { "使用闪星", "-¥3.50" }, { "星点卡", "-￥1.00" } }))
        << "every figure with its two decimals";
    EXPECT_TRUE(shows("¥3584.30"));
    EXPECT_TRUE(shows("应付金额:"));
    // Amounts under one yuan still count: 0.50 keeps the card line. Only the 0 further down
    // removes it, which leaves the points line last.
    detail["prepaidCardAomount"] = "0.50";
    open(detail);
    // The card line is written with the full-width ￥ and the other lines with ¥, so the two signs
    // can't be swapped in an expected string.
    EXPECT_EQ(screen->totalsLines().back(), (std::pair<std::string, std::string> { "星点卡", "-￥0.50" }));
    detail["prepaidCardAomount"] = "0";
    open(detail);
    EXPECT_EQ(screen->totalsLines().back(), (std::pair<std::string, std::string> { "使用闪星", "-¥3.50" }));
    // Three deductions are left (promotion, coupon, points) at 22 each: 59 + 66 + 15 = 140. Goods
    // and freight add nothing to the count.
    EXPECT_EQ(screen->heightOfRow(4, 0), 59 + 22 * 3 + 15);

    // The prepaid-card line for ordinary orders; the wallet line only while wallet pay is on.
    detail.update(Json { { "prepaidCardAomount", "12.5" }, { "openWqdPayFunction", "Y" }, { "isUseTuloPoint", "N" } });
    open(detail);
    // The wallet line comes directly before the card line. With isUseTuloPoint at N no points line
    // follows them, although availablePoint is still 3.5.
    auto lines = screen->totalsLines();
    EXPECT_EQ(lines[lines.size() - 2], (std::pair<std::string, std::string> { "使用稳钱袋余额", "-¥5.50" }));
    EXPECT_EQ(lines.back(), (std::pair<std::string, std::string> { "星点卡", "-￥12.50" }));
}

TEST_F(FillOrderScreenTest, ValuesOfTheWrongKindShowAsNothingAndNumbersShowAsAmounts)
{
    auto detail = fillOrderDetail();
    // An object in place of the count and an array in place of the amount both become empty text,
    // so only the units 件 and ¥ remain.
    detail["orderProdCount"] = Json { { "x", 1 } };
    detail["orderAmount"] = Json::array({ 1 });
    open(detail);
    EXPECT_EQ(screen->totalsLines().front(), (std::pair<std::string, std::string> { "商品总计", "件   ¥" }));

    // JSON numbers are accepted as well as strings, and 3618.8 gets its second decimal just as
    // text does.
    detail["orderProdCount"] = 3;
    detail["orderAmount"] = 3618.8;
    open(detail);
    EXPECT_EQ(screen->totalsLines().front(), (std::pair<std::string, std::string> { "商品总计", "3件   ¥3618.80" }));
}

TEST_F(FillOrderScreenTest, EveryAppearanceReadsTheDetailAgainAndToastsTheServersNotice)
{
    auto detail = fillOrderDetail();
    detail["successMessage"] = "已为您选择最优优惠";
    open(detail);
    EXPECT_TRUE(shows("已为您选择最优优惠"));
    EXPECT_TRUE(shows("¥3618.80"));

    // The payment-method screen changes the amount on the server; coming back redraws from a fresh read.
    sendsOne([&] { UIDriver::selectRow(screen->sbTableView, NSIndexPath::indexPathForRow(0, 2)); });
    ASSERT_TRUE(std::dynamic_pointer_cast<TLFZhiFuFangShiVC>(navigation->topViewController()));
    // The new amount is registered while the payment-method screen is on top, so ¥3000.00 can only
    // come from the read that the pop causes.
    detail["payAmount"] = "3000";
    reply("/order/checkoutV2/mobileCheckoutDetailV2.jsp", detail);
    sendsOne([&] { navigation->popViewControllerAnimated(false); });
    EXPECT_EQ(paths().back(), "/mobile/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    EXPECT_TRUE(shows("¥3000.00"));
}

TEST_F(FillOrderScreenTest, WithoutNetworkNothingIsSentUntilTheRefresh)
{
    DeviceProfile::shared().setReachability(NetworkConnection::None);
    TLCNetworkManager::resetForTesting();
    // A good reply is in place from the start, so the warning view comes from the missing network
    // and not from the back end.
    reply("/order/checkoutV2/mobileCheckoutDetailV2.jsp", fillOrderDetail());
    screen = std::make_shared<TLFPTTianXieDingDanVC>();
    navigation->pushViewController(screen, false);
    TestSupport::settleNetwork();
    settle();
    EXPECT_EQ(backEnd.requestCount(), 0u);
    EXPECT_TRUE(screen->superViewWarning);

    DeviceProfile::shared().setReachability(NetworkConnection::WiFi);
    TLCNetworkManager::resetForTesting();
    // The read is called on the same screen object that failed before, so it has to recover
    // without a new push. The table appearing is the sign of success; after a failed read there is
    // none.
    sendsOne([&] { screen->req_mobileCheckoutDetailV2_URL(); });
    EXPECT_TRUE(screen->sbTableView);
}

TEST_F(FillOrderScreenTest, AFailedOrEmptyReadShowsTheLoadFailedView)
{
    // An empty object has no isSuccess at all, and that counts as a failure just like an explicit
    // N.
    for (auto body : { Json::object(), Json { { "isSuccess", "N" }, { "failReason", "结算信息已失效" } } }) {
        SCOPED_TRACE(body.dump());
        open(body);
        EXPECT_TRUE(screen->superViewWarning);
        EXPECT_FALSE(screen->sbTableView);
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(FillOrderScreenTest, ThePageStateIsSentOnlyWithTheOpenersProducts)
{
    open(fillOrderDetail());
    EXPECT_TRUE(RecordingAnalyticsKit::shared().calls().empty());

    // Built by hand, because the type and the products have to be set before the push makes the
    // screen appear. Both go through the registry by selector name.
    reply("/order/checkoutV2/mobileCheckoutDetailV2.jsp", fillOrderDetail());
    screen = std::make_shared<TLFPTTianXieDingDanVC>();
    ClassRegistry::shared().performOn(*screen, "setBusinessType:", { Value(10LL) });
    ClassRegistry::shared().performOn(*screen, "setMary_Products:", { Value(Json::array({ ";1000001", ";1000002" })) });
    sendsOne([&] { navigation->pushViewController(screen, false); });
    std::vector<std::string> states;
    for (auto& call : RecordingAnalyticsKit::shared().calls()) {
        // A missing key gives an empty string, so an absent property shows as a gap in the
        // compared text.
        auto value = [&](const std::string& key) {
            auto found = call.data.find(key);
            return found == call.data.end() ? std::string() : found->second;
        };
        // Other kinds of call are passed over. Since one entry is expected, a state sent twice
        // would fail too; the product array arrives joined by a comma.
        if (call.kind == AnalyticsCallKind::TrackState)
            states.push_back(call.name + " " + value("prop6") + " " + value("prop27") + " " + value("&&products"));
    }
    EXPECT_EQ(
        states, (std::vector<std::string> { "购物流程:普通:填写订单 电子卡填写订单页 购物车 ;1000001,;1000002" }));
}

TEST_F(FillOrderScreenTest, TheConsigneeRowOpensTheListWithAddressesAndTheEditorWithout)
{
    open(fillOrderDetail());
    reply("/order/checkout/addressList.jsp",
        Json { { "isSuccess", "Y" }, { "addressList", Json::array({ { { "id", "1" } } }) },
            { "currentAddress", { { "id", "1" } } } });
    // What opens depends on the answer to this request, not on the address already shown: entries
    // lead to the list screen, an empty array to the editor.
    sendsOne([&] { UIDriver::selectRow(screen->sbTableView, NSIndexPath::indexPathForRow(0, 0)); });
    EXPECT_EQ(lastBody(), (Json { { "businessType", 1 } }));
    auto list = std::dynamic_pointer_cast<TLPuTongShouHuoRenXinXiVC>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->currentAddress, (Json { { "id", "1" } }));
    navigation->popToViewController(screen, false);
    waitForRequests(backEnd.requestCount());

    reply("/order/checkout/addressList.jsp", Json { { "isSuccess", "Y" }, { "addressList", Json::array() } });
    sendsOne([&] { UIDriver::selectRow(screen->sbTableView, NSIndexPath::indexPathForRow(0, 0)); });
    EXPECT_TRUE(std::dynamic_pointer_cast<TLFPTBianJiShouHuoRenDiZhi>(navigation->topViewController()));
}

TEST_F(FillOrderScreenTest, TapsOpenTheCouponAndPrepaidCardScreens)
{
    // Type 11 is the contract purchase, which the coupon screen learns through isHeYueJi.
    open(fillOrderDetail(), 11);
    UIDriver::selectRow(screen->sbTableView, NSIndexPath::indexPathForRow(0, 3));
    settle();
    auto coupons = std::dynamic_pointer_cast<TLFPTYouHuiQuanVC>(navigation->topViewController());
    ASSERT_TRUE(coupons);
    EXPECT_TRUE(coupons->isHeYueJi);
    navigation->popToRootViewControllerAnimated(false);
    settle();

    open(fillOrderDetail(), 8);
    screen->tableViewDidSelectRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(1, 3));
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFUseXDKVC"),
        (std::vector<std::string> { "TLFUseXDKVC init", "TLFUseXDKVC.businessType=8" }));
}

TEST_F(FillOrderScreenTest, AContractPhonesLockedInvoiceHasNoArrowAndOpensNothing)
{
    auto detail = fillOrderDetail();
    // N locks the invoice, so the tap on its row below must leave the number of controllers
    // unchanged.
    detail["invoiceUnionInfo"]["allowUpdate"] = "N";
    detail["identificationBean"] = { { "setMealName", "畅享套餐" }, { "mobileNumber", "18912345678" },
        { "area", "北京" }, { "chargesWays", Json::array({ { { "wayName", "全月套餐" }, { "wayCode", "A" } } }) },
        { "selectChargesWayName", "全月套餐" } };
    // Indexes start at 0, so this removes the second product; erase() throws if there is none.
    detail["shopGoodsList"].erase(1);
    open(detail, 11);
    EXPECT_EQ(screen->strDangYueZiFei, "全月套餐");
    // 85 is the product row's height in the business type test; the contract details make it
    // taller.
    EXPECT_GT(screen->heightOfRow(1, 0), 85);
    auto before = navigation->viewControllers().size();
    screen->tableViewDidSelectRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(2, 2));
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), before);
    EXPECT_TRUE(UIDriver::findByText(cell(1, 0), "畅享套餐"));
}
