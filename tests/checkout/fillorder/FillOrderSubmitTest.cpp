/*
 * Drives the ordinary fill order's submit button against the fake store and checks what stops an
 * order, what is sent and how the answer is shown. A test routes the submit answer, opens a
 * detail, submits, and then reads the sent body, the alerts on screen or the cashier's log. A
 * submit passes the form checks first, then the pay password where the detail asks for one, and
 * the request last; a refusal may lead to a second submit with consent. The last test needs no
 * screen and matches goods against a page of orders.
 */
#include "tests/checkout/fillorder/FillOrderCashier.h"

#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/fillorder/TLFPTTXDDDZXDKYZXXCell.h"
#include "src/checkout/fillorder/TLFPTTXDDRuWangXinXiCell.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TL3rdAppJumpLogic.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Clock.h"
#include "platform/testing/BlankIds.h"

namespace {

class FillOrderSubmitTest : public FillOrderCashierTest {
protected:
    // The partner ids are kept in user defaults, which the base fixture does not know about. They
    // go first, so that no later test finds them in its extendParams.
    void TearDown() override
    {
        for (auto* key : { TL3rdAppJumpLogic::partnerUserIdKey, TL3rdAppJumpLogic::partnerEarnerIdKey,
                 TL3rdAppJumpLogic::partnerTimeKey })
            TLBTool::removeNSUserDefaultsDataForKey(key);
        FillOrderCashierTest::TearDown();
    }

    // Calls the button's handler directly with an empty button, so a submit does not depend on
    // where the button is laid out. The handler's own guards still apply.
    void submit() override { screen->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero)); }
};

}

TEST_F(FillOrderSubmitTest, TheChecksRefuseAnIncompleteOrderInOrder)
{
    // The store refuses whatever gets through. A case that passes the checks therefore stays on
    // the fill order instead of moving to the cashier, and the loop can pop it like the others.
    submitReply(Json { { "isSuccess", "N" }, { "failReason", "稍后再试" } });
    struct Case {
        const char* name;
        unsigned long type;
        Json changes;
        std::function<void(TLFPTTianXieDingDanVC&)> prepare;
        const char* refusal; // Nothing: the order is sent.
    };
    // A copy of the complete address with one member blanked, so the refusal can come from nothing
    // but the consignee.
    auto noConsignee = fillOrderDetail()["address"];
    noConsignee["consignee"] = "";
    // The table keeps a missing value apart from an empty one: without paymentMethodDesc the order
    // is refused, but with an empty string it is sent. It also shows that checks depend on the
    // type: type 1 needs an address, while type 10 is sent without one once its phone number has
    // eleven digits.
    const Case cases[] = {
        { "no address", 1, { { "address", nullptr } }, nullptr, "请填写收货人信息" },
        { "empty consignee", 1, { { "address", noConsignee } }, nullptr, "请填写收货人信息" },
        { "no payment method", 1, { { "paymentMethodDesc", nullptr } }, nullptr, "请选择支付方式" },
        { "empty payment method", 1, { { "paymentMethodDesc", "" } }, nullptr, nullptr },
        { "card without number", 10, {}, nullptr, "请填写电话号码" },
        { "card with ten digits", 10, {}, [](auto& s) { s.cellDianZiKa->tfMobile->setText("1381234567"); },
            "请输入正确的手机号" },
        { "card with eleven digits", 10, { { "address", nullptr } },
            [](auto& s) { s.cellDianZiKa->tfMobile->setText("13812345678"); }, nullptr },
        { "phone without owner", 11, {}, nullptr, "请填写机主姓名" },
        { "phone without fee", 11, {},
            [](auto& s) {
                // Name and number are filled in to get past the owner check, so the missing fee is
                // the first thing left to refuse. The next case adds the fee for the same reason
                // and so reaches the agreement.
                s.cellRuWangXinXi->tfName->setText("张三");
                s.cellRuWangXinXi->tfNo->setText("110101199001011234");
            },
            "请选择入网当月资费" },
        { "phone without agreement", 11, {},
            [](auto& s) {
                s.cellRuWangXinXi->tfName->setText("张三");
                s.cellRuWangXinXi->tfNo->setText("110101199001011234");
                s.strDangYueZiFei = "全月套餐";
                // The flag is negative: true means the agreement has not been accepted.
                s.isNotAcceptAgreement = true;
            },
            "请阅读并同意入网协议" },
        { "referee ticked but empty", 1, {}, [](auto& s) { s.useTuiJianClick(*TLBButton::getWithFrame(CGRectZero)); },
            "请输入门店营业员编号" },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto detail = fillOrderDetail();
        // A null in changes removes the key from the detail and another value replaces it. A case
        // with no changes holds a null Json, over which this loop makes no pass.
        for (auto& [key, value] : entry.changes.items()) {
            if (value.is_null())
                detail.erase(key);
            else
                detail[key] = value;
        }
        open(detail, entry.type);
        // Makes the cells of the first section before prepare runs, because prepare writes into
        // text fields through the screen's cell members, and those cells have to exist by then.
        for (long row = 0; row < screen->tableViewNumberOfRowsInSection(*screen->sbTableView, 0); ++row)
            cell(0, row);
        if (entry.prepare)
            entry.prepare(*screen);
        // The body comes back null when nothing was sent, which is how a refusal by the screen is
        // told from one by the store.
        auto sent = submitted();
        if (entry.refusal) {
            EXPECT_TRUE(sent.is_null()) << sent.dump();
            // Some refusals are drawn in the window and others are system alerts, so either place
            // counts.
            EXPECT_TRUE(shows(entry.refusal) || (topAlert() && topAlert()->message == entry.refusal));
        } else {
            EXPECT_EQ(paths().back(), "/mobile/order/checkout/submitOrder.jsp");
        }
        // Clears the alert and the screen so that this case's refusal cannot be taken for the next
        // one's.
        AlertPresenter::shared().resetForTesting();
        navigation->popToRootViewControllerAnimated(false);
        settle(2);
    }
}

TEST_F(FillOrderSubmitTest, ThePayPasswordGateFollowsTheAccountState)
{
    struct Case {
        const char* status;
        const char* shown; // Nothing: the button does nothing visible.
    };
    // An account with status "0" or "-2" is sent to set a password, "1" is asked for it, and "-1"
    // shows the description that came with the detail. An empty or unlisted status such as "2"
    // stops the submit without a word.
    const Case cases[] = { { "", nullptr }, { "0", "去设置" }, { "-2", "去设置" }, { "1", "确认使用" },
        { "-1", "密码已锁定" }, { "2", nullptr } };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.status);
        auto detail = fillOrderDetail();
        // Overrides the default detail, which has "N" and "1" and would be sent without a
        // question.
        detail.update(Json { { "isNeedPayPassword", "Y" }, { "virtualAccountStatus", entry.status },
            { "virtualAccountStatusDesc", "密码已锁定" } });
        open(detail);
        // Nothing is sent in any row, not even for status "1", where the dialogue still waits for
        // the password.
        EXPECT_TRUE(submitted().is_null());
        if (entry.shown)
            EXPECT_TRUE(shows(entry.shown) || (topAlert() && topAlert()->message == entry.shown));
        else
            EXPECT_FALSE(customAlert() || topAlert());
        // A custom alert sits in the window, and resetting the presenter is not relied on to
        // remove it, so it is dismissed by itself.
        if (auto alert = customAlert())
            alert->dismiss();
        AlertPresenter::shared().resetForTesting();
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(FillOrderSubmitTest, ThePasswordIsTrimmedEncryptedAndSentOverHTTPS)
{
    submitReply(Json { { "isSuccess", "N" }, { "failReason", "库存变化" } });
    auto detail = fillOrderDetail();
    detail.update(Json { { "isNeedPayPassword", "Y" }, { "virtualAccountStatus", "1" } });
    open(detail);
    submit();
    settle();
    // Stops the test here if the dialogue is not up, since the lines below go through both
    // pointers.
    ASSERT_TRUE(screen->passwordPrompt && screen->passwordPrompt->field);
    // Keeps the first prompt so that its identity can be compared: a second dialogue would put
    // another object in passwordPrompt.
    auto prompt = screen->passwordPrompt;
    submit();
    settle();
    EXPECT_EQ(screen->passwordPrompt, prompt) << "a second tap while the dialogue shows opens no other";

    // Blanks only: a toast in the dialog, which stays.
    screen->passwordPrompt->field->setText("   ");
    // Index 0 is the confirming button: the same press with a real password sends the order
    // further down.
    screen->passwordPrompt->customAlertViewClickedButtonAtIndex(*screen->passwordPrompt->passwordAlert, 0);
    settle();
    EXPECT_TRUE(shows("请输入支付密码"));
    EXPECT_TRUE(screen->passwordPrompt->passwordAlert->isVisible());

    screen->passwordPrompt->field->setText(" pass1234 ");
    // The count doubles as an index: the first request after this point is bodies()[before].
    auto before = backEnd.requestCount();
    screen->passwordPrompt->customAlertViewClickedButtonAtIndex(*screen->passwordPrompt->passwordAlert, 0);
    waitForRequests(before + 1);
    auto sent = bodies()[before];
    // The host is configured as plain http, so arriving on the TLS server shows that the submit
    // chose HTTPS itself.
    EXPECT_TRUE(backEnd.requests()[before].isTLS);
    // The sent text is decrypted and compared with what was typed: " pass1234 " has to come out as
    // "pass1234", so trimming takes place before encryption.
    EXPECT_EQ(
        TLBCommonCrypto::desDecrypt(sent["payPassword"].get<std::string>(), TLBCommonCrypto::keyOf3DES()), "pass1234");
    // These are the values of an order on which nothing was entered: an empty remark, no consent
    // to missing gifts, and the type given to open(), sent as a number and not as text.
    EXPECT_EQ(sent["orderRemark"], "");
    EXPECT_EQ(sent["allowGiftOutOfStock"], "N");
    EXPECT_EQ(sent["businessType"], 1);
    EXPECT_TRUE(shows("库存变化"));
}

TEST_F(FillOrderSubmitTest, PartnerIdsTravelOnlyWhileValid)
{
    submitReply(Json { { "isSuccess", "N" } });
    // Where the app has no base info the expected identifier is an empty string, and the
    // comparison still holds both members to it.
    auto info = TLBAppInfo::shared()->baseInfo;
    auto udid = info ? info->strUDID : std::string();
    open(fillOrderDetail());
    // The whole object is compared, so a partner member present without a stored id would fail
    // here, even if it were empty.
    EXPECT_EQ(submitted()["extendParams"], (Json { { "phoneMac", udid }, { "phoneImei", udid } }));

    TL3rdAppJumpLogic::set3rdAPPInfoWithUUID("U1");
    TL3rdAppJumpLogic::set3rdAPPInfoWithEarnerInfoID("E1");
    // The ids are stored together with the current time. The fill order is not opened again, so
    // the second submit shows that extendParams is put together at submit time and not when the
    // screen opens.
    TL3rdAppJumpLogic::set3rdAPPServerTime(JumpSupport::nowText());
    EXPECT_EQ(submitted()["extendParams"],
        (Json { { "phoneMac", udid }, { "phoneImei", udid }, { "suuid", "U1" }, { "earnerInfoID", "E1" } }));
}

TEST_F(FillOrderSubmitTest, RefusalsExplainThemselves)
{
    struct Case {
        const char* name;
        unsigned long type;
        Json reply;
        const char* title;
        const char* message;
        long tag;
    };
    // The stock rows show how the message is chosen. With 电视 at 2 and 路由器 at 0, the text lists 电视
    // as "仅剩2件", leaves 路由器 out, and the tag is 102. With 电视 at 0 alone there is nothing to list,
    // so the general words appear under tag 100. The pick-up and shipping rows add the product
    // names, one to a line, below a fixed sentence.
    const Case cases[] = {
        { "pick-up", 1,
            { { "isSuccess", "N" }, { "isOutOfPickingup", "Y" },
                { "outOfPickingupList", Json::array({ { { "skuName", "电视" } } }) } },
            "购物车中有商品无法自提", "建议您使用 途洛快递 或 删除商品\n电视\n", 104 },
        { "shipping", 1,
            { { "isSuccess", "N" }, { "isOutOfShipping", "Y" },
                { "outOfShippingList", Json::array({ { { "skuName", "电视" } } }) } },
            "购物车中有商品无法配送您所在的地区", "建议您删除以下商品 或 更改地址\n电视\n", 103 },
        { "short of stock", 1,
            { { "isSuccess", "N" }, { "isOutOfStock", "Y" },
                { "outOfStockList",
                    Json::array({ { { "skuName", "电视" }, { "stockNum", 2 } },
                        { { "skuName", "路由器" }, { "stockNum", 0 } } }) } },
            "您的购物车中有商品目前库存数不够", "电视(仅剩2件)\r\n", 102 },
        { "out of stock", 1,
            { { "isSuccess", "N" }, { "isOutOfStock", "Y" },
                { "outOfStockList", Json::array({ { { "skuName", "电视" }, { "stockNum", 0 } } }) } },
            "您的购物车中有商品目前缺货", "说明: 商品库存情况与收货地址有关", 100 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        submitReply(entry.reply);
        open(fillOrderDetail(), entry.type);
        submitted();
        auto alert = topAlert();
        // Fatal, because the next lines read the alert through the pointer.
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, entry.title);
        EXPECT_EQ(alert->message, entry.message);
        EXPECT_EQ(alert->tag, entry.tag);
        AlertPresenter::shared().resetForTesting();
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }

    struct CodeCase {
        unsigned long type;
        const char* code;
        std::vector<std::string> buttons;
        long tag;
    };
    // The same code gives different buttons and tags by type. For type 1 the way out is the cart
    // and the tag is the code read as a number: "0010300001" becomes 10300001. Types 9 and 10
    // offer a plain return and carry a tag of their own.
    const CodeCase codes[] = {
        { 1, "0010300001", { "取消", "返回购物车" }, 10300001 },
        { 10, "0010300001", { "取消", "返回" }, 1987654321 },
        { 1, "0010300010", { "返回购物车", "继续提交" }, 10300010 },
        { 9, "0010300010", { "返回", "继续提交" }, 1987654320 },
    };
    for (auto& entry : codes) {
        SCOPED_TRACE(std::string(entry.code) + " " + std::to_string(entry.type));
        submitReply(Json { { "isSuccess", "N" }, { "failCode", entry.code }, { "failReason", "订单无法提交" } });
        open(fillOrderDetail(), entry.type);
        // Type 10 is refused before sending unless it has an eleven-digit number, and the cell
        // that holds the field has to be made first.
        if (entry.type == 10) {
            cell(0, 0);
            screen->cellDianZiKa->tfMobile->setText("13812345678");
        }
        submitted();
        // A refusal by failCode comes as a custom alert in the window, unlike the stock lists
        // above, which come through the presenter.
        auto alert = customAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->buttonTitleArray, entry.buttons);
        EXPECT_EQ(alert->tag, entry.tag);
        EXPECT_TRUE(shows("订单无法提交"));
        alert->dismiss();
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }

    // A refusal without words came from the store: it is no network failure.
    submitReply(Json { { "isSuccess", "N" }, { "failCode", "9" } });
    open(fillOrderDetail());
    submitted();
    EXPECT_TRUE(shows("服务器开小差儿了，请稍后再试"));
    EXPECT_FALSE(shows("网络请求失败,请检查你的网络"));
}

TEST_F(FillOrderSubmitTest, AGiftConsentRunsTheChecksAgainWithConsent)
{
    submitReply(Json { { "isSuccess", "N" }, { "isOutOfStock4Gift", "Y" } });
    open(fillOrderDetail());
    submitted();
    auto alert = topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "非常抱歉，您的购物车中有赠品目前缺货");
    auto before = backEnd.requestCount();
    // Tapping the alert's button sends the order again without another press of submit; the flag
    // in the new body is the sole trace of the consent.
    UIDriver::tapAlertButton("提交订单");
    waitForRequests(before + 1);
    EXPECT_EQ(lastBody()["allowGiftOutOfStock"], "Y");

    // After a password, "继续提交" sends at once with the same password.
    submitReply(Json { { "isSuccess", "N" }, { "failCode", "0010300010" }, { "failReason", "赠品已下架" } });
    auto detail = fillOrderDetail();
    detail.update(Json { { "isNeedPayPassword", "Y" }, { "virtualAccountStatus", "1" } });
    // This opens a new screen, so the consent given above is not carried over and the "Y" checked
    // at the end comes from this round.
    open(detail);
    submit();
    settle();
    screen->passwordPrompt->field->setText("pass1234");
    before = backEnd.requestCount();
    screen->passwordPrompt->customAlertViewClickedButtonAtIndex(*screen->passwordPrompt->passwordAlert, 0);
    waitForRequests(before + 1);
    // The mark is taken again because sending the password was a request too; with the old one the
    // wait would end at once.
    before = backEnd.requestCount();
    // Index 1 is "继续提交", as the button list for this code in the refusals test shows.
    screen->customAlertViewClickedButtonAtIndex(*customAlert(), 1);
    waitForRequests(before + 1);
    auto sent = lastBody();
    EXPECT_EQ(sent["allowGiftOutOfStock"], "Y");
    // The password was typed once, so finding it in the second body shows that it was kept for the
    // repeat.
    EXPECT_EQ(
        TLBCommonCrypto::desDecrypt(sent["payPassword"].get<std::string>(), TLBCommonCrypto::keyOf3DES()), "pass1234");
}

TEST_F(FillOrderSubmitTest, SuccessClearsTheRefereeAndHandsTheOrderToTheCashier)
{
    // Stored before the screen opens, after SetUp has removed what was there.
    TLBTool::setNSUserDefaultsValue(Json { { "refereeNo", "12345678" }, { "refereeInfo", "王店员" } }, "tuiJianInfo");
    submitReply(Json { { "isSuccess", "Y" }, { "orderId", "8800001" } });
    open(fillOrderDetail());
    submitted();
    EXPECT_TRUE(shows("提交成功"));
    // The referee is blanked and not removed: both members remain, with empty strings.
    EXPECT_EQ(
        TLBTool::getNSUserDefaultsValueForKey("tuiJianInfo"), (Json { { "refereeNo", "" }, { "refereeInfo", "" } }));
    // The products text is built from the goods lines as ";sku;count;total", joined with commas.
    // Two routers at 159.90 thus appear as ";1000002;2;319.80", with the line's total and not the
    // unit price. Comparing the complete log also fixes the order of the entries.
    EXPECT_EQ(cashierLog(),
        (std::vector<std::string> {
            R"(cashier {"cashierVersion":"v.0.1","orderId":"8800001","orderSource":"1","source":"1"})",
            "prop27 购物流程:普通:填写订单", R"(maimaDict {"products":";1000001;1;3299.00,;1000002;2;319.80"})" }));
    EXPECT_TRUE(std::dynamic_pointer_cast<FillOrderCashierStandIn>(navigation->topViewController()));
}

TEST_F(FillOrderSubmitTest, OnlyASuccessNamingAnOrderReachesTheCashier)
{
    // A row supplies one form of orderId and, in row.id, the text the cashier should get. A row
    // without an id stands for an answer that names no order, which has to end as a failure
    // although isSuccess is "Y".
    for (const auto& row : BlankIds::rows()) {
        SCOPED_TRACE(row.name);
        // The log carries over from row to row, so an entry left by the previous one would hide a
        // missing call to the cashier.
        cashierLog().clear();
        submitReply(BlankIds::with({ { "isSuccess", "Y" } }, "orderId", row));
        open(fillOrderDetail());
        submitted();
        if (row.id) {
            // Guards the access to the first entry on the next line.
            ASSERT_FALSE(cashierLog().empty());
            EXPECT_NE(cashierLog()[0].find("\"orderId\":\"" + *row.id + "\""), std::string::npos) << cashierLog()[0];
        } else {
            EXPECT_TRUE(cashierLog().empty());
            EXPECT_TRUE(shows("服务器开小差儿了，请稍后再试"));
        }
        // Moves time on, so that the failure words of this row are less likely to be read as the
        // next one's.
        Clock::advance(3);
    }
}

TEST_F(FillOrderSubmitTest, ASuccessWithoutAnOrderIsAFailureAndASecondTapWaits)
{
    submitReply(Json { { "isSuccess", "Y" } });
    open(fillOrderDetail());
    submitted();
    EXPECT_FALSE(shows("提交成功"));
    EXPECT_TRUE(shows("服务器开小差儿了，请稍后再试"));
    // The store did answer, so the words for a broken connection would be misleading here.
    EXPECT_FALSE(shows("网络请求失败,请检查你的网络"));
    EXPECT_TRUE(cashierLog().empty());

    // Routed directly to add a delay: for 300 milliseconds the first submit is still unanswered,
    // which is when the second tap falls. It replaces the answer given above for the same path.
    backEnd.route("POST", "/mobile/order/checkout/submitOrder.jsp",
        FakeReply { .body = Json { { "isSuccess", "N" } }.dump(), .delayMilliseconds = 300 });
    auto before = backEnd.requestCount();
    submit();
    submit();
    // Gives a second request time to arrive before the count is compared. The comparison is exact,
    // because waitForRequests() would accept one too many.
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requestCount(), before + 1);
}

TEST_F(FillOrderSubmitTest, AStaleFiguresRefusalSaysWhatChangedAndReadsTheFillOrderAgain)
{
    // The sum rises by 7081.80 - 6981.80 = 100, the value of the lapsed coupon. The screen is
    // expected to show the text exactly as it came.
    const std::string words = "优惠券「¥100 家电满2000元可用」已失效，应付金额由¥6981.80变为¥7081.80";
    submitReply(Json { { "isSuccess", "N" }, { "failCode", "0010300050" }, { "failReason", words } });
    open(fillOrderDetail());
    auto before = backEnd.requestCount();
    submitted();
    // Two requests follow the mark: the submit and the new read of the detail. The alert is looked
    // for after the second, so it has to survive the reload.
    waitForRequests(before + 2);
    EXPECT_EQ(paths().back(), "/mobile/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->message, words);
}

// After a submit whose answer was lost, the order it made is the newest unpaid one holding the fill order's goods in
// its counts; its gifts are no goods of the fill order's.
TEST(LostSubmitOrder, TheNewestOrderOfTheSameGoodsIsTheOneMade)
{
    // An itemType of 2 marks a gift on an order; ordinary goods get 1 by default.
    auto product = [](const char* sku, int quantity, int itemType = 1) {
        return Json { { "skuid", sku }, { "quantity", quantity }, { "itemType", itemType } };
    };
    // The page runs from newest to oldest. Order "0" has no products of its own and lists them
    // under its parcels instead.
    const Json page { { "orderlist",
        Json::array({ Json { { "orderId", "3" }, { "orderProducts", Json::array({ product("router", 1) }) } },
            Json { { "orderId", "2" },
                { "orderProducts", Json::array({ product("tv", 1), product("cup", 1, 2) }) } },
            Json { { "orderId", "1" }, { "orderProducts", Json::array({ product("tv", 1) }) } },
            Json { { "orderId", "0" }, { "orderProducts", Json::array() },
                { "ships", Json::array({ Json { { "shipProducts", Json::array({ product("tv", 3) }) } } }) } } }) } };
    const Json detail { { "shopGoodsList",
        Json::array({ Json { { "skuID", "tv" }, { "goodsCount", 1 } } }) } };
    // For one tv, order "3" holds a router and is passed over. Order "2" holds one tv plus a gift
    // cup that does not count, so it matches. Order "1" would match as well but is older.
    EXPECT_EQ(FillOrderSubmission::orderOfGoods(page, FillOrderSubmission::goodsCountsOf(detail)), "2");
    EXPECT_EQ(FillOrderSubmission::orderOfGoods(page, { { "tv", 3 } }), "0") << "an order read by its parcels";
    // Counts have to be equal: two tvs match neither the orders of one nor the parcel of three.
    EXPECT_EQ(FillOrderSubmission::orderOfGoods(page, { { "tv", 2 } }), std::nullopt);
    EXPECT_EQ(FillOrderSubmission::orderOfGoods(page, {}), std::nullopt) << "a fill order of nothing made no order";
    // A null page stands for an answer without an order list, and gives no order instead of an
    // error.
    EXPECT_EQ(FillOrderSubmission::orderOfGoods(Json(), { { "tv", 1 } }), std::nullopt);
}
