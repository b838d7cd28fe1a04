/*
 * Drives the overseas consent screen and identity screen inside a navigation stack, against a back
 * end whose replies the tests script. A test registers its replies, pushes the screen above
 * opener, taps a control or calls a handler, and lets pending work settle. It then reads the
 * request paths and bodies, the toast shown and the controller on top. Replies have to be
 * registered before the tap that sends, and the screen's inputs before the push.
 */
#include "tests/checkout/fillorder/FillOrderScreens.h"

#include "src/checkout/overseas/TLFYanZhengShenFenVC.h"
#include "src/checkout/overseas/TLShouQuanVC.h"
#include "src/payment/TLSYTOrderSuccessVC1503.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/UIDriver.h"

namespace {

class OverseasScreensTest : public FillOrderScreenTest {
protected:
    // The screen gets opener before the push, and the tests expect opener on top again after
    // leaving or after a refusal.
    Ref<TLShouQuanVC> openAuthorisation()
    {
        auto screen = std::make_shared<TLShouQuanVC>();
        screen->fromViewController = opener;
        navigation->pushViewController(screen, false);
        settle();
        return screen;
    }

    // The inputs are in place before the push, so the screen has them when it loads. In these
    // tests type 0 saves to the checkout path, while type 1 saves to the order path and adds the
    // order id.
    Ref<TLFYanZhengShenFenVC> openIdentity(long fromType, const Json& info = Json(), const std::string& orderId = "")
    {
        auto screen = std::make_shared<TLFYanZhengShenFenVC>();
        screen->vcFromType = fromType;
        screen->dictInfo = info;
        screen->strOrderID = orderId;
        navigation->pushViewController(screen, false);
        settle();
        return screen;
    }

    // Sends the action straight to the control without a touch or hit test, so a disabled control
    // still receives the call and has to ignore it.
    static void tap(UIControl& control) { control.sendActionsForControlEvents(UIControlEvents::TouchUpInside); }
};

}

TEST_F(OverseasScreensTest, TheTickEnablesTheAuthoriseButton)
{
    auto screen = openAuthorisation();
    auto& page = *screen->viewShouQuan;
    EXPECT_TRUE(page.btnShouQuan->isEnabled());
    // The tick starts on, so this first tap withdraws the consent and the second one below gives
    // it back.
    tap(*page.btnTick);
    EXPECT_FALSE(page.isClick1);
    EXPECT_FALSE(page.btnShouQuan->isEnabled());
    tap(*page.btnShouQuan);
    settle();
    EXPECT_EQ(backEnd.requestCount(), 0u);
    tap(*page.btnTick);
    EXPECT_TRUE(page.btnShouQuan->isEnabled());
}

TEST_F(OverseasScreensTest, TheBackArrowLeavesWithoutConsenting)
{
    auto screen = openAuthorisation();
    // The arrow is found by its label and cast to a control; a missing view or one of another kind
    // gives null, which the assertion stops before the tap.
    auto arrow = std::dynamic_pointer_cast<UIControl>(UIDriver::findByAccessibilityLabel(screen->view(), "返回"));
    ASSERT_TRUE(arrow) << "the screen shows a way back beside its 授权";
    tap(*arrow);
    settle();
    EXPECT_EQ(navigation->topViewController(), opener);
    EXPECT_TRUE(paths().empty()) << "leaving sends no consent";
}

TEST_F(OverseasScreensTest, TheNoticeFollowsTheEnvironment)
{
    TLBTool::setNSUserDefaultsValue(Json("生产环境"), "environment");
    auto production = TLShouQuanVC::noticeURL();
    EXPECT_TRUE(production.ends_with("/xuzhi.html"));
    TLBTool::setNSUserDefaultsValue(Json("预生产环境"), "environment");
    auto preProduction = TLShouQuanVC::noticeURL();
    EXPECT_TRUE(preProduction.ends_with("/xuzhi.html"));
    EXPECT_NE(preProduction, production);
    // A name the screen doesn't know falls back to the production address, whereas SIT below gives
    // an empty string.
    TLBTool::setNSUserDefaultsValue(Json("其他"), "environment");
    EXPECT_EQ(TLShouQuanVC::noticeURL(), production);
    TLBTool::setNSUserDefaultsValue(Json("SIT"), "environment");
    EXPECT_EQ(TLShouQuanVC::noticeURL(), "");
    // The stored value is still SIT here, for which noticeURL is empty. It has to go before the
    // screen opens, or the notice button would have no address to load.
    TLBTool::removeNSUserDefaultsDataForKey("environment");

    auto screen = openAuthorisation();
    tap(*screen->viewShouQuan->btnNotice);
    settle();
    EXPECT_STREQ(navigation->topViewController()->className(), "TLWebViewController");
}

TEST_F(OverseasScreensTest, EitherFailureClosesTheScreenWithAToast)
{
    // First failure: the consent itself is refused. The single path below shows that the move to
    // checkout is not attempted, and the toast is the screen's own text rather than the failReason
    // of the reply.
    reply("/haiwaigou/cart/overseasAuthorize.jsp", Json { { "isSuccess", "N" }, { "failReason", "请稍后" } });
    auto screen = openAuthorisation();
    sendsOne([&] { tap(*screen->viewShouQuan->btnShouQuan); });
    settle();
    EXPECT_EQ(paths(), (std::vector<std::string> { "/mobile/haiwaigou/cart/overseasAuthorize.jsp" }));
    EXPECT_TRUE(shows("授权失败，请重试"));
    EXPECT_EQ(navigation->topViewController(), opener);

    // Second failure: the consent is accepted and the move to checkout is refused, which closes
    // the screen as well.
    reply("/haiwaigou/cart/overseasAuthorize.jsp", Json { { "isSuccess", "Y" } });
    reply("/haiwaigou/checkout/moveToCheckout.jsp", Json { { "isSuccess", "N" } });
    screen = openAuthorisation();
    // The count still includes the request of the first half, so the wait is for two more than
    // this rather than for two in all.
    auto before = backEnd.requestCount();
    tap(*screen->viewShouQuan->btnShouQuan);
    waitForRequests(before + 2);
    settle();
    EXPECT_EQ(paths().back(), "/mobile/haiwaigou/checkout/moveToCheckout.jsp");
    EXPECT_EQ(navigation->topViewController(), opener);
}

TEST_F(OverseasScreensTest, AuthorisingOpensTheFillOrderWithoutHoldingTheLoop)
{
    ScreenStandIns::replaceScreen("TLFHaiWaiGouTXDingDanVC", { "isFromShouQuan", "prop27" });
    reply("/haiwaigou/cart/overseasAuthorize.jsp", Json { { "isSuccess", "Y" } });
    reply("/haiwaigou/checkout/moveToCheckout.jsp", Json { { "isSuccess", "Y" } });
    // The delay keeps the consent reply outstanding while the check after the tap runs; with an
    // instant reply that check would say little about waiting.
    backEnd.route("POST", "/mobile/haiwaigou/cart/overseasAuthorize.jsp",
        FakeReply { .body = Json { { "isSuccess", "Y" } }.dump(), .delayMilliseconds = 300 });
    auto screen = openAuthorisation();
    tap(*screen->viewShouQuan->btnShouQuan);
    // The send returns at once, before the reply: the main loop is not held while the screen waits.
    EXPECT_EQ(navigation->viewControllers().back(), screen);
    // Two requests are awaited because the consent is followed by the move to checkout, and the
    // new screen opens after the second.
    waitForRequests(2);
    settle();
    EXPECT_EQ(paths().back(), "/mobile/haiwaigou/checkout/moveToCheckout.jsp");
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFHaiWaiGouTXDingDanVC init", "TLFHaiWaiGouTXDingDanVC.isFromShouQuan=true",
            "TLFHaiWaiGouTXDingDanVC.prop27=授权须知" }));
    // The replacement reaches beyond this test, so it is undone for tests that open the real
    // screen.
    ScreenStandIns::restoreReplaced();
}

TEST_F(OverseasScreensTest, TheIdentityPrefillsFromTheFillOrderAndSavesTrimmed)
{
    reply("/haiwaigou/checkout/saveUserIdentification.jsp", Json { { "isSuccess", "Y" } });
    auto screen = openIdentity(0, Json { { "name", "李四" }, { "identificationNum", "110101199003071234" } });
    EXPECT_EQ(screen->textfName->text(), "李四");
    // With a name already filled in the keyboard stays away; the blank form further down puts the
    // focus in the name field.
    EXPECT_FALSE(screen->textfName->isFirstResponder());
    screen->textfName->setText("  李四\t");
    // This text replaces the mask, so it counts as a new number and is sent, although it equals
    // the held one once trimmed.
    screen->textfIdentityNum->setText(" 110101199003071234 ");
    sendsOne([&] { screen->btnSureClick(*TLBButton::getWithFrame(CGRectZero)); });
    EXPECT_EQ(paths().back(), "/mobile/haiwaigou/checkout/saveUserIdentification.jsp");
    EXPECT_TRUE(backEnd.requests().back().isTLS);
    EXPECT_EQ(lastBody(), (Json { { "name", "李四" }, { "identificationNum", "110101199003071234" } }));
    EXPECT_EQ(navigation->topViewController(), opener);
}

TEST_F(OverseasScreensTest, AHeldNumberShowsMaskedAndIsSentOnlyOnceReplaced)
{
    reply("/haiwaigou/checkout/saveUserIdentification.jsp", Json { { "isSuccess", "Y" } });
    const Json held { { "name", "李四" }, { "identificationNum", "110101199003071234" } };

    // Opened again and confirmed as it is: the masked number shows, and nothing new is sent.
    auto screen = openIdentity(0, held);
    // The first three and last four digits stay readable and those between become stars.
    EXPECT_EQ(screen->textfIdentityNum->text(), "110***********1234");
    // Confirming without a change still closes the screen, as if a save had succeeded.
    screen->btnSureClick(*TLBButton::getWithFrame(CGRectZero));
    settle();
    EXPECT_EQ(backEnd.requestCount(), 0u);
    EXPECT_EQ(navigation->topViewController(), opener);

    // A changed name goes without the held number.
    screen = openIdentity(0, held);
    screen->textfName->setText("王五");
    sendsOne([&] { screen->btnSureClick(*TLBButton::getWithFrame(CGRectZero)); });
    // The whole body is compared, so a masked or held number slipping in beside the name would
    // fail here.
    EXPECT_EQ(lastBody(), (Json { { "name", "王五" } }));

    // Editing the number clears the mask, and the number typed goes.
    screen = openIdentity(0, held);
    // The delegate method is called directly, as focus on the field would call it; it empties the
    // field so that typing doesn't continue the mask.
    screen->textFieldDidBeginEditing(*screen->textfIdentityNum);
    EXPECT_EQ(screen->textfIdentityNum->text(), "");
    screen->textfIdentityNum->setText("110101199003075678");
    sendsOne([&] { screen->btnSureClick(*TLBButton::getWithFrame(CGRectZero)); });
    EXPECT_EQ(lastBody(), (Json { { "name", "李四" }, { "identificationNum", "110101199003075678" } }));
}

TEST_F(OverseasScreensTest, BlankValuesAreRefusedNameFirst)
{
    auto screen = openIdentity(1, Json(), "5100000108");
    EXPECT_TRUE(screen->textfName->isFirstResponder());
    screen->textfName->setText("   ");
    screen->textfIdentityNum->setText("");
    screen->btnSureClick(*TLBButton::getWithFrame(CGRectZero));
    settle();
    // Both fields are blank, yet the name's message alone appears: the check stops at the first
    // blank value.
    EXPECT_TRUE(shows("姓名不能为空！"));
    EXPECT_FALSE(shows("身份证号不能为空！"));
    screen->textfName->setText("李四");
    // A space and a tab count as blank, because the value is trimmed before it is checked.
    screen->textfIdentityNum->setText(" \t");
    screen->btnSureClick(*TLBButton::getWithFrame(CGRectZero));
    settle();
    EXPECT_TRUE(shows("身份证号不能为空！"));
    EXPECT_EQ(backEnd.requestCount(), 0u);
}

TEST_F(OverseasScreensTest, AnOrderIdentityOpensThePayPage)
{
    reply("/profile/order/saveUserIdentification.jsp", Json { { "isSuccess", "Y" } });
    auto screen = openIdentity(1, Json(), "5100000108");
    screen->textfName->setText("李四");
    screen->textfIdentityNum->setText("110101199003071234");
    // Return in the name field moves on; in the number field it confirms.
    screen->textFieldShouldReturn(*screen->textfName);
    EXPECT_TRUE(screen->textfIdentityNum->isFirstResponder());
    sendsOne([&] { screen->textFieldShouldReturn(*screen->textfIdentityNum); });
    // The pay page sends a request of its own when it opens, so the save is the first request and
    // the pay page's is the last.
    EXPECT_EQ(paths().front(), "/mobile/profile/order/saveUserIdentification.jsp");
    EXPECT_EQ(bodies().front(),
        (Json { { "name", "李四" }, { "identificationNum", "110101199003071234" }, { "orderId", "5100000108" } }));
    auto pay = std::dynamic_pointer_cast<TLSYTOrderSuccessVC1503>(navigation->topViewController());
    ASSERT_TRUE(pay);
    // The pay page receives the single order id as a list, together with source 2.
    EXPECT_EQ(bodies().back(), (Json { { "orderIds", { "5100000108" } }, { "source", "2" } }));
}
