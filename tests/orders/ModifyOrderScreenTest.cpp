/*
 * Runs the whole modify-order screen against a fake back end, from the query that fills the form
 * to the save that posts it. open registers the query reply, creates the screen by name and pushes
 * it. save taps the button and answers the body that arrived, or nothing when a check stopped it.
 * The tests compare that body, the toasts and the navigation stack, and decrypt phone numbers
 * before comparing them. The callback leaves a line in modified, which tells whether the screen
 * was still on top when it ran.
 */
#include "src/orders/modify/TLFDDXQ_XiuGaiDingDanVC.h"

#include "tests/orders/OrderChangeFixture.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/orders/modify/TLFXGDD_ShouHuoRenCell.h"
#include "src/orders/modify/TLFaPiaoXinXiCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr const char* modifyQueryPath = "/mobile/profile/order/queryOrderForModify.jsp";
constexpr const char* modifySavePath = "/mobile/profile/order/orderModify.jsp";

// Marks the option at index 1, whose code is "2" because codes start at one. A count of 0 gives an
// empty list with nothing marked.
Json modifyOptions(int count)
{
    Json options = Json::array();
    for (int index = 0; index < count; ++index)
        options.push_back({ { "code", std::to_string(index + 1) }, { "label", "时段" + std::to_string(index + 1) },
            { "selected", index == 1 } });
    return options;
}

Json normalInvoice()
{
    return { { "invoiceType", "0" }, { "isShowInvoice", "Y" },
        { "invoiceTypeDescList", Json::array({ { { "invoiceTypeDesc", "普通发票" } } }) },
        { "headList",
            Json::array({ { { "headType", "个人" }, { "head", "张三" }, { "isSelected", "Y" } },
                { { "headType", "单位" }, { "head", "途洛公司" }, { "isSelected", "N" } } }) } };
}

// The mailing phone is a parameter because the save depends on it: a masked one is sent, a
// malformed one is refused, and an empty one drops the phone and the address from the body.
Json vatInvoice(const std::string& phone)
{
    return { { "invoiceType", "1" }, { "isShowInvoice", "Y" }, { "invoiceTypeDesc", "增值税专用发票" },
        { "companyName", "途洛公司" }, { "taxpayerNo", "9111" }, { "shippingName", "王会计" },
        { "shippingPhone", phone }, { "shippingAddress", "财务部" } };
}

// The query reply; no invoice when `invoice` is null.
Json modifyReply(const Json& invoice, int options = 3)
{
    Json reply { { "isSuccess", "Y" },
        { "orderEditInfo",
            { { "name", "张三" }, { "mobileNumber", "139****1111" }, { "stateName", "北京" }, { "cityName", "北京市" },
                { "countyName", "朝阳区" }, { "address", "建国路88号" }, { "email", "a@b.c" },
                { "deliverTimeOptions", modifyOptions(options) } } } };
    // Without an invoice the key is left out altogether, and is not present with a null value.
    if (!invoice.is_null())
        reply["invoiceUnionInfo"] = { { "invoice", invoice } };
    return reply;
}

// Collects the top-level names only. As a set they compare without regard to order, and both a
// missing and an extra key show.
std::set<std::string> keysOf(const Json& body)
{
    std::set<std::string> keys;
    for (auto& [key, value] : body.items())
        keys.insert(key);
    return keys;
}

// A failed decryption answers "?", which equals no expected number, so it shows up as a plain
// mismatch.
std::string plainMobile(const Json& body, const char* key)
{
    return TLBCommonCrypto::desDecrypt(body.value(key, ""), TLBCommonCrypto::keyOfPhone()).value_or("?");
}

class ModifyOrderScreenTest : public testing::Test, public OrderChangeFixture {
protected:
    void SetUp() override
    {
        setUp();
        // Saves succeed by default; a test that needs another outcome replaces this reply.
        reply(modifySavePath, { { "isSuccess", "Y" } });
    }
    void TearDown() override { tearDown(); }

    // As the order detail opens it: by name, with its identifiers and the callback.
    Ref<TLFDDXQ_XiuGaiDingDanVC> open(const Json& query)
    {
        // Has to be in place before the push, since the screen sends its query as it opens.
        reply(modifyQueryPath, query);
        auto screen
            = std::dynamic_pointer_cast<TLFDDXQ_XiuGaiDingDanVC>(ClassRegistry::shared().create("TLFDDXQ_XiuGaiDingDanVC"));
        // The setters are called by selector name, so the trailing colon and the spelling must
        // match what the class registers. All three run before the push, because the query carries
        // both identifiers.
        screen->performSelector("setStrOrderId:", { Value("O1") });
        screen->performSelector("setStrShippingGroupId:", { Value("S1") });
        // The screen keeps the callback, so a strong reference to the screen in it would form a
        // cycle and keep the screen alive.
        WeakRef<UINavigationController> weakNavigation = navigation;
        WeakRef<TLFDDXQ_XiuGaiDingDanVC> weakScreen = screen;
        screen->performSelector("setModifyBlock:", { Value(Value::Callback([this, weakNavigation, weakScreen](const Values& arguments) {
            auto top = weakNavigation.lock() ? weakNavigation.lock()->topViewController() : nullptr;
            // "nil" stands for no argument or an empty one. The test of top matters: with
            // navigation and screen both gone, two null pointers would compare equal and read as
            // "on screen".
            modified.push_back(std::string(arguments.empty() || arguments[0].isNothing() ? "nil" : "value")
                + (top && top == weakScreen.lock() ? " on screen" : " gone"));
            return Value();
        })) });
        push(screen);
        settle();
        return screen;
    }

    // Null until the table has made the row, or after the cell is gone, so callers assert it
    // before use.
    Ref<TLFXGDD_ShouHuoRenCell> consignee(const Ref<TLFDDXQ_XiuGaiDingDanVC>& screen) { return screen->cellShouHuoRen.lock(); }

    // Taps "保存修改" and answers the body the store received, if any.
    std::optional<Json> save(const Ref<TLFDDXQ_XiuGaiDingDanVC>& screen)
    {
        // Bodies pile up over a whole test, so a new save is recognised by the count having grown,
        // not by the list being filled.
        auto before = bodies(modifySavePath).size();
        // The keyboard and the toasts of earlier steps go first.
        screen->view()->endEditing(true);
        Clock::advance(2);
        EXPECT_TRUE(UIDriver::tapText(screen->view(), "保存修改").ok());
        settle();
        auto sent = bodies(modifySavePath);
        return sent.size() > before ? std::optional<Json>(sent.back()) : std::nullopt;
    }

    // One entry for each run of the callback, from all the screens a test opens, since the list is
    // not cleared between them.
    std::vector<std::string> modified;
};

TEST_F(ModifyOrderScreenTest, LoadsTheFormAndSavesTheUntouchedMaskedMobileEncrypted)
{
    auto screen = open(modifyReply(normalInvoice()));
    // Comparing the whole list also shows that the query was sent exactly once.
    EXPECT_EQ(bodies(modifyQueryPath), (std::vector<Json> { { { "orderId", "O1" }, { "shippingGroupId", "S1" } } }));
    EXPECT_TRUE(showsText("北京北京市朝阳区"));
    EXPECT_EQ(screen->indexTimeOption, 1);
    EXPECT_TRUE(screen->isNeedInvoice);

    auto body = save(screen);
    ASSERT_TRUE(body);
    // The mask is accepted as it stands when nobody touched the field, and goes out encrypted like
    // a full number.
    EXPECT_EQ(plainMobile(*body, "mobileNumber"), "139****1111");
    // The body carries the code of the chosen option, not its index: index 1 becomes "2".
    EXPECT_EQ(body->value("deliverTimeOption", ""), "2");
    EXPECT_EQ(body->value("head", ""), "张三");
    EXPECT_EQ(body->value("headType", ""), "0");
    // The callback runs once, before the screen leaves; then the screen has gone.
    EXPECT_EQ(modified, (std::vector<std::string> { "nil on screen" }));
    EXPECT_NE(navigation->topViewController(), screen);
    EXPECT_TRUE(showsText("修改成功"));
}

TEST_F(ModifyOrderScreenTest, TheChecksStopInOrderWithTheirToasts)
{
    // A null field leaves what the reply filled in, while an empty string clears it. That is how
    // "no name" and "no address" differ from the cases that leave those fields alone.
    struct Case {
        const char* name;
        Json reply;
        const char* consigneeName;
        const char* mobile;
        const char* address;
        const char* toast;
    } cases[] = {
        { "no name", modifyReply(nullptr), "", nullptr, nullptr, "请输入收货人姓名" },
        // The address book's rule for a consignee's name.
        { "faces for a name", modifyReply(nullptr), "😀😀", nullptr, nullptr, "请输入正确的姓名" },
        { "24 characters", modifyReply(nullptr), "张三张三张三张三张三张三张三张三张三张三张三张三", nullptr, nullptr,
            "收货人姓名长度最多为20个字" },
        { "ten digits", modifyReply(nullptr), nullptr, "1391234567", nullptr, "请输入正确的收货人手机号" },
        { "a letter", modifyReply(nullptr), nullptr, "1391234567a", nullptr, "请输入正确的收货人手机号" },
        { "no address", modifyReply(nullptr), nullptr, nullptr, "", "请输入详细地址" },
        { "an unknown invoice kind", modifyReply({ { "invoiceType", "2" }, { "isShowInvoice", "Y" } }), nullptr, nullptr,
            nullptr, "请输入发票抬头" },
        { "a bad mailing phone", modifyReply(vatInvoice("12")), nullptr, nullptr, nullptr, "请输入正确的发票接收人手机号" },
        { "a mailing phone without address", modifyReply([] { auto vat = vatInvoice("137****2222"); vat["shippingAddress"] = ""; return vat; }()),
            nullptr, nullptr, nullptr, "请输入发票邮寄地址" },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto screen = open(test.reply);
        auto cell = consignee(screen);
        ASSERT_TRUE(cell);
        if (test.consigneeName)
            cell->tfShouHuoRen->setText(test.consigneeName);
        if (test.mobile)
            cell->tfShouJiHao->setText(test.mobile);
        if (test.address)
            cell->tvAddress->setText(test.address);
        // No body may reach the store, and the callback must stay silent through all the cases.
        EXPECT_FALSE(save(screen));
        EXPECT_TRUE(showsText(test.toast));
        EXPECT_TRUE(modified.empty());
        // Each case opens a new screen, so the last one is removed first, without animation.
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(ModifyOrderScreenTest, TheBodyCarriesTheKeysOfItsInvoiceKind)
{
    // The keys sent with every save, with or without an invoice.
    std::set<std::string> always { "name", "mobileNumber", "address", "orderId", "phoneNumber", "email",
        "deliverTimeOption", "needInvoice" };
    // Adds to a copy, so that one case's keys don't leak into the next.
    auto with = [&](std::initializer_list<const char*> more) {
        auto keys = always;
        keys.insert(more.begin(), more.end());
        return keys;
    };
    // The first case has no delivery options, which the check after the loop relies on. In the
    // last case the invoice still has a mailing address, yet the empty phone keeps both
    // shippingPhone and shippingAddress out of the body.
    struct Case {
        const char* name;
        Json reply;
        std::set<std::string> keys;
        const char* needInvoice;
    } cases[] = {
        { "no invoice", modifyReply(nullptr, 0), always, "N" },
        { "normal", modifyReply(normalInvoice()), with({ "invoiceType", "head", "headType", "invoiceTypeDesc" }), "Y" },
        { "VAT with a mailing phone", modifyReply(vatInvoice("137****2222")),
            with({ "invoiceType", "shippingPhone", "shippingAddress", "shippingName", "taxpayerNo", "invoiceTypeDesc" }),
            "Y" },
        { "VAT without one", modifyReply(vatInvoice("")),
            with({ "invoiceType", "shippingName", "taxpayerNo", "invoiceTypeDesc" }), "Y" },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto body = save(open(test.reply));
        ASSERT_TRUE(body);
        EXPECT_EQ(keysOf(*body), test.keys);
        EXPECT_EQ(body->value("needInvoice", ""), test.needInvoice);
        // Only one case sends this key. Its masked number passes the phone check and is encrypted
        // like the consignee's.
        if (body->contains("shippingPhone")) {
            EXPECT_EQ(plainMobile(*body, "shippingPhone"), "137****2222");
        }
        navigation->popToRootViewControllerAnimated(false);
    }
    // Without options the delivery time goes out empty.
    EXPECT_EQ(bodies(modifySavePath).front().value("deliverTimeOption", "?"), "");
}

TEST_F(ModifyOrderScreenTest, TypedTextSurvivesAReloadAndAFullMobileGoesOutAsTyped)
{
    auto screen = open(modifyReply(nullptr));
    auto cell = consignee(screen);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(UIDriver::tap(cell->tfShouJiHao).ok());
    // The masked number vanishes on the tap, so the digits typed next form a whole number instead
    // of being added to the mask.
    EXPECT_EQ(cell->tfShouJiHao->text(), "");
    ASSERT_TRUE(UIDriver::typeText(cell->tfShouJiHao, "13912345678").ok());
    // The reload brings "139****1111" once more. The same cell must be kept and must not be filled
    // again, or the typed number would be lost.
    screen->req_CheckOrderModify();
    settle();
    EXPECT_EQ(consignee(screen), cell);
    EXPECT_EQ(cell->getStrMobile(), "13912345678");
    auto body = save(screen);
    ASSERT_TRUE(body);
    EXPECT_EQ(plainMobile(*body, "mobileNumber"), "13912345678");
}

TEST_F(ModifyOrderScreenTest, AnInvoiceRowNeverBuiltSendsTheHeadTheStoreMarked)
{
    // Seven delivery options push the invoice row below the screen, so the table never makes it.
    auto screen = open(modifyReply(normalInvoice(), 7));
    // With no cell to ask, the save has to take the invoice values from the reply itself.
    EXPECT_FALSE(screen->cellFaPiaoXinXi.lock());
    auto body = save(screen);
    ASSERT_TRUE(body);
    // From the entry marked "Y" in headList; its type "个人" is sent as "0".
    EXPECT_EQ(body->value("head", ""), "张三");
    EXPECT_EQ(body->value("headType", ""), "0");
    EXPECT_EQ(body->value("invoiceTypeDesc", ""), "普通发票");
}

TEST_F(ModifyOrderScreenTest, ASecondSaveWhileTheFirstRunsSendsNothingAndAStrangeReplyIsAFailure)
{
    auto screen = open(modifyReply(nullptr));
    // The delay keeps the first save under way long enough for the second call to meet it.
    backEnd.route("POST", modifySavePath, FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 300 });
    ASSERT_TRUE(UIDriver::tapText(screen->view(), "保存修改").ok());
    // Two requests are the query and the first save, so from here on the save is known to have
    // arrived.
    ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() >= 2; }));
    // The progress indicator covers the button meanwhile: the second save comes from the button's action.
    screen->req_SaveOrderInfo();
    settle();
    EXPECT_EQ(modified, (std::vector<std::string> { "nil on screen" }));
    // One body and one callback show that the second call was dropped, not queued for later.
    EXPECT_EQ(bodies(modifySavePath).size(), 1u);

    // A reply the pipeline lets through that is no success envelope.
    auto again = open(modifyReply(nullptr));
    // An array is valid JSON but has no isSuccess to read, so it can't count as success.
    reply(modifySavePath, Json::array({ 1 }));
    // The body did go out; it is the answer that fails, so the screen stays on top.
    EXPECT_TRUE(save(again));
    EXPECT_TRUE(showsText("保存失败"));
    EXPECT_EQ(navigation->topViewController(), again);
    // The one entry is from the first screen: a failed save doesn't run the callback.
    EXPECT_EQ(modified.size(), 1u);
}

}

TEST_F(ModifyOrderScreenTest, AReplyWithoutEditInfoShowsTheLoadFailedViewAndNoForm)
{
    // This local hides the fixture's reply method within the test; open still calls the method.
    auto reply = modifyReply(normalInvoice());
    // isSuccess stays "Y" and the invoice remains, so the missing edit information alone must
    // bring up the failure view.
    reply.erase("orderEditInfo");
    auto screen = open(reply);
    EXPECT_TRUE(screen->superViewWarning && screen->superViewWarning->superview());
    EXPECT_TRUE(screen->mArrCellIdentifiers.empty());
    // The stored reply stays an empty object, not null and not the partial reply.
    EXPECT_EQ(screen->mDicInfo, Json::object());
}
