#include "tests/checkout/fillorder/FillOrderCashier.h"

#include "src/account/TLFUserInfo.h"
#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/fillorder/TLXuanZeHongJuanVC.h"
#include "src/checkout/options/TLFaPiaoXinXiVC.h"
#include "src/checkout/options/TLPeiSongFangShiShangPinListVC.h"
#include "src/checkout/options/TLPuTongPeiSongFangShiVC.h"
#include "src/checkout/presale/TLYuShouTianXieDingDanVC.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISwitch.h"

namespace {

// A presale order: a complete consignee, two shops, one goods, a joint invoice, online payment, both fund rows
// shown, two usable red coupons and a balance of 58; nothing applied and no password needed.
Json presaleDetail()
{
    return Json::parse(R"json({
        "isSuccess": "Y",
        "address": {"name": "张三", "consignee": "张三", "mobile": "138****5678", "provinceName": "北京",
            "cityName": "北京市", "districtName": "朝阳区", "townName": "建外街道", "address": "建国路1号"},
        "hasAddress": "Y",
        "shippingMethod": "Tulo Express", "shippingTime": "工作日送货", "isNeedConfirm": "N", "desc": "",
        "shopCartInfoList": [{"isTulo": "Y", "totalCount": 1,
                "shippingInfo": {"shippingMethodName": "途洛快递", "shippingFreight": "0"}},
            {"isTulo": "N", "totalCount": 1, "shopInfo": {"bbcShopName": "云川数码"},
                "shippingInfo": {"shippingMethodName": "商家配送", "shippingFreight": "0.5"}}],
        "shopGoodsList": [{"skuID": "1006001", "skuName": "新款笔记本电脑 预售", "goodsCount": 1}],
        "orderProdCount": 1, "deposit": "100.00", "orderAmount": "100.00",
        "invoiceUnionInfo": {"selectedInvoiceType": 0, "isOnlyShopInvoice": "N",
            "invoice": {"invoiceTypeDesc": "普通发票", "headTypeDesc": "个人", "head": "个人", "elecMobile": ""},
            "invoiceClassArray": [{"invoiceClassName": "电脑办公",
                "currentContextType": {"contextTypeId": "1", "contextTypeName": "明细"}}]},
        "paymentMethodDesc": "在线支付", "payAmount": "100.50", "freight": "0.5", "promDiscount": "0",
        "useRedTicketPrice": "0", "payBalance": "0", "availableRedTicketCount": 2, "useRedTicketCount": 0,
        "showPresellRedCouponButton": "Y", "showPresellVirtualAccountBotton": "Y",
        "balance": "58.00", "isBalanceAvailable": "Y", "unAvailableReason": "",
        "isNeedPayPassword": "N", "virtualAccountStatus": "1"
    })json");
}

Json entryData()
{
    return { { "skuID", "1006001" }, { "goodsNo", "P1006" }, { "preSellPromoItem", "PS2026" }, { "buyCount", "1" },
        { "orderModifying", "N" } };
}

class PresaleFillOrderTest : public FillOrderCashierTest {
protected:
    void SetUp() override
    {
        FillOrderCashierTest::SetUp();
        reply("/profile/userProfileA.jsp", Json { { "isSuccess", "Y" }, { "points", "0" }, { "storePoints", "0" } });
    }

    // Opens the presale fill order as the goods page does and waits for the profile and the first read.
    Ref<TLYuShouTianXieDingDanVC> openPresale(const Json& detail)
    {
        reply("/presell/cart/presellPurchase.jsp", detail);
        presale = std::dynamic_pointer_cast<TLYuShouTianXieDingDanVC>(
            ClassRegistry::shared().create("TLYuShouTianXieDingDanVC"));
        presale->setValueForKey("dictYuShouData", Value(entryData()));
        presale->setValueForKey("prop27", Value("商品:预售商品:新款笔记本电脑"));
        auto before = backEnd.requestCount();
        navigation->pushViewController(presale, false);
        settle();
        waitForRequests(before + 2);
        return presale;
    }

    // Re-reads the order as a return to the screen does.
    void reread(const Json& detail)
    {
        reply("/presell/cart/presellPurchase.jsp", detail);
        sendsOne([&] { presale->req_TianXieDingDan(); });
    }

    Ref<UITableViewCell> presaleCell(long section, long row)
    {
        return presale->tableViewCellForRowAtIndexPath(
            *presale->sbTableView, NSIndexPath::indexPathForRow(row, section));
    }

    void tapRow(long section, long row)
    {
        presale->tableViewDidSelectRowAtIndexPath(*presale->sbTableView, NSIndexPath::indexPathForRow(row, section));
        settle();
    }

    void submit() override { presale->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero)); }

    void submitReplies(const Json& body) { reply("/presell/checkout/submitOrder.jsp", body); }

    // Types the notice number as a person does: the field takes it and gives up the keyboard, and the taps wait.
    void typeNumber(const std::string& number)
    {
        auto field = presale->textfPhoneNumber_;
        ASSERT_TRUE(field);
        presale->textFieldDidBeginEditing(*field);
        field->setText(number);
        presale->textFieldDidEndEditing(*field);
        settle(2);
    }

    // A ready order: the number typed.
    Ref<TLYuShouTianXieDingDanVC> openReady(const Json& detail)
    {
        openPresale(detail);
        presaleCell(5, 1);
        typeNumber("13800138000");
        return presale;
    }

    bool showsAnywhere(const std::string& text)
    {
        auto alert = topAlert();
        return shows(text) || (alert && (alert->title == text || alert->message == text));
    }

    void closeAlerts()
    {
        for (auto& alert : UIDriver::findAllByClass(window, "TLCusomAlertView"))
            std::dynamic_pointer_cast<TLCusomAlertView>(alert)->dismiss();
        AlertPresenter::shared().resetForTesting();
        navigation->popToRootViewControllerAnimated(false);
        settle(2);
    }

    std::vector<Json> bodiesTo(const std::string& path) const
    {
        std::vector<Json> found;
        for (auto& request : backEnd.requests()) {
            if (request.path != "/mobile" + path)
                continue;
            auto body = request.field("body").value_or("");
            found.push_back(body.empty() ? Json() : Json::parse(body));
        }
        return found;
    }

    Ref<TLYuShouTianXieDingDanVC> presale;
};

}

TEST_F(PresaleFillOrderTest, EveryAppearanceReadsTheOrderModifyingItAfterTheFirstReply)
{
    openPresale(presaleDetail());
    auto sent = bodiesTo("/presell/cart/presellPurchase.jsp");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], entryData());
    bool tracked = false;
    for (auto& call : RecordingAnalyticsKit::shared().calls()) {
        if (call.kind != AnalyticsCallKind::TrackState || call.name != "购物流程:预售:填写订单")
            continue;
        tracked = true;
        auto value = [&call](const char* key) {
            auto found = call.data.find(key);
            return found == call.data.end() ? std::string("(none)") : std::string(found->second);
        };
        EXPECT_EQ(value("prop27"), "商品:预售商品:新款笔记本电脑");
        EXPECT_EQ(value("&&products"), ";1006001");
        EXPECT_EQ(value("&&events"), "scCheckout");
    }
    EXPECT_TRUE(tracked);

    // Back from another screen: read again, now as a change of the order.
    navigation->pushViewController(std::make_shared<SBViewController>(), false);
    settle();
    auto before = backEnd.requestCount();
    navigation->popViewControllerAnimated(false);
    settle();
    waitForRequests(before + 1);
    sent = bodiesTo("/presell/cart/presellPurchase.jsp");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["orderModifying"], "Y");
    EXPECT_EQ(presale->labPayAmount_->text(), "¥100.50");

    // A first read that fails keeps the opener's "N" for the next appearance.
    closeAlerts();
    backEnd.route("POST", "/mobile/presell/cart/presellPurchase.jsp", FakeReply { .status = 500 });
    presale = std::make_shared<TLYuShouTianXieDingDanVC>();
    presale->setDictYuShouData(entryData());
    before = backEnd.requestCount();
    navigation->pushViewController(presale, false);
    settle();
    waitForRequests(before + 2);
    EXPECT_EQ(presale->dictYuShouData["orderModifying"], "N");
    EXPECT_FALSE(presale->sbTableView);
}

TEST_F(PresaleFillOrderTest, SectionsAndHeightsFollowTheReply)
{
    struct Case {
        const char* name;
        Json changes;
        long deliveryRows;
        double consignee, coupons, balance;
    };
    const Case cases[] = {
        { "both rows", Json::object(), 4, -1, 44, 44 },
        { "coupons only", Json { { "showPresellVirtualAccountBotton", "N" } }, 4, -1, 44, 0 },
        { "balance only", Json { { "showPresellRedCouponButton", "N" } }, 4, -1, 0, 44 },
        { "neither", Json { { "showPresellRedCouponButton", nullptr }, { "showPresellVirtualAccountBotton", "N" } }, 4,
            -1, 0, 0 },
        { "no address, no shops", Json { { "address", nullptr }, { "shopCartInfoList", Json::array() } }, 2, 88, 44,
            44 },
        { "no district", Json { { "address", { { "provinceName", "北京" }, { "cityName", "北京市" } } } }, 4, 88, 44,
            44 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto detail = presaleDetail();
        for (auto it = entry.changes.begin(); it != entry.changes.end(); ++it) {
            if (it.value().is_null())
                detail.erase(it.key());
            else
                detail[it.key()] = it.value();
        }
        openPresale(detail);
        auto& table = *presale->sbTableView;
        EXPECT_EQ(presale->tableViewNumberOfRowsInSection(table, 1), entry.deliveryRows);
        if (entry.consignee > 0)
            EXPECT_EQ(presale->heightOfRow(0, 1), entry.consignee);
        else
            EXPECT_GT(presale->heightOfRow(0, 1), 88);
        EXPECT_EQ(presale->heightOfRow(2, 1), 80);
        bool anyFunds = entry.coupons > 0 || entry.balance > 0;
        EXPECT_EQ(presale->heightOfRow(4, 0), anyFunds ? 10 : 0);
        EXPECT_EQ(presale->heightOfRow(4, 1), entry.coupons);
        EXPECT_EQ(presale->heightOfRow(4, 2), entry.balance);
        EXPECT_EQ(presale->heightOfRow(5, 1), 93);
        EXPECT_EQ(presale->heightOfRow(6, 2), 0);
        closeAlerts();
    }
    auto detail = presaleDetail();
    detail["payAmount"] = "-1";
    detail["shopGoodsList"].push_back(detail["shopGoodsList"][0]);
    openPresale(detail);
    EXPECT_EQ(presale->labPayAmount_->text(), "") << "a negative amount shows nothing";
    EXPECT_EQ(presale->heightOfRow(2, 1), (320 - 55) / 4.0 + 20);
    EXPECT_TRUE(UIDriver::findByText(presaleCell(1, 2), "(途洛快递 免运费)"));
    EXPECT_TRUE(UIDriver::findByText(presaleCell(1, 3), "(商家配送 ￥0.5)"));
    detail["payAmount"] = "0.125";
    reread(detail);
    EXPECT_EQ(presale->labPayAmount_->text(), "¥0.13") << "in decimal, not by the nearest binary value";
}

TEST_F(PresaleFillOrderTest, TheNoticeNumberKeepsItsDigitsWithoutTheCountryCode)
{
    openPresale(presaleDetail());
    presale->sbTableView->scrollToRowAtIndexPath(
        NSIndexPath::indexPathForRow(1, 5), UITableViewScrollPosition::Middle, false);
    window->layoutIfNeeded();
    auto field = presale->textfPhoneNumber_;
    ASSERT_TRUE(field);
    auto typed = UIDriver::typeText(field, "+86 139 1234 5678");
    ASSERT_TRUE(typed) << typed.error().message;
    EXPECT_EQ(field->text(), "13912345678");
    field->setText("");
    ASSERT_TRUE(UIDriver::paste(field, "0086-139-1234-5678"));
    EXPECT_EQ(field->text(), "13912345678");
}

TEST_F(PresaleFillOrderTest, RowTapsWaitWhileTheNumberIsEditedAndOpenTheOptionScreens)
{
    openPresale(presaleDetail());
    presaleCell(5, 1);
    auto field = presale->textfPhoneNumber_;
    ASSERT_TRUE(field);
    presale->textFieldDidBeginEditing(*field);
    field->setText("1380013800");
    tapRow(3, 1);
    EXPECT_EQ(navigation->topViewController(), presale);
    presale->textFieldDidEndEditing(*field);
    settle(1);
    EXPECT_TRUE(shows("请输入正确的手机号"));
    tapRow(1, 1);
    EXPECT_EQ(navigation->topViewController(), presale) << "within 1.6 s of the edit";
    settle(1);
    tapRow(1, 1);
    auto delivery = std::dynamic_pointer_cast<TLPuTongPeiSongFangShiVC>(navigation->topViewController());
    ASSERT_TRUE(delivery);
    EXPECT_TRUE(delivery->isFromYuShouTianXieDingDan);
    navigation->popViewControllerAnimated(false);
    settle();
    waitForRequests(backEnd.requestCount());

    // The goods open the presale goods list; the invoice gets the consignee's phone without one of its own.
    tapRow(2, 1);
    auto goods = std::dynamic_pointer_cast<TLPeiSongFangShiShangPinListVC>(navigation->topViewController());
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->fromTypeVC, 1);
    navigation->popViewControllerAnimated(false);
    settle();
    waitForRequests(backEnd.requestCount());
    settle(2);
    tapRow(3, 1);
    auto invoice = std::dynamic_pointer_cast<TLFaPiaoXinXiVC>(navigation->topViewController());
    ASSERT_TRUE(invoice);
    EXPECT_TRUE(invoice->isFromYuShouTianXieDingDan);
    EXPECT_EQ(invoice->shouPiaoRenDianHuaStr, "138****5678");
    EXPECT_EQ(invoice->invoiceInfo, presaleDetail()["invoiceUnionInfo"]);
    navigation->popViewControllerAnimated(false);
    settle();
    waitForRequests(backEnd.requestCount());

    // Without an address the delivery row asks for one; the consignee row opens the editor for presale orders.
    auto detail = presaleDetail();
    detail.erase("address");
    reread(detail);
    tapRow(1, 1);
    EXPECT_TRUE(showsAnywhere("请填写收货人信息"));
    AlertPresenter::shared().resetForTesting();
    reply("/presell/checkout/addressList.jsp", Json { { "isSuccess", "Y" }, { "addressList", Json::array() } });
    sendsOne([&] { tapRow(0, 1); });
    EXPECT_STREQ(navigation->topViewController()->className(), "TLFPTBianJiShouHuoRenDiZhi");
}

TEST_F(PresaleFillOrderTest, TheSubmitChecksComeInOrder)
{
    struct Case {
        const char* name;
        Json changes;
        const char* number;
        const char* refusal;
    };
    auto vat = Json { { "selectedInvoiceType", 1 } };
    auto noContent = presaleDetail()["invoiceUnionInfo"];
    noContent["invoiceClassArray"][0]["currentContextType"]["contextTypeName"] = "";
    const Case cases[] = {
        { "no district", Json { { "address", { { "name", "张三" }, { "address", "建国路1号" } } } }, "13800138000",
            "请填写收货人信息" },
        { "no payment", Json { { "paymentMethodDesc", "" } }, "13800138000", "请选择支付方式" },
        { "VAT without mailing", Json { { "invoiceUnionInfo", vat } }, "13800138000", "请填写发票信息" },
        { "no content", Json { { "invoiceUnionInfo", noContent } }, "13800138000", "请填写发票信息" },
        { "no number", Json::object(), "", "请输入手机号" },
        { "ten digits", Json::object(), "1380013800", "请输入正确的手机号" },
        { "not a mobile", Json::object(), "23800138000", "请输入正确的手机号" },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto detail = presaleDetail();
        detail.update(entry.changes);
        openPresale(detail);
        presaleCell(5, 1);
        if (*entry.number)
            typeNumber(entry.number);
        EXPECT_TRUE(submitted().is_null());
        EXPECT_TRUE(showsAnywhere(entry.refusal));
        closeAlerts();
    }

    // A number other than the consignee's goes through; nothing secret shows in the body's plain fields.
    submitReplies(Json { { "isSuccess", "N" }, { "failReason", "稍后再试" } });
    openReady(presaleDetail());
    auto sent = submitted();
    EXPECT_EQ(sent["mobileNum"], "13800138000");
    EXPECT_EQ(sent["allowGiftOutOfStock"], "N");
    EXPECT_FALSE(sent.contains("payPassword"));
    EXPECT_TRUE(sent["extendParams"].contains("phoneMac"));
    EXPECT_TRUE(backEnd.requests().back().isTLS) << "the number goes over HTTPS only";
}

TEST_F(PresaleFillOrderTest, ASubmittedOrderGoesToTheCashierAndOnlyOneSubmissionRuns)
{
    submitReplies(Json { { "isSuccess", "Y" }, { "orderId", "8000123" } });
    openReady(presaleDetail());
    submitted();
    EXPECT_TRUE(shows("提交成功"));
    EXPECT_EQ(cashierLog(),
        (std::vector<std::string> {
            R"(cashier {"cashierVersion":"v.0.1","orderId":"8000123","orderSource":"1","source":"1"})",
            "prop27 购物流程:预售:填写订单", R"(maimaDict {"products":";1006001;1;100.50"})" }));
    closeAlerts();

    // A success without an order is a failed submission: no cashier.
    cashierLog().clear();
    submitReplies(Json { { "isSuccess", "Y" } });
    openReady(presaleDetail());
    submitted();
    settle();
    EXPECT_FALSE(shows("提交成功"));
    EXPECT_TRUE(cashierLog().empty());

    // A second submit, from the bar or the navigation bar, waits for the first.
    backEnd.route("POST", "/mobile/presell/checkout/submitOrder.jsp",
        FakeReply { .body = Json { { "isSuccess", "N" } }.dump(), .delayMilliseconds = 300 });
    auto before = backEnd.requestCount();
    submit();
    submit();
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requestCount(), before + 1);
}

TEST_F(PresaleFillOrderTest, ThePasswordGateGoesByTheAccountStatus)
{
    struct Case {
        const char* status;
        const char* shown; // Nothing: nothing shows.
        bool setsPassword;
    };
    // The set-password screen last: it stays on the stack.
    const Case cases[] = { { "", "途洛账户支付密码", false }, { "1", "途洛账户支付密码", false },
        { "-1", "账户已冻结", false }, { "7", nullptr, false }, { "-2", nullptr, true } };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.status);
        auto detail = presaleDetail();
        detail.update(Json { { "isNeedPayPassword", "Y" }, { "virtualAccountStatus", entry.status },
            { "virtualAccountStatusDesc", "账户已冻结" } });
        openReady(detail);
        EXPECT_TRUE(submitted().is_null());
        if (entry.shown) {
            EXPECT_TRUE(showsAnywhere(entry.shown));
        }
        auto modify = std::dynamic_pointer_cast<TLModifyPayPasswordVC>(navigation->topViewController());
        EXPECT_EQ(modify != nullptr, entry.setsPassword);
        if (modify) {
            EXPECT_TRUE(modify->isSetPayPassword);
        }
        closeAlerts();
    }
}

TEST_F(PresaleFillOrderTest, ThePasswordIsSentEncryptedAndAskedAgainOnlyAfterAWrongOne)
{
    auto detail = presaleDetail();
    detail.update(Json { { "isNeedPayPassword", "Y" }, { "virtualAccountStatus", "1" } });
    submitReplies(Json { { "isSuccess", "N" }, { "failReason", "库存变化" } });
    openReady(detail);
    submit();
    settle();
    auto prompt = presale->passwordPrompt;
    ASSERT_TRUE(prompt && prompt->field);
    prompt->field->setText(" \t ");
    prompt->customAlertViewClickedButtonAtIndex(*prompt->passwordAlert, 0);
    settle();
    EXPECT_TRUE(shows("请输入支付密码"));
    EXPECT_TRUE(prompt->isShown()) << "a blank password keeps the dialog";

    prompt->field->setText(" 123456 ");
    auto before = backEnd.requestCount();
    prompt->customAlertViewClickedButtonAtIndex(*prompt->passwordAlert, 0);
    settle(1);
    waitForRequests(before + 1);
    auto sent = bodies()[before];
    EXPECT_EQ(
        TLBCommonCrypto::desDecrypt(sent["payPassword"].get<std::string>(), TLBCommonCrypto::keyOf3DES()), "123456");
    EXPECT_FALSE(prompt->isShown());

    // Another failure than a wrong password: the remembered one goes again without asking.
    EXPECT_TRUE(presale->isSeverSavePassWordSuccesed_);
    submitReplies(Json { { "isSuccess", "N" }, { "failCode", "E001" }, { "failReason", "支付密码错误" } });
    sent = submitted();
    EXPECT_TRUE(sent.contains("payPassword"));
    EXPECT_FALSE(presale->isSeverSavePassWordSuccesed_);
    // After a wrong one it is asked again.
    EXPECT_TRUE(submitted().is_null());
    EXPECT_TRUE(presale->passwordPrompt->isShown());
}

TEST_F(PresaleFillOrderTest, ThePasswordDialogsSidePaths)
{
    auto detail = presaleDetail();
    detail.update(Json { { "isNeedPayPassword", "Y" }, { "virtualAccountStatus", "" } });
    openReady(detail);
    submit();
    settle();
    auto prompt = presale->passwordPrompt;
    ASSERT_TRUE(prompt);
    auto control = TLBButton::getWithFrame(CGRectZero);
    auto before = backEnd.requestCount();
    submit();
    EXPECT_EQ(presale->passwordPrompt, prompt) << "a submit while the dialog shows is ignored";
    EXPECT_EQ(backEnd.requestCount(), before);

    // "<": the give-up question; "取消" brings the dialog back, "确定" closes both.
    prompt->back(*control);
    settle(1);
    ASSERT_TRUE(prompt->giveUpAlert);
    EXPECT_TRUE(shows("确认放弃使用优惠券、余额等？"));
    prompt->customAlertViewClickedButtonAtIndex(*prompt->giveUpAlert, 0);
    settle(1);
    EXPECT_TRUE(prompt->isShown());
    EXPECT_EQ(prompt->passwordAlert->frame().origin.y, 0);
    prompt->back(*control);
    settle(1);
    prompt->customAlertViewClickedButtonAtIndex(*prompt->giveUpAlert, 1);
    settle();
    EXPECT_FALSE(prompt->isShown());
    EXPECT_FALSE(presale->isSubmitting()) << "the gate is open again";

    // "?": the about page, and back.
    submit();
    settle();
    prompt = presale->passwordPrompt;
    prompt->help(*control);
    settle(1);
    EXPECT_TRUE(shows("关于支付密码"));
    prompt->helpBack(*control);
    settle(1);
    EXPECT_FALSE(prompt->aboutAlert);
    EXPECT_TRUE(prompt->isShown());

    // "忘记支付密码": the change-password screen.
    prompt->forgotten(*control);
    settle(1);
    auto modify = std::dynamic_pointer_cast<TLModifyPayPasswordVC>(navigation->topViewController());
    ASSERT_TRUE(modify);
    EXPECT_FALSE(modify->isSetPayPassword);
    EXPECT_FALSE(prompt->isShown());
}

TEST_F(PresaleFillOrderTest, RefusalsShowTheirAlertsAndTheGiftConsentResubmits)
{
    struct Case {
        const char* name;
        Json reply;
        const char* title;
        const char* message;
    };
    const Case cases[] = {
        { "pick-up", Json { { "isOutOfPickingup", "Y" }, { "outOfPickingupList", { { { "skuName", "笔记本" } } } } },
            "购物车中有商品无法自提", "建议您使用 途洛快递 或 删除商品\n笔记本\n" },
        { "shipping", Json { { "isOutOfShipping", "Y" }, { "outOfShippingList", { { { "skuName", "笔记本" } } } } },
            "购物车中有商品无法配送您所在的地区", "建议您删除以下商品 或 更改地址\n笔记本\n" },
        { "no stock",
            Json { { "isOutOfStock", "Y" }, { "outOfStockList", { { { "skuName", "笔记本" }, { "stockNum", 0 } } } } },
            "您的购物车中有商品目前缺货", "说明: 商品库存情况与收货地址有关" },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto body = entry.reply;
        body["isSuccess"] = "N";
        submitReplies(body);
        openReady(presaleDetail());
        presale->isSeverSavePassWordSuccesed_ = false;
        submitted();
        auto alert = topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, entry.title);
        EXPECT_EQ(alert->message, entry.message);
        EXPECT_FALSE(presale->isSeverSavePassWordSuccesed_) << "a stock or delivery alert keeps the flag";
        closeAlerts();
    }

    submitReplies(Json { { "isSuccess", "N" }, { "isOutOfStock4Gift", "Y" } });
    openReady(presaleDetail());
    submitted();
    auto alert = topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "非常抱歉，您的购物车中有赠品目前缺货");
    auto before = backEnd.requestCount();
    presale->alertViewDidDismissWithButtonIndex(*alert, 1);
    TestSupport::settleNetwork();
    settle();
    ASSERT_GT(backEnd.requestCount(), before);
    EXPECT_EQ(bodies()[before]["allowGiftOutOfStock"], "Y");
}

TEST_F(PresaleFillOrderTest, TheRedCouponRowSaysWhatCanBeUsedAndLeadsToIt)
{
    struct Text {
        Json available, used, price;
        const char* shown;
    };
    const Text texts[] = { { 150, 0, "0", "您有99+张可使用红券" }, { 99, 0, "0", "您有99张可使用红券" },
        { 3, 2, "15.5", "2张  共计15元" }, { 0, 0, "0", "暂无可用红券" }, { 0, -1, "0", "暂无可用红券" },
        { 2, -1, "0", "" } };
    for (auto& entry : texts) {
        SCOPED_TRACE(entry.shown);
        Json detail { { "availableRedTicketCount", entry.available }, { "useRedTicketCount", entry.used },
            { "useRedTicketPrice", entry.price } };
        EXPECT_EQ(TLYuShouTianXieDingDanVC::redCouponText(detail), entry.shown);
    }

    ScreenStandIns::replaceManager("TLFJumpToMyTulo", { "pushToMyTulosVC:" });
    struct Tap {
        const char* name;
        Json changes;
        Json profile;
        const char* opened; // A screen class, "306", a shown text, or nothing.
    };
    auto none = Json { { "availableRedTicketCount", 0 }, { "useRedTicketCount", 0 } };
    const Tap taps[] = {
        { "coupons", Json::object(), Json::object(), "TLXuanZeHongJuanVC" },
        { "no password", Json { { "virtualAccountStatus", "0" } }, Json::object(),
            "为保障您的账户资产安全，使用优惠券、余额支付时请先设置支付密码。" },
        { "locked", Json { { "virtualAccountStatus", "-1" }, { "virtualAccountStatusDesc", "账户已冻结" } },
            Json::object(), "账户已冻结" },
        { "store points", none, Json { { "isSuccess", "Y" }, { "storePoints", "1" }, { "points", "0" } }, "306" },
        { "five points", none, Json { { "isSuccess", "Y" }, { "storePoints", "0" }, { "points", "5" } }, "306" },
        { "four points", none, Json { { "isSuccess", "Y" }, { "storePoints", "0" }, { "points", "4" } },
            "TLFActivateTicketVC" },
    };
    for (auto& entry : taps) {
        SCOPED_TRACE(entry.name);
        ScreenStandIns::log().clear();
        reply("/profile/userProfileA.jsp", entry.profile);
        auto detail = presaleDetail();
        detail.update(entry.changes);
        openPresale(detail);
        tapRow(4, 1);
        std::string opened = entry.opened;
        if (opened == "306") {
            EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFJumpToMyTulo").size(), 1u);
        } else if (opened == "TLFActivateTicketVC") {
            EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFActivateTicketVC"),
                (std::vector<std::string> { "TLFActivateTicketVC init", "TLFActivateTicketVC.typeController=3",
                    "TLFActivateTicketVC.prop27=购物流程:预售:填写订单" }));
        } else if (opened == "TLXuanZeHongJuanVC") {
            auto coupons = std::dynamic_pointer_cast<TLXuanZeHongJuanVC>(navigation->topViewController());
            ASSERT_TRUE(coupons);
            EXPECT_TRUE(coupons->isFromYuShouTianXieDingDan);
            EXPECT_EQ(coupons->totalPayAmount, Decimal::fromString("100.00"));
        } else {
            EXPECT_TRUE(showsAnywhere(entry.opened));
        }
        closeAlerts();
    }
    ScreenStandIns::restoreReplaced();
}

TEST_F(PresaleFillOrderTest, TheBalanceRowShowsWhetherTheBalanceCanBeUsed)
{
    struct Case {
        const char* name;
        Json changes;
        bool switchShown, switchEnabled;
        const char* amount; // Nothing: the amount is hidden.
        const char* reason;
    };
    const Case cases[] = {
        { "usable", Json::object(), true, true, "¥58.00", nullptr },
        { "nothing to use", Json { { "balance", "0" } }, true, false, "暂无可用余额", nullptr },
        { "no reason", Json { { "isBalanceAvailable", "N" } }, false, false, "¥58.00", nullptr },
        { "one row", Json { { "isBalanceAvailable", "N" }, { "unAvailableReason", "预售商品不可用" } }, false, false,
            nullptr, "预售商品不可用" },
        { "two rows",
            Json { { "isBalanceAvailable", "N" },
                { "unAvailableReason", "您的账户余额暂时不能用于支付预售商品的定金，请在尾款阶段使用余额支付" } },
            false, false, nullptr, "您的账户余额暂时不能用于支付预售商品的定金，请在尾款阶段使用余额支付" },
        { "unknown flag", Json { { "isBalanceAvailable", "" }, { "balance", "0" } }, true, true, "暂无可用余额",
            nullptr },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto detail = presaleDetail();
        detail.update(entry.changes);
        openPresale(detail);
        auto cell = presaleCell(4, 2);
        auto toggle = presale->switchUseBalance_;
        ASSERT_TRUE(toggle);
        EXPECT_EQ(!toggle->isHidden(), entry.switchShown);
        if (entry.switchShown) {
            EXPECT_EQ(toggle->isEnabled(), entry.switchEnabled);
        }
        for (auto* amount : { "¥58.00", "暂无可用余额" }) {
            auto label = UIDriver::findByText(cell, amount);
            bool visible = label && !label->isHidden();
            EXPECT_EQ(visible, entry.amount && std::string(entry.amount) == amount) << amount;
        }
        if (entry.reason) {
            EXPECT_TRUE(UIDriver::findByText(cell, entry.reason));
        }
        closeAlerts();
    }
}

TEST_F(PresaleFillOrderTest, TheBalanceSwitchSendsOneRequestAtATimeAndFailuresPutItBack)
{
    reply("/presell/checkout/virtualAccountPay.jsp", Json { { "isSuccess", "Y" } });
    openPresale(presaleDetail());
    presaleCell(4, 2);
    auto toggle = presale->switchUseBalance_;
    toggle->setOn(true);
    auto before = backEnd.requestCount();
    presale->useBalanceClick(*toggle);
    Clock::advance(0.05);
    EXPECT_EQ(backEnd.requestCount(), before) << "the apply waits 0.1 s";
    settle();
    waitForRequests(before + 2);
    auto applied = bodiesTo("/presell/checkout/virtualAccountPay.jsp");
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0], (Json { { "vPayAmount", 58 } }));
    EXPECT_TRUE(backEnd.requests()[before].isTLS);
    EXPECT_EQ(bodiesTo("/presell/cart/presellPurchase.jsp").size(), 2u) << "the order is read again";
    EXPECT_TRUE(presale->switchUseBalanceFlag_);

    // A flip while the cancel runs snaps back; a failed cancel turns the switch on again, and a reload shows it on.
    backEnd.route("POST", "/mobile/presell/checkout/cancelVirtualAccountPay.jsp",
        FakeReply {
            .body = Json { { "isSuccess", "N" }, { "failReason", "稍后再试" } }.dump(), .delayMilliseconds = 300 });
    toggle = presale->switchUseBalance_;
    toggle->setOn(false);
    before = backEnd.requestCount();
    presale->useBalanceClick(*toggle);
    Clock::advance(0.2);
    EXPECT_TRUE(presale->isLoading_);
    toggle->setOn(true);
    presale->useBalanceClick(*toggle);
    EXPECT_FALSE(toggle->isOn()) << "the running cancel decides";
    waitForRequests(before + 1);
    TestSupport::settleNetwork();
    settle();
    EXPECT_EQ(backEnd.requestCount(), before + 1);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(presale->switchUseBalanceFlag_);
    EXPECT_FALSE(presale->isLoading_);

    // A failed apply turns it off, and so does the next reload.
    reply("/presell/checkout/virtualAccountPay.jsp", Json { { "isSuccess", "N" }, { "failReason", "余额不足" } });
    presale->switchUseBalanceFlag_ = false;
    reread(presaleDetail());
    toggle = presale->switchUseBalance_;
    toggle->setOn(true);
    sendsOne([&] { presale->useBalanceClick(*toggle); });
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(presale->switchUseBalanceFlag_);
    settle();
    EXPECT_TRUE(shows("余额不足"));
    reread(presaleDetail());
    presaleCell(4, 2);
    EXPECT_FALSE(presale->switchUseBalance_->isOn());

    // Without a pay password the flip asks to set one; "取消" turns it off and sends nothing.
    auto detail = presaleDetail();
    detail["virtualAccountStatus"] = "-2";
    reread(detail);
    presaleCell(4, 2);
    toggle = presale->switchUseBalance_;
    toggle->setOn(true);
    before = backEnd.requestCount();
    presale->useBalanceClick(*toggle);
    settle();
    ASSERT_TRUE(customAlert());
    presale->customAlertViewClickedButtonAtIndex(*customAlert(), 0);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(presale->switchUseBalanceFlag_);
    EXPECT_EQ(backEnd.requestCount(), before);
}

// A submission that meets an expired session runs neither answer; the next "提交订单" still submits, once.
TEST_F(PresaleFillOrderTest, AfterAnExpiredSessionTheNextSubmitGoesOutOnce)
{
    submitReplies(Json { { "isSuccess", "N" }, { "isSessionExpired", "Y" } });
    openReady(presaleDetail());
    EXPECT_FALSE(submitted().is_null());
    EXPECT_FALSE(presale->isSubmitting());

    submitReplies(Json { { "isSuccess", "Y" }, { "orderId", "P1" } });
    auto before = bodiesTo("/presell/checkout/submitOrder.jsp").size();
    submit();
    submit();
    TestSupport::settleNetwork();
    settle();
    EXPECT_EQ(bodiesTo("/presell/checkout/submitOrder.jsp").size(), before + 1);
    EXPECT_FALSE(cashierLog().empty());
}

// An apply of the balance that meets an expired session puts the switch back off, and the next flip sends again.
TEST_F(PresaleFillOrderTest, AnExpiredSessionDuringTheBalanceApplyPutsTheSwitchBack)
{
    backEnd.route("POST", "/mobile/presell/checkout/virtualAccountPay.jsp",
        FakeReply { .body = Json { { "isSuccess", "N" }, { "isSessionExpired", "Y" } }.dump() });
    openPresale(presaleDetail());
    presaleCell(4, 2);
    auto toggle = presale->switchUseBalance_;
    toggle->setOn(true);
    auto before = bodiesTo("/presell/checkout/virtualAccountPay.jsp").size();
    presale->useBalanceClick(*toggle);
    settle();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !presale->isLoading_; }));
    EXPECT_EQ(bodiesTo("/presell/checkout/virtualAccountPay.jsp").size(), before + 1);
    EXPECT_FALSE(presale->switchUseBalanceFlag_);
    EXPECT_FALSE(presale->switchUseBalance_->isOn());

    reply("/presell/checkout/virtualAccountPay.jsp", Json { { "isSuccess", "Y" } });
    toggle = presale->switchUseBalance_;
    toggle->setOn(true);
    presale->useBalanceClick(*toggle);
    settle();
    EXPECT_TRUE(TestSupport::runUntil(
        [&] { return bodiesTo("/presell/checkout/virtualAccountPay.jsp").size() == before + 2; }));
}

// A refusal of a submission that carried no password says nothing of one: once a password is needed, the next
// "提交订单" asks for it with a field to type it in, rather than sending an empty one.
TEST_F(PresaleFillOrderTest, OnlyAPasswordTheServerTookIsRemembered)
{
    submitReplies(Json { { "isSuccess", "N" }, { "failReason", "库存变化" } });
    openReady(presaleDetail());
    EXPECT_FALSE(submitted().is_null());
    EXPECT_FALSE(presale->isSeverSavePassWordSuccesed_);

    auto detail = presaleDetail();
    detail.update(Json { { "isNeedPayPassword", "Y" }, { "virtualAccountStatus", "1" } });
    reread(detail);
    EXPECT_TRUE(submitted().is_null());
    ASSERT_TRUE(presale->passwordPrompt);
    EXPECT_TRUE(presale->passwordPrompt->isShown());
    EXPECT_TRUE(presale->passwordPrompt->field);
}
