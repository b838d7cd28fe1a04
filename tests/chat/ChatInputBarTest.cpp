/*
 * Puts a DXMessageToolBar into a window and drives it as a user would, with typing, taps and a
 * simulated keyboard, then checks its size, its text and what it tells its delegate. SetUp builds
 * the window, the navigation and the app delegate afresh, and bar() adds a bar wired to the shared
 * listener. The checks read the bar's frames and the listener's recorded calls. TearDown puts the
 * process-wide keyboard and application back, so that the next test does not inherit them.
 */
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/screens/DXChatBarMoreView.h"
#include "src/chat/screens/DXMessageToolBar.h"
#include "src/chat/screens/DXRecordView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/EaseMob.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Hears everything the bar tells.
class BarListener final : public NSObject, public DXMessageToolBarDelegate {
public:
    bool toolBarAnswers(Event) const override { return true; }
    void didChangeFrameToHeight(double height) override { heights.push_back(height); }
    void didSendText(const std::string& text) override { sent.push_back(text); }
    void didClickUsualWordAction(UIButton& button) override { usualWords.push_back(button.isSelected()); }

    std::vector<double> heights;
    std::vector<std::string> sent;
    // Keeps the button's selected state as it was during the call, so a later change of the button
    // does not alter the record.
    std::vector<bool> usualWords;
};

class BarAppDelegate final : public UIApplicationDelegate {
public:
    explicit BarAppDelegate(Ref<UIWindow> window)
        : _window(std::move(window))
    {
    }
    Ref<UIWindow> window() const override { return _window; }

private:
    Ref<UIWindow> _window;
};

class ChatInputBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        Clock::useManual(1797560400.0);
        Keyboard::shared().resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        screen = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(screen);
        window->setRootViewController(navigation);
        UIApplication::sharedApplication()->setDelegate(std::make_shared<BarAppDelegate>(window));
        current = std::make_unique<ClassMethodStandIn>(
            "TPTabBarManager", "curNavController", [this](const Values&) { return Value(navigation); });
    }
    void TearDown() override
    {
        current.reset();
        Keyboard::shared().resetForTesting();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        window->setHidden(true);
    }

    // The default bar spans 518 to 568. The delegate is set after initWithFrame, so the listener
    // hears nothing from the set-up itself.
    Ref<DXMessageToolBar> bar(unsigned long long kind = 0, double height = 50)
    {
        auto made = std::make_shared<DXMessageToolBar>();
        made->initWithFrame(CGRectMake(0, 518, 320, height));
        made->enumKufuStype = kind;
        made->delegate = listener;
        screen->view()->addSubview(made);
        return made;
    }

    Ref<UIWindow> window;
    Ref<SBViewController> screen;
    Ref<SBNavigationController> navigation;
    std::unique_ptr<ClassMethodStandIn> current;
    std::shared_ptr<BarListener> listener { std::make_shared<BarListener>() };
};

TEST_F(ChatInputBarTest, TheBarGrowsWithItsTextUpToAHundredPoints)
{
    auto input = bar(0, 30);
    // A height of 30 is raised to 50, the height of one row.
    EXPECT_EQ(input->frame().size.height, 50);
    input->setMaxTextInputViewHeight(150);
    EXPECT_EQ(input->maxTextInputViewHeight(), 100);
    std::string longText;
    for (int line = 0; line < 12; ++line)
        longText += "第" + std::to_string(line) + "行的文字\n";
    input->inputTextView->setText(longText);
    input->reSetText();
    EXPECT_EQ(input->inputTextView->frame().size.height, 100);
    // The row adds 7 points above and 7 below the text view: 100 + 14 = 114, just as 36 + 14 = 50
    // for the plain row.
    EXPECT_EQ(input->toolbarView->frame().size.height, 114);
    EXPECT_EQ(input->frame().size.height, 114);
    // Growth goes upwards: the bottom edge stays at 568, so the top moves from 518 to 454.
    EXPECT_EQ(input->frame().origin.y + input->frame().size.height, 568);
    EXPECT_EQ(listener->heights.back(), 114);
    input->inputTextView->setText("");
    input->reSetText();
    EXPECT_EQ(input->frame().size.height, 50);
}

TEST_F(ChatInputBarTest, ThePanelsAndTheKeyboardTakeTurnsBelowTheRow)
{
    auto input = bar();
    auto face = std::make_shared<UIView>();
    // The panel starts at 50, right below the row, and is 214 high, so the open bar is 50 + 214 =
    // 264.
    face->initWithFrame(CGRectMake(0, 50, 320, 214));
    input->faceView = face;
    ASSERT_TRUE(UIDriver::showKeyboard(input->inputTextView));
    EXPECT_EQ(input->frame().size.height, 50 + Keyboard::standardHeight);
    ASSERT_TRUE(UIDriver::tap(input->faceButton));
    EXPECT_TRUE(input->faceButton->isSelected());
    EXPECT_EQ(listener->heights.back(), 264);
    EXPECT_EQ(input->activityButtomView, face);
    // Again: the keyboard comes back and the panel goes.
    ASSERT_TRUE(UIDriver::tap(input->faceButton));
    EXPECT_FALSE(face->superview());
    EXPECT_EQ(input->frame().size.height, 50 + Keyboard::standardHeight);
    // The common questions close whatever is open and tell the chat.
    ASSERT_TRUE(UIDriver::tap(input->btnUsualWords));
    EXPECT_EQ(input->frame().size.height, 50);
    EXPECT_EQ(listener->usualWords.back(), true);
}

TEST_F(ChatInputBarTest, TheDeleteKeyTakesAFaceCodeWhole)
{
    auto input = bar();
    struct Case {
        const char* text;
        const char* after;
    };
    // A known code goes in one call. Brackets round an unknown word, or round nothing, lose just
    // the closing one. The row with 好 shows that a whole character goes, not one of its three
    // UTF-8 bytes, and empty text stays empty.
    const Case cases[] = {
        { "你好[微笑]", "你好" },
        { "你好[不是表情]", "你好[不是表情" },
        { "[]", "[" },
        { "好", "" },
        { "", "" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        input->inputTextView->setText(row.text);
        // With true the call deletes at the end and needs no face; with false, further down, it
        // appends the given code.
        input->selectedFacialView("", true);
        EXPECT_EQ(input->inputTextView->text(), row.after);
    }
    input->inputTextView->setText("好");
    input->selectedFacialView("[微笑]", false);
    EXPECT_EQ(input->inputTextView->text(), "好[微笑]");
}

TEST_F(ChatInputBarTest, ReturnSendsOnlyAllowedLinksButTheRobotTakesAny)
{
    auto input = bar();
    ASSERT_TRUE(UIDriver::typeText(input->inputTextView, "看看 http://evil.example.org/x"));
    ASSERT_TRUE(UIDriver::pressReturn(input->inputTextView));
    EXPECT_TRUE(listener->sent.empty());
    EXPECT_EQ(input->inputTextView->text(), "看看 http://evil.example.org/x");
    TestSupport::runUntil([&] { return UIDriver::findByText(window, DXMessageToolBar::linkRefused) != nullptr; }, 1);
    EXPECT_NE(UIDriver::findByText(window, DXMessageToolBar::linkRefused), nullptr);

    // The refused text is still in the view. Only the kind changes on the same bar, so the link
    // check has to look at enumKufuStype at each return, not once at creation.
    input->enumKufuStype = 3;
    ASSERT_TRUE(UIDriver::pressReturn(input->inputTextView));
    // Comparing the whole list also proves that the refused press sent nothing later.
    EXPECT_EQ(listener->sent, (std::vector<std::string> { "看看 http://evil.example.org/x" }));
    EXPECT_EQ(input->inputTextView->text(), "");
}

TEST_F(ChatInputBarTest, RecordingLevelsPickTheirPictures)
{
    struct Case {
        double level;
        const char* picture;
    };
    // The names fit steps of 0.05 counted from 001: 0.9 / 0.05 + 1 = 19. Level 1 would give 21, so
    // the number stops at 020.
    const Case cases[] = { { 0, "VoiceSearchFeedback001" }, { 0.05, "VoiceSearchFeedback002" },
        { 0.9, "VoiceSearchFeedback019" }, { 0.95, "VoiceSearchFeedback020" }, { 1, "VoiceSearchFeedback020" } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(DXRecordView::imageNameForLevel(row.level), row.picture);
    }
}

TEST_F(ChatInputBarTest, TheRobotsBarHasOnlyItsTextView)
{
    auto input = bar(3);
    input->setChatBarOnlyHasInputView();
    EXPECT_FALSE(input->faceButton);
    EXPECT_FALSE(input->moreButton);
    EXPECT_FALSE(input->btnUsualWords);
    // With the buttons gone the text view takes the width less 8 points at each side: 320 - 16 =
    // 304.
    EXPECT_EQ(input->inputTextView->frame(), CGRectMake(8, 7, 304, 36));
}

}
