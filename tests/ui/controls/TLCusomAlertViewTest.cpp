/*
 * Covers the custom alert: its layout, buttons, keyboard handling and appearance. Most tests build
 * one through makeAlert, show it, drive it by touch and then read its frames or the delegate's
 * log. An alert is laid out when initialised, so sizes can be checked without showing it. Expected
 * positions rest on a window of 320 by 568 points and a panel 270 wide. Movements are timed by the
 * manual clock, which a test must advance before reading a final position.
 */
#include "src/ui/controls/TLCusomAlertView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class TLCusomAlertViewTest : public ControlsTest { };

// All callbacks write to one log, so a test sees their order as well as their number.
struct CustomAlertListener : TLCusomAlertViewDelegate {
    std::vector<std::string> log;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex) override
    {
        log.push_back("button " + std::to_string(buttonIndex));
    }
    void customTextFieldDidEndEditing(const std::string& text) override { log.push_back("ended " + text); }
    void customalertviewTapClick() override { log.push_back("tap"); }
};

// Splits one list of titles into the first title and the further ones that the initialiser takes
// separately. An empty list gives no first title and no others; it is checked because begin() + 1
// is not valid on an empty vector. The null content view makes the alert build its standard panel.
Ref<TLCusomAlertView> makeAlert(const std::optional<std::string>& title, const std::optional<std::string>& message,
    bool hasTextField, const std::vector<std::string>& buttons, const WeakRef<TLCusomAlertViewDelegate>& delegate = {})
{
    auto alert = std::make_shared<TLCusomAlertView>();
    std::optional<std::string> first = buttons.empty() ? std::nullopt : std::optional<std::string>(buttons.front());
    std::vector<std::string> others
        = buttons.empty() ? std::vector<std::string>() : std::vector<std::string>(buttons.begin() + 1, buttons.end());
    alert->initWithContentView(nullptr, title, message, hasTextField, delegate, first, others);
    return alert;
}

// The separator lines of the button bar, in the order made.
std::vector<CGRect> separatorFrames(const TLCusomAlertView& alert)
{
    std::vector<CGRect> frames;
    // The exact class name leaves out labels, buttons and other subclasses, and the grey tells the
    // lines from other plain views. The name is compared as text, not by pointer.
    for (auto& view : alert.getSelfContentView()->subviews()) {
        if (view->className() == std::string_view("UIView")
            && sameColor(view->backgroundColor(), UIColor::colorWithRed(197 / 255.0, 197 / 255.0, 197 / 255.0, 1)))
            frames.push_back(view->frame());
    }
    return frames;
}

// A message of that many full-width characters, 16 to a line of the alert.
std::string longMessage(int characters)
{
    std::string text;
    // Counts characters, not bytes: each one takes three bytes in UTF-8, so the string is three
    // times as long as the count.
    for (int index = 0; index < characters; ++index)
        text += "订";
    return text;
}

}

TEST_F(TLCusomAlertViewTest, TheStandardLayoutStacksItsPartsAndButtons)
{
    window();
    struct Case {
        const char* name;
        std::optional<std::string> title;
        bool hasTextField;
        std::vector<std::string> buttons;
        CGRect panel;
        std::vector<CGRect> buttonFrames;
        std::vector<CGRect> lines;
        double messageY;
    };
    // Parts are stacked with margins of 20, and a button row is 44 high. In the first case the
    // title ends at 40, the message runs from 60 to 77 and the bar starts at 97, giving 141;
    // centred, the panel begins at (568 - 141) / 2 = 213.5. Two buttons share a row with a
    // vertical line between them, while three are stacked, each under its own line.
    const Case cases[] = {
        { "title, message, one button", std::string("提示"), false, { "确定" }, CGRectMake(25, 213.5, 270, 141),
            { CGRectMake(0, 97, 270, 44) }, { CGRectMake(0, 97, 270, 0.5) }, 60 },
        { "field, message, two buttons", std::nullopt, true, { "取消", "确定" }, CGRectMake(25, 207.5, 270, 153),
            { CGRectMake(0, 109, 135.5, 44), CGRectMake(135.5, 109, 135, 44) },
            { CGRectMake(0, 109, 270, 0.5), CGRectMake(134.5, 109, 0.5, 44) }, 72 },
        { "message, three buttons", std::nullopt, false, { "拍照", "相册", "取消" }, CGRectMake(25, 189.5, 270, 189),
            { CGRectMake(0, 57, 270, 44), CGRectMake(0, 101, 270, 44), CGRectMake(0, 145, 270, 44) },
            { CGRectMake(0, 57, 270, 0.5), CGRectMake(0, 101, 270, 0.5), CGRectMake(0, 145, 270, 0.5) }, 20 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto alert = makeAlert(row.title, std::string("请确认订单信息"), row.hasTextField, row.buttons);
        EXPECT_EQ(alert->frame(), CGRectMake(0, 0, 320, 568));
        EXPECT_EQ(alert->getSelfContentView()->frame(), row.panel);
        EXPECT_EQ(alert->subTitleLabel()->frame(), CGRectMake(20, row.messageY, 230, 17));
        // The counts have to match before the loop, which uses the same index for the frames and
        // the titles.
        ASSERT_EQ(alert->btnArray.size(), row.buttonFrames.size());
        for (size_t index = 0; index < alert->btnArray.size(); ++index) {
            EXPECT_EQ(alert->btnArray[index]->frame(), row.buttonFrames[index]);
            // The tag holds the button's index from 0.
            EXPECT_EQ(alert->btnArray[index]->tag, static_cast<long long>(index));
            EXPECT_EQ(UIDriver::textOf(alert->btnArray[index]), row.buttons[index]);
        }
        EXPECT_EQ(separatorFrames(*alert), row.lines);
        if (row.title) {
            EXPECT_EQ(alert->titleLabel()->frame(), CGRectMake(0, 20, 270, 20));
        }
        if (row.hasTextField) {
            EXPECT_EQ(alert->textField->frame(), CGRectMake(20, 20, 230, 32)) << "no title: the field starts at 20";
        }
    }
}

TEST_F(TLCusomAlertViewTest, ALongMessageScrollsInAnAlertOfScreenHeightLess120)
{
    window();
    // 600 characters at 16 to a line take 38 lines, or 646 points, far more than the panel can
    // hold.
    auto alert = makeAlert(std::string("说明"), longMessage(600), false, { "知道了" });
    auto panel = alert->getSelfContentView()->frame();
    // The height stops at 568 - 120 = 448, which leaves 60 points above and below.
    EXPECT_EQ(panel, CGRectMake(25, 60, 270, 448));
    ASSERT_TRUE(alert->mainScllorView());
    // The scroll view gets what remains: 448 less 60 above it, 20 below it and 44 for the button
    // is 324.
    EXPECT_EQ(alert->mainScllorView()->frame(), CGRectMake(20, 60, 230, 324));
    EXPECT_EQ(alert->mainScllorView()->contentSize(), CGSizeMake(230, 38 * 17));
    EXPECT_EQ(alert->subTitleLabel()->superview(), alert->mainScllorView());
    EXPECT_EQ(alert->btnArray.front()->frame(), CGRectMake(0, 404, 270, 44));

    // Many buttons leave the message no room; its scroll view has no height rather than a negative one.
    std::vector<std::string> buttons(10, "选项");
    // Ten stacked buttons take 440 of the 448 points. The two margins of 20 no longer fit in the
    // other 8, so the computed height would be -32.
    auto crowded = makeAlert(std::nullopt, longMessage(600), false, buttons);
    EXPECT_EQ(crowded->mainScllorView()->frame().size.height, 0);
    EXPECT_EQ(crowded->getSelfContentView()->frame().size.height, 448);
}

TEST_F(TLCusomAlertViewTest, AButtonTellsItsIndexAndClosesUnlessKeptOpen)
{
    window();
    auto listener = std::make_shared<CustomAlertListener>();
    auto alert = makeAlert(std::string("提示"), std::string("确定删除吗"), false, { "取消", "删除" }, listener);
    alert->show();
    EXPECT_TRUE(alert->isVisible());
    ASSERT_TRUE(UIDriver::tapText(window(), "删除"));
    // Buttons count from 0 in the order of the titles, so the second one reports 1.
    EXPECT_EQ(listener->log, std::vector<std::string> { "button 1" });
    EXPECT_FALSE(alert->isVisible());
    EXPECT_FALSE(alert->superview());

    // A dialog that shows its own error keeps the alert open.
    listener->log.clear();
    auto payment = makeAlert(std::string("支付密码"), std::string("请输入支付密码"), true, { "确定" }, listener);
    // With this set a tap still reaches the delegate but leaves the alert in the window; the owner
    // has to call dismiss.
    payment->noAutoCloseView = true;
    payment->show();
    ASSERT_TRUE(UIDriver::tap(payment->btnArray.front()));
    // Replaces the message while the alert is showing.
    payment->setText("密码错误", UIFont::systemFontOfSize(12), ControlStyle::red());
    EXPECT_TRUE(payment->isVisible());
    EXPECT_EQ(payment->superview(), window());
    EXPECT_EQ(payment->subTitleLabel()->text(), "密码错误");
    payment->dismiss();
    EXPECT_FALSE(payment->superview());
}

TEST_F(TLCusomAlertViewTest, ANilFirstTitleLeavesTheFurtherTitlesFromIndexZero)
{
    window();
    auto listener = std::make_shared<CustomAlertListener>();
    auto alert = std::make_shared<TLCusomAlertView>();
    // The optional first title is missing, so the further titles move up and the first of them
    // reports index 0, not 1.
    alert->initWithContentView(
        nullptr, std::string("提示"), std::nullopt, false, listener, std::nullopt, { "重试", "返回" });
    EXPECT_EQ(alert->buttonTitleArray, (std::vector<std::string> { "重试", "返回" }));
    alert->show();
    ASSERT_TRUE(UIDriver::tapText(window(), "重试"));
    EXPECT_EQ(listener->log, std::vector<std::string> { "button 0" });

    // Without titles there is no button bar: only dismiss closes the alert.
    auto bare = makeAlert(std::string("提示"), std::string("处理中"), false, {});
    EXPECT_TRUE(bare->btnArray.empty());
    // The height is that of a title and a one-line message with margins, 20 + 20 + 20 + 17 + 20 =
    // 97, with nothing added for buttons.
    EXPECT_EQ(bare->getSelfContentView()->frame().size.height, 97);
}

TEST_F(TLCusomAlertViewTest, TheFontsInitialiserGivesEveryTitleItsButton)
{
    window();
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, std::string("选择"), UIFont::boldSystemFontOfSize(18), ControlStyle::red(),
        std::string("请选择支付方式"), UIFont::systemFontOfSize(13), ControlStyle::midGrey(), false, {},
        std::string("微信"), { "支付宝", "银联", "取消" });
    ASSERT_EQ(alert->btnArray.size(), 4u);
    EXPECT_EQ(UIDriver::textOf(alert->btnArray[3]), "取消");
    // The last of the four stacked buttons ends exactly at the bottom of the panel.
    EXPECT_EQ(alert->btnArray[3]->frame().origin.y, alert->getSelfContentView()->frame().size.height - 44);
    EXPECT_TRUE(sameFont(alert->titleLabel()->font(), UIFont::boldSystemFontOfSize(18)));
    EXPECT_TRUE(sameColor(alert->titleLabel()->textColor(), ControlStyle::red()));
    // The message's font and colour are carried by its attributed text, so they are read from
    // there and not from the label, as the title's are.
    auto messageAttributes = alert->subTitleLabel()->attributedText()->attributesAtIndex(0);
    EXPECT_TRUE(sameFont(messageAttributes[NSFontAttributeName].objectAs<UIFont>(), UIFont::systemFontOfSize(13)));
    EXPECT_TRUE(
        sameColor(messageAttributes[NSForegroundColorAttributeName].objectAs<UIColor>(), ControlStyle::midGrey()));
}

TEST_F(TLCusomAlertViewTest, ThePanelFollowsTheKeyboardWhenAGapIsSet)
{
    window();
    struct Case {
        const char* name;
        std::optional<double> gap;
        std::optional<std::string> message;
        double panelHeight;
        double shownCentreY;
    };
    // The panel is 156 high with title, field and button. With a gap of 50 above the 216-point
    // keyboard its centre moves to 568 - 216 - 50 - 78 = 224; with no gap it stays at 284. The
    // 448-point panel would need a centre of 78 and leave the screen at the top, so it stops with
    // its top at 0, which also gives 224.
    const Case cases[] = {
        { "gap 50", 50.0, std::nullopt, 156, 568 - 216 - 50 - 78 },
        { "gap not set", std::nullopt, std::nullopt, 156, 284 },
        { "top at the screen's top", 50.0, longMessage(600), 448, 224 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto alert = makeAlert(std::string("验证码"), row.message, true, { "确定" });
        alert->setRegestKeyBoardNSNotificationCenter(true);
        // Registering twice must not change how the panel moves.
        alert->setRegestKeyBoardNSNotificationCenter(true);
        if (row.gap)
            alert->alertFootToKeyBoardTopHeight = *row.gap;
        alert->show();
        EXPECT_EQ(alert->getSelfContentView()->frame().size.height, row.panelHeight);
        EXPECT_TRUE(sameColor(alert->backgroundColor(), UIColor::colorWithRed(0, 0, 0, 0.7))) << "no pop";
        // The gap is set before the keyboard appears, since the move that it causes is what the
        // next line checks.
        ASSERT_TRUE(UIDriver::showKeyboard(alert->textField));
        EXPECT_EQ(alert->getSelfContentView()->center(), CGPointMake(160, row.shownCentreY));
        ASSERT_TRUE(UIDriver::hideKeyboard());
        // The way back is given time to finish before the centre is compared with the middle of
        // the screen, 568 / 2 = 284.
        Clock::advance(0.5);
        EXPECT_EQ(alert->getSelfContentView()->center(), CGPointMake(160, 284));
        // Each row leaves the window without its alert, so the next one starts alone.
        alert->dismiss();
    }
}

TEST_F(TLCusomAlertViewTest, TheBackgroundTapClosesTheKeyboardNotTheAlert)
{
    window();
    auto listener = std::make_shared<CustomAlertListener>();
    auto alert = makeAlert(std::string("备注"), std::nullopt, true, { "确定" }, listener);
    // Closing by a tap on the background is switched on, so the alert staying open is due to the
    // keyboard being up.
    alert->setClickGrayBackGroundViewDisAppear(true);
    alert->show();
    Clock::advance(1);
    ASSERT_TRUE(UIDriver::typeText(alert->textField, "尽快发货"));
    ASSERT_TRUE(Keyboard::shared().isVisible());
    // The point lies above the panel, which spans 206 to 362, so the touch lands on the grey
    // background.
    touchDownAndUp(*window(), CGPointMake(160, 40), CGPointMake(160, 40));
    EXPECT_FALSE(Keyboard::shared().isVisible());
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->superview(), window());
    // Closing the keyboard ends the editing, and the delegate hears the typed text before anything
    // else.
    EXPECT_EQ(listener->log.front(), "ended 尽快发货");
}

TEST_F(TLCusomAlertViewTest, ShowingClosesThePlatformsKeyboardsButSparesSubclasses)
{
    auto plain = makeView<UITextField>(CGRectMake(10, 10, 200, 30));
    auto own = TLBTextField::getWithFrame<TLBTextField>(CGRectMake(10, 50, 200, 30), {});
    window()->addSubview(plain);
    window()->addSubview(own);

    // The order matters: the subclass is tried first, and its alert is dismissed before the plain
    // field takes the keyboard over.
    ASSERT_TRUE(UIDriver::showKeyboard(own));
    auto first = makeAlert(std::string("提示"), std::string("一"), false, { "确定" });
    first->show();
    EXPECT_TRUE(own->isFirstResponder()) << "a subclass keeps its keyboard";
    first->dismiss();

    ASSERT_TRUE(UIDriver::showKeyboard(plain));
    auto second = makeAlert(std::string("提示"), std::string("二"), false, { "确定" });
    second->show();
    EXPECT_FALSE(plain->isFirstResponder());
    EXPECT_FALSE(Keyboard::shared().isVisible());
}

TEST_F(TLCusomAlertViewTest, ShowingPopsThePanelInAndAgainWhenShownAgain)
{
    window();
    auto alert = makeAlert(std::string("提示"), std::string("已加入购物车"), false, { "确定" });
    alert->show();
    EXPECT_TRUE(sameColor(alert->backgroundColor(), UIColor::colorWithRed(0, 0, 0, 0.7)));
    // The pop starts at 0.95 as soon as the alert is shown, passes 1.05 after 0.2 seconds and has
    // settled at full size by 0.46.
    EXPECT_EQ(alert->getSelfContentView()->transform(), CGAffineTransformMakeScale(0.95, 0.95));
    Clock::advance(0.2);
    EXPECT_EQ(alert->getSelfContentView()->transform(), CGAffineTransformMakeScale(1.05, 1.05));
    Clock::advance(0.26);
    EXPECT_TRUE(CGAffineTransformIsIdentity(alert->getSelfContentView()->transform()));

    auto other = makeView<UIView>(CGRectMake(0, 0, 10, 10));
    // Covers the alert with another view, so that showing it again has to bring it back to the
    // front.
    window()->addSubview(other);
    alert->show();
    EXPECT_EQ(window()->subviews().back(), alert);
    // Showing an alert that is already in the window starts the pop from the beginning.
    EXPECT_EQ(alert->getSelfContentView()->transform(), CGAffineTransformMakeScale(0.95, 0.95));
}
