// The checkout pages whose first read gets nothing: each shows the network view with 重新加载 in place of an empty
// page, and 重新加载 asks the same read again and shows the page once it comes.

#include "tests/checkout/DeliveryScreens.h"

#include "src/network/RequestFailure.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Runs tables of checkout screens through a dropped connection and checks what the customer sees.
// Each entry names a screen class, the path it reads and a good reply; the tests create the screen
// by name, switch the path's route between failing and answering, and count the requests with
// asked. One test fails the first read and retries by the button, the other lets the first read
// succeed and fails the next. Both return to the root screen and let the network settle before the
// next entry.
struct FirstLoad {
    const char* screen; // The registered class.
    const char* path; // Under "/mobile".
    std::string reply; // A reply the page shows.
};

class FirstLoadFailureTest : public DeliveryScreenTest {
protected:
    size_t asked(const std::string& path) const
    {
        // The match is on the whole path, and each match adds 1. Requests whose connection was
        // dropped are counted too, which the second test relies on when it waits for 2.
        size_t count = 0;
        for (auto& sent : paths())
            count += sent == "/mobile" + path;
        return count;
    }
};

TEST_F(FirstLoadFailureTest, APageWhoseFirstReadGotNothingOffersItAgain)
{
    const FirstLoad cases[] = {
        { "TLFPeiSongFangShiVC", "/order/checkout/orderShippingInfo.jsp", shippingReply().dump() },
        { "TLFZhiFuFangShiVC", "/order/checkout/queryMobilePaymentMethods.jsp", R"({"isSuccess":"Y"})" },
        { "TLFFaPiaoXinXiVC", "/order/checkoutV2/queryUnionInvoiceV2.jsp", R"({"isSuccess":"Y"})" },
        { "TLFJNBTTianXieDingDanVC", "/order/checkoutV2/allowance/mobileCheckoutDetail.jsp", R"({"isSuccess":"Y"})" },
        { "TLFTQFillOrderViewController", "/order/checkoutV2/mobileCheckoutDetailV2.jsp", R"({"isSuccess":"Y"})" },
        { "TLYuShouTianXieDingDanVC", "/presell/cart/presellPurchase.jsp", R"({"isSuccess":"Y"})" },
        { "TLXuanZeHongJuanVC", "/order/checkout/listCartCoupon.jsp", R"({"isSuccess":"Y"})" },
        { "TLZheKouQuanListVC", "/promotion/discountticket/discountTicket.jsp", R"({"isSuccess":"Y"})" },
        { "TLPreSellAdsViewController", "/promotion/homepageactivities/activitygoods/presellActivityGoods.jsp",
            R"({"isSuccess":"Y"})" },
        { "TLStoreViewController", "/store/division.jsp", R"({"isSuccess":"Y"})" },
        { "TLStoreListViewController", "/store/divisionStore.jsp", R"({"isSuccess":"Y"})" },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.screen);
        // The failing route has to be in place before push, because showing the screen sets off
        // the read.
        backEnd.route("POST", std::string("/mobile") + entry.path, FakeReply { .dropsConnection = true });
        auto screen = dynamicCast<SBViewController>(ClassRegistry::shared().create(entry.screen));
        // A name that is not registered as an SBViewController ends the test here, and the
        // remaining entries are not run.
        ASSERT_TRUE(screen);
        push(screen);
        EXPECT_TRUE(TestSupport::runUntil([&] { return shows("重新加载"); }, 3));
        EXPECT_TRUE(UIDriver::findByText(screen->view(), RequestFailure::networkMessage));

        // The good reply replaces the failing route before the tap, so the retry meets it.
        reply(entry.path, entry.reply);
        // Counted before the tap: if the failed read made it 1, the wait below needs at least 2.
        auto before = asked(entry.path);
        ASSERT_TRUE(UIDriver::tapText(screen->view(), "重新加载").ok());
        // The higher count shows that the read was sent again, and the missing button shows that
        // the page took the reply. Either one alone could hold too early.
        EXPECT_TRUE(TestSupport::runUntil([&] { return asked(entry.path) > before && !shows("重新加载"); }, 3));
        navigation->popToRootViewControllerAnimated(false);
        TestSupport::settleNetwork();
    }
}

// These pages read again on every appearance: what a read showed stays when a later one gets nothing, and the
// failure is told over it.
TEST_F(FirstLoadFailureTest, APageReadAgainOnAppearingKeepsWhatItShowed)
{
    // TLXuanZeHongJuanVC gets one ticket here, so it has content on show when the second read
    // fails.
    const FirstLoad cases[] = {
        { "TLFTQFillOrderViewController", "/order/checkoutV2/mobileCheckoutDetailV2.jsp", R"({"isSuccess":"Y"})" },
        { "TLFJNBTTianXieDingDanVC", "/order/checkoutV2/allowance/mobileCheckoutDetail.jsp", R"({"isSuccess":"Y"})" },
        { "TLYuShouTianXieDingDanVC", "/presell/cart/presellPurchase.jsp", R"({"isSuccess":"Y"})" },
        { "TLXuanZeHongJuanVC", "/order/checkout/listCartCoupon.jsp",
            R"({"isSuccess":"Y","redTicketList":[{"redTicketID":"R1","redTicketName":"满100减10"}]})" },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.screen);
        reply(entry.path, entry.reply);
        auto screen = dynamicCast<SBViewController>(ClassRegistry::shared().create(entry.screen));
        ASSERT_TRUE(screen);
        push(screen);
        // The exact count of 1 needs a record without earlier reads of this path.
        EXPECT_TRUE(TestSupport::runUntil([&] { return asked(entry.path) == 1; }, 3));
        TestSupport::settleNetwork();

        backEnd.route("POST", std::string("/mobile") + entry.path, FakeReply { .dropsConnection = true });
        // The screen stays on the stack and is told directly that it appears again, which sets off
        // the second read without building a new page.
        screen->viewWillAppear(false);
        screen->viewDidAppear(false);
        EXPECT_TRUE(TestSupport::runUntil([&] { return asked(entry.path) == 2; }, 3));
        TestSupport::settleNetwork();
        // The reverse of a failed first read: the message shows but the retry button does not.
        EXPECT_FALSE(shows("重新加载"));
        EXPECT_TRUE(shows(RequestFailure::networkMessage));
        navigation->popToRootViewControllerAnimated(false);
        TestSupport::settleNetwork();
        // Comes after the network has settled, so a late request of this entry cannot slip into
        // the next entry's record.
        backEnd.clearRequests();
    }
}

}
