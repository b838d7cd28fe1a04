/*
 * Runs order changes, invoice heads and the warranty list against the demo store through the app's
 * own request class. Each test logs in first, sends a change, then queries again, so it checks
 * what the store kept and not just the reply to the save. The calls are made to look synchronous
 * by running the loop until the request ends. Order numbers pass through seeded() before use.
 */
#include "src/foundation/TLBCommonCrypto.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"

#include "tests/demo/DemoStoreRun.h"

#include "demo/store/routes/PayKitRoutes.h"

#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class OrderChangeDemoStoreTest : public DemoStoreRunTest {
protected:
    // Sends one request and waits for its end. The callbacks write to a local flag by reference,
    // so the wait has to come before the return. The result is the parsed reply, whatever the
    // outcome.
    static Json call(const char* path, const Json& body)
    {
        auto request = std::make_shared<SBRequest>();
        // A refusal is an expected result in these tests, so its message is not shown as a toast.
        request->setIsNotShowToastView(true);
        request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + path);
        request->setReqParams(body);
        bool ended = false;
        // Each of the three callbacks ends the wait; otherwise a refused or failed request would
        // hold the test until the time limit.
        request->reqSuccess([&](TLBaseDataRequest&, long long) { ended = true; },
            [&](TLBaseDataRequest&, long long) { ended = true; }, [&](TLBaseDataRequest&) { ended = true; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return ended; }));
        return request->idHandleredResult;
    }

    // The number travels encrypted, and so does a masked one such as 138****5678. If encryption
    // fails, an empty text is sent.
    static std::string encrypted(const std::string& mobile)
    {
        return TLBCommonCrypto::desEncrypt(mobile, TLBCommonCrypto::keyOfPhone()).value_or("");
    }

    // Saves the consignee with delivery option 3 and no invoice, so callers vary just the name,
    // mobile and address.
    Json save(const std::string& name, const std::string& mobile, const std::string& address)
    {
        return call("/profile/order/orderModify.jsp",
            { { "orderId", seeded("5100000102") }, { "name", name }, { "mobileNumber", encrypted(mobile) },
                { "address", address }, { "deliverTimeOption", "3" }, { "needInvoice", "N" } });
    }

    Json editInfo()
    {
        return call("/profile/order/queryOrderForModify.jsp", { { "orderId", seeded("5100000102") } }).value("orderEditInfo", Json());
    }
};

TEST_F(OrderChangeDemoStoreTest, AMaskedMobileKeepsTheNumberOnRecordAndEmptyFieldsAreRefused)
{
    ASSERT_TRUE(logIn());
    auto edit = editInfo();
    EXPECT_EQ(edit.value("mobileNumber", ""), "138****5678");
    // The second delivery option is selected at first. Saving with option "3" moves the choice to
    // the third, index 2, as checked below.
    EXPECT_EQ(edit["deliverTimeOptions"][1].value("selected", false), true);

    EXPECT_EQ(save("", "138****5678", "海淀").value("failReason", ""), "请输入收货人姓名");
    EXPECT_EQ(save("李四", "138****5678", "").value("failReason", ""), "请输入详细地址");
    // A mask passes only when it matches the number on record. 138****2222 does not, so it is
    // refused; 138****5678 does, and the record stays as it was.
    EXPECT_EQ(save("李四", "138****2222", "海淀").value("failReason", ""), "请输入正确的收货人手机号");
    EXPECT_EQ(save("李四", "138****5678", "海淀").value("isSuccess", ""), "Y");
    edit = editInfo();
    EXPECT_EQ(edit.value("name", ""), "李四");
    EXPECT_EQ(edit.value("mobileNumber", ""), "138****5678");
    EXPECT_EQ(edit["deliverTimeOptions"][2].value("selected", false), true);

    // A full number without a mask replaces the record and comes back masked in its turn.
    EXPECT_EQ(save("李四", "13712345678", "海淀").value("isSuccess", ""), "Y");
    EXPECT_EQ(editInfo().value("mobileNumber", ""), "137****5678");
    // The shipped orders cannot change.
    EXPECT_EQ(call("/profile/order/queryOrderForModify.jsp", { { "orderId", seeded("5100000104") } }).value("isSuccess", ""), "N");
}

TEST_F(OrderChangeDemoStoreTest, AnOrdinaryInvoicesHeadIsKeptAsSavedAndACompanyNeedsItsName)
{
    ASSERT_TRUE(logIn());
    // Varies the head type and the head and keeps the rest valid, so a refusal can be put down to
    // these two.
    auto saveHead = [&](const char* headType, const char* head) {
        return call("/profile/order/orderModify.jsp",
            { { "orderId", seeded("5100000102") }, { "name", "李四" }, { "mobileNumber", encrypted("138****5678") },
                { "address", "海淀" }, { "deliverTimeOption", "3" }, { "needInvoice", "Y" }, { "invoiceType", "0" },
                { "head", head }, { "headType", headType }, { "invoiceTypeDesc", "普通发票" } });
    };
    auto invoice = [&] {
        return call("/profile/order/queryOrderForModify.jsp", { { "orderId", seeded("5100000102") } })
            .value("invoiceUnionInfo", Json())
            .value("invoice", Json());
    };
    auto detailInvoice = [&] {
        return call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", seeded("5100000102") } })
            .value("invoiceInfo", Json());
    };
    EXPECT_EQ(saveHead("1", "").value("failReason", ""), "请输入发票抬头");
    // The refused save must leave the invoice untouched, still with the personal head type.
    EXPECT_EQ(invoice().value("headType", ""), "个人");

    EXPECT_EQ(saveHead("1", "乙公司").value("isSuccess", ""), "Y");
    auto changed = invoice();
    EXPECT_EQ(changed.value("head", ""), "乙公司");
    // The saved company name appears in the list's second entry, which becomes the selected one,
    // while the first loses its mark.
    EXPECT_EQ(changed["headList"][1].value("head", ""), "乙公司");
    EXPECT_EQ(changed["headList"][1].value("isSelected", ""), "Y");
    EXPECT_EQ(changed["headList"][0].value("isSelected", ""), "N");
    auto shown = detailInvoice();
    EXPECT_EQ(shown.value("head", ""), "乙公司");
    EXPECT_EQ(shown.value("headType", ""), "单位");
    // A later change of the consignee alone keeps the head.
    EXPECT_EQ(save("王五", "138****5678", "海淀").value("isSuccess", ""), "Y");
    EXPECT_EQ(detailInvoice().value("head", ""), "乙公司");
}

TEST_F(OrderChangeDemoStoreTest, TheWarrantiesAreThoseOfTheMembersOrdersInPagesOfTen)
{
    ASSERT_TRUE(logIn());
    // The list is returned by value, so it outlives the temporary reply it is taken from.
    auto page = [](const char* number) {
        return call("/profile/myWarrantyOrder.jsp", { { "currentPage", number }, { "pageSize", "10" } })["warranty"];
    };
    // The one warranty the member's orders were bought with, the television's, is a contract once its order is paid.
    EXPECT_EQ(page("1").size(), 0u);
    auto television = seeded("5100000101");
    // The order is marked paid directly in the store's state, since the payment itself is not
    // under test.
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "buyer01", television); });
    // Asserted, not just expected, because the next line reads the first entry.
    ASSERT_EQ(page("1").size(), 1u);
    EXPECT_EQ(page("1")[0].value("orderId", ""), seeded("5100000101"));
    EXPECT_EQ(page("2").size(), 0u);
}

}
