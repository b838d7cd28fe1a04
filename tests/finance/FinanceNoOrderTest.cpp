// The bill and fixed-income fill orders against replies the demo store never gives: a success without the order it
// promises opens no cashier, and a submission that met an expired session leaves the next tap free to submit. An
// order detail whose order has no number or no amount to pay opens no cashier either.

#include "src/finance/bill/TLFPJFillOrderVC.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/fixedincome/TLCGSFillOrderRows.h"
#include "src/finance/fixedincome/TLFGSFillOrderVC.h"
#include "src/finance/fixedincome/TLFGuShouOrderDetailVC.h"
#include "src/finance/fixedincome/TLMGSFManager.h"
#include "src/finance/fixedincome/TLRGSFillOrderSubmitRequest.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/finance/p2p/P2PFixture.h"

#include "platform/testing/BlankIds.h"
#include "platform/ui/UIApplication.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class FinanceNoOrderTest : public P2PTest {
protected:
    // The app's window, where a screen's toasts show.
    class WindowDelegate final : public UIApplicationDelegate {
    public:
        Ref<UIWindow> window() const override { return appWindow; }
        Ref<UIWindow> appWindow;
    };

    void SetUp() override
    {
        P2PTest::SetUp();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }
    void TearDown() override
    {
        UIApplication::sharedApplication()->resetForTesting();
        P2PTest::TearDown();
    }

    // Types the amount into the row's field and closes the keyboard, so that the demo store prices it.
    void enter(const Ref<UITextField>& field, const std::string& amount)
    {
        ASSERT_TRUE(field);
        ASSERT_TRUE(UIDriver::showKeyboard(field));
        ASSERT_TRUE(UIDriver::typeText(field, amount));
        ASSERT_TRUE(UIDriver::hideKeyboard());
        settle();
    }

    Ref<WindowDelegate> appDelegate { std::make_shared<WindowDelegate>() };
};

struct Family {
    const char* name;
    const char* reqType;
    std::function<void()> submit;
    std::function<bool()> isSubmitting; // Until the submission has ended, however it ended.
};

}

TEST_F(FinanceNoOrderTest, ASuccessWithoutAnOrderOpensNoCashierAndAnExpiredSessionFreesTheNextTap)
{
    logInAsDemo();
    auto bill = std::make_shared<TLFPJFillOrderVC>();
    bill->strPackageNo = "PJ20260001";
    show(bill);
    UIDriver::visibleTexts(window);
    ASSERT_TRUE(bill->cellInputMoney);
    enter(bill->cellInputMoney->textfJinE, "2000");
    auto fixed = std::make_shared<TLFGSFillOrderVC>();
    fixed->strPackageNo = "GS20260001";
    show(fixed);
    UIDriver::visibleTexts(window);
    ASSERT_TRUE(fixed->cellInputMoney);
    enter(fixed->cellInputMoney->textfJinE, "1000");
    useLoopbackService();

    // The fixed-income fill order is in front; once its rows are done, the bill's is.
    const Family families[] = {
        { "fixed income", "P300000007", [&] { fixed->submitOrder(); }, [&] { return bool(fixed->reqGSSubmit); } },
        { "bill", "P100000005", [&] { bill->submitOrder(); }, [&] { return bool(bill->reqFillOrderSubmit); } },
    };
    std::vector<std::pair<std::string, Json>> replies {
        { "nothing to pay", Json { { "orderNo", "JR1" }, { "orderAmount", "0.00" } } },
        { "no amount", Json { { "orderNo", "JR1" } } },
        { "no body", Json::object() },
    };
    for (const auto& row : BlankIds::rows()) {
        if (!row.id)
            replies.push_back(
                { "order number " + row.name, BlankIds::with({ { "orderAmount", "1000.00" } }, "orderNo", row) });
    }
    for (const auto& family : families) {
        for (const auto& [name, data] : replies) {
            SCOPED_TRACE(std::string(family.name) + ", " + name);
            // The toast of the row before has gone.
            Clock::advance(5);
            settle();
            ASSERT_FALSE(shows(financeNoOrderText));
            ScreenStandIns::reset();
            answer(family.reqType, data);
            auto before = sentOf(family.reqType).size();
            family.submit();
            ASSERT_TRUE(TestSupport::runUntil([&] { return !family.isSubmitting(); }, 5));
            settle();
            EXPECT_EQ(sentOf(family.reqType).size(), before + 1);
            EXPECT_TRUE(ScreenStandIns::log().empty()) << "no cashier";
            EXPECT_TRUE(shows(financeNoOrderText));
        }

        SCOPED_TRACE(std::string(family.name) + ", expired session");
        ScreenStandIns::reset();
        answer(family.reqType, Json(), Json { { "isSuccess", "N" }, { "isSessionExpired", "Y" } });
        auto before = sentOf(family.reqType).size();
        family.submit();
        ASSERT_TRUE(TestSupport::runUntil([&] { return sentOf(family.reqType).size() == before + 1; }, 5));
        EXPECT_TRUE(TestSupport::runUntil([&] { return !family.isSubmitting(); }, 5));
        // The person logs in again, as the expiry alert offers, and submits once more: one order goes out.
        logInAsDemo();
        answer(family.reqType, { { "orderNo", "JR2" }, { "orderAmount", "1000.00" } });
        family.submit();
        ASSERT_TRUE(TestSupport::runUntil([] { return ScreenStandIns::log().size() >= 2; }, 5));
        EXPECT_EQ(ScreenStandIns::log()[1], "TLFYBPOrderMainVC.strOrderNo=JR2");
        EXPECT_EQ(sentOf(family.reqType).size(), before + 2);
        nav->popToViewController(bill, false);
        settle();
    }
}

TEST_F(FinanceNoOrderTest, AnOrderDetailWithoutANumberOrAnAmountToPayOpensNoCashier)
{
    logInAsDemo();
    useLoopbackService();
    for (auto [field, value] : { std::pair { "orderAmount", "" }, std::pair { "orderAmount", "0.00" },
             std::pair { "orderAmount", "元" }, std::pair { "orderNo", "" }, std::pair { "orderNo", "  " } }) {
        SCOPED_TRACE(std::string(field) + "=" + value);
        Clock::advance(5);
        settle();
        Json order { { "packageNm", "固收理财3期" }, { "orderNo", "GSO1" }, { "orderStat", "B001" },
            { "orderAmount", "1000.00" }, { "orderAmountUnit", "元" } };
        order[field] = value;
        answer("P300000011", order);
        TLMGSFManager::pushGSOrderDetailVCFromNav(nav, "GS20260003", "GSO1", "我的途洛:我的金融:我的交易");
        settle();
        auto detail = std::dynamic_pointer_cast<TLFGuShouOrderDetailVC>(nav->topViewController());
        ASSERT_TRUE(detail && detail->viewPay && detail->viewPay->btnPay);
        ScreenStandIns::reset();
        detail->viewPay->btnPay->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        settle();
        EXPECT_TRUE(ScreenStandIns::log().empty()) << "no cashier";
        EXPECT_TRUE(shows(financeNoOrderText));
        nav->popToRootViewControllerAnimated(false);
    }
}
