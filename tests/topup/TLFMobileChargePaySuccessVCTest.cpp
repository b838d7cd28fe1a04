// The top-up pay success page: its rows, the banner area, and the ways back to the top-up home and on to the
// orders, by the navigation stack or through the plug-in bus.

#include "src/topup/common/TLFMobileChargePaySuccessVC.h"
#include "src/orders/list/TLFOrderListMainVC.h"
#include "src/topup/common/TLCMCPaySuccessCells.h"
#include "src/topup/common/TLRMobileChargeAdRequest.h"
#include "src/topup/phone/TLFMobileChargeVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/core/Text.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"

// Pushes the success page onto a real navigation stack, because its two ways out look there first.
// Tests in which nothing fitting is on the stack call recordManager before paying, so the bus
// calls land in a log.
class TLFMobileChargePaySuccessVCTest : public TopUpTest {
protected:
    // Fills in what the cashier hands over and shows the page. The price is text and is shown as
    // it came, "19.6" and not "19.60"; kind says which top-up the page came from.
    Ref<TLFMobileChargePaySuccessVC> paid(long long kind)
    {
        auto screen = std::make_shared<TLFMobileChargePaySuccessVC>();
        screen->strOrderId = "MC1";
        screen->strPayType = "余额支付";
        screen->strPayTypeCode = "2";
        screen->strPayPrice = "19.6";
        screen->enumFromPage = kind;
        navigation->pushViewController(screen, false);
        settle();
        return screen;
    }
    void recordManager()
    {
        ScreenStandIns::replaceManager("TLMMCManager",
            { "toHomePhoneChargWitType:data:tempData:", "goToMyTuloQuanBuDingDan",
                "isTLAllOrderIndexVC:", "pushTLWebViewControllerFromNav:URL:title:" });
        ScreenStandIns::reset();
    }
};

TEST_F(TLFMobileChargePaySuccessVCTest, TheRowsShowThePaymentAsTheCashierReportedIt)
{
    auto screen = paid(0);
    auto texts = UIDriver::visibleTexts(screen->view());
    for (const char* text :
        { "订单支付成功", "完成", "订单编号 MC1", "支付方式 余额支付", "实付金额 ¥19.6", "充值首页", "查看订单" })
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    auto amount = std::dynamic_pointer_cast<TLCMCPaySuccessInfoCell>(
        screen->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 1)));
    ASSERT_TRUE(amount);
    auto attributed = amount->labValue->attributedText();
    ASSERT_TRUE(attributed);
    // Reads the colour of one character; the index counts UTF-16 units.
    auto colourAt = [&](size_t index) {
        return attributed->attributeAtIndex(NSForegroundColorAttributeName, index).objectAs<UIColor>();
    };
    auto red = UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1);
    auto title = colourAt(0);
    // The title may have no colour of its own or another one; it just must not share the red of
    // the amount.
    EXPECT_TRUE(!title || !title->isEqual(*red));
    // The title and its blank take five units, so index 5 is the ¥ sign, where the red has to
    // begin.
    auto value = colourAt(Text::utf16Length("实付金额 "));
    ASSERT_TRUE(value);
    EXPECT_TRUE(value->isEqual(*red));
    // The three texts start at one x, in a column as wide as the widest of them: none is cut.
    auto first = std::dynamic_pointer_cast<TLCMCPaySuccessInfoCell>(
        screen->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 1)));
    for (int row = 0; row < 3; ++row) {
        auto cell = std::dynamic_pointer_cast<TLCMCPaySuccessInfoCell>(
            screen->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 1)));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->labValue->frame().origin.x, first->labValue->frame().origin.x) << row;
        // The width needed is measured with the 14 point system font, so this figure has to follow
        // the label's font if that changes.
        EXPECT_GE(cell->labValue->frame().size.width,
            TextMetrics::sizeWithFont(cell->labValue->text(), UIFont::systemFontOfSize(14)).width)
            << cell->labValue->text();
    }
}

TEST_F(TLFMobileChargePaySuccessVCTest, AnEmptyBannerLeavesTheTableTheWholeScreen)
{
    auto& profile = DeviceProfile::shared();
    // The size is set before the screen exists, since the layout is worked out from it. The 667
    // expected below is this height.
    profile.screenWidth = 375;
    profile.screenHeight = 667;
    auto screen = std::make_shared<TLFMobileChargePaySuccessVC>();
    navigation->pushViewController(screen, false);
    // Finishes just the push. The banner area still has its reserved height at this point; settle
    // further down lets the answer arrive, after which the area is hidden and the table reaches
    // the bottom edge.
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(screen->viewAd->frame().size.height, 133.59375);
    settle();
    // The demo content has no banners for the pay success pages.
    EXPECT_TRUE(screen->viewAd->isHidden());
    EXPECT_EQ(CGRectGetMaxY(screen->sbTableView->frame()), 667);
    // With no banners, index 0 points at nothing, and the tap must neither fail nor open a page.
    screen->loopScrollViewDidSelectIndex(0);
    EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(TLFMobileChargePaySuccessVCTest, BackHomeAndToTheOrdersUseTheStackFirst)
{
    auto entry = std::make_shared<TLFMobileChargeVC>();
    navigation->pushViewController(entry, false);
    auto allOrders = std::make_shared<TLFOrderListMainVC>();
    navigation->pushViewController(allOrders, false);
    auto screen = paid(1);
    // The stack holds the top-up home, the order list and the success page on top. Going to the
    // orders returns to the very list object already there, without opening a second one.
    screen->btnClickOrder(*screen->viewFooter->btnOrder);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), allOrders);
    screen = paid(1);
    // A new success page lies on the order list again, so going home has to pass over that list to
    // reach the top-up home beneath it.
    screen->btnClickFinish(*screen->viewFooter->btnBack);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), entry);
}

TEST_F(TLFMobileChargePaySuccessVCTest, WithoutThemTheBusOpensTheTopUpHomeOfTheKindOrTheAccountsOrders)
{
    recordManager();
    for (long long kind : { 0LL, 1LL, 2LL, 5LL }) {
        auto screen = paid(kind);
        // The recorder opens nothing, so the success pages pile up on the stack. That does not
        // disturb the next round, as none of them is a top-up home. Kinds 0 to 2 are passed on as
        // the type; 5 is no known kind and goes out as nil.
        screen->btnClickFinish(*screen->viewFooter->btnBack);
    }
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMMCManager toHome"),
        (std::vector<std::string> { "TLMMCManager toHomePhoneChargWitType:data:tempData: 0 nil nil",
            "TLMMCManager toHomePhoneChargWitType:data:tempData: 1 nil nil",
            "TLMMCManager toHomePhoneChargWitType:data:tempData: 2 nil nil",
            "TLMMCManager toHomePhoneChargWitType:data:tempData: nil nil nil" }));
    auto screen = paid(0);
    // Drops the home calls recorded so far, so the last entry read below belongs to this tap.
    ScreenStandIns::reset();
    screen->btnClickOrder(*screen->viewFooter->btnOrder);
    auto calls = ScreenStandIns::log();
    ASSERT_FALSE(calls.empty());
    // Finding the text at position 0 means that the entry starts with it; the arguments behind the
    // name are left open.
    EXPECT_EQ(calls.back().rfind("TLMMCManager goToMyTuloQuanBuDingDan", 0), 0u);
}
