/*
 * Drives the overseas fill-order screen against a fake back end, from its first read through the
 * identity, coupon and password checks to the submission and the handover to the cashier.
 * openOverseas() registers the detail reply, pushes a new screen and waits for its read. The
 * inherited submitted() then taps through the submit() override and gives the body of the order
 * request, or null when none was sent. `overseas` is the newest screen, even when older ones are
 * still on the stack. Loops that raise alerts clear them and the stack between cases, or one case
 * could pass on what another left behind.
 */
#include "tests/checkout/fillorder/FillOrderCashier.h"

#include "src/account/TLFUserInfo.h"
#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/consignee/TLPuTongShouHuoRenXinXiVC.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/overseas/TLFHaiWaiGouTXDingDanVC.h"
#include "src/checkout/overseas/TLShouQuanView.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UILabel.h"

namespace {

// An overseas checkout: one milk powder with its tax, coupons available, the tax line with its tariff tag.
Json overseasDetail()
{
    // The figures agree: 2 x 228.00 = 456.00, plus freight 0.00 and tax 23.94 gives the 479.94 to
    // pay. Unaltered, the record needs no pay password and carries an identity, so a submission
    // goes straight out. Each call parses a new value, so a test may change its copy.
    return Json::parse(R"json({
        "isSuccess": "Y",
        "address": {"name": "李四", "consignee": "李四", "provinceName": "上海", "cityName": "上海市",
            "districtName": "浦东新区", "townName": "", "address": "世纪大道100号"},
        "shopGoodsList": [{"skuID": "9000001", "skuName": "澳洲奶粉", "goodsCount": 2, "originalPrice": "228.00"}],
        "shopCartInfoList": [{"shopName": "途洛海外购", "shopGoodsList": [{"skuName": "澳洲奶粉"}]}],
        "orderProdCount": 2, "orderAmount": "456.00", "freight": "0.00", "payAmount": "479.94",
        "paymentMethodDesc": "在线支付", "shippingMethod": "途洛快递", "shippingTimeSmi": "",
        "availableTicketCount": "0", "rateAmount": "23.94",
        "declareInfos": [{"key": "tariffDesc", "value": "跨境综合税"}],
        "isNeedPayPassword": "N", "virtualAccountStatus": "1",
        "identificationBean": {"name": "李四", "identificationNum": "110101199003071234"}
    })json");
}

class OverseasFillOrderTest : public FillOrderCashierTest {
protected:
    void SetUp() override
    {
        FillOrderCashierTest::SetUp();
        // Stands in for the cart: the back test creates it by this class name and expects to
        // return to it.
        ScreenStandIns::registerScreen("TLFSCHomeVC", {});
        ScreenStandIns::registerScreen("TLFHWGPeiSongFangShiVC", {});
    }

    // The reply, the flag and the request count are settled before the push, because appearing
    // starts the read. A count taken later could already include that read, and the wait would ask
    // for one request too many. Earlier screens aren't popped, so a second call in one test stacks
    // a new screen on the old one.
    Ref<TLFHaiWaiGouTXDingDanVC> openOverseas(const Json& detail, bool fromAuthorisation = false)
    {
        reply("/order/checkoutV2/mobileCheckoutDetailV2.jsp", detail);
        overseas = std::make_shared<TLFHaiWaiGouTXDingDanVC>();
        overseas->isFromShouQuan = fromAuthorisation;
        auto before = backEnd.requestCount();
        navigation->pushViewController(overseas, false);
        settle();
        waitForRequests(before + 1);
        return overseas;
    }

    // Takes the section first and swaps the two for indexPathForRow, which wants the row first.
    // The data source builds the cell on request, so the row needn't be scrolled into view.
    Ref<UITableViewCell> overseasCell(long section, long row = 0)
    {
        return overseas->tableViewCellForRowAtIndexPath(
            *overseas->sbTableView, NSIndexPath::indexPathForRow(row, section));
    }

    std::vector<std::string> texts(const Ref<UIView>& root) { return UIDriver::visibleTexts(root); }

    // Searches one cell only, so the same text elsewhere on the screen can't make a check pass.
    bool cellShows(const Ref<UITableViewCell>& cell, const std::string& text)
    {
        return UIDriver::findByText(cell, text) != nullptr;
    }

    // Calls the handler with a throwaway button, so the state of the real button plays no part.
    // Whatever holds back a second tap has to work from the handler onwards.
    void submit() override { overseas->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero)); }

    // There are two kinds of alert, the custom view and those kept by the presenter, and both are
    // cleared. A leftover could be found by the next case's customAlert() or topAlert().
    void closeAlerts()
    {
        if (auto alert = customAlert())
            alert->dismiss();
        AlertPresenter::shared().resetForTesting();
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }

    Ref<TLFHaiWaiGouTXDingDanVC> overseas;
};

}

TEST_F(OverseasFillOrderTest, EveryAppearanceReadsTheOverseasCheckoutAgain)
{
    openOverseas(overseasDetail());
    EXPECT_EQ(paths().back(), "/mobile/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    // The overseas type goes out as the string "7", while the ordinary screen sends its type as a
    // number.
    EXPECT_EQ(lastBody(), (Json { { "businessType", "7" } }));
    auto pushed = std::make_shared<SBViewController>();
    navigation->pushViewController(pushed, false);
    settle();
    // Counted while the plain screen is on top, so the one extra request belongs to the pop. The
    // equality below would also catch a double read.
    auto before = backEnd.requestCount();
    navigation->popViewControllerAnimated(false);
    settle();
    waitForRequests(before + 1);
    EXPECT_EQ(backEnd.requestCount(), before + 1);
    EXPECT_EQ(lastBody(), (Json { { "businessType", "7" } }));
}

TEST_F(OverseasFillOrderTest, RowHeightsFollowTheReply)
{
    struct Case {
        const char* name;
        Json changes;
        // A negative address height means the row is measured from its text, and only a lower
        // bound of 53 is checked.
        double address, goods, delivery, summary;
    };
    auto twoGoods = overseasDetail()["shopGoodsList"];
    twoGoods.push_back(twoGoods[0]);
    auto longName = overseasDetail()["shopGoodsList"];
    longName[0]["skuName"] = "澳洲原装进口婴幼儿配方奶粉三段九百克罐装适合一到三岁宝宝食用";
    // The summary is 74 plus 22 for each extra line: tax alone gives 96, tax with coupon and
    // balance gives 74 + 66 = 140, and points that are used but worth 0 add nothing. Delivery is
    // 45 without a time, 60 with one and 80 with two. A second product leaves the goods row at 85,
    // a long name lifts it to 97, and without products it is 0.
    const Case cases[] = {
        { "one goods", Json::object(), -1, 85, 45, 74 + 22 },
        { "no goods, no address", Json { { "shopGoodsList", Json::array() }, { "address", nullptr } }, 60, 0, 45,
            74 + 22 },
        { "two goods", Json { { "shopGoodsList", twoGoods } }, -1, 85, 45, 74 + 22 },
        { "a long name", Json { { "shopGoodsList", longName } }, -1, 97, 45, 74 + 22 },
        { "method and one time", Json { { "shippingTimeSmi", "周末送" } }, -1, 85, 60, 74 + 22 },
        { "method and both times", Json { { "shippingTimeSmi", "周末送" }, { "shippingTimeG3pp", "次日达" } }, -1, 85,
            80, 74 + 22 },
        { "no tax, points 0", Json { { "rateAmount", "" }, { "isUseTuloPoint", "Y" }, { "points", "0" } }, -1, 85, 45,
            74 },
        { "coupon and balance", Json { { "usedTicketAmount", "10.00" }, { "payBalance", "5" } }, -1, 85, 45,
            74 + 3 * 22 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto detail = overseasDetail();
        // update() stores a null as a JSON null instead of removing the key, so the no-address
        // case tests a reply whose address is present but null.
        detail.update(entry.changes);
        openOverseas(detail);
        if (entry.address > 0)
            EXPECT_EQ(overseas->heightOfRow(0, 0), entry.address);
        else
            EXPECT_GT(overseas->heightOfRow(0, 0), 53);
        // The identity row keeps its height in all the cases, as do the rows of 45, 45 and 55
        // further down.
        EXPECT_EQ(overseas->heightOfRow(1, 0), 70);
        EXPECT_EQ(overseas->heightOfRow(2, 0), entry.goods);
        EXPECT_EQ(overseas->heightOfRow(3, 0), 45);
        EXPECT_EQ(overseas->heightOfRow(3, 1), entry.delivery);
        EXPECT_EQ(overseas->heightOfRow(3, 2), 45);
        EXPECT_EQ(overseas->heightOfRow(4, 0), 55);
        EXPECT_EQ(overseas->heightOfRow(5, 0), entry.summary);
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(OverseasFillOrderTest, TheIdentityNumberIsMasked)
{
    // The first three and last four characters stay and the rest become stars: 18 characters give
    // 3 + 11 stars + 4. With seven, those two parts would show the whole number, so seven or fewer
    // are masked entirely; an empty number stays empty.
    EXPECT_EQ(TLFHaiWaiGouTXDingDanVC::maskedIdentityNumber("110101199003071234"), "110***********1234");
    EXPECT_EQ(TLFHaiWaiGouTXDingDanVC::maskedIdentityNumber("1234567"), "*******");
    EXPECT_EQ(TLFHaiWaiGouTXDingDanVC::maskedIdentityNumber("12345"), "*****");
    EXPECT_EQ(TLFHaiWaiGouTXDingDanVC::maskedIdentityNumber(""), "");

    auto detail = overseasDetail();
    // Without the bean the identity row asks for the details customs needs. With it, the name is
    // shown whole and the number masked.
    detail.erase("identificationBean");
    openOverseas(detail);
    EXPECT_TRUE(cellShows(overseasCell(1), "请正确填写，以便通报海关"));
    detail["identificationBean"] = Json { { "name", "李四" }, { "identificationNum", "110101199003071234" } };
    openOverseas(detail);
    EXPECT_TRUE(cellShows(overseasCell(1), "李四"));
    EXPECT_TRUE(cellShows(overseasCell(1), "110***********1234"));
}

TEST_F(OverseasFillOrderTest, TheCouponRowOpensOnlyWithCoupons)
{
    ScreenStandIns::registerScreen("TLFYanZhengShenFenVC", {}, { "setVcFromType:", "setDictInfo:" });
    auto detail = overseasDetail();
    openOverseas(detail);
    EXPECT_TRUE(cellShows(overseasCell(4), "暂无可用优惠券"));
    // The delegate is called directly. With a count of "0" nothing may be pushed, so the screen
    // itself stays on top.
    overseas->tableViewDidSelectRowAtIndexPath(*overseas->sbTableView, NSIndexPath::indexPathForRow(0, 4));
    settle();
    EXPECT_EQ(navigation->topViewController(), overseas);

    detail["availableTicketCount"] = "3";
    detail["usedTicketAmount"] = "20.00";
    openOverseas(detail);
    EXPECT_TRUE(cellShows(overseasCell(4), "3张可用"));
    EXPECT_TRUE(cellShows(overseasCell(4), "已抵用 ¥20.00"));
    overseas->tableViewDidSelectRowAtIndexPath(*overseas->sbTableView, NSIndexPath::indexPathForRow(0, 4));
    settle();
    // STREQ compares the characters of the two C strings; EXPECT_EQ would compare their addresses.
    EXPECT_STREQ(navigation->topViewController()->className(), "TLFPTYouHuiQuanVC");
}

TEST_F(OverseasFillOrderTest, TheSummaryShowsTheTaxWithItsTagAndTheBarTheAmountInDecimal)
{
    auto detail = overseasDetail();
    openOverseas(detail);
    auto summary = overseasCell(5);
    // The tax line has a full-width plus, ＋, while the freight line has the plain +. The tag
    // beside the tax comes from the tariffDesc entry of declareInfos.
    EXPECT_TRUE(cellShows(summary, "＋¥23.94"));
    EXPECT_TRUE(cellShows(summary, "跨境综合税"));
    EXPECT_TRUE(cellShows(summary, "+¥0.00"));
    EXPECT_TRUE(cellShows(summary, "2件   ¥456.00"));
    EXPECT_EQ(overseas->labPayAmount->text(), "¥479.94");
    EXPECT_TRUE(cellShows(overseasCell(3, 2), "海外购商品暂不支持开发票"));

    detail.erase("payAmount");
    openOverseas(detail);
    EXPECT_EQ(overseas->labPayAmount->text(), "¥--") << "an amount to pay the reply lacks is unknown, never 0.00";
    // 0.125 lies exactly halfway and is exact in binary too, so the usual %.2f formatting rounds
    // to even and gives 0.12. Expecting 0.13 demands that halves go up.
    detail["payAmount"] = "0.125";
    openOverseas(detail);
    EXPECT_EQ(overseas->labPayAmount->text(), "¥0.13");
}

TEST_F(OverseasFillOrderTest, BackPopsOneOrReturnsToTheCartPastTheAuthorisation)
{
    openOverseas(overseasDetail());
    overseas->btnBackClick(*TLBButton::getWithFrame(CGRectZero));
    settle();
    EXPECT_EQ(navigation->topViewController(), opener);

    // The stack becomes opener, cart, a plain screen in the place of the authorisation page, then
    // the checkout. A single pop would end on the plain screen; with the flag set, back has to
    // reach the cart below it.
    auto cart = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFSCHomeVC"));
    navigation->pushViewController(cart, false);
    navigation->pushViewController(std::make_shared<SBViewController>(), false);
    settle();
    openOverseas(overseasDetail(), true);
    overseas->btnBackClick(*TLBButton::getWithFrame(CGRectZero));
    settle();
    EXPECT_EQ(navigation->topViewController(), cart);
}

TEST_F(OverseasFillOrderTest, TheConsigneeRowOpensTheListOrTheEditor)
{
    openOverseas(overseasDetail());
    // An empty list leads to the editor, which receives the type as the number 7 although the
    // request carries a string.
    reply("/order/checkout/addressList.jsp", Json { { "isSuccess", "Y" }, { "addressList", Json::array() } });
    sendsOne([&] {
        overseas->tableViewDidSelectRowAtIndexPath(*overseas->sbTableView, NSIndexPath::indexPathForRow(0, 0));
    });
    EXPECT_EQ(lastBody(), (Json { { "businessType", "7" } }));
    auto editor = std::dynamic_pointer_cast<TLFPTBianJiShouHuoRenDiZhi>(navigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->businessType, 7u);

    openOverseas(overseasDetail());
    // One address is enough for the list screen, and isFromHaiWaiGou tells it which checkout
    // opened it.
    reply("/order/checkout/addressList.jsp",
        Json { { "isSuccess", "Y" }, { "addressList", Json::array({ overseasDetail()["address"] }) } });
    sendsOne([&] {
        overseas->tableViewDidSelectRowAtIndexPath(*overseas->sbTableView, NSIndexPath::indexPathForRow(0, 0));
    });
    auto list = std::dynamic_pointer_cast<TLPuTongShouHuoRenXinXiVC>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isFromHaiWaiGou);
}

TEST_F(OverseasFillOrderTest, ThePayPasswordGateFollowsTheAccountState)
{
    struct Case {
        const char* status;
        const char* shown; // Nothing: the button does nothing visible.
    };
    // An empty status and 2 show nothing, 0 and -2 offer to set a password, -1 shows the server's
    // own virtualAccountStatusDesc, and 1 asks for the password.
    const Case cases[] = { { "", nullptr }, { "2", nullptr }, { "0", "去设置" }, { "-2", "去设置" },
        { "-1", "密码已锁定" }, { "1", "确认使用" } };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.status);
        auto detail = overseasDetail();
        detail.update(Json { { "isNeedPayPassword", "Y" }, { "virtualAccountStatus", entry.status },
            { "virtualAccountStatusDesc", "密码已锁定" } });
        openOverseas(detail);
        // None of the states sends the order at once; even 1 still waits for the password.
        EXPECT_TRUE(submitted().is_null());
        // The text may sit in a view or in a presented alert, so both places are tried. topAlert()
        // can be null and is tested before its message is read.
        if (entry.shown)
            EXPECT_TRUE(shows(entry.shown) || (topAlert() && topAlert()->message == entry.shown));
        else
            EXPECT_FALSE(customAlert() || topAlert());
        closeAlerts();
    }
}

TEST_F(OverseasFillOrderTest, AnOrderWithoutTheIdentityCustomsNeedsIsNotSent)
{
    auto detail = overseasDetail();
    // No password is needed here, so the missing identity alone stops the order.
    detail.erase("identificationBean");
    openOverseas(detail);
    EXPECT_TRUE(submitted().is_null());
    EXPECT_TRUE(topAlert() && topAlert()->message == "请填写个人信息，以便通报海关");
}

TEST_F(OverseasFillOrderTest, ThePasswordIsTrimmedEncryptedAndSentOnlyWhenNeeded)
{
    // A refusal is enough for this test: the body of the request is what counts, and no order
    // reaches the cashier.
    submitReply(Json { { "isSuccess", "N" }, { "failReason", "库存变化" } });
    openOverseas(overseasDetail());
    auto plain = submitted();
    // When no password is needed the key is left out altogether, not sent empty.
    EXPECT_FALSE(plain.contains("payPassword"));
    EXPECT_EQ(plain["businessType"], "7");
    EXPECT_EQ(plain["orderRemark"], "");
    EXPECT_EQ(plain["allowGiftOutOfStock"], "N");

    auto detail = overseasDetail();
    detail.update(Json { { "isNeedPayPassword", "Y" }, { "virtualAccountStatus", "1" } });
    openOverseas(detail);
    // This tap only opens the prompt, so submit() is used without expecting a body. The order goes
    // out once button 0 of the prompt is pressed with a password in the field.
    submit();
    settle();
    ASSERT_TRUE(overseas->passwordPrompt && overseas->passwordPrompt->field);
    // Spaces and tabs alone count as no password. The prompt asks for one and stays usable, so the
    // same field is filled again below.
    overseas->passwordPrompt->field->setText(" \t ");
    overseas->passwordPrompt->customAlertViewClickedButtonAtIndex(*overseas->passwordPrompt->passwordAlert, 0);
    settle();
    EXPECT_TRUE(shows("请输入支付密码"));

    // Whitespace at both ends is cut and the space inside is kept, as the decrypted value shows.
    overseas->passwordPrompt->field->setText("\tpass 1234 ");
    auto before = backEnd.requestCount();
    overseas->passwordPrompt->customAlertViewClickedButtonAtIndex(*overseas->passwordPrompt->passwordAlert, 0);
    settle(1);
    waitForRequests(before + 1);
    // `before` requests were counted ahead of the tap, so index `before` is the first one after
    // it.
    auto sent = bodies()[before];
    EXPECT_TRUE(backEnd.requests()[before].isTLS);
    // Decrypting with the app's own key and comparing the text keeps the test independent of a
    // fixed ciphertext.
    EXPECT_EQ(
        TLBCommonCrypto::desDecrypt(sent["payPassword"].get<std::string>(), TLBCommonCrypto::keyOf3DES()), "pass 1234");
    EXPECT_TRUE(shows("库存变化"));
}

TEST_F(OverseasFillOrderTest, SuccessClearsTheRefereeAndHandsTheOrderToTheCashier)
{
    // A referee is stored first so that the clearing can be seen. Afterwards both keys are still
    // there with empty strings; the entry isn't removed.
    TLBTool::setNSUserDefaultsValue(Json { { "refereeNo", "12345678" }, { "refereeInfo", "王店员" } }, "tuiJianInfo");
    submitReply(Json { { "isSuccess", "Y" }, { "orderId", "5100000200" } });
    openOverseas(overseasDetail());
    submitted();
    EXPECT_TRUE(shows("提交成功"));
    EXPECT_EQ(
        TLBTool::getNSUserDefaultsValueForKey("tuiJianInfo"), (Json { { "refereeNo", "" }, { "refereeInfo", "" } }));
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("selected"), "N");
    // The log is compared in order: the cashier is created with the order first, and prop27
    // follows.
    EXPECT_EQ(cashierLog(),
        (std::vector<std::string> {
            R"(cashier {"cashierVersion":"v.0.1","orderId":"5100000200","orderSource":"1","source":"1"})",
            "prop27 购物流程:海外购:填写订单" }));

    cashierLog().clear();
    navigation->popToRootViewControllerAnimated(false);
    settle();
    // openOverseas() creates and pushes the screen in one go, which leaves no moment to set the
    // products, so its steps are repeated here by hand.
    reply("/order/checkoutV2/mobileCheckoutDetailV2.jsp", overseasDetail());
    overseas = std::make_shared<TLFHaiWaiGouTXDingDanVC>();
    overseas->maryTXDDProducts = Json::array({ ";9000001;2;456.00" });
    auto before = backEnd.requestCount();
    navigation->pushViewController(overseas, false);
    settle();
    waitForRequests(before + 1);
    submitted();
    // The products reach the cashier as text, in the last entry of the log.
    EXPECT_EQ(cashierLog().back(), R"(maimaDict {"products":";9000001;2;456.00"})");
}

TEST_F(OverseasFillOrderTest, ASuccessWithoutAnOrderIsAFailureAndASecondTapWaits)
{
    // A success without an orderId leaves the cashier nothing to take over, so neither the success
    // toast nor the cashier may appear.
    submitReply(Json { { "isSuccess", "Y" } });
    openOverseas(overseasDetail());
    submitted();
    EXPECT_FALSE(shows("提交成功"));
    EXPECT_TRUE(cashierLog().empty());

    // The delay keeps the first request open while the second tap arrives. Once a reply has come,
    // another tap would be a new attempt and not a double one.
    backEnd.route("POST", "/mobile/order/checkout/submitOrder.jsp",
        FakeReply { .body = Json { { "isSuccess", "N" } }.dump(), .delayMilliseconds = 300 });
    auto before = backEnd.requestCount();
    submit();
    submit();
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requestCount(), before + 1);
}

// The order request shows no toast of its own: without a reply the screen tells what happened.
TEST_F(OverseasFillOrderTest, ASubmissionWithoutAReplySaysWhatHappened)
{
    struct Case {
        const char* name;
        FakeReply reply;
        const char* message;
    };
    // The two failures are told apart: a dropped connection gives the network message, and a reply
    // that arrived as HTML gives the unreadable one.
    const Case cases[] = {
        { "nothing came", FakeReply { .body = "{}", .dropsConnection = true }, RequestFailure::networkMessage },
        { "an unreadable body", FakeReply { .contentType = "text/html", .body = "<html></html>" },
            RequestFailure::unreadableMessage },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        backEnd.route("POST", "/mobile/order/checkout/submitOrder.jsp", entry.reply);
        openOverseas(overseasDetail());
        submitted();
        EXPECT_TRUE(shows(entry.message));
        EXPECT_TRUE(cashierLog().empty());
        closeAlerts();
    }
}

TEST_F(OverseasFillOrderTest, RefusalsExplainThemselves)
{
    struct Case {
        const char* name;
        Json reply;
        const char* title;
        const char* message;
    };
    // Messages are compared whole, line breaks included: pick-up and shipping names end in a line
    // feed, short stock in a carriage return and line feed. With stocks of 1 and 0 mixed, only the
    // product with some left is listed; when the only product is at 0, the title changes and a
    // general note replaces the list.
    const Case cases[] = {
        { "pick-up", Json { { "isOutOfPickingup", "Y" }, { "outOfPickingupList", { { { "skuName", "奶粉" } } } } },
            "购物车中有商品无法自提", "建议您返回购物车重新选择或修改配送方式\n奶粉\n" },
        { "shipping", Json { { "isOutOfShipping", "Y" }, { "outOfShippingList", { { { "skuName", "奶粉" } } } } },
            "购物车中有商品无法配送您所在的地区", "建议您返回购物车重新选择或更改地址\n奶粉\n" },
        { "short stock",
            Json { { "isOutOfStock", "Y" },
                { "outOfStockList",
                    { { { "skuName", "奶粉" }, { "stockNum", 1 } }, { { "skuName", "尿裤" }, { "stockNum", 0 } } } } },
            "您的购物车中有商品目前库存数不够", "奶粉(仅剩1件)\r\n" },
        { "no stock",
            Json { { "isOutOfStock", "Y" }, { "outOfStockList", { { { "skuName", "尿裤" }, { "stockNum", 0 } } } } },
            "您的购物车中有商品目前缺货", "说明: 商品库存情况与收货地址有关" },
        { "gift", Json { { "isOutOfStock4Gift", "Y" } }, "", "非常抱歉，您的购物车中有赠品目前缺货" },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The cases are const, so the shared isSuccess goes into a copy.
        auto body = entry.reply;
        body["isSuccess"] = "N";
        submitReply(body);
        openOverseas(overseasDetail());
        submitted();
        auto alert = topAlert();
        // Ends the test when no alert came, because the next lines dereference it.
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, entry.title);
        EXPECT_EQ(alert->message, entry.message);
        closeAlerts();
    }

    // The five codes: each alert carries the reason; "返回购物车" leaves the fill order.
    for (auto* code : { "0010300000", "0010300001", "0010300010", "0010300020", "0010300030" }) {
        SCOPED_TRACE(code);
        submitReply(Json { { "isSuccess", "N" }, { "failCode", code }, { "failReason", "订单有变" } });
        openOverseas(overseasDetail());
        submitted();
        auto alert = customAlert();
        ASSERT_TRUE(alert);
        // stol reads base ten, so the leading zeros drop out: 0010300010 becomes the tag 10300010.
        EXPECT_EQ(alert->tag, std::stol(code));
        EXPECT_TRUE(shows("订单有变"));
        // The gift alert has its way back to the cart at index 0, the other four at index 1.
        bool isGift = std::string(code) == "0010300010";
        overseas->customAlertViewClickedButtonAtIndex(*alert, isGift ? 0 : 1);
        alert->dismiss();
        settle();
        EXPECT_EQ(navigation->topViewController(), opener);
        closeAlerts();
    }
}

TEST_F(OverseasFillOrderTest, AGiftConsentStaysForEveryLaterSubmission)
{
    submitReply(Json { { "isSuccess", "N" }, { "isOutOfStock4Gift", "Y" } });
    openOverseas(overseasDetail());
    submitted();
    auto alert = topAlert();
    ASSERT_TRUE(alert);
    auto before = backEnd.requestCount();
    // Button 1 accepts the order without the gift, and that alone sends it again; no second
    // submit() is needed.
    overseas->alertViewDidDismissWithButtonIndex(*alert, 1);
    TestSupport::settleNetwork();
    settle();
    // Asserted rather than expected, because bodies()[before] would be out of range if nothing had
    // been sent.
    ASSERT_GT(backEnd.requestCount(), before);
    EXPECT_EQ(bodies()[before]["allowGiftOutOfStock"], "Y");
    // This reply lacks the gift flag, so the question isn't raised again and the Y in the next
    // order comes from the consent already given.
    submitReply(Json { { "isSuccess", "N" }, { "failReason", "稍后再试" } });
    EXPECT_EQ(submitted()["allowGiftOutOfStock"], "Y");
}

TEST_F(OverseasFillOrderTest, TheAuthorisationNamesTheMembersOwnUserName)
{
    // The name has to be set before initWithFrame, which builds the text that contains it.
    TLFUserInfo::shared()->loginName = "tulo_fresh";
    auto view = std::make_shared<TLShouQuanView>();
    view->initWithFrame(CGRectMake(0, 0, 375, 600));
    EXPECT_TRUE(UIDriver::findByText(view, "读取您的用户名等基本信息，途洛用户名tulo_fresh"));
}
