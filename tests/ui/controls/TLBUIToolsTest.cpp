/*
 * Checks the TLBUITools helpers: alerts and toasts, cutting and measuring of text, picture
 * addresses, the back button, two-part coloured text, controller look-up and the tab bar call.
 * Alerts and toasts go up on a later turn of the main run loop, so their tests make the call, run
 * a turn and then look for the result. The text tests expect sizes that follow from the font's
 * fixed character sizes. The alert presenter, the device profile and the tab bar manager's list
 * are shared by the whole program, so the tests that depend on them clear or restore them.
 */
#include "src/ui/controls/TLBUITools.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/network/RequestFailure.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/TLToast.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

class TLBUIToolsTest : public ControlsTest { };

// Tag and index go into one string, so a single comparison checks both which alert answered and
// which button was tapped.
struct AlertListener : UIAlertViewDelegate {
    std::vector<std::string> log;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long index) override
    {
        log.push_back("tag " + std::to_string(alert.tag) + " button " + std::to_string(index));
    }
};

// A recording stand-in for the app shell's tab bar manager, which the tools reach by name.
class TPTabBarManager : public NSObject {
    TULO_OBJECT(TPTabBarManager, NSObject)
public:
    // The function's static makes one instance for the whole program, so calls recorded by one
    // test stay in the list until a test clears it.
    static Ref<TPTabBarManager> share()
    {
        static auto instance = std::make_shared<TPTabBarManager>();
        return instance;
    }
    std::vector<std::string> calls;
};

}

// This entry lets a caller reach the class and its method by text alone. The method's key must
// match the caller's spelling, colons included, and the registered share function hands out the
// same object whose list the test reads.
TULO_REGISTER_CLASS(TPTabBarManager, TULO_SHARED(&TPTabBarManager::share),
    TULO_METHOD("showBottomView:animation:", [](TPTabBarManager& manager, const Values& arguments) -> Value {
        // Both arguments are kept as JSON text joined by a space, so a call with false and true is
        // logged as "false true". An argument without a JSON form would be logged as null.
        manager.calls.push_back(arguments.at(0).jsonOr(Json()).dump() + " " + arguments.at(1).jsonOr(Json()).dump());
        return {};
    }))

TEST_F(TLBUIToolsTest, AlertsAppearOnALaterTurnWithTheirDefaults)
{
    auto listener = std::make_shared<AlertListener>();
    using Show = std::function<void()>;
    struct Case {
        const char* name;
        Show show;
        std::string title;
        std::vector<std::string> buttons;
        long tag;
    };
    const std::string message = "库存不足";
    // Without button titles an alert gets the single button 确定, and a missing second title
    // (nullopt) leaves just the first one. An empty title becomes 提示, the same as when no title is
    // passed. Rows that pass no tag, or noTag, expect tag 0.
    const Case cases[] = {
        { "message", [&] { TLBUITools::showAlertWithMessage(message); }, "提示", { "确定" }, 0 },
        { "message delegate", [&] { TLBUITools::showAlertWithMessage(message, listener); }, "提示", { "确定" }, 0 },
        { "message tag", [&] { TLBUITools::showAlertWithMessage(message, listener, 7); }, "提示", { "确定" }, 7 },
        { "message buttons", [&] { TLBUITools::showAlertWithMessage(message, listener, "取消", "去登录"); }, "提示",
            { "取消", "去登录" }, 0 },
        { "message tag buttons", [&] { TLBUITools::showAlertWithMessage(message, listener, 0, "取消", std::nullopt); },
            "提示", { "取消" }, 0 },
        { "empty title", [&] { TLBUITools::showAlertWithTitle("", message); }, "提示", { "确定" }, 0 },
        { "title", [&] { TLBUITools::showAlertWithTitle("温馨提示", message, listener); }, "温馨提示", { "确定" }, 0 },
        { "title tag", [&] { TLBUITools::showAlertWithTitle("温馨提示", message, listener, 3); }, "温馨提示",
            { "确定" }, 3 },
        { "no tag",
            [&] { TLBUITools::showAlertWithTitle("温馨提示", message, listener, TLBUITools::noTag, "好", "不好"); },
            "温馨提示", { "好", "不好" }, 0 },
        { "title buttons", [&] { TLBUITools::showAlertWithTitle("温馨提示", message, listener, "好", std::nullopt); },
            "温馨提示", { "好" }, 0 },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Without this reset the alert of the previous row would still be on top, and the null
        // check made before the run loop turn would fail.
        AlertPresenter::shared().resetForTesting();
        test.show();
        EXPECT_EQ(AlertPresenter::shared().topAlert(), nullptr) << "not during the caller's work";
        NSRunLoop::mainRunLoop().runOnce();
        auto alert = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, test.title);
        EXPECT_EQ(alert->message, message);
        EXPECT_EQ(alert->alertButtonTitles(), test.buttons);
        EXPECT_EQ(alert->tag, test.tag);
    }

    // The alert of the last row is still up, because the presenter is reset only at the start of a
    // row. That row passed the listener and no tag, so its only button 好 reports tag 0 and index
    // 0.
    listener->log.clear();
    ASSERT_TRUE(UIDriver::tapAlertButton("好").ok());
    EXPECT_EQ(listener->log, std::vector<std::string> { "tag 0 button 0" });
}

TEST_F(TLBUIToolsTest, AnAlertMayBeAskedForFromAnotherThread)
{
    // The join comes before this thread runs its loop, so the call must return without waiting for
    // the main thread; if it waited, the two would block each other. The alert then goes up while
    // runUntil turns the loop.
    std::thread([] { TLBUITools::showAlertWithMessage("下单成功"); }).join();
    ASSERT_TRUE(TestSupport::runUntil([] { return AlertPresenter::shared().topAlert() != nullptr; }));
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertMessage(), "下单成功");
}

TEST_F(TLBUIToolsTest, ToastsShowTheDefaultTextForTheDefaultTime)
{
    auto host = window();
    // No text at all (nullopt) and, further down, an empty string both ask for a default sentence.
    TLBUITools::showToastWithMessage(std::nullopt);
    EXPECT_EQ(UIDriver::findByClass(host, "TLToast"), nullptr);
    NSRunLoop::mainRunLoop().runOnce();
    auto toast = std::dynamic_pointer_cast<TLToast>(UIDriver::findByClass(host, "TLToast"));
    ASSERT_TRUE(toast);
    // Without words and outside a failure callback, an answer came that says nothing usable.
    EXPECT_EQ(toast->textLable->text(), "服务器开小差儿了，请稍后再试");
    EXPECT_FLOAT_EQ(toast->duration, 1.5f);
    // The same host is searched by class again below, and a toast left here could be found in
    // place of the new one.
    toast->removeFromSuperview();

    // Inside a failure callback the toast without words tells the failure reported.
    {
        // Reporting marks a failure as current only for this block, and the run loop turn comes
        // after the block has ended. The sentence must therefore be settled during the call;
        // looking for the failure when the toast appears would find none and give the server
        // sentence.
        RequestFailure::Reporting reporting(RequestFailure::network());
        TLBUITools::showToastWithMessage(std::string());
    }
    NSRunLoop::mainRunLoop().runOnce();
    toast = std::dynamic_pointer_cast<TLToast>(UIDriver::findByClass(host, "TLToast"));
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->textLable->text(), "网络请求失败,请检查你的网络");

    // This view is not added to the window, so finding the toast inside it shows that the toast
    // goes to the view it was given. The explicit 3 seconds replace the default of 1.5.
    auto view = makeView<UIView>(CGRectMake(0, 0, 320, 200));
    TLBUITools::showToastWithView(view, std::string("已加入购物车"), 3);
    NSRunLoop::mainRunLoop().runOnce();
    toast = std::dynamic_pointer_cast<TLToast>(UIDriver::findByClass(view, "TLToast"));
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->textLable->text(), "已加入购物车");
    EXPECT_FLOAT_EQ(toast->duration, 3);

    // A view that has gone by the time the toast would show gets none, and nothing fails.
    TLBUITools::showToastWithView(makeView<UIView>(CGRectMake(0, 0, 10, 10)), std::string("x"));
    // The temporary view had no owner in the test once the call above ended. This turn passes if
    // it simply completes with the view gone.
    NSRunLoop::mainRunLoop().runOnce();

    // A failure reply's empty reason is no reason: the store's reply could not be used, never an empty box.
    auto reasonHost = makeView<UIView>(CGRectMake(0, 0, 320, 200));
    {
        // The same empty text gave the network sentence for a network failure above, so the kind
        // of failure decides which default is shown.
        RequestFailure::Reporting reporting(RequestFailure::ofReply(Json { { "isSuccess", "N" } }));
        TLBUITools::showToastWithView(reasonHost, std::string());
    }
    NSRunLoop::mainRunLoop().runOnce();
    toast = std::dynamic_pointer_cast<TLToast>(UIDriver::findByClass(reasonHost, "TLToast"));
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->textLable->text(), "服务器开小差儿了，请稍后再试");
}

TEST_F(TLBUIToolsTest, CuttingATextToARowLimit)
{
    struct Case {
        const char* name;
        std::string text;
        std::string suffix;
        long maxRows;
        Json expected;
    };
    // System font 14: a wide character is 14 × 17 points, "." 3.5 points wide; 7 wide characters fill 100 points.
    const Case cases[] = {
        { "fits", "短文本", "更多", 2,
            { { "str", "短文本更多" }, { "height", "17.00" }, { "rows", "1" }, { "iSoverMaxRow", "N" } } },
        { "cut after the guess", "一二三四五六七八九十一二三四五六七八九十", "更多", 2,
            { { "str", "一二三四五六七八九十一二三...更多" }, { "height", "34.00" }, { "rows", "2" },
                { "iSoverMaxRow", "Y" } } },
        { "guess past the text", "一二三四五六", "查看更多", 1,
            { { "str", "...查看更多" }, { "height", "17.00" }, { "rows", "1" }, { "iSoverMaxRow", "N" } } },
        { "not even the tail", "一二三四五六", "查看更多内容吧", 1,
            { { "str", "查看更多内容吧" }, { "height", "17.00" }, { "rows", "1" }, { "iSoverMaxRow", "Y" } } },
        { "no rows", "一二三", "更多", 0,
            { { "str", "更多" }, { "height", "0.00" }, { "rows", "0" }, { "iSoverMaxRow", "Y" } } },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The result is compared as a whole JSON object in which numbers are strings and the
        // height has two decimals, so "17.00" matches where 17 or "17" would not.
        EXPECT_EQ(TLBUITools::getTrunkStringForMore(test.text, test.suffix, 100, 14, test.maxRows), test.expected);
    }
}

TEST_F(TLBUIToolsTest, MeasuringTexts)
{
    auto font = UIFont::systemFontOfSize(14);
    // Ten characters of 14 points break after the seventh: the widest row is 7 × 14 = 98 points
    // and two rows of 17 make 34. The width returned is that of the text, not of the 100-point
    // box.
    EXPECT_EQ(
        TLBUITools::getTextFrameWithText("一二三四五六七八九十", font, { 100, 1000 }, NSLineBreakMode::ByWordWrapping),
        CGSizeMake(98, 34));
    EXPECT_EQ(TLBUITools::getTextAllRowWithText(std::string(20, 'x') + "一二三四五六七八九十一二三四五六七八九十", font,
                  { 100, 1000 }, NSLineBreakMode::ByCharWrapping),
        5);
    // The count of spaces depends on both the image's width and the font, so a new picture under
    // this name or another font size changes the 9. A null image gives an empty string.
    EXPECT_EQ(TLBUITools::spaceStringWithImage(UIImage::imageNamed("btn_30_normal"), font), std::string(9, ' '));
    EXPECT_EQ(TLBUITools::spaceStringWithImage(nullptr, font), "");

    // Zero stays zero, while 0.3 gives the same 0.5 as 1 does, so small widths do not scale in
    // proportion.
    EXPECT_EQ(TLBUITools::scaleAdaptWidth(0), 0);
    EXPECT_EQ(TLBUITools::scaleAdaptWidth(1), 0.5);
    EXPECT_EQ(TLBUITools::scaleAdaptWidth(0.3), 0.5);

    // A size that already fills the box's height is kept as it is. At 200 × 100 the width is twice
    // the box, so both sides are halved to 100 × 50 and the proportions hold.
    EXPECT_EQ(TLBUITools::size({ 50, 100 }, { 100, 100 }), CGSizeMake(50, 100));
    EXPECT_EQ(TLBUITools::size({ 200, 100 }, { 100, 100 }), CGSizeMake(100, 50));
    EXPECT_EQ(TLBUITools::size({ 50, 20 }, { 100, 100 }), CGSizeMake(25, 10));
}

// Measures are kept by their inputs: a second measure with any input changed is that input's own, never the one
// kept for the first.
TEST_F(TLBUIToolsTest, KeptMeasuresFollowEveryInput)
{
    // The line break mode is fixed here; the text, the font, the box's two sides and the system
    // version are what the test varies.
    auto measure = [](const std::string& text, const Ref<UIFont>& font, CGSize box) {
        return TLBUITools::getTextFrameWithText(text, font, box, NSLineBreakMode::ByWordWrapping);
    };
    auto font = UIFont::systemFontOfSize(14);
    std::string text = "一二三四五六七八九十";
    // This first measure is 98 × 34, and each changed input below leads to a different size: 15
    // characters need three rows (51), size 20 fits five to a row (100 wide), a 300-point box
    // holds all ten in one row (140), and a box 17 high leaves one row.
    auto first = measure(text, font, { 100, 1000 });
    EXPECT_EQ(measure(text, font, { 100, 1000 }), first);
    EXPECT_EQ(measure(text + "一二三四五", font, { 100, 1000 }), CGSizeMake(98, 51));
    EXPECT_EQ(measure(text, UIFont::systemFontOfSize(20), { 100, 1000 }), CGSizeMake(100, 48));
    EXPECT_EQ(measure(text, font, { 300, 1000 }), CGSizeMake(140, 17));
    EXPECT_EQ(measure(text, font, { 100, 17 }), CGSizeMake(98, 17));
    // The system version chooses the way of measuring, so it counts as an input too. The profile
    // is shared, and the old version has to go back before other tests measure anything.
    auto version = DeviceProfile::shared().systemVersion;
    DeviceProfile::shared().systemVersion = "6.1";
    EXPECT_EQ(measure(text, font, { 100, 1000 }),
        TextMetrics::sizeWithFont(text, font, { 100, 1000 }, NSLineBreakMode::ByWordWrapping));
    DeviceProfile::shared().systemVersion = version;
    // With the version back, the first result must return, which shows that the measure made under
    // 6.1 did not take its place.
    EXPECT_EQ(measure(text, font, { 100, 1000 }), first);
}

TEST_F(TLBUIToolsTest, PictureAddresses)
{
    // A scheme and host alone are not enough for a picture, while spaces and Chinese characters in
    // the path are accepted unescaped. The scheme counts as well: ftp is refused.
    EXPECT_FALSE(TLBUITools::tlCheckImageURL("https://img.example.cn"));
    EXPECT_TRUE(TLBUITools::tlCheckImageURL("https://img.example.cn/a b/图 1.jpg"));
    EXPECT_FALSE(TLBUITools::tlCheckImageURL("ftp://img.example.cn/a.jpg"));
    EXPECT_FALSE(TLBUITools::tlCheckImageURL(""));
    // tlCheckURL asks for less than the picture check: this text has neither slashes nor a host
    // and still passes.
    EXPECT_TRUE(TLBUITools::tlCheckURL("http:x"));
}

TEST_F(TLBUIToolsTest, TheBackButtonFitsItsTitleBetweenFiftyAndSeventyEightPoints)
{
    // The short title would need less than the lower limit, so the button stays 50 wide. The long
    // one stops at 78: 12 points on the left, 58 for the label and 8 on the right. What does not
    // fit is cut from the middle of the title.
    auto shortButton = TLBUITools::getBlackBackButton("返");
    EXPECT_EQ(shortButton->frame(), CGRectMake(0, 0, 50, 30));
    auto longButton = TLBUITools::getBlackBackButton("返回到上一个页面去看看");
    EXPECT_EQ(longButton->frame(), CGRectMake(0, 0, 78, 30));
    auto label = std::dynamic_pointer_cast<UILabel>(UIDriver::findByText(longButton, "返回到上一个页面去看看"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->frame(), CGRectMake(12, 0, 58, 30));
    EXPECT_EQ(label->lineBreakMode(), NSLineBreakMode::ByTruncatingMiddle);
    EXPECT_EQ(imageName(shortButton->backgroundImageForState(UIControlState::Highlighted)), "shaixuan-fahui");
}

TEST_F(TLBUIToolsTest, TwoPartTextsAreColouredPartByPart)
{
    // The parts are joined by a space, and the colours go to the first part, the space and the
    // second part in that order. A null colour leaves its run without the attribute. The single
    // font covers the first part only.
    auto text = TLBUITools::attributedthestring("¥99", "起",
        { UIColor::redColor(), nullptr, UIColor::grayColor(), UIColor::blueColor() }, { UIFont::systemFontOfSize(18) });
    EXPECT_EQ(text->string(), "¥99 起");
    EXPECT_TRUE(
        sameColor(text->attributeAtIndex(NSForegroundColorAttributeName, 0).objectAs<UIColor>(), UIColor::redColor()));
    // Positions count characters, not bytes: ¥ is 0, the digits are 1 and 2, the space is 3 and 起
    // is 4. In UTF-8 bytes ¥ takes two places, and 3 would be the second digit.
    EXPECT_TRUE(text->attributeAtIndex(NSForegroundColorAttributeName, 3).isNothing());
    EXPECT_TRUE(
        sameColor(text->attributeAtIndex(NSForegroundColorAttributeName, 4).objectAs<UIColor>(), UIColor::grayColor()));
    EXPECT_TRUE(
        sameFont(text->attributeAtIndex(NSFontAttributeName, 2).objectAs<UIFont>(), UIFont::systemFontOfSize(18)));
    EXPECT_TRUE(text->attributeAtIndex(NSFontAttributeName, 4).isNothing());
}

TEST_F(TLBUIToolsTest, ControllersOfViews)
{
    auto controller = std::make_shared<SBViewController>();
    auto child = makeView<UIView>(CGRectMake(0, 0, 10, 10));
    controller->view()->addSubview(child);
    EXPECT_EQ(TLBUITools::getCurVCWithView(child), controller);
    EXPECT_EQ(TLBUITools::getCurVCWithView(controller->view()), nullptr) << "the search starts at the superview";
    EXPECT_EQ(TLBUITools::getCurVCWithView(makeView<UIView>(CGRectZero)), nullptr);

    // The answer is true only for a controller whose isSupportShouShiBack is false. A plain
    // UIViewController has no such flag and counts as allowed, as does a null controller.
    EXPECT_FALSE(TLBUITools::notAllowUseHandleBack(controller));
    controller->isSupportShouShiBack = false;
    EXPECT_TRUE(TLBUITools::notAllowUseHandleBack(controller));
    EXPECT_FALSE(TLBUITools::notAllowUseHandleBack(std::make_shared<UIViewController>()));
    EXPECT_FALSE(TLBUITools::notAllowUseHandleBack(nullptr));
}

TEST_F(TLBUIToolsTest, TheTabBarIsAskedOfTheShellsManager)
{
    // The recorder outlives each test, so old entries must go before the exact list is compared.
    TPTabBarManager::share()->calls.clear();
    // The call without a second argument must arrive with animation true, which is why the first
    // entry expected is "false true".
    TLBUITools::showBottomView(false);
    TLBUITools::showBottomView(true, false);
    EXPECT_EQ(TPTabBarManager::share()->calls, (std::vector<std::string> { "false true", "true false" }));
}
