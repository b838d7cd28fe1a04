/*
 * Checks how a toast is measured, timed, stacked and suppressed, and ends with short checks of a
 * badge button and two frame helpers. Building a toast already puts it, transparent, into its host
 * view. Calling show() then either makes it opaque and starts its time, or takes it out again
 * because it would tell one failure twice. The toast tests therefore read superview() for presence
 * and alpha() for visibility. Time moves through Clock::advance or a run of the main run loop, so
 * the order of advances and checks matters.
 */
#include "src/ui/base/TLToast.h"

#include "src/network/RequestFailure.h"
#include "src/ui/base/IconButton.h"
#include "src/ui/base/Positioning.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The host view is 400 points high in a window of 568, so a toast centred on its host has its
// middle at y 200, not 284. The expected frames below depend on that. The host also starts at the
// window's origin, so a point in one is the same point in the other.
class TLToastTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        view = std::make_shared<UIView>();
        view->initWithFrame(CGRectMake(0, 0, 320, 400));
        window->addSubview(view);
    }

    // Returns a toast that is attached to the host but still transparent; the caller has to call
    // show() itself.
    Ref<TLToast> toast(const std::string& text, float duration = 1.5f)
    {
        auto toast = std::make_shared<TLToast>();
        toast->initWithView(view, text, duration);
        return toast;
    }

    Ref<UIWindow> window;
    Ref<UIView> view;
};

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST_F(TLToastTest, SizesTheBoxToTheTextAndCentresIt)
{
    // Digits are 7.5 points wide in the 15-point font, ideographs 15; a line is 18 points high.
    struct Case {
        const char* name;
        std::string text;
        CGRect frame;
        bool showsAll { true };
    };
    // A box is its text plus 10 points of padding on all sides, centred on (160, 200). Twenty
    // digits give 150 + 20 = 170 wide and 18 + 20 = 38 high, so x is 160 - 85 = 75 and y is 200 -
    // 19 = 181. The 400 ideographs would need 34 lines of 12, or 612 points, so the height stops
    // at 504 and the box reaches 52 points above its host. Lines of five ideographs give 75 + 20 =
    // 95.
    const Case cases[] = {
        { "one line of 150 points", repeated("8", 20), CGRectMake(75, 181, 170, 38) },
        { "187.5 points wrap at 180", repeated("8", 25), CGRectMake(60, 172, 200, 56) },
        { "too long for the screen", repeated("长", 400), CGRectMake(60, -52, 200, 504), false },
        { "two lines by a line break", "网络不给力\n请稍后再试", CGRectMake(112.5, 172, 95, 56) },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto box = toast(row.text);
        EXPECT_EQ(box->frame(), row.frame);
        EXPECT_EQ(box->superview(), view);
        EXPECT_EQ(box->alpha(), 0);
        EXPECT_EQ(box->textLable->frame(), CGRectMake(10, 10, row.frame.size.width - 20, row.frame.size.height - 20));
        EXPECT_TRUE(sameColor(box->backgroundColor(), UIColor::colorWithWhite(0, 0.8)));
        // The case with 400 ideographs is the one whose text is cut, since its label gets 484
        // points for 612 points of lines.
        EXPECT_EQ(box->textLable->layoutInBounds().isTruncated(), !row.showsAll);
        box->removeFromSuperview();
    }
}

TEST_F(TLToastTest, LastsItsDurationAndFadesOut)
{
    auto box = toast("已加入购物车");
    box->show();
    EXPECT_EQ(box->alpha(), 1);
    Clock::advance(1.49);
    EXPECT_EQ(box->alpha(), 1);
    // The fade starts exactly at 1.5 seconds. alpha() gives the animation's end value at once, so
    // it reads 0 while the box is still fading and still in its host.
    Clock::advance(0.01);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(box->superview(), view);
    // Removal waits for the fade to finish, which half a second covers.
    Clock::advance(0.5);
    EXPECT_FALSE(box->superview());
}

TEST_F(TLToastTest, ClosesWhileTheUserScrolls)
{
    auto box = toast("已收藏", 1);
    box->show();
    // Scrolling keeps the main run loop in tracking mode, where a timer registered for the default
    // mode alone would not fire and the toast would stay up. The 1.6 seconds cover 1 second of
    // showing and the fade.
    NSRunLoop::mainRunLoop().runMode(RunLoopMode::Tracking, 1.6);
    EXPECT_FALSE(box->superview());
}

TEST_F(TLToastTest, ToastsOverlapAndEachGoesOnItsOwnTime)
{
    auto first = toast("第一条", 1);
    first->show();
    auto second = toast("第二条", 3);
    second->show();
    EXPECT_EQ(first->center(), second->center());
    // At 1.5 seconds the first toast has had its 1 second and its fade, while the second still has
    // half its time left. The next 2 seconds reach 3.5, the end of the second one's fade.
    Clock::advance(1.5);
    EXPECT_FALSE(first->superview());
    EXPECT_EQ(second->superview(), view);
    Clock::advance(2);
    EXPECT_FALSE(second->superview());
}

TEST_F(TLToastTest, ATapWhereItLiesReachesTheViewUnderIt)
{
    auto button = std::make_shared<UIView>();
    button->initWithFrame(CGRectMake(0, 150, 320, 100));
    view->addSubview(button);
    auto shown = toast("提交成功");
    shown->show();
    Clock::advance(0.6);
    ASSERT_EQ(shown->superview(), view);
    // The toast's centre (160, 200) lies inside the button, which spans y 150 to 250 and was added
    // below it. Getting the button back means the toast lets touches through even while it is
    // visible.
    EXPECT_EQ(window->hitTest(shown->center(), nullptr), button);
}

TEST_F(TLToastTest, AFailedRequestIsToldOnceByThePipelineAndItsScreen)
{
    // The flag has to be set before show(), because that is where a toast is compared with those
    // already up. A null superview() afterwards means it was dropped as a duplicate.
    auto show = [&](const Ref<UIView>& host, const char* text, bool isRequestFailure) {
        auto box = std::make_shared<TLToast>();
        box->initWithView(host, text, 1.5f);
        box->isRequestFailure = isRequestFailure;
        box->show();
        return box;
    };
    // The pipeline toasts on the window, the screen on its own view, in either order: one box.
    show(window, "网络请求失败,请检查你的网络", true);
    EXPECT_FALSE(show(view, "网络请求失败,请检查你的网络", false)->superview());
    show(view, "卡密码错误", false);
    EXPECT_FALSE(show(window, "卡密码错误", true)->superview());
    // Another text, and two toasts of one source, stay apart.
    EXPECT_TRUE(show(view, "请求失败，请稍后重试", false)->superview());
    // The toast with this text that is still up also came from a screen. Equal text is dropped
    // only when one of the two is marked as a request failure and the other is not.
    EXPECT_TRUE(show(view, "卡密码错误", false)->superview());
    EXPECT_TRUE(show(window, "网络请求失败,请检查你的网络", true)->superview());
    // Once the first begins to fade, the same text is news again.
    Clock::advance(1.5);
    auto again = show(view, "网络请求失败,请检查你的网络", false);
    EXPECT_EQ(again->superview(), view);
    EXPECT_EQ(again->alpha(), 1);
}

TEST_F(TLToastTest, ASendThatGotNothingIsToldOnceInTheNetworksWords)
{
    // The same steps as in the test above, but here the texts differ, so a match of text cannot be
    // what drops the second toast.
    auto show = [&](const Ref<UIView>& host, const char* text, bool isRequestFailure) {
        auto box = std::make_shared<TLToast>();
        box->initWithView(host, text, 1.5f);
        box->isRequestFailure = isRequestFailure;
        box->show();
        return box;
    };
    show(window, "网络请求失败,请检查你的网络", true);
    // What the screen says from inside the report of that failure is a second message for it.
    {
        // The failure counts as being reported for as long as this object lives, so the block's
        // braces decide which toasts belong to the report.
        RequestFailure::Reporting reporting(RequestFailure::network());
        EXPECT_FALSE(show(view, "服务器开小差儿了，请稍后再试", false)->superview());
    }
    // So is what it asked for there through the toast helpers, which show it on a later turn.
    {
        RequestFailure::Reporting reporting(RequestFailure::network());
        TLBUITools::showToastWithMessage(std::string("移入收藏失败"));
        TLBUITools::showToastWithView(view, std::string("移入收藏失败"));
    }
    // Both helpers act on a later turn, when the report object is already gone. The toasts are
    // still dropped, so the link to the report has to be kept from the moment of the request.
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_FALSE(UIDriver::findByText(window, "移入收藏失败"));
    // A toast of the screen's own outside that report, or while the store's refusal is reported, is news.
    EXPECT_EQ(show(view, "已加入购物车", false)->superview(), view);
    {
        // A refusal carries the store's own reason and is not the network failure already on
        // screen, so the screen's toast stays even inside the report.
        RequestFailure::Reporting reporting({ RequestFailure::Kind::Refused, "库存不足" });
        EXPECT_EQ(show(view, "移入收藏失败", false)->superview(), view);
    }
}

TEST_F(TLToastTest, ShowsWhenMadeAndShownByName)
{
    auto made = ClassRegistry::shared().create("TLToast");
    ASSERT_TRUE(made);
    // The duration arrives as a double although the toast helper above passes a float, so the call
    // by name has to convert it.
    made->performSelector("initWithView:text:duration:", { Value(view), Value("手机号格式不正确"), Value(2.0) });
    made->performSelector("show", {});
    auto box = std::dynamic_pointer_cast<TLToast>(made);
    // From here box holds the test's own reference, and the checks below do not lean on the
    // registry's result.
    made = nullptr;
    ASSERT_TRUE(box);
    EXPECT_EQ(box->superview(), view);
    EXPECT_EQ(box->textLable->text(), "手机号格式不正确");
    EXPECT_EQ(box->alpha(), 1);
    Clock::advance(2.5);
    EXPECT_FALSE(box->superview());
}

TEST(IconButton, BadgeShowsCountsAndOnlyWidens)
{
    auto button = std::make_shared<IconButton>();
    button->initWithFrame(CGRectMake(0, 0, 30, 30));
    EXPECT_TRUE(button->iconLable->isHidden());
    button->setIconStr("7");
    EXPECT_FALSE(button->iconLable->isHidden());
    EXPECT_EQ(button->iconLable->frame(), CGRectMake(14, -8, 16, 16));
    // "128": three 6-point digits in the bold 12-point font.
    button->setIconStr("128");
    // The width is 18 points of digits plus 5, and the badge keeps its right edge at 30, so x is
    // 30 - 23 = 7. A single digit gets the 16-point width instead.
    EXPECT_EQ(button->iconLable->frame(), CGRectMake(7, -8, 23, 16));
    button->setIconStr("7");
    EXPECT_EQ(button->iconLable->frame().size.width, 23);
    // Counts of zero or less hide the badge and leave the stored text alone, so iconStr() still
    // gives the last positive count.
    for (const char* count : { "0", "-3" }) {
        button->setIconStr(count);
        EXPECT_TRUE(button->iconLable->isHidden()) << count;
        EXPECT_EQ(button->iconStr(), "7");
    }
}

TEST(Positioning, BothResetsPutTheTopLeftCornerOnTheOrigin)
{
    for (bool right : { false, true }) {
        auto view = std::make_shared<UIView>();
        view->initWithFrame(CGRectMake(50, 60, 40, 20));
        if (right)
            Positioning::resetOriginToTopRight(*view);
        else
            Positioning::resetOriginToTopLeft(*view);
        EXPECT_EQ(view->frame(), CGRectMake(0, 0, 40, 20));
    }
}

}
