/*
 * Presses the submit button of the single fill-order screen against a fake back end, then checks
 * what is sent, what is shown and which page follows. A test routes a reply, opens the screen with
 * an order detail, submits, and reads the recorded bodies and the visible texts. The cashier's
 * class method is replaced for the length of each test, so a successful order ends in a log that
 * can be read. A reply has to be routed before the submission it answers, and alerts are cleared
 * between cases that share one screen.
 */
#include "tests/checkout/fillorder/FillOrderCashier.h"
#include "tests/checkout/single/SingleFillOrderScreens.h"

#include "src/account/TLFUserInfo.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/payment/TLMCashierModel.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TL3rdAppJumpLogic.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/testing/ClassMethodStandIn.h"

namespace {

class SingleSubmitTest : public SingleFillOrderTest {
protected:
    void SetUp() override
    {
        SingleFillOrderTest::SetUp();
        // The log is reached through a static call and outlives a test, so entries of an earlier
        // one would upset the counts checked here.
        FillOrderCashierStandIn::log().clear();
        _cashier = std::make_unique<ClassMethodStandIn>(
            "TLFCashierVC", "cashierWithModel:close:paySuccess:payFailed:", [](const Values& arguments) -> Value {
                auto model = arguments.at(0).objectAs<TLMCashierModel>();
                // A null model is logged as "cashier none", so it shows up as a wrong log entry
                // and not as a crash.
                FillOrderCashierStandIn::log().push_back(
                    "cashier " + (model ? model->getCashierModelDict().dump() : "none"));
                return Value(std::make_shared<FillOrderCashierStandIn>());
            });
    }

    void TearDown() override
    {
        _cashier.reset();
        // The partner values sit in the user defaults, which outlast a test. Left there, they
        // could put a suuid into the order of a test that expects none.
        for (auto* key : { TL3rdAppJumpLogic::partnerUserIdKey, TL3rdAppJumpLogic::partnerEarnerIdKey,
                 TL3rdAppJumpLogic::partnerTimeKey })
            TLBTool::removeNSUserDefaultsDataForKey(key);
        SingleFillOrderTest::TearDown();
    }

    void submit() { single->submitOrderBtnClick(*sender()); }

    // Submits and answers the body sent; null when nothing was.
    Json submitted()
    {
        // The count is taken before the tap because the back end keeps earlier bodies. Without it,
        // a refused submission would return the order of the case before.
        auto before = backEnd.requestCount();
        submit();
        TestSupport::settleNetwork();
        settle();
        auto sent = bodiesTo("/order/checkout/submitOrder.jsp");
        return backEnd.requestCount() > before && !sent.empty() ? sent.back() : Json();
    }

    // The route needs the "/mobile" prefix that bodiesTo leaves off. The delay holds the reply
    // back, which keeps a submission open long enough for a second tap.
    void submitReply(const Json& body, int delay = 0)
    {
        backEnd.route("POST", "/mobile/order/checkout/submitOrder.jsp",
            FakeReply { .body = body.dump(), .delayMilliseconds = delay });
    }

    void dismissAlerts()
    {
        // Two kinds of alert can be open: those held by the shared presenter and custom views in
        // the window. Both are cleared, since a leftover could satisfy the next case's search for
        // a text.
        AlertPresenter::shared().resetForTesting();
        for (auto& alert : UIDriver::findAllByClass(window, "TLCusomAlertView"))
            std::dynamic_pointer_cast<TLCusomAlertView>(alert)->dismiss();
        settle();
    }

private:
    std::unique_ptr<ClassMethodStandIn> _cashier;
};

// The captcha flag is the only difference from singleDetail, so a test can switch the captcha off
// again by rereading the plain detail.
Json flashSaleDetail()
{
    auto detail = singleDetail();
    detail["isShowPicCaptcha"] = "Y";
    return detail;
}

}

TEST_F(SingleSubmitTest, TheChecksRefuseAnIncompleteOrderInOrder)
{
    // The complete order is answered with a refusal, so the loop can go on without a cashier page
    // on top of the screen.
    submitReply(Json { { "isSuccess", "N" }, { "failReason", "稍后再试" } });
    struct Case {
        const char* name;
        Json changes;
        const char* refusal; // Nothing: the order is sent.
    };
    // The copy keeps the other address fields. This case shows that an address with an empty
    // street is refused in the same words as a missing address.
    auto noStreet = singleDetail()["address"];
    noStreet["address"] = "";
    const Case cases[] = {
        { "no address", { { "address", nullptr } }, "请填写收货人信息" },
        { "no street", { { "address", noStreet } }, "请填写收货人信息" },
        { "no payment method", { { "paymentMethodDesc", nullptr } }, "请选择支付方式" },
        { "complete", {}, nullptr },
    };
    openSingle(singleDetail());
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Each case changes a fresh detail, so what one case removes is back in the next.
        reread(changed(singleDetail(), entry.changes));
        auto sent = submitted();
        if (entry.refusal) {
            EXPECT_TRUE(sent.is_null());
            EXPECT_TRUE(showsAnywhere(entry.refusal));
        } else {
            EXPECT_FALSE(sent.is_null());
        }
        dismissAlerts();
    }
}

TEST_F(SingleSubmitTest, TheCaptchaIsAskedAndSentOnlyWhileShown)
{
    // The picture request may fail here: the test needs the input field, not an image.
    reply("/profile/pictureCheckCode.jsp", Json { { "isSuccess", "N" } });
    submitReply(Json { { "isSuccess", "N" }, { "failReason", "稍后再试" } });
    openSingle(flashSaleDetail(), 3);
    ASSERT_TRUE(single->codeText);
    // Blanks count as no captcha: nothing is sent and the focus moves to the field.
    single->codeText->setText("  ");
    EXPECT_TRUE(submitted().is_null());
    EXPECT_TRUE(shows("请输入验证码"));
    EXPECT_TRUE(single->codeText->isFirstResponder());
    single->codeText->resignFirstResponder();

    single->codeText->setText("7364");
    auto sent = submitted();
    EXPECT_EQ(sent.value("captcha", Json()), "7364");
    // The 3 given to openSingle comes back as businessType. The gift consent is "N" until the user
    // agrees to go without gifts.
    EXPECT_EQ(sent.value("businessType", Json()), 3);
    EXPECT_EQ(sent.value("allowGiftOutOfStock", Json()), "N");

    // The new detail has no captcha flag, so the "7364" typed earlier must not travel with the
    // next order, although the screen is the same one.
    reread(singleDetail());
    sent = submitted();
    EXPECT_FALSE(sent.contains("captcha"));
    EXPECT_TRUE(sent.contains("orderRemark")) << "the remark row was shown";
}

// With isNeedPayPassword at "Y", virtualAccountStatus decides what the tap does: "1" asks for the
// password, "0" and "-2" ask the user to set one first, "-1" shows the detail's own description,
// and an empty or unlisted status does nothing. In none of these cases does the tap alone send the
// order.
TEST_F(SingleSubmitTest, ThePayPasswordGateGoesByTheAccountStatus)
{
    submitReply(Json { { "isSuccess", "Y" }, { "orderId", "8800001" } });
    TLFUserInfo::shared();
    struct Case {
        const char* status;
        const char* shown; // Nothing: nothing happens.
    };
    const Case cases[] = {
        { "", nullptr },
        { "0", "为保障您的账户资产安全，使用优惠券、余额支付时请先设置支付密码。" },
        { "-2", "为保障您的账户资产安全，使用优惠券、余额支付时请先设置支付密码。" },
        { "1", "途洛账户支付密码" },
        { "-1", "账户异常" },
        { "7", nullptr },
    };
    openSingle(singleDetail());
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.status);
        auto detail = singleDetail();
        detail.update(Json { { "isNeedPayPassword", "Y" }, { "virtualAccountStatus", entry.status },
            { "virtualAccountStatusDesc", "账户异常" } });
        reread(detail);
        // The texts visible before the tap are the yardstick for the silent statuses: the same
        // list afterwards means that no message came up.
        auto texts = UIDriver::visibleTexts(window);
        EXPECT_TRUE(submitted().is_null());
        if (entry.shown)
            EXPECT_TRUE(showsAnywhere(entry.shown));
        else
            EXPECT_EQ(UIDriver::visibleTexts(window), texts);
        dismissAlerts();
        // The prompt is dropped by hand so that the case with status "1" leaves nothing behind for
        // the cases after it.
        single->passwordPrompt = nullptr;
    }
}

TEST_F(SingleSubmitTest, ThePasswordGoesTrimmedUnderDesAndTheOrderToTheCashier)
{
    submitReply(Json { { "isSuccess", "Y" }, { "orderId", "8800001" } });
    // These two defaults are filled so that the reset after a successful order can be seen:
    // "selected" goes from "Y" to "N", and both referee texts become empty.
    TLBTool::setNSUserDefaultsValue(Json("Y"), "selected");
    TLBTool::setNSUserDefaultsValue(Json { { "refereeNo", "1" }, { "refereeInfo", "王" } }, "tuiJianInfo");
    auto detail = singleDetail();
    detail["isNeedPayPassword"] = "Y";
    // The products set here turn up again in the cashier's maimaDict. The prop27 set here does
    // not: the cashier is given the page name of the fill-order step.
    openSingle(detail, 2, [](TLFTQFillOrderViewController& screen) {
        screen.maryTXDDProducts = Json::array({ ";1000002;2;258.00" });
        screen.prop27 = "商品:团购商品:无线路由器";
    });
    submit();
    settle();
    ASSERT_TRUE(single->passwordPrompt && single->passwordPrompt->passwordAlert && single->passwordPrompt->field);
    EXPECT_TRUE(single->isSubmitting()) << "the gate runs";
    // A password of blanks is refused without a request, and the prompt stays usable: the same
    // alert is clicked again below with a real password.
    single->passwordPrompt->field->setText("   ");
    single->passwordPrompt->customAlertViewClickedButtonAtIndex(*single->passwordPrompt->passwordAlert, 0);
    settle();
    EXPECT_TRUE(shows("请输入支付密码"));
    EXPECT_TRUE(bodiesTo("/order/checkout/submitOrder.jsp").empty());

    single->passwordPrompt->field->setText(" 123456 ");
    // The number of requests so far is also the index of the next one, which is how the TLS check
    // below finds the submission.
    auto before = backEnd.requestCount();
    single->passwordPrompt->customAlertViewClickedButtonAtIndex(*single->passwordPrompt->passwordAlert, 0);
    settle(1);
    waitForRequests(before + 1);
    auto sent = bodiesTo("/order/checkout/submitOrder.jsp");
    ASSERT_EQ(sent.size(), 1u);
    auto password = sent[0].value("payPassword", std::string());
    // The value sent must not begin with the typed digits, and decrypting it must give "123456"
    // without the blanks around it.
    EXPECT_NE(password.find("123456"), 0u);
    EXPECT_EQ(
        TLBCommonCrypto::desDecrypt(password, TLBCommonCrypto::keyOf3DES()), std::optional<std::string>("123456"));
    EXPECT_TRUE(backEnd.requests()[before].isTLS);
    auto extend = sent[0].value("extendParams", Json());
    EXPECT_TRUE(extend.contains("phoneMac") && extend.contains("phoneImei"));
    EXPECT_FALSE(extend.contains("suuid")) << "no partner entry";

    EXPECT_TRUE(shows("提交成功"));
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("selected"), Json("N"));
    EXPECT_EQ(
        TLBTool::getNSUserDefaultsValueForKey("tuiJianInfo"), (Json { { "refereeNo", "" }, { "refereeInfo", "" } }));
    // The order of the entries matters: first the model, then the page name, then the products.
    // The first is "cashier " followed by JSON, so that prefix is cut off before parsing.
    ASSERT_EQ(FillOrderCashierStandIn::log().size(), 3u);
    auto model = Json::parse(FillOrderCashierStandIn::log()[0].substr(std::string("cashier ").size()));
    EXPECT_EQ(model.value("orderId", Json()), "8800001");
    EXPECT_EQ(FillOrderCashierStandIn::log()[1], "prop27 购物流程:团购:填写订单");
    EXPECT_EQ(FillOrderCashierStandIn::log()[2], "maimaDict {\"products\":\";1000002;2;258.00\"}");
    EXPECT_EQ(std::string(navigation->topViewController()->className()), "FillOrderCashierStandIn");
}

TEST_F(SingleSubmitTest, TheSubmitFaultsAreMended)
{
    // A success without an order is a failure: no "提交成功", no cashier.
    submitReply(Json { { "isSuccess", "Y" }, { "failReason", "" } });
    openSingle(singleDetail());
    // The order did go out; it is the reply that is turned down, and its empty failReason gives
    // way to the general text.
    EXPECT_FALSE(submitted().is_null());
    EXPECT_FALSE(shows("提交成功"));
    EXPECT_TRUE(shows("服务器开小差儿了，请稍后再试"));
    EXPECT_TRUE(FillOrderCashierStandIn::log().empty());
    settle(2);

    // A second tap while the first submission is out sends nothing.
    submitReply(Json { { "isSuccess", "Y" }, { "orderId", "8800002" } }, 300);
    // The reply takes 300 ms, so the second tap falls while the first request is still held in
    // reqSubmit.
    auto before = backEnd.requestCount();
    submit();
    submit();
    EXPECT_TRUE(backEnd.waitForRequests(before + 1, 5));
    TestSupport::runUntil([&] { return !single->reqSubmit; }, 5);
    settle();
    // Two bodies in all: one from the first half of the test and one from the pair of taps.
    EXPECT_EQ(bodiesTo("/order/checkout/submitOrder.jsp").size(), 2u);
    EXPECT_EQ(FillOrderCashierStandIn::log().size(), 2u) << "the cashier and its page name; no products to track";
}

TEST_F(SingleSubmitTest, RefusalsExplainThemselves)
{
    struct Case {
        const char* name;
        Json reply;
        const char* shown;
        long tag; // 0: a toast.
    };
    // For the two listed fail codes the tag is the code read as a number: "0010300001" becomes
    // 10300001. In the stock list, one item with some left is enough for tag 102 and is named with
    // its count; with nothing left the tag is 100.
    const Case cases[] = {
        { "not for pick-up",
            { { "isSuccess", "N" }, { "isOutOfPickingup", "Y" },
                { "outOfPickingupList", Json::array({ { { "skuName", "路由器" } } }) } },
            "建议您使用 途洛快递 或 删除商品\n路由器\n", 104 },
        { "not delivered here",
            { { "isSuccess", "N" }, { "isOutOfShipping", "Y" },
                { "outOfShippingList", Json::array({ { { "skuName", "路由器" } } }) } },
            "建议您删除以下商品 或 更改地址\n路由器\n", 103 },
        { "short",
            { { "isSuccess", "N" }, { "isOutOfStock", "Y" },
                { "outOfStockList",
                    Json::array({ { { "skuName", "路由器" }, { "stockNum", 1 } },
                        { { "skuName", "网线" }, { "stockNum", 0 } } }) } },
            "路由器(仅剩1件)\r\n", 102 },
        { "out of stock",
            { { "isSuccess", "N" }, { "isOutOfStock", "Y" },
                { "outOfStockList", Json::array({ { { "skuName", "网线" }, { "stockNum", 0 } } }) } },
            "说明: 商品库存情况与收货地址有关", 100 },
        { "go back", { { "isSuccess", "N" }, { "failCode", "0010300001" }, { "failReason", "活动已结束" } },
            "活动已结束", 10300001 },
        { "gifts removed", { { "isSuccess", "N" }, { "failCode", "0010300010" }, { "failReason", "赠品已下架" } },
            "赠品已下架", 10300010 },
        { "other", { { "isSuccess", "N" }, { "failCode", "X" }, { "failReason", "库存已锁定" } }, "库存已锁定", 0 },
        { "no reason", { { "isSuccess", "N" } }, "服务器开小差儿了，请稍后再试", 0 },
        { "wrong captcha on a group buy",
            { { "isSuccess", "N" }, { "failCode", "E000" }, { "failReason", "验证码错误" } }, "验证码错误", 0 },
    };
    openSingle(singleDetail());
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        submitReply(entry.reply);
        auto before = backEnd.requestCount();
        submitted();
        settle();
        EXPECT_TRUE(showsAnywhere(entry.shown));
        // Tags 100 to 104 belong to the alert found by topAlert, the larger ones to the custom
        // alert view.
        if (entry.tag >= 100 && entry.tag <= 104) {
            ASSERT_TRUE(topAlert());
            EXPECT_EQ(topAlert()->tag, entry.tag);
        } else if (entry.tag) {
            ASSERT_TRUE(customAlert());
            EXPECT_EQ(customAlert()->tag, entry.tag);
        }
        // The wait is longer than the second after which a wrong captcha brings a new picture
        // elsewhere, so a late request would be counted too.
        settle(3);
        EXPECT_EQ(backEnd.requestCount(), before + 1) << "a group buy asks no new picture";
        dismissAlerts();
    }
}

TEST_F(SingleSubmitTest, AGiftConsentStaysForEveryLaterSubmission)
{
    submitReply(Json { { "isSuccess", "N" }, { "isOutOfStock4Gift", "Y" } });
    openSingle(singleDetail());
    submitted();
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->tag, 101);
    auto before = backEnd.requestCount();
    // Button 1 is the consent. Its click sends the order again by itself, so the count grows by
    // one without a call to submit.
    single->alertViewDidDismissWithButtonIndex(*topAlert(), 1);
    TestSupport::settleNetwork();
    settle();
    EXPECT_EQ(backEnd.requestCount(), before + 1);
    EXPECT_EQ(bodiesTo("/order/checkout/submitOrder.jsp").back().value("allowGiftOutOfStock", Json()), "Y");
    dismissAlerts();
    submitReply(Json { { "isSuccess", "N" }, { "failReason", "稍后再试" } });
    EXPECT_EQ(submitted().value("allowGiftOutOfStock", Json()), "Y");
}

TEST_F(SingleSubmitTest, AWrongCaptchaBringsANewPictureASecondLater)
{
    reply("/profile/pictureCheckCode.jsp", Json { { "isSuccess", "N" } });
    openSingle(flashSaleDetail(), 3);
    single->codeText->setText("0000");
    submitReply(Json { { "isSuccess", "N" }, { "failCode", "E000" }, { "failReason", "验证码错误" } });
    submitted();
    EXPECT_TRUE(shows("验证码错误"));
    // The reply came half a second ago.
    auto before = backEnd.requestCount();
    // 0.5 and 0.4 make 0.9 seconds, still short of one second, so no picture is asked for yet. The
    // further 0.2 makes 1.1, and the request goes out.
    Clock::advance(0.4);
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requestCount(), before);
    Clock::advance(0.2);
    waitForRequests(before + 1);
    EXPECT_EQ(paths().back(), "/mobile/profile/pictureCheckCode.jsp");
}

TEST_F(SingleSubmitTest, PartnerIdsGoOnlyWhileValid)
{
    submitReply(Json { { "isSuccess", "N" }, { "failReason", "稍后再试" } });
    // Both ids are stored with the current time before the screen opens. In extendParams they
    // travel as suuid and earnerInfoID.
    TL3rdAppJumpLogic::set3rdAPPInfoWithUUID("U1");
    TL3rdAppJumpLogic::set3rdAPPInfoWithEarnerInfoID("E1");
    TL3rdAppJumpLogic::set3rdAPPServerTime(JumpSupport::nowText());
    openSingle(singleDetail());
    auto extend = submitted().value("extendParams", Json());
    EXPECT_EQ(extend.value("suuid", Json()), "U1");
    EXPECT_EQ(extend.value("earnerInfoID", Json()), "E1");
}
