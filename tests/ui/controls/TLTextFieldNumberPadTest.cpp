#include "src/ui/controls/TLTextFieldNumberPad.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

struct ReturnListener : UITextFieldDelegate {
    // Counts how often the field asks, which shows that one tap on Done gives exactly one return.
    int returns { 0 };
    std::optional<bool> textFieldShouldReturn(UITextField&) override
    {
        ++returns;
        return true;
    }
};

// Knows nothing of the return key.
struct SilentListener : UITextFieldDelegate { };

class TLTextFieldNumberPadTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        // Reset here as well as in TearDown, because the shared state changes where the button's
        // first showing puts it.
        TLTextFieldNumberPad::resetForTesting();
    }

    void TearDown() override
    {
        // Null in a test that never called showKeyboardWindow.
        if (keyboardWindow)
            keyboardWindow->setHidden(true);
        TLTextFieldNumberPad::resetForTesting();
        ControlsTest::TearDown();
    }

    // The keyboard stand-in has no window: before version 8 the keyboard's window is the second one.
    void showKeyboardWindow()
    {
        // Has to be created after the fixture's own window, since the field finds the keyboard's
        // window by its place in the order.
        keyboardWindow = std::make_shared<UIWindow>();
        keyboardWindow->initWithFrame(UIScreen::mainScreen()->bounds());
        // The keyboard's own window, at the level where the keyboard stands.
        keyboardWindow->windowLevel = UIWindowLevelStatusBar;
        keyboardWindow->userInteractionEnabled = true;
        keyboardWindow->setHidden(false);
    }

    Ref<TLTextFieldNumberPad> makeField(double y, UIKeyboardType type, const WeakRef<UITextFieldDelegate>& delegate)
    {
        // The delegate is held weakly, so a test must keep its listener in a variable for as long
        // as the field is used.
        auto field = TLBTextField::getWithFrame<TLTextFieldNumberPad>(CGRectMake(10, y, 200, 30), delegate);
        field->keyboardType = type;
        window()->addSubview(field);
        return field;
    }

    Ref<UIWindow> keyboardWindow;
};

}

TEST_F(TLTextFieldNumberPadTest, FromVersionEightItIsTheBaseField)
{
    // Set before the field is made: at 8.0 a new field has no button at all.
    DeviceProfile::shared().systemVersion = "8.0";
    showKeyboardWindow();
    EXPECT_TRUE(TLTextFieldNumberPad::checkSupport3rdKeybord());
    auto field = makeField(100, UIKeyboardType::NumberPad, {});
    EXPECT_EQ(field->KeyboardReturnButton, nullptr);
    ASSERT_TRUE(UIDriver::showKeyboard(field).ok());
    // Gives a delayed button time to appear, so the empty window is a real result and not a matter
    // of timing.
    Clock::advance(0.5);
    EXPECT_TRUE(keyboardWindow->subviews().empty());
}

TEST_F(TLTextFieldNumberPadTest, BeforeVersionEightNumberPadsGetDone)
{
    DeviceProfile::shared().systemVersion = "7.1";
    showKeyboardWindow();
    auto listener = std::make_shared<ReturnListener>();
    auto letters = makeField(100, UIKeyboardType::Default, listener);
    auto digits = makeField(150, UIKeyboardType::NumberPad, listener);
    ASSERT_TRUE(digits->KeyboardReturnButton);
    // The button sits in the bottom left corner of a 568-point screen, with its top at 568 - 54 =
    // 514.
    EXPECT_EQ(digits->KeyboardReturnButton->frame(), CGRectMake(0, 568 - 54, 105, 54));
    auto pressed = digits->KeyboardReturnButton->imageForState(UIControlState::Highlighted);
    ASSERT_TRUE(pressed);
    // Looks for the file name only, as the directory in front of it can differ.
    EXPECT_NE(pressed->path().find("btn_done_up_iOS7.png"), std::string::npos);

    ASSERT_TRUE(UIDriver::showKeyboard(letters).ok());
    Clock::advance(0.5);
    EXPECT_TRUE(keyboardWindow->subviews().empty()) << "not for other keyboards";

    ASSERT_TRUE(UIDriver::showKeyboard(digits).ok());
    // No time is advanced after showing the keyboard, so the button must be in the window at once.
    EXPECT_EQ(digits->KeyboardReturnButton->superview(), keyboardWindow);
    EXPECT_EQ(digits->KeyboardReturnButton->frame(), CGRectMake(0, 568 - 54, 105, 54)) << "the first showing stays";
    EXPECT_TRUE(TLTextFieldNumberPad::hasShownDoneButton());
    ASSERT_TRUE(UIDriver::tap(digits->KeyboardReturnButton).ok());
    EXPECT_EQ(listener->returns, 1);

    ASSERT_TRUE(UIDriver::hideKeyboard().ok());
    // The button lives in the keyboard's window and not in the field, so it has to be taken out
    // when the keyboard goes.
    EXPECT_FALSE(digits->KeyboardReturnButton->superview());
}

TEST_F(TLTextFieldNumberPadTest, MovingBetweenTwoFieldsSlidesTheButtonIn)
{
    DeviceProfile::shared().systemVersion = "7.0";
    showKeyboardWindow();
    auto first = makeField(100, UIKeyboardType::NumberPad, {});
    auto second = makeField(150, UIKeyboardType::NumberPad, {});
    ASSERT_TRUE(UIDriver::showKeyboard(first).ok());
    // Lets the first showing finish, so that the move to the second field counts as a later one.
    Clock::advance(0.5);
    ASSERT_TRUE(UIDriver::showKeyboard(second).ok());
    EXPECT_FALSE(first->KeyboardReturnButton->superview());
    EXPECT_EQ(second->KeyboardReturnButton->superview(), keyboardWindow);
    // A later showing uses another frame than the first: 106 by 53 with its top at 515, against
    // 105 by 54 at 514.
    EXPECT_EQ(second->KeyboardReturnButton->frame(), CGRectMake(0, 568 - 53, 106, 53));
    // The frame already holds its final value while this animation is running, which is why both
    // can be checked without advancing the clock.
    EXPECT_TRUE(second->KeyboardReturnButton->layer()->animationForKey("position")) << "it slides up";
}

TEST_F(TLTextFieldNumberPadTest, DoneWithoutAReturnAnswerDoesNothing)
{
    DeviceProfile::shared().systemVersion = "7.1";
    showKeyboardWindow();
    auto listener = std::make_shared<SilentListener>();
    auto field = makeField(100, UIKeyboardType::NumberPad, listener);
    ASSERT_TRUE(UIDriver::showKeyboard(field).ok());
    ASSERT_TRUE(UIDriver::tap(field->KeyboardReturnButton).ok());
    // The delegate gives no answer of its own, and the field keeps the focus.
    EXPECT_TRUE(field->isFirstResponder());

    auto count = TLBTextField::getWithFrame<TLGoodsCountTextField>(CGRectMake(0, 0, 50, 30), {});
    // The text 9 is above this limit of 3 and is still kept as it is.
    count->maxBuyQuantity = 3;
    count->dataInfo = Json { { "goodsNo", "A1" } };
    count->setText("9");
    EXPECT_EQ(count->text(), "9") << "the quantity field enforces nothing";
}
