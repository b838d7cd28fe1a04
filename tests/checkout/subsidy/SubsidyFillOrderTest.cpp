/*
 * Runs the subsidy order screen against a scripted back end and checks its rows, the requests it
 * sends, its alerts and the screens it opens. A test takes the sample checkout, changes a few keys
 * and hands it to openSubsidy, which queues it as the reply, pushes a fresh screen and waits for
 * the read. The helpers then call the screen's table and button handlers directly, all through the
 * shared subsidy member, so openSubsidy has to run before them. Tests that loop over cases return
 * to the root screen between rounds, so that one case's screen or alert is not taken for the next
 * one's.
 */
#include "tests/checkout/fillorder/FillOrderCashier.h"

#include "src/account/TLFUserInfo.h"
#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/subsidy/TLFJNBTTianXieDingDanVC.h"
#include "src/checkout/subsidy/TLFJNZiGeRenZhengVC.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/ui/UILabel.h"

namespace {

// Kept without the "/mobile" prefix: replies are queued under this short form, while the recorded
// request paths carry the prefix, so the expectations add it.
constexpr const char* detailPath = "/order/checkoutV2/allowance/mobileCheckoutDetail.jsp";

// A subsidy checkout: one refrigerator with its 13 % subsidy, the joint invoice and a balance to apply.
Json subsidyDetail()
{
    // The figures agree with each other: 13 % of 3000.00 is 390.00, which leaves 2610.00 to pay.
    // The balance of 58.00 is on offer but not applied, since payBalance is 0.00. Tests that
    // change one figure rely on the others staying as they are here.
    return Json::parse(R"json({
        "isSuccess": "Y",
        "address": {"name": "张三", "consignee": "张三", "provinceName": "北京", "cityName": "北京市",
            "districtName": "朝阳区", "townName": "", "address": "建国路1号"},
        "shopGoodsList": [{"skuID": "8000001", "skuName": "节能冰箱", "goodsCount": 1, "originalPrice": "3000.00",
            "allowanceRateDesc": "补贴13%"}],
        "orderProdCount": 1, "orderAmount": "3000.00", "freight": "0.00", "payAmount": "2610.00",
        "paymentMethodDesc": "在线支付", "shippingMethod": "途洛快递", "shippingTimeG3pp": "", "shippingTimeSmi": "",
        "invoiceUnionInfo": {"invoiceType": "普通发票", "invoiceHead": "个人", "invoiceContext": "明细"},
        "balance": "58.00", "payBalance": "0.00", "allowanceAmount": "390.00",
        "isNeedPayPassword": "N", "virtualAccountStatus": "1"
    })json");
}

class SubsidyFillOrderTest : public FillOrderCashierTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first. The two names registered after it are the ones
        // RowsOpenTheirScreens later compares with the class name of the top screen, so they must
        // stay the same in both places.
        FillOrderCashierTest::SetUp();
        ScreenStandIns::registerScreen("TLFJNBTZhiFuFangShiVC", {});
        ScreenStandIns::registerScreen("TLFJNPTPeiSongFangShiVC", {});
    }

    // Can be called several times in one test: it goes back to the root, then replaces the subsidy
    // member with a new screen. The reply is queued before the push because appearing is what
    // makes the screen read the checkout.
    Ref<TLFJNBTTianXieDingDanVC> openSubsidy(const Json& detail)
    {
        navigation->popToRootViewControllerAnimated(false);
        settle();
        reply(detailPath, detail);
        subsidy = std::make_shared<TLFJNBTTianXieDingDanVC>();
        // Counted just before the push, so the wait below ends on a request made by this screen
        // and not on one left from an earlier round.
        auto before = backEnd.requestCount();
        navigation->pushViewController(subsidy, false);
        settle();
        waitForRequests(before + 1);
        return subsidy;
    }

    Ref<UITableViewCell> subsidyCell(long section, long row = 0)
    {
        // Asks the data source for the cell instead of searching the visible table, so a row can
        // be checked wherever it lies. The table pointer is dereferenced, which needs a screen
        // that has already loaded.
        return subsidy->tableViewCellForRowAtIndexPath(
            *subsidy->sbTableView, NSIndexPath::indexPathForRow(row, section));
    }

    bool cellShows(const Ref<UITableViewCell>& cell, const std::string& text)
    {
        return UIDriver::findByText(cell, text) != nullptr;
    }

    void tapRow(long section, long row = 0)
    {
        // Goes straight to the selection handler, then settles so that a screen pushed by the tap
        // is already on top when the caller looks.
        subsidy->tableViewDidSelectRowAtIndexPath(*subsidy->sbTableView, NSIndexPath::indexPathForRow(row, section));
        settle();
    }

    // Does not settle by itself; callers take the request count first and then settle or wait. The
    // zero-size button merely fills the sender argument.
    void tapBalance() { subsidy->useBalanceClick(*TLBButton::getWithFrame(CGRectZero)); }

    void submit() override { subsidy->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero)); }

    void closeAlerts()
    {
        // Two kinds of alert have to go: the custom one is dismissed, and the shared presenter is
        // reset because it outlives the screen. Without this, topAlert() in the next case could
        // answer with the previous case's message.
        if (auto alert = customAlert())
            alert->dismiss();
        AlertPresenter::shared().resetForTesting();
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }

    // Null until openSubsidy sets it, and replaced on each further call.
    Ref<TLFJNBTTianXieDingDanVC> subsidy;
};

}

TEST_F(SubsidyFillOrderTest, EveryAppearanceReadsTheSubsidyCheckoutAgain)
{
    openSubsidy(subsidyDetail());
    EXPECT_EQ(paths().back(), std::string("/mobile") + detailPath);
    EXPECT_EQ(lastBody(), Json::object());
    EXPECT_EQ(subsidy->labPayAmount->text(), "¥2610.00");
    // A plain screen is laid on top, so that popping it makes the order screen appear a second
    // time.
    navigation->pushViewController(std::make_shared<SBViewController>(), false);
    settle();
    // Taken once the covering screen has settled, so the request awaited below must come from the
    // reappearance.
    auto before = backEnd.requestCount();
    navigation->popViewControllerAnimated(false);
    settle();
    waitForRequests(before + 1);
    EXPECT_EQ(paths().back(), std::string("/mobile") + detailPath);
}

TEST_F(SubsidyFillOrderTest, RowHeightsFollowTheReply)
{
    // The numbers are expected row heights. An address of -1 means that no exact height is fixed
    // and the row need only be taller than 53. The changes replace whole top-level keys, and a
    // null value removes the key.
    struct Case {
        const char* name;
        Json changes;
        double address, delivery, invoice, balance, summary;
    };
    // The summary is 74 plus 22 for each optional line: the subsidy alone gives 96, subsidy with
    // balance and promotion gives 140, none gives 74. The invoice row shrinks with its parts, 90
    // for three, 70 for two, 55 for one or for a note, and 0 without an invoice. Delivery grows
    // from 45 to 60 with one time and to 80 with both.
    const Case cases[] = {
        { "as served", Json::object(), -1, 45, 90, 44, 74 + 22 },
        { "no district", Json { { "address", { { "provinceName", "北京" }, { "cityName", "北京市" } } } }, 60, 45, 90,
            44, 74 + 22 },
        { "no invoice, no balance, no subsidy",
            Json { { "invoiceUnionInfo", nullptr }, { "balance", "0" }, { "allowanceAmount", "0" } }, -1, 45, 0, 0,
            74 },
        { "invoice with a note", Json { { "invoiceUnionInfo", { { "onInviceDesc", "随货开具" } } } }, -1, 45, 55, 44,
            74 + 22 },
        { "invoice of two parts", Json { { "invoiceUnionInfo", { { "invoiceType", "a" }, { "invoiceHead", "b" } } } },
            -1, 45, 70, 44, 74 + 22 },
        { "invoice of one part", Json { { "invoiceUnionInfo", { { "invoiceType", "a" } } } }, -1, 45, 55, 44, 74 + 22 },
        { "method and one time", Json { { "shippingTimeSmi", "周末送" } }, -1, 60, 90, 44, 74 + 22 },
        { "method and both times", Json { { "shippingTimeSmi", "周末送" }, { "shippingTimeG3pp", "次日达" } }, -1, 80,
            90, 44, 74 + 22 },
        { "balance used, promotion", Json { { "payBalance", "58.00" }, { "promDiscount", "10" } }, -1, 45, 90, 44,
            74 + 3 * 22 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto detail = subsidyDetail();
        // Values are replaced, not merged: an invoice given as one part loses the sample's other
        // two, and the address without a district also loses its name and street.
        for (auto& [key, value] : entry.changes.items()) {
            if (value.is_null())
                detail.erase(key);
            else
                detail[key] = value;
        }
        openSubsidy(detail);
        if (entry.address > 0)
            EXPECT_EQ(subsidy->heightOfRow(0, 0), entry.address);
        else
            EXPECT_GT(subsidy->heightOfRow(0, 0), 53);
        // These three rows keep their height in every case, whatever the reply leaves out.
        EXPECT_EQ(subsidy->heightOfRow(1, 0), 55);
        EXPECT_EQ(subsidy->heightOfRow(2, 0), 100);
        EXPECT_EQ(subsidy->heightOfRow(3, 0), 45);
        EXPECT_EQ(subsidy->heightOfRow(3, 1), entry.delivery);
        EXPECT_EQ(subsidy->heightOfRow(3, 2), entry.invoice);
        EXPECT_EQ(subsidy->heightOfRow(4, 0), entry.balance);
        EXPECT_EQ(subsidy->heightOfRow(5, 0), entry.summary);
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(SubsidyFillOrderTest, TheSummaryEndsWithTheSubsidyAndTheBalanceRowShowsTwoDecimals)
{
    auto detail = subsidyDetail();
    // The amounts come without decimals here, so the "¥58.00" expected in the balance row proves
    // that the screen formats them itself.
    detail["payBalance"] = "58";
    detail["promDiscount"] = "10.00";
    detail["balance"] = "58";
    openSubsidy(detail);
    auto lines = subsidy->summaryLines();
    // Asserted rather than expected, because the index 3 read below would be out of range in a
    // shorter list. The balance stands at index 3 and the subsidy closes the list at index 4.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.back(), (std::pair<std::string, std::string>("节能补贴", "-¥390.00")));
    EXPECT_EQ(lines[3].first, "使用账户余额");
    EXPECT_TRUE(cellShows(subsidyCell(5), "1件   ¥3000.00"));
    EXPECT_TRUE(cellShows(subsidyCell(4), "使用 ¥58.00"));
    EXPECT_TRUE(cellShows(subsidyCell(1), "节能补贴资格认证"));
    // The server holds the balance applied: the tick shows it and the button withdraws it.
    EXPECT_TRUE(subsidy->isUseBalanceFlag_);
    // The tick is looked for as the last image in the cell, so an image added after it would break
    // this check.
    EXPECT_EQ(imageNames(subsidyCell(4)).back(), "icon_duigou0102");
}

TEST_F(SubsidyFillOrderTest, RowsOpenTheirScreens)
{
    openSubsidy(subsidyDetail());
    tapRow(0);
    // The cast gives null if another screen is on top, and the assertion stops the test before the
    // pointer is used.
    auto editor = std::dynamic_pointer_cast<TLFPTBianJiShouHuoRenDiZhi>(navigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->businessType, 100u);

    // The previous tap left the editor on top. Opening again returns to the root first, so each
    // tap starts from a fresh order screen.
    openSubsidy(subsidyDetail());
    tapRow(1);
    auto certification = std::dynamic_pointer_cast<TLFJNZiGeRenZhengVC>(navigation->topViewController());
    ASSERT_TRUE(certification);
    EXPECT_EQ(certification->enumPushType, TLJNZGRZPushTypeSave);
    EXPECT_EQ(certification->strPageName4Prop27, "填写订单");

    const std::pair<long, const char*> opened[] = { { 0, "TLFJNBTZhiFuFangShiVC" }, { 1, "TLFJNPTPeiSongFangShiVC" } };
    for (auto& [row, name] : opened) {
        openSubsidy(subsidyDetail());
        tapRow(3, row);
        EXPECT_STREQ(navigation->topViewController()->className(), name);
    }
    // One screen serves all four taps, because none of these rows may navigate. If one did, the
    // comparison with subsidy would fail from that tap on.
    openSubsidy(subsidyDetail());
    for (auto [section, row] : { std::pair(2L, 0L), std::pair(3L, 2L), std::pair(4L, 0L), std::pair(5L, 0L) }) {
        tapRow(section, row);
        EXPECT_EQ(navigation->topViewController(), subsidy);
    }
}

TEST_F(SubsidyFillOrderTest, TheBalanceButtonFollowsTheAccountState)
{
    // The text for status "-1" comes from the shared user info, not from the checkout reply, so it
    // is set there before any screen opens.
    TLFUserInfo::shared()->virtualAccountStatusDesc = "账户已冻结";
    struct Case {
        const char* status;
        const char* shown; // Nothing: the apply request is sent.
    };
    // Only "1" leads to a request. An empty status is treated like "0" and "-2" and offers the
    // set-up, while "-1" shows the account's own description.
    const Case cases[]
        = { { "0", "去设置" }, { "-2", "去设置" }, { "-1", "账户已冻结" }, { "1", nullptr }, { "", "去设置" } };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.status);
        auto detail = subsidyDetail();
        detail["virtualAccountStatus"] = entry.status;
        openSubsidy(detail);
        reply("/order/checkout/virtualAccountPay.jsp", Json { { "isSuccess", "Y" } });
        auto before = backEnd.requestCount();
        tapBalance();
        settle();
        if (entry.shown) {
            // The text may be in a view on the screen or in the message of a presented alert,
            // depending on the status, so either one counts.
            EXPECT_TRUE(shows(entry.shown) || (topAlert() && topAlert()->message == entry.shown));
            if (auto alert = customAlert(); alert && alert->tag == TLFJNBTTianXieDingDanVC::setPayPasswordTag) {
                // The flag is set first so that the false checked below can only come from the
                // alert handler: button 0 declines the set-up and must clear it.
                subsidy->isUseBalanceFlag_ = true;
                subsidy->customAlertViewClickedButtonAtIndex(*alert, 0);
                EXPECT_FALSE(subsidy->isUseBalanceFlag_);
            }
        } else {
            // Two requests are due, the apply request and then a fresh read of the checkout. The
            // old count is the index of the first new one: after 5 requests, index 5 is the apply
            // and index 6 the read.
            waitForRequests(before + 2);
            EXPECT_EQ(paths()[before], "/mobile/order/checkout/virtualAccountPay.jsp");
            // The decimal text as a JSON number.
            EXPECT_EQ(bodies()[before], (Json { { "vPayAmount", 58.00 } }));
            EXPECT_EQ(paths()[before + 1], std::string("/mobile") + detailPath);
        }
        closeAlerts();
    }
}

TEST_F(SubsidyFillOrderTest, ApplyAndCancelRepliesSetTheFlagBothWays)
{
    struct Case {
        bool applied;
        bool succeeds;
        const char* path;
        bool flag;
    };
    // The flag before the tap picks the path, apply when it is off and cancel when it is on. A
    // successful reply turns the flag over, and a failed one leaves it as it was.
    const Case cases[] = {
        { false, true, "/order/checkout/virtualAccountPay.jsp", true },
        { false, false, "/order/checkout/virtualAccountPay.jsp", false },
        { true, true, "/order/checkout/cancelVirtualAccountPay.jsp", false },
        { true, false, "/order/checkout/cancelVirtualAccountPay.jsp", true },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.path) + (entry.succeeds ? " succeeds" : " fails"));
        auto detail = subsidyDetail();
        openSubsidy(detail);
        // Set by hand because the sample reply has nothing applied; this starts the cancel cases
        // without a first round of applying.
        subsidy->isUseBalanceFlag_ = entry.applied;
        // The reload fails, so that the flag stays as the balance reply left it.
        reply(detailPath, Json { { "isSuccess", "N" } });
        reply(entry.path,
            entry.succeeds ? Json { { "isSuccess", "Y" } } : Json { { "isSuccess", "N" }, { "failReason", "稍后" } });
        auto before = backEnd.requestCount();
        tapBalance();
        settle();
        // The second request is expected after a failure too: the checkout is read again whether
        // or not the balance change went through.
        waitForRequests(before + 2);
        EXPECT_EQ(paths()[before], std::string("/mobile") + entry.path);
        EXPECT_EQ(paths()[before + 1], std::string("/mobile") + detailPath);
        EXPECT_EQ(subsidy->isUseBalanceFlag_, entry.flag);
        closeAlerts();
    }
}

TEST_F(SubsidyFillOrderTest, TheSubmissionChecksAndSendsNoBusinessType)
{
    struct Case {
        const char* name;
        Json changes;
        const char* alert;
    };
    // A copy of the sample address with just the consignee blank. The whole object is needed
    // because the loop below replaces the address key outright.
    auto noConsignee = subsidyDetail()["address"];
    noConsignee["consignee"] = "";
    const Case cases[] = {
        { "no consignee", Json { { "address", noConsignee } }, "请填写收货人信息" },
        { "no payment", Json { { "paymentMethodDesc", nullptr } }, "请选择支付方式" },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto detail = subsidyDetail();
        for (auto& [key, value] : entry.changes.items()) {
            if (value.is_null())
                detail.erase(key);
            else
                detail[key] = value;
        }
        openSubsidy(detail);
        // A null body means that nothing was sent: both checks stop the submission on the device
        // and raise the alert instead.
        EXPECT_TRUE(submitted().is_null());
        ASSERT_TRUE(topAlert());
        EXPECT_EQ(topAlert()->message, entry.alert);
        closeAlerts();
    }

    submitReply(Json { { "isSuccess", "N" }, { "failReason", "库存变化" } });
    auto detail = subsidyDetail();
    // An empty payment description passes, whereas the missing key above is stopped. The check is
    // for the key's presence, not for its text.
    detail["paymentMethodDesc"] = "";
    openSubsidy(detail);
    auto sent = submitted();
    EXPECT_FALSE(sent.contains("businessType"));
    EXPECT_FALSE(sent.contains("payPassword"));
    EXPECT_EQ(sent["orderRemark"], "");
    EXPECT_EQ(sent["allowGiftOutOfStock"], "N");
    EXPECT_TRUE(sent["extendParams"].contains("phoneMac"));
    EXPECT_TRUE(backEnd.requests().back().isTLS);
}

TEST_F(SubsidyFillOrderTest, SuccessHandsTheOrderToTheCashierAndAnOrderlessOneDoesNot)
{
    // The reply without an order number goes first, because the check that the cashier log is
    // empty has to come before the second submission writes to it.
    submitReply(Json { { "isSuccess", "Y" } });
    openSubsidy(subsidyDetail());
    submitted();
    EXPECT_FALSE(shows("提交成功"));
    EXPECT_TRUE(cashierLog().empty());

    submitReply(Json { { "isSuccess", "Y" }, { "orderId", "5100000300" } });
    openSubsidy(subsidyDetail());
    submitted();
    EXPECT_TRUE(shows("提交成功"));
    // The order of the entries counts: the cashier is opened first and the page record follows.
    // The first entry is compared as text, so a change in its keys or their order fails here.
    EXPECT_EQ(cashierLog(),
        (std::vector<std::string> {
            R"(cashier {"cashierVersion":"v.0.1","orderId":"5100000300","orderSource":"1","source":"1"})",
            "prop27 购物流程:普通:填写订单" }));
}

TEST_F(SubsidyFillOrderTest, AGiftConsentStaysForEveryLaterSubmission)
{
    submitReply(Json { { "isSuccess", "N" }, { "isOutOfStock4Gift", "Y" } });
    openSubsidy(subsidyDetail());
    submitted();
    auto alert = topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "非常抱歉，您的购物车中有赠品目前缺货");
    auto before = backEnd.requestCount();
    // Button 1 is the consent. It submits again at once, without another press of the order
    // button, and the body now carries "Y".
    subsidy->alertViewDidDismissWithButtonIndex(*alert, 1);
    TestSupport::settleNetwork();
    settle();
    // Guards the index below, which would lie past the end if no new request had been made.
    ASSERT_GT(backEnd.requestCount(), before);
    EXPECT_EQ(bodies()[before]["allowGiftOutOfStock"], "Y");
    // The refusal is now about goods and no longer about a gift. The consent must still be sent,
    // and the alert is told apart by its title.
    submitReply(Json { { "isSuccess", "N" }, { "isOutOfStock", "Y" }, { "outOfStockList", Json::array() } });
    EXPECT_EQ(submitted()["allowGiftOutOfStock"], "Y");
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->title, "您的购物车中有商品目前缺货");
}

TEST_F(SubsidyFillOrderTest, AStaleFiguresRefusalSaysWhatChangedAndReadsTheCheckoutAgain)
{
    const std::string words = "运费由¥0.00变为¥10.00，应付金额由¥2610.00变为¥2620.00";
    submitReply(Json { { "isSuccess", "N" }, { "failCode", "0010300050" }, { "failReason", words } });
    openSubsidy(subsidyDetail());
    // Freight rises by 10.00, so the amount due goes from 2610.00 to 2620.00, matching the words
    // of the refusal.
    auto moved = subsidyDetail();
    moved["freight"] = "10.00";
    moved["payAmount"] = "2620.00";
    // Queued after the screen has opened, because openSubsidy sets its own reply for the same
    // path. The screen first shows the old figures and meets the new ones on the second read.
    reply(detailPath, moved);
    auto before = backEnd.requestCount();
    submitted();
    // Waits for the submission and the read that follows it. The alert is checked afterwards,
    // which shows that reloading does not remove it.
    waitForRequests(before + 2);
    settle();
    EXPECT_EQ(paths().back(), std::string("/mobile") + detailPath);
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->message, words);
    EXPECT_EQ(subsidy->labPayAmount->text(), "¥2620.00");
}
