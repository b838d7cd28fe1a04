/*
 * Tests the prize dialog: its content for each kind of reply, the login countdown on its button,
 * and the ways it leaves the screen. A dialog is first tied to a view with initShowToView, then
 * given its reply, then shown; showDialog runs these steps and moves the clock one second. The
 * countdown tests read the button title after moving the clock or after a simulated stay in the
 * background. Button types and the final disappearance reach a recording delegate.
 */
#include "src/account/coupons/TLYaoYaoXingAlert.h"

#include "src/shell/TLAppGlobals.h"
#include "tests/account/coupons/CouponTestSupport.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

// Both callbacks write to one list, so a test sees their order as well as their number: a button
// type as digits, the disappearance as "gone".
class RecordingPrizeDelegate : public NSObject, public TLYaoYaoXingAlertDelegate {
    TULO_OBJECT(RecordingPrizeDelegate, NSObject)
public:
    void yaoYaoXingAlertButtonClickType(TLYaoYaoXingAlert&, long type) override
    {
        heard.push_back(std::to_string(type));
    }
    void yaoYaoXingAlerlDidDisappear(TLYaoYaoXingAlert&) override { heard.push_back("gone"); }
    std::vector<std::string> heard;
};

class PrizeDialogTest : public CouponTest {
protected:
    Ref<TLYaoYaoXingAlert> showDialog(const Json& reply)
    {
        auto dialog = std::make_shared<TLYaoYaoXingAlert>();
        dialog->initShowToView(screen->view());
        // The fixture holds the listener for the whole test, so it outlives the dialogs that
        // report to it.
        dialog->delegate = std::static_pointer_cast<TLYaoYaoXingAlertDelegate>(listener);
        dialog->setAlertInfoDict(reply);
        dialog->showAlert();
        // This second also runs the countdown, so a dialog given 60000 is already at 00:59 when it
        // is returned.
        settle(1);
        return dialog;
    }

    // A null time leaves the key out altogether, which the dialog treats differently from an empty
    // string.
    static Json loginCoupon(const Json& time)
    {
        Json reply { { "priceReturnCode", "1" }, { "amount", "20" }, { "needLoginTakePrize", "Y" } };
        if (!time.is_null())
            reply["aviliableTime"] = time;
        return reply;
    }

    // The app away for that long, as the application delegate reports it.
    static void background(unsigned long seconds)
    {
        NSNotificationCenter::defaultCenter().postNotificationName("applicationDidEnterBackground");
        // The global holds one second more than the stay asked for, so background(10) takes off
        // eleven. It is set between the two notifications because it has to be there when the
        // return to the foreground is handled.
        gBackgroundSeconds = seconds + 1;
        NSNotificationCenter::defaultCenter().postNotificationName("applicationWillEnterForeground");
    }

    Ref<RecordingPrizeDelegate> listener = std::make_shared<RecordingPrizeDelegate>();
};

}

// The time is in milliseconds, as a string or a number, and is cut to whole seconds: "59999"
// starts at 00:59 and "999" becomes 0, which counts as timed out. Minutes do not roll over into
// hours, so 3600000 reads 60:00. A missing time is timed out with the button disabled, whereas an
// empty string gives a plain title without a countdown.
TEST_F(PrizeDialogTest, TheLoginCountdownShowsMinutesAndSeconds)
{
    auto dialog = std::make_shared<TLYaoYaoXingAlert>();
    dialog->initShowToView(screen->view());
    dialog->setAlertInfoDict(loginCoupon("59999"));
    EXPECT_EQ(dialog->jumpButton->titleForState(UIControlState::Normal), "登录领券(00:59)");
    settle(1);
    EXPECT_EQ(dialog->jumpButton->titleForState(UIControlState::Normal), "登录领券(00:58)");
    auto hour = std::make_shared<TLYaoYaoXingAlert>();
    hour->initShowToView(screen->view());
    hour->setAlertInfoDict(loginCoupon(3600000));
    EXPECT_EQ(hour->jumpButton->titleForState(UIControlState::Normal), "登录领券(60:00)");
    auto none = std::make_shared<TLYaoYaoXingAlert>();
    none->initShowToView(screen->view());
    none->setAlertInfoDict(loginCoupon(nullptr));
    EXPECT_EQ(none->jumpButton->titleForState(UIControlState::Normal), "登录领券(已超时)");
    EXPECT_FALSE(none->jumpButton->isEnabled());
    auto empty = std::make_shared<TLYaoYaoXingAlert>();
    empty->initShowToView(screen->view());
    empty->setAlertInfoDict(loginCoupon(""));
    EXPECT_EQ(empty->jumpButton->titleForState(UIControlState::Normal), "登录领券") << "no countdown";
    auto shortTime = std::make_shared<TLYaoYaoXingAlert>();
    shortTime->initShowToView(screen->view());
    shortTime->setAlertInfoDict(loginCoupon("999"));
    EXPECT_EQ(shortTime->jumpButton->titleForState(UIControlState::Normal), "登录领券(已超时)");
    EXPECT_FALSE(shortTime->jumpButton->isEnabled());
}

TEST_F(PrizeDialogTest, TheBackgroundTimeComesOffTheCountdown)
{
    auto dialog = showDialog(loginCoupon("60000"));
    auto title = [&] { return dialog->jumpButton->titleForState(UIControlState::Normal); };
    EXPECT_EQ(title(), "登录领券(00:59)");
    background(10);
    // 59 less 11 is 48, and the immediate tick makes it 47.
    EXPECT_EQ(title(), "登录领券(00:47)") << "eleven seconds off, then a tick at once";
    settle(1);
    EXPECT_EQ(title(), "登录领券(00:46)");
    // 101 seconds are more than the 46 left. The title must go to timed out rather than below
    // zero, and further ticks must not change it.
    background(100);
    EXPECT_EQ(title(), "登录领券(已超时)");
    EXPECT_FALSE(dialog->jumpButton->isEnabled());
    settle(3);
    EXPECT_EQ(title(), "登录领券(已超时)");
}

TEST_F(PrizeDialogTest, KindsChooseTheContentAndTheButton)
{
    struct Row {
        Json reply;
        std::string title;
        long type;
    };
    // Codes 1 to 4 give button types 101 to 104. Code 5 has no button, so its type stays 0, and
    // code 6 gets 106 only when goodBean is there. One code is sent as a number to show that both
    // forms work.
    const Row rows[] = {
        { { { "priceReturnCode", "1" }, { "amount", "5" } }, "店铺券一张", 101 },
        { { { "priceReturnCode", 2 }, { "amount", "5" } }, "品牌券一张", 102 },
        { { { "priceReturnCode", "3" }, { "amount", "5" } }, "蓝券一张", 103 },
        { { { "priceReturnCode", "4" }, { "amount", "5" } }, "红券一张", 104 },
        { { { "priceReturnCode", "5" } }, "摇奖机会+1", 0 },
        { { { "priceReturnCode", "6" }, { "goodBean", { { "skuName", "耳机" } } } }, "掌上专享商品", 106 },
        { { { "priceReturnCode", "6" } }, "掌上专享商品", 0 },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.reply.dump());
        auto dialog = showDialog(row.reply);
        EXPECT_TRUE(CentreTests::showsText(dialog, row.title));
        EXPECT_EQ(dialog->alertBtnClickType, row.type);
        EXPECT_EQ(static_cast<bool>(dialog->jumpButton), row.type != 0);
        if (dialog->jumpButton) {
            // The listener is shared by all rows, so what earlier dialogs reported has to go
            // before the tap.
            listener->heard.clear();
            dialog->jump(*dialog->jumpButton);
            EXPECT_EQ(listener->heard, (std::vector<std::string> { std::to_string(row.type) }));
        }
        dialog->removeFromSuperview();
        // The backdrop is not a child of the dialog, so it has to be removed separately or it
        // would pile up in the view.
        dialog->backView->removeFromSuperview();
    }
}

TEST_F(PrizeDialogTest, AnUnknownKindToastsAndLeaves)
{
    // One reply has a code the dialog does not know, the other is an array instead of a
    // dictionary; both must end the same way.
    for (auto reply : { Json { { "priceReturnCode", "7" } }, Json::array({ 1 }) }) {
        SCOPED_TRACE(reply.dump());
        auto dialog = std::make_shared<TLYaoYaoXingAlert>();
        dialog->initShowToView(screen->view());
        dialog->setAlertInfoDict(reply);
        dialog->showAlert();
        // The clock stands still here, so the dialog must leave at once and not after an
        // animation, while the toast is still up.
        CentreTests::settle();
        EXPECT_FALSE(dialog->superview());
        EXPECT_FALSE(dialog->backView->superview());
        EXPECT_TRUE(shows("数据异常，请重试"));
        // Time for the toast to go, so that the second reply has to bring its own.
        settle(2);
    }
}

TEST_F(PrizeDialogTest, TheCloseButtonTakesTapsOutsideTheDialog)
{
    auto dialog = showDialog({ { "priceReturnCode", "5" } });
    Ref<UIButton> close;
    for (auto& subview : dialog->subviews()) {
        if (subview->accessibilityLabel == "关闭")
            close = std::dynamic_pointer_cast<UIButton>(subview);
    }
    ASSERT_TRUE(close);
    // (30, 5) in the button lies above and right of the dialog's bounds.
    auto point = close->convertPointToView(CGPointMake(30, 5), dialog);
    // This secures the premise of the test. A view normally passes on touches only inside its own
    // bounds, so the tap below reaches the button just because the dialog widens its hit area.
    ASSERT_FALSE(dialog->pointInside(point, nullptr));
    ASSERT_TRUE(UIDriver::tapAt(close, CGPointMake(30, 5)).ok());
    settle(1);
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "gone" }));
    EXPECT_FALSE(dialog->superview());
    EXPECT_FALSE(dialog->backView->superview());
}

// The countdown has five minutes to run, so it cannot have ended by itself. Once the inner scope
// drops the last strong reference held by the test, a timer that still owned the dialog would keep
// weakDialog alive.
TEST_F(PrizeDialogTest, TheCountdownStopsWhenTheDialogGoes)
{
    WeakRef<TLYaoYaoXingAlert> weakDialog;
    {
        auto dialog = showDialog(loginCoupon("300000"));
        weakDialog = dialog;
        dialog->removeFromSuperview();
        dialog->backView->removeFromSuperview();
    }
    settle(2);
    EXPECT_TRUE(weakDialog.expired());
}
